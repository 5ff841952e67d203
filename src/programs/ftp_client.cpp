#include "programs/ftp_client.h"

#include <utility>

#include "common/class_builder.h"
#include "common/text.h"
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
    ftpHandle_.reset(KRETO_WININET(InternetConnectA)(
        connHandle_.get(), address->c_str(), static_cast<INTERNET_PORT>(port),
        nullIfOmitted(userid), nullIfOmitted(password), INTERNET_SERVICE_FTP,
        flags.value_or(INTERNET_FLAG_PASSIVE), 0));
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

std::string XbFTP::getCurrentDirectory() {
  std::string name(MAX_PATH, '\0');
  DWORD capacity = MAX_PATH;
  KRETO_WININET(FtpGetCurrentDirectoryA)(ftpHandle_.get(), name.data(), &capacity);
  return name;
}

bool XbFTP::setCurrentDirectory(const Opt<std::string>& name) {
  return name && !hasLineBreak(name) &&
         KRETO_WININET(FtpSetCurrentDirectoryA)(ftpHandle_.get(),
                                                name->substr(0, MAX_PATH).c_str());
}

bool XbFTP::createDirectory(const Opt<std::string>& name) {
  return isSendable(name) && KRETO_WININET(FtpCreateDirectoryA)(ftpHandle_.get(), name->c_str());
}

bool XbFTP::deleteDirectory(const Opt<std::string>& name) {
  return isSendable(name) && KRETO_WININET(FtpRemoveDirectoryA)(ftpHandle_.get(), name->c_str());
}

bool XbFTP::deleteFile(const Opt<std::string>& name) {
  return isSendable(name) && KRETO_WININET(FtpDeleteFileA)(ftpHandle_.get(), name->c_str());
}

bool XbFTP::renameFile(const Opt<std::string>& oldName, const Opt<std::string>& newName) {
  return isSendable(oldName) && isSendable(newName) &&
         KRETO_WININET(FtpRenameFileA)(ftpHandle_.get(), oldName->c_str(), newName->c_str());
}

bool XbFTP::sendCommand(const Opt<std::string>& command) {
  return isSendable(command) &&
         KRETO_WININET(FtpCommandA)(ftpHandle_.get(), /*fExpectResponse=*/FALSE,
                                    FTP_TRANSFER_TYPE_ASCII, command->c_str(), 0, nullptr);
}

bool XbFTP::getFile(const Opt<std::string>& remote, const Opt<std::string>& local,
                    Opt<bool> overwrite, Opt<std::uint32_t> attributes, Opt<std::uint32_t> flags) {
  if (!isSendable(remote) || !isSendable(local)) return false;
  if (!overwrite.value_or(true) && fileExists(*local)) return false;

  Replacement replacement(*local);
  if (!KRETO_WININET(FtpGetFileA)(ftpHandle_.get(), remote->c_str(), replacement.path().c_str(),
                                  /*fFailIfExists=*/TRUE, 0, flags.value_or(0), 0) ||
      !replacement.commit()) {
    return false;
  }
  // Only now, because a read-only file could not have taken the old one's place.
  return attributes.value_or(0) == 0 || SetFileAttributesA(local->c_str(), *attributes);
}

bool XbFTP::putFile(const Opt<std::string>& local, const Opt<std::string>& remote,
                    Opt<std::uint32_t> flags) {
  return isSendable(local) && isSendable(remote) &&
         KRETO_WININET(FtpPutFileA)(ftpHandle_.get(), local->c_str(), remote->c_str(),
                                    flags.value_or(0), 0);
}

}  // namespace kreto::programs
