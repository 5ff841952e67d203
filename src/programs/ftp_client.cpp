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

// The server's replies that the session reads.
constexpr int kCommandDone = 200;
constexpr int kFileStatus = 213;
constexpr int kTransferDone = 226;
constexpr int kFileActionDone = 250;

/// A server that answers a NOOP while it still works on a transfer is asked again after this.
constexpr Hundredths kPauseBetweenNoops{100};

/// The digits that follow the code of a reply such as "213 LENGTH".
std::string_view digitsOf(const InternetReply& reply) {
  const std::string_view rest =
      std::string_view(reply.response).substr(std::min<size_t>(4, reply.response.size()));
  return rest.substr(0, std::ranges::find_if_not(rest, isDigit) - rest.begin());
}

/// "213 YYYYMMDDHHMMSS", the server's clock in UTC.
Opt<std::chrono::sys_seconds> momentIn(const InternetReply& reply) {
  const std::string_view digits = digitsOf(reply);
  if (digits.size() < 14) return {};
  const auto field = [&](size_t from, size_t length) {
    return Number::parse(digits.substr(from, length)).toInt();
  };
  const std::chrono::year_month_day day{std::chrono::year(field(0, 4)),
                                        std::chrono::month(field(4, 2)),
                                        std::chrono::day(field(6, 2))};
  if (!day.ok()) return {};
  return std::chrono::sys_days(day) + std::chrono::hours(field(8, 2)) +
         std::chrono::minutes(field(10, 2)) + std::chrono::seconds(field(12, 2));
}

/// A reply that names no outcome, such as the one that opened the transfer, tells nothing.
XbFTP::LastWord lastWordIn(const InternetReply& reply) {
  using enum InternetReply::Kind;
  if (reply.code() == kTransferDone || reply.code() == kFileActionDone) {
    return XbFTP::LastWord::Complete;
  }
  const InternetReply::Kind kind = reply.kind();
  return kind == TransientFailure || kind == PermanentFailure ? XbFTP::LastWord::Failed
                                                              : XbFTP::LastWord::Untold;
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
  openFlags_ = flags;
  folders_.clear();
  if (!iOpen()) return false;
  silence_.setSite(address.value_or("") + ":" + std::to_string(port));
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
    silence_.run([handle = reinterpret_cast<HINTERNET>(*handle)] {
      return KRETO_WININET(InternetCloseHandle)(handle);
    });
  } else {
    endSession();
  }
  return *this;
}

XbFTP& XbFTP::destroy() { return close(); }

XbFTP::~XbFTP() { endSession(); }

void XbFTP::endSession() {
  rejoins_ = false;
  if (!ftpHandle_ && !connHandle_) return;
  // Every handle of the session is closed with it.
  ++sessionCount_;
  const auto closeBoth = [connection = ftpHandle_.release(), session = connHandle_.release()] {
    for (HINTERNET handle : {connection, session}) {
      if (handle) KRETO_WININET(InternetCloseHandle)(handle);
    }
    return true;
  };
  // Closing them waits for no server, and a frozen site has no thread left for it.
  if (!silence_.run(closeBoth, /*wantsResponse=*/false, {}, /*reachesServer=*/false).ran) {
    closeBoth();
  }
}

void XbFTP::endSessionOutOfStep() {
  const bool connected = isConnected();
  const bool rejoins = rejoins_;
  endSession();
  rejoins_ = connected || rejoins;
}

bool XbFTP::rejoin() {
  if (isConnected() || !rejoins_) return true;
  const std::vector<std::string> folders = std::move(folders_);
  if (!open(openFlags_)) return false;
  for (const std::string& folder : folders) {
    if (!setCurrentDirectory(folder)) {
      endSession();
      return false;
    }
  }
  return true;
}

bool XbFTP::hasLineBreak(const Opt<std::string>& text) {
  return text && text->find_first_of(kCrLf) != std::string::npos;
}

bool XbFTP::isSendable(const Opt<std::string>& text) {
  return text && !isBlank(*text) && !hasLineBreak(text);
}

InternetReply XbFTP::ask(std::function<bool()> call, bool wantsResponse,
                         const std::function<bool()>& progress) {
  InternetReply reply = silence_.run(std::move(call), wantsResponse, progress);
  if (reply.givenUp) {
    endSession();
  } else if (reply.timedOut()) {
    // Windows gave up on a reply, which would be taken for the answer to the next command.
    endSessionOutOfStep();
  }
  return reply;
}

InternetReply XbFTP::askFitting(const std::string& line, std::initializer_list<int> fitting) {
  if (!rejoin()) return {.error = ERROR_INTERNET_CONNECTION_ABORTED};
  InternetReply reply = ask(
      [line, connection = ftpHandle_.get()] {
        return KRETO_WININET(FtpCommandA)(connection, /*fExpectResponse=*/FALSE,
                                          FTP_TRANSFER_TYPE_BINARY, line.c_str(), 0, nullptr);
      },
      /*wantsResponse=*/true);
  refused_ = reply.isRefusal();
  if (reply.succeeded && std::ranges::find(fitting, reply.code()) == fitting.end()) {
    endSessionOutOfStep();
    reply.succeeded = false;
  }
  return reply;
}

XbFTP::LastWord XbFTP::DataHandle::close(const std::function<bool()>& progress) {
  void* handle = std::exchange(handle_, nullptr);
  if (!handle || ftp_->sessionCount_ != session_) return LastWord::Failed;
  return ftp_->closeData(handle, progress);
}

XbFTP::LastWord XbFTP::closeData(void* handle, const std::function<bool()>& progress) {
  const auto heard = std::make_shared<bool>(false);
  InternetReply reply = ask(
      [handle, heard] {
        SetLastError(ERROR_SUCCESS);
        KRETO_WININET(InternetCloseHandle)(handle);
        // Windows waits less than the silence limit for the server's last word, and gives up
        // without a word but this.
        *heard = GetLastError() != ERROR_INTERNET_TIMEOUT;
        return true;
      },
      /*wantsResponse=*/true, progress);
  if (!reply.succeeded) return LastWord::Failed;
  if (*heard) {
    const LastWord word = lastWordIn(reply);
    if (word != LastWord::Untold) return word;
  }
  return awaitLastWord(/*mayBeDue=*/!*heard, progress);
}

XbFTP::LastWord XbFTP::awaitLastWord(bool mayBeDue, const std::function<bool()>& progress) {
  using Clock = std::chrono::steady_clock;
  Clock::time_point lastSign = Clock::now();
  Clock::time_point lastLook = lastSign;
  const auto watched = [&] {
    lastLook = Clock::now();
    const bool grew = progress && progress();
    if (grew) lastSign = lastLook;
    return grew;
  };
  for (;;) {
    // Each NOOP reads the next reply; Windows waits less than the silence limit for each.
    const Clock::time_point asked = Clock::now();
    const InternetReply next = silence_.run(
        [connection = ftpHandle_.get()] {
          return KRETO_WININET(FtpCommandA)(connection, /*fExpectResponse=*/FALSE,
                                            FTP_TRANSFER_TYPE_BINARY, "NOOP", 0, nullptr);
        },
        /*wantsResponse=*/true, watched);
    if (next.givenUp) {
      endSession();
      return LastWord::Failed;
    }
    const bool silent = Clock::now() - lastSign >= kSilenceLimit;
    if (next.code() == kCommandDone) {
      // Whatever the server said of the transfer was read before.
      if (!mayBeDue) return LastWord::Untold;
      // Or the server answers while it still works on the transfer, and its last word is still to
      // come, to be taken for the answer to a later command.
      if (silent) {
        endSessionOutOfStep();
        return LastWord::Untold;
      }
      if (Clock::now() - lastLook >= kProgressCheck) watched();
      pauseFor(kPauseBetweenNoops);
      continue;
    }
    const bool toldNothing =
        next.kind() == InternetReply::Kind::None || next.kind() == InternetReply::Kind::Preliminary;
    // A broken connection fails at once, where a wait of Windows' own lasts.
    const bool waited = Clock::now() - asked >= kLeastPatience;
    if (!toldNothing || !waited || silent) {
      // The answers to the NOOPs are still to come, and would be taken for those of the next
      // commands.
      endSessionOutOfStep();
      return toldNothing ? LastWord::Failed : lastWordIn(next);
    }
  }
}

bool XbFTP::command(const std::function<bool(void*)>& call) {
  if (!rejoin()) return false;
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
  if (!name || hasLineBreak(name)) return false;
  // The name ends at a NUL, as that of `getCurrentDirectory` does.
  std::string folder = name->substr(0, MAX_PATH);
  folder.resize(std::min(folder.size(), folder.find('\0')));
  const bool entered = command([folder](HINTERNET connection) {
    return KRETO_WININET(FtpSetCurrentDirectoryA)(connection, folder.c_str());
  });
  // A new login goes the same way.
  if (entered) {
    if (folder.starts_with('/')) folders_.clear();
    folders_.push_back(folder);
  }
  return entered;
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

Opt<std::int64_t> XbFTP::remoteLength(const Opt<std::string>& remote) {
  // Servers give no size while they transfer text.
  if (!isSendable(remote) || !askFitting("TYPE I", {kCommandDone}).succeeded) return {};
  const InternetReply size = askFitting("SIZE " + *remote, {kFileStatus});
  if (size.succeeded) {
    const std::string_view digits = digitsOf(size);
    return digits.empty() ? Opt<std::int64_t>() : Number::parse(digits).toInt64();
  }
  if (!size.isRefusal()) return {};
  for (const RemoteEntry& entry : list(*remote, 0)) {
    if (entry.name == *remote && !entry.isFolder()) return entry.size;
  }
  return {};
}

Opt<std::chrono::sys_seconds> XbFTP::lastChange(const std::string& remote) {
  if (!isSendable(remote)) return {};
  const InternetReply reply = askFitting("MDTM " + remote, {kFileStatus});
  return reply.succeeded ? momentIn(reply) : Opt<std::chrono::sys_seconds>();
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
  return attributes.value_or(0) == 0 || SetFileAttributesW(toWide(*local).c_str(), *attributes);
}

bool XbFTP::putFile(const Opt<std::string>& local, const Opt<std::string>& remote,
                    Opt<std::uint32_t> flags) {
  return isSendable(local) && isSendable(remote) && storeWhole(*local, *remote, flags.value_or(0));
}

}  // namespace kreto::programs
