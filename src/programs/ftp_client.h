#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "common/convert.h"
#include "common/object.h"
#include "programs/silence_limit.h"
#include "programs/transfer_progress.h"
#include "runtime/system/clock.h"
#include "runtime/system/internet_handle.h"

namespace kreto::programs {

/// A file or folder on an FTP server. A host gets an array of nine: name, size, attributes, four
/// NILs, and the date and time ("hh:mm:ss") of the last change as the server lists them.
struct RemoteEntry {
  std::string name;
  std::int64_t size = 0;
  /// Windows' attribute bits.
  std::int32_t attributes = 0;
  Moment lastWrite;

  bool isFolder() const;
};

/// One FTP session: `new`, `open`, any commands and transfers, `close`. Nothing here shows a box.
/// A command is false when the server refuses it or there is no connection. With a blank name, or
/// one that holds a line break, it is false and nothing is sent. Any call that hears nothing from
/// the server for `kSilenceLimit` fails, and the session is then closed. A session that a reply out
/// of step has closed, as one that answers an earlier command when the server's last word on a
/// transfer came late, logs in again before its next command and goes back to its folder.
class XbFTP : public Object {
 public:
  /// What the server said at the end of a transfer. Windows may keep no such word where it can be
  /// read; the transfer is then judged by its calls and its length.
  enum class LastWord { Complete, Failed, Untold };

  static const Class& staticClass();
  const Class& objectClass() const override { return staticClass(); }

  /// Also the arguments of `new`. `site` is a host, with or without "ftp://" before it and ":port"
  /// behind it; `sitePort` holds over that port, and the default is 21. Without a user the login is
  /// anonymous; without a proxy the connection is direct.
  XbFTP& init(Opt<std::string> site = {}, Opt<std::string> user = {},
              Opt<std::string> userPassword = {}, Opt<std::string> proxyName = {},
              Opt<int> sitePort = {});

  /// Connects and logs in, in place of an earlier connection. `flags` are Windows' connection
  /// flags; the default asks for passive transfers. A failure sets `error`.
  bool open(Opt<std::uint32_t> flags = {});
  /// Ends the session, after which `open` may connect again. Given a handle of Windows' internet
  /// library, it closes only that.
  XbFTP& close(Opt<std::intptr_t> handle = {});
  /// Ends the session, as dropping the object does.
  XbFTP& destroy();

  /// Always 260 characters: the folder's name, if the server tells it, and then NULs.
  std::string getCurrentDirectory();
  /// Takes at most 260 characters, and the result of `getCurrentDirectory` as it is.
  bool setCurrentDirectory(const Opt<std::string>& name);
  bool createDirectory(const Opt<std::string>& name);
  bool deleteDirectory(const Opt<std::string>& name);
  bool deleteFile(const Opt<std::string>& name);
  bool renameFile(const Opt<std::string>& oldName, const Opt<std::string>& newName);
  /// A raw command that needs no data connection.
  bool sendCommand(const Opt<std::string>& command);

  /// Fetches a whole file. An existing local file is replaced only by a complete one, and not at
  /// all when `overwrite` (default true) is false. In binary mode its length is the one the server
  /// gives for the file: its answer to SIZE, its listing, or its reply as the transfer starts. In
  /// text mode (`flags` 1), where line ends change on the way, it is one that the server says it
  /// sent whole. It also removes what earlier fetches of that file that were broken off left beside
  /// it. `attributes` and `flags` are Windows' own, default 0.
  bool getFile(const Opt<std::string>& remote, const Opt<std::string>& local,
               Opt<bool> overwrite = {}, Opt<std::uint32_t> attributes = {},
               Opt<std::uint32_t> flags = {});
  /// Stores a whole file under that name; true once the server holds all of it, by its answer to
  /// SIZE or its listing, and in text mode once it says that it took all. Should its last word come
  /// so late that it closes the session, that word alone counts. A local file that another program
  /// has open for writing is not sent. `flags` are Windows' transfer flags,
  /// default 0.
  bool putFile(const Opt<std::string>& local, const Opt<std::string>& remote,
               Opt<std::uint32_t> flags = {});

  /// What matches `mask` (default "*.*") in the current folder; empty after a failure. It is sorted
  /// by attributes and name unless `sorted` is false.
  std::vector<RemoteEntry> directory(Opt<bool> sorted = {}, Opt<std::string> mask = {});
  /// The length of a file in bytes as the server gives it now: its answer to SIZE, or else its
  /// listing entry. Not for hosts.
  Opt<std::int64_t> remoteLength(const Opt<std::string>& remote);
  /// When the server last changed a file, by its own clock. Not for hosts.
  Opt<std::chrono::sys_seconds> lastChange(const std::string& remote);
  /// Whether the session holds a connection, which a call given up, or a reply out of step, ends.
  /// Not for hosts.
  bool isConnected() const { return ftpHandle_ != nullptr; }
  /// As `SilenceLimit::setPatience`. Not for hosts.
  void setPatience(std::chrono::seconds limit, bool fromLastWord = false) {
    silence_.setPatience(limit, fromLastWord);
  }
  /// Whether the last failed command failed because the server answered no for good, rather than
  /// for a local file, silence, a broken connection or a reply that asks to try later. Not for
  /// hosts.
  bool wasRefused() const { return refused_; }
  /// Runs one call of Windows' internet library on this session within the silence limit, and
  /// ends the session when it is given up. `progress` is as `SilenceLimit::run` takes it. Not for
  /// hosts.
  InternetReply ask(std::function<bool()> call, bool wantsResponse = false,
                    const std::function<bool()>& progress = {});

  /// Stores a file in blocks of 1024 bytes. The outcome is told only to `notify`, a code block or a
  /// window, in the array of transfer_progress.h. A failing step gets `tries` tries (default 3).
  /// Threads take turns in `sendFile` and `recvFile` of one object.
  XbFTP& sendFile(const Opt<std::string>& local, const Opt<std::string>& remote,
                  const Value& notify, Opt<int> tries = {});
  /// Fetches a file in the same way. An existing local file is replaced only by a complete one, of
  /// the length that the server gives for the file, as `getFile` takes it in binary mode.
  XbFTP& recvFile(const Opt<std::string>& remote, const Opt<std::string>& local,
                  const Value& notify, Opt<int> tries = {});

  Opt<std::string> address;
  Opt<std::string> userid;
  Opt<std::string> password;
  int port = 0;
  std::string proxy;
  /// The last failure of `open`: 1 for no internet session, 2 for no connection or a refused login.
  /// A later success leaves it.
  Opt<int> error;

  ~XbFTP() override;

  /// A file that a transfer holds open on the server, or a search. It is closed on the thread of
  /// the session's calls, within the silence limit, as the session's other calls are. Once its
  /// session has ended, which closed it with the connection, it is neither used nor closed again,
  /// since Windows soon gives its value to another handle. Not for hosts.
  class DataHandle {
   public:
    DataHandle() = default;
    DataHandle(XbFTP& ftp, void* handle)
        : ftp_(&ftp), handle_(handle), session_(ftp.sessionCount_) {}
    DataHandle(DataHandle&& other) noexcept
        : ftp_(other.ftp_),
          handle_(std::exchange(other.handle_, nullptr)),
          session_(other.session_) {}
    DataHandle& operator=(DataHandle&&) = delete;
    ~DataHandle() { close(); }

    /// Null once the session has ended.
    void* get() const { return handle_ && ftp_->sessionCount_ == session_ ? handle_ : nullptr; }
    explicit operator bool() const { return handle_ != nullptr; }
    /// What the server's last word on the transfer says. `progress` is as `SilenceLimit::run`
    /// takes it, for the wait for that word.
    LastWord close(const std::function<bool()>& progress = {});

   private:
    XbFTP* ftp_ = nullptr;
    void* handle_ = nullptr;
    std::uint64_t session_ = 0;
  };

 private:
  /// A line break would end the command, and what follows it would be another.
  static bool hasLineBreak(const Opt<std::string>& text);
  static bool isSendable(const Opt<std::string>& text);

  bool iOpen();
  /// After a reply out of step ended the session: a new login, in the folder of the old one. False
  /// when that failed.
  bool rejoin();
  /// A command on the connection, whose outcome `wasRefused` then tells.
  bool command(const std::function<bool(void* connection)>& call);
  /// `retried` after a search that failed because Windows gave up on the server's last word.
  std::vector<RemoteEntry> list(const std::string& mask, unsigned long flags, bool retried = false);
  /// Without `flags`, Windows' binary transfer. `announcement` receives the server's reply.
  DataHandle ftpOpenFile(const Opt<std::string>& remote, unsigned long access,
                         Opt<std::uint32_t> flags = {}, std::string* announcement = nullptr);
  LastWord closeData(void* handle, const std::function<bool()>& progress);
  /// Reads the next reply, which is the last word on a transfer when Windows gave up on it
  /// (`mayBeDue`), for as long as the server shows, by `progress`, that it still works on the
  /// transfer.
  LastWord awaitLastWord(bool mayBeDue, const std::function<bool()>& progress);
  /// Closes the connection and the session on the thread of the session's calls.
  void endSession();
  /// As `endSession`, when the server has answered out of step; the next command logs in again.
  void endSessionOutOfStep();
  /// A command whose reply is read. Another reply than one of `fitting` answered an earlier
  /// command, late, and so ends the session.
  InternetReply askFitting(const std::string& line, std::initializer_list<int> fitting);
  bool fetchWhole(const std::string& remote, const std::string& path, std::uint32_t flags);
  bool storeWhole(const std::string& local, const std::string& remote, std::uint32_t flags);
  TransferStatus sendBlocks(const Opt<std::string>& local, const Opt<std::string>& remote,
                            TransferProgress& progress, Opt<int> tries);
  TransferStatus receiveBlocks(const Opt<std::string>& remote, const Opt<std::string>& local,
                               TransferProgress& progress, Opt<int> tries);

  // Its thread is let go only once the handles that a given-up call may use are closed.
  SilenceLimit silence_;
  // In this order the connection is closed before its session.
  InternetHandle connHandle_;
  InternetHandle ftpHandle_;
  std::recursive_mutex transferMutex_;
  bool refused_ = false;
  // What a new login needs to take the place of the old one.
  Opt<std::uint32_t> openFlags_;
  std::vector<std::string> folders_;
  bool rejoins_ = false;
  std::uint64_t sessionCount_ = 0;
};

/// The class of FTP sessions.
const Class& XBFTP();

}  // namespace kreto::programs

template <>
struct kreto::Convert<kreto::programs::RemoteEntry> {
  static Value toValue(const programs::RemoteEntry& entry);
};
