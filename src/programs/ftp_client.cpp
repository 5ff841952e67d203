#include "programs/ftp_client.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "common/class_builder.h"
#include "common/text.h"
#include "programs/ftp_neighbours.h"
#include "runtime/system/files.h"
#include "runtime/system/windows_internet.h"

namespace kreto::programs {
namespace {

constexpr std::string_view kScheme = "ftp://";
constexpr std::string_view kSchemeEnd = "://";
constexpr int kNoSession = 1;
constexpr int kNoConnection = 2;
/// Neither asynchronous nor offline.
constexpr DWORD kSessionFlags = 1;

const char* nullIfOmitted(const Opt<std::string>& text) { return text ? text->c_str() : nullptr; }

/// The length in the server's reply to SIZE, "213 LENGTH".
Opt<std::int64_t> sizeIn(const std::string& response) {
  const std::string_view kSizeCode = "213 ";
  const size_t code = response.rfind(kSizeCode);
  if (code == std::string::npos) return {};
  const std::string_view rest = std::string_view(response).substr(code + kSizeCode.size());
  const std::string_view digits =
      rest.substr(0, std::ranges::find_if_not(rest, isDigit) - rest.begin());
  if (digits.empty()) return {};
  return Number::parse(digits).toInt64();
}

}  // namespace

const Class& XbFTP::staticClass() {
  using Text = Opt<std::string>;
  static const Class& table =
      ClassBuilder<XbFTP>("XbFTP")
          .factory(+[](Text site, Text user, Text password, Text proxy, Opt<int> port) {
            auto ftp = std::make_shared<XbFTP>();
            ftp->init(site, user, password, proxy, port);
            return ftp;
          })
          .variable("address", &XbFTP::address)
          .variable("userid", &XbFTP::userid)
          .variable("password", &XbFTP::password)
          .variable("port", &XbFTP::port)
          .variable("proxy", &XbFTP::proxy)
          .variable("error", &XbFTP::error)
          .method("init", &XbFTP::init)
          .method("destroy", &XbFTP::destroy)
          .method("open", &XbFTP::open)
          .method("close", &XbFTP::close)
          .method("getCurrentDirectory", &XbFTP::getCurrentDirectory)
          .method("setCurrentDirectory", &XbFTP::setCurrentDirectory)
          .method("createDirectory", &XbFTP::createDirectory)
          .method("deleteDirectory", &XbFTP::deleteDirectory)
          .method("deleteFile", &XbFTP::deleteFile)
          .method("renameFile", &XbFTP::renameFile)
          .method("getFile", &XbFTP::getFile)
          .method("putFile", &XbFTP::putFile)
          .method("directory", &XbFTP::directory)
          .method("sendCommand", &XbFTP::sendCommand)
          .method("sendFile", &XbFTP::sendFile)
          .method("recvFile", &XbFTP::recvFile);
  return table;
}

const Class& XBFTP() { return XbFTP::staticClass(); }

XbFTP& XbFTP::init(Opt<std::string> site, Opt<std::string> user, Opt<std::string> userPassword,
                   Opt<std::string> proxyName, Opt<int> sitePort) {
  address = std::move(site);
  userid = std::move(user);
  password = std::move(userPassword);
  proxy = proxyName.value_or("");
  port = sitePort.value_or(INTERNET_DEFAULT_FTP_PORT);
  if (!address) return *this;

  const size_t colon = address->find(':', contains(lower(*address), kScheme) ? kScheme.size() : 0);
  if (colon != std::string::npos) {
    if (!sitePort) port = Number::parse(address->substr(colon + 1)).toInt();
    address->erase(colon);
  }
  if (const size_t schemeEnd = address->find(kSchemeEnd); schemeEnd != std::string::npos) {
    address->erase(0, schemeEnd + kSchemeEnd.size());
  }
  return *this;
}

bool XbFTP::iOpen() {
  const bool direct = isBlank(proxy);
  connHandle_.reset(KRETO_WININET(InternetOpenA)(
      "XbFTP", direct ? INTERNET_OPEN_TYPE_DIRECT : INTERNET_OPEN_TYPE_PROXY,
      direct ? nullptr : proxy.c_str(), nullptr, kSessionFlags));
  if (!connHandle_) error = kNoSession;
  return connHandle_ != nullptr;
}

bool XbFTP::open(Opt<std::uint32_t> flags) {
  close();
  if (!iOpen()) return false;
  if (isSendable(address) && std::in_range<INTERNET_PORT>(port) && !hasLineBreak(userid) &&
      !hasLineBreak(password)) {
    const auto connection = std::make_shared<HINTERNET>();
    const InternetReply reply =
        ask([connection, session = connHandle_.get(), host = *address,
             number = static_cast<INTERNET_PORT>(port), user = userid, secret = password, flags] {
          *connection = KRETO_WININET(InternetConnectA)(
              session, host.c_str(), number, nullIfOmitted(user), nullIfOmitted(secret),
              INTERNET_SERVICE_FTP, flags.value_or(INTERNET_FLAG_PASSIVE), 0);
          return *connection != nullptr;
        });
    if (reply.succeeded) ftpHandle_.reset(*connection);
  }
  if (!ftpHandle_) error = kNoConnection;
  return ftpHandle_ != nullptr;
}

XbFTP& XbFTP::close(Opt<std::intptr_t> handle) {
  if (handle) {
    CloseInternetHandle()(reinterpret_cast<HINTERNET>(*handle));
  } else {
    ftpHandle_.reset();
    connHandle_.reset();
  }
  return *this;
}

XbFTP& XbFTP::destroy() { return close(); }

bool XbFTP::hasLineBreak(const Opt<std::string>& text) {
  return text && text->find_first_of(kCrLf) != std::string::npos;
}

bool XbFTP::isSendable(const Opt<std::string>& text) {
  return text && !isBlank(*text) && !hasLineBreak(text);
}

InternetReply XbFTP::ask(std::function<bool()> call, bool wantsResponse) {
  InternetReply reply = silence_.run(std::move(call), wantsResponse);
  // A reply that comes late would be taken for the answer to the next command.
  if (reply.timedOut()) close();
  return reply;
}

bool XbFTP::command(const std::function<bool(void*)>& call) {
  const InternetReply reply =
      ask([call, connection = ftpHandle_.get()] { return call(connection); });
  refused_ = reply.isRefusal();
  return reply.succeeded;
}

std::string XbFTP::getCurrentDirectory() {
  const auto name = std::make_shared<std::string>(MAX_PATH, '\0');
  const bool told = command([name](HINTERNET connection) {
    DWORD capacity = MAX_PATH;
    return KRETO_WININET(FtpGetCurrentDirectoryA)(connection, name->data(), &capacity);
  });
  return told ? *name : std::string(MAX_PATH, '\0');
}

bool XbFTP::setCurrentDirectory(const Opt<std::string>& name) {
  return name && !hasLineBreak(name) &&
         command([folder = name->substr(0, MAX_PATH)](HINTERNET connection) {
           return KRETO_WININET(FtpSetCurrentDirectoryA)(connection, folder.c_str());
         });
}

bool XbFTP::createDirectory(const Opt<std::string>& name) {
  return isSendable(name) && command([folder = *name](HINTERNET connection) {
           return KRETO_WININET(FtpCreateDirectoryA)(connection, folder.c_str());
         });
}

bool XbFTP::deleteDirectory(const Opt<std::string>& name) {
  return isSendable(name) && command([folder = *name](HINTERNET connection) {
           return KRETO_WININET(FtpRemoveDirectoryA)(connection, folder.c_str());
         });
}

bool XbFTP::deleteFile(const Opt<std::string>& name) {
  return isSendable(name) && command([file = *name](HINTERNET connection) {
           return KRETO_WININET(FtpDeleteFileA)(connection, file.c_str());
         });
}

bool XbFTP::renameFile(const Opt<std::string>& oldName, const Opt<std::string>& newName) {
  return isSendable(oldName) && isSendable(newName) &&
         command([from = *oldName, to = *newName](HINTERNET connection) {
           return KRETO_WININET(FtpRenameFileA)(connection, from.c_str(), to.c_str());
         });
}

bool XbFTP::sendCommand(const Opt<std::string>& text) {
  return isSendable(text) && command([line = *text](HINTERNET connection) {
           return KRETO_WININET(FtpCommandA)(connection, /*fExpectResponse=*/FALSE,
                                             FTP_TRANSFER_TYPE_ASCII, line.c_str(), 0, nullptr);
         });
}

Opt<std::int64_t> XbFTP::remoteSize(const Opt<std::string>& remote) {
  // Servers give no size while they transfer text.
  if (!isSendable(remote) || !sendCommand("TYPE I")) return {};
  const InternetReply reply = ask(
      [line = "SIZE " + *remote, connection = ftpHandle_.get()] {
        return KRETO_WININET(FtpCommandA)(connection, /*fExpectResponse=*/FALSE,
                                          FTP_TRANSFER_TYPE_BINARY, line.c_str(), 0, nullptr);
      },
      /*wantsResponse=*/true);
  refused_ = reply.isRefusal();
  return reply.succeeded ? sizeIn(reply.response) : Opt<std::int64_t>();
}

bool XbFTP::getFile(const Opt<std::string>& remote, const Opt<std::string>& local,
                    Opt<bool> overwrite, Opt<std::uint32_t> attributes, Opt<std::uint32_t> flags) {
  if (!isSendable(remote) || !isSendable(local)) return false;
  if (!overwrite.value_or(true) && fileExists(*local)) return false;

  Replacement replacement(*local, kDownloadMark);
  if (!fetchWhole(*remote, replacement.path(), flags.value_or(0)) || !replacement.commit()) {
    return false;
  }
  // Only now, because a read-only file could not have taken the old one's place.
  return attributes.value_or(0) == 0 || SetFileAttributesA(local->c_str(), *attributes);
}

bool XbFTP::putFile(const Opt<std::string>& local, const Opt<std::string>& remote,
                    Opt<std::uint32_t> flags) {
  return isSendable(local) && isSendable(remote) && storeWhole(*local, *remote, flags.value_or(0));
}

}  // namespace kreto::programs
