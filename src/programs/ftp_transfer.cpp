// The block transfers of XbFTP.

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "common/routine.h"
#include "common/text.h"
#include "programs/ftp_client.h"
#include "programs/ftp_neighbours.h"
#include "programs/transfer_progress.h"
#include "runtime/system/file_stream.h"
#include "runtime/system/files.h"
#include "runtime/system/windows_internet.h"

namespace kreto::programs {
namespace {

using enum TransferStatus;
using LastWord = XbFTP::LastWord;

constexpr std::int64_t kBlockSize = 1024;
/// For the whole-file commands. A read waits for a whole block, and a server too slow to send one
/// within the silence limit counts as silent.
constexpr size_t kWholeFileBlock = 8 * 1024;
constexpr int kDefaultTries = 3;
constexpr Hundredths kPauseAfterFailure{10};

/// False when the host, or its error handler, breaks out of the steps.
bool runsToItsEnd(const std::function<void()>& steps) {
  try {
    steps();
    return true;
  } catch (const Break&) {
    return false;
  }
}

/// The server's end of a transfer. Each step is one call within the silence limit, with a buffer of
/// its own that outlives a call that is given up.
class RemoteFile {
 public:
  static constexpr TransferStatus kReadFailed = RemoteReadFailed;
  static constexpr TransferStatus kWriteFailed = RemoteWriteFailed;

  /// `progress` tells whether the server still takes what a write waits to hand over.
  RemoteFile(XbFTP& ftp, const XbFTP::DataHandle& file, std::function<bool()> progress = {})
      : ftp_(ftp), file_(file), progress_(std::move(progress)) {}

  /// 0 when the server has no more; nothing after a failure.
  Opt<size_t> read(std::span<char> buffer) {
    if (!file_.get()) return {};
    const auto block = std::make_shared<Block>(buffer.size());
    const InternetReply reply = ftp_.ask([block, file = file_.get()] {
      return KRETO_WININET(InternetReadFile)(
          file, block->bytes.data(), static_cast<DWORD>(block->bytes.size()), &block->count);
    });
    if (!reply.succeeded) return {};
    std::copy_n(block->bytes.begin(), block->count, buffer.begin());
    return block->count;
  }

  /// Takes what was written off `bytes`, so that another try goes on behind it.
  bool write(std::string_view& bytes) {
    while (!bytes.empty()) {
      if (!file_.get()) return false;
      const auto block = std::make_shared<Block>(bytes);
      const InternetReply reply = ftp_.ask(
          [block, file = file_.get()] {
            return KRETO_WININET(InternetWriteFile)(
                file, block->bytes.data(), static_cast<DWORD>(block->bytes.size()), &block->count);
          },
          /*wantsResponse=*/false, progress_);
      if (!reply.succeeded || block->count == 0) return false;
      bytes.remove_prefix(block->count);
    }
    return true;
  }

  bool hasMore() {
    char next;
    return read({&next, 1}).value_or(0) > 0;
  }

 private:
  struct Block {
    explicit Block(size_t size) : bytes(size, '\0') {}
    explicit Block(std::string_view content) : bytes(content) {}
    std::string bytes;
    DWORD count = 0;
  };

  XbFTP& ftp_;
  const XbFTP::DataHandle& file_;
  std::function<bool()> progress_;
};

/// Whether the server still takes an upload, by the length of the file as a session of its own
/// sees it. Windows hands a write over only once the server has read a good part of what waits,
/// so a server that reads slowly would look silent.
class UploadWatch {
 public:
  /// `folder` is the one the upload goes to, as the server names it.
  UploadWatch(const XbFTP& ftp, std::string folder, std::string remote)
      : ftp_(ftp), folder_(std::move(folder)), remote_(std::move(remote)) {}

  bool sawProgress() {
    if (!watcher_ && !startWatcher()) return false;
    const Opt<std::int64_t> length = watcher_->remoteLength(remote_);
    // The first look only finds where the upload stands.
    const bool grew = length && seen_ && *length > *seen_;
    if (length) seen_ = length;
    return grew;
  }

  std::function<bool()> asProgress() {
    return [this] { return sawProgress(); };
  }

 private:
  bool startWatcher() {
    if (triedWatcher_) return false;
    triedWatcher_ = true;
    auto watcher = std::make_unique<XbFTP>();
    watcher->init(ftp_.address, ftp_.userid, ftp_.password, ftp_.proxy, ftp_.port);
    // The upload's own call waits while the watcher looks.
    watcher->setPatience(kLeastPatience);
    if (!watcher->open() || !watcher->setCurrentDirectory(folder_)) return false;
    watcher_ = std::move(watcher);
    return true;
  }

  const XbFTP& ftp_;
  std::string folder_;
  std::string remote_;
  std::unique_ptr<XbFTP> watcher_;
  bool triedWatcher_ = false;
  Opt<std::int64_t> seen_;
};

/// This computer's end of a transfer, with the same two steps.
class LocalFile {
 public:
  static constexpr TransferStatus kReadFailed = LocalReadFailed;
  static constexpr TransferStatus kWriteFailed = LocalWriteFailed;

  explicit LocalFile(FileStream& file) : file_(file) {}

  Opt<size_t> read(std::span<char> buffer) {
    const size_t count = file_.read(buffer);
    return count > 0 ? count : Opt<size_t>();
  }

  bool write(std::string_view bytes) { return file_.write(bytes); }

 private:
  FileStream& file_;
};

/// Moves the blocks of one file, and tells the host of every block and every failed try.
class BlockCopy {
 public:
  BlockCopy(TransferProgress& progress, Opt<int> tries)
      : progress_(progress), tries_(std::max(tries.value_or(kDefaultTries), 1)) {}

  /// `Complete` when all of `size` has been moved, whatever broke the steps off afterwards.
  template <class From, class To>
  TransferStatus run(From from, To to, std::int64_t size) {
    const bool ended = runsToItsEnd([&] {
      progress_.start(size);
      while (progress_.bytesLeft() > 0 && moveBlock(from, to)) continue;
    });
    if (progress_.bytesLeft() == 0) return Complete;
    return ended ? progress_.status() : BrokenOff;
  }

 private:
  template <class From, class To>
  bool moveBlock(From& from, To& to) {
    std::array<char, kBlockSize> buffer;
    const auto wanted = static_cast<size_t>(std::min(kBlockSize, progress_.bytesLeft()));
    Opt<size_t> count;
    const auto read = [&] { return (count = from.read({buffer.data(), wanted})).has_value(); };
    if (!persist(read, From::kReadFailed) || count == 0u) return false;

    std::string_view bytes(buffer.data(), *count);
    TransferProgress::Clock::time_point writeStart;
    const auto write = [&] {
      writeStart = TransferProgress::Clock::now();
      return to.write(bytes);
    };
    if (!persist(write, To::kWriteFailed)) return false;
    progress_.blockMoved(*count, writeStart);
    return true;
  }

  template <class Step>
  bool persist(const Step& step, TransferStatus failure) {
    for (int failedTries = 0; failedTries < tries_;) {
      if (step()) {
        progress_.trySucceeded();
        return true;
      }
      progress_.tryFailed(failure, ++failedTries);
      pauseFor(kPauseAfterFailure);
    }
    return false;
  }

  TransferProgress& progress_;
  int tries_;
};

/// Windows' transfer types; a transfer that names neither is binary.
bool isText(std::uint32_t flags) {
  return (flags & (FTP_TRANSFER_TYPE_ASCII | FTP_TRANSFER_TYPE_BINARY)) == FTP_TRANSFER_TYPE_ASCII;
}

/// Whether the server holds all `size` bytes of what was sent as `remote`, after its last word on
/// it. A write succeeds once its bytes are on their way. Only when that word came so late that it
/// ended the session is it taken alone.
bool holdsWhole(XbFTP& ftp, const std::string& remote, std::int64_t size, XbFTP::LastWord word) {
  if (word == XbFTP::LastWord::Failed) return false;
  return (word == XbFTP::LastWord::Complete && !ftp.isConnected()) ||
         ftp.remoteLength(remote) == size;
}

/// The length that some servers give in their reply to a download: "150 ... (LENGTH bytes)".
Opt<std::int64_t> announcedLength(const std::string& reply) {
  const size_t end = reply.rfind(" bytes)");
  const size_t start = reply.rfind('(', end);
  if (end == std::string::npos || start == std::string::npos) return {};
  const std::string_view digits = std::string_view(reply).substr(start + 1, end - start - 1);
  if (digits.empty() || !std::ranges::all_of(digits, isDigit)) return {};
  return Number::parse(digits).toInt64();
}

/// Whether `path` names no file yet, or one that may be written.
bool isReplaceable(const std::string& path) {
  return !findEntry(path) || FileStream(path, FileStream::Mode::WriteExisting).isOpen();
}

}  // namespace

XbFTP& XbFTP::sendFile(const Opt<std::string>& local, const Opt<std::string>& remote,
                       const Value& notify, Opt<int> tries) {
  const Routine routine("XbFTP:sendFile");
  const std::lock_guard lock(transferMutex_);
  TransferProgress progress(notify);
  progress.finish(sendBlocks(local, remote, progress, tries));
  return *this;
}

XbFTP& XbFTP::recvFile(const Opt<std::string>& remote, const Opt<std::string>& local,
                       const Value& notify, Opt<int> tries) {
  const Routine routine("XbFTP:recvFile");
  const std::lock_guard lock(transferMutex_);
  TransferProgress progress(notify);
  progress.finish(receiveBlocks(remote, local, progress, tries));
  return *this;
}

TransferStatus XbFTP::sendBlocks(const Opt<std::string>& local, const Opt<std::string>& remote,
                                 TransferProgress& progress, Opt<int> tries) {
  FileStream source(local.value_or(""), FileStream::Mode::Read);
  const Opt<std::int64_t> size = source.size();
  if (!size) return LocalFileNotOpened;
  UploadWatch watch(*this, getCurrentDirectory(), remote.value_or(""));
  DataHandle target = ftpOpenFile(remote, GENERIC_WRITE);
  if (!target) return RemoteFileNotOpened;

  const TransferStatus status =
      BlockCopy(progress, tries)
          .run(LocalFile(source), RemoteFile(*this, target, watch.asProgress()), *size);
  const LastWord word = target.close(watch.asProgress());
  if (status != Complete) return status;
  return holdsWhole(*this, *remote, *size, word) ? Complete : RemoteWriteFailed;
}

TransferStatus XbFTP::receiveBlocks(const Opt<std::string>& remote, const Opt<std::string>& local,
                                    TransferProgress& progress, Opt<int> tries) {
  if (!isSendable(local) || !isReplaceable(*local)) return LocalFileNotOpened;
  Replacement replacement(*local, kDownloadMark);
  FileStream target(replacement.path(), FileStream::Mode::WriteExisting);
  if (!target.isOpen()) return LocalFileNotOpened;
  Opt<std::int64_t> size = remoteLength(remote);
  std::string announcement;
  DataHandle file = ftpOpenFile(remote, GENERIC_READ, {}, &announcement);
  if (!size) size = announcedLength(announcement);
  if (!file || !size) return RemoteFileNotOpened;

  RemoteFile source(*this, file);
  const TransferStatus status = BlockCopy(progress, tries).run(source, LocalFile(target), *size);
  if (status != Complete) return status;
  if (source.hasMore()) return Running;
  if (file.close() == LastWord::Failed) return RemoteReadFailed;
  target.close();
  return replacement.commit() ? Complete : LocalWriteFailed;
}

// A text's line ends change on the way, so its length tells nothing; as the whole-file calls of
// Windows do, a text is judged by the server's last word and the local writes alone.
bool XbFTP::fetchWhole(const std::string& remote, const std::string& path, std::uint32_t flags) {
  const bool text = isText(flags);
  Opt<std::int64_t> size = text ? Opt<std::int64_t>() : remoteLength(remote);
  FileStream target(path, FileStream::Mode::WriteExisting);
  std::string announcement;
  DataHandle file = ftpOpenFile(remote, GENERIC_READ, flags, &announcement);
  if (!size) size = announcedLength(announcement);
  if (!target.isOpen() || !file || (!text && !size)) return false;

  // Without a length, any length.
  const std::int64_t length = text ? std::numeric_limits<std::int64_t>::max() : size.value_or(0);
  RemoteFile source(*this, file);
  std::vector<char> block(kWholeFileBlock);
  std::int64_t arrived = 0;
  for (;;) {
    const Opt<size_t> count = source.read(block);
    if (!count || arrived + static_cast<std::int64_t>(*count) > length) return false;
    if (*count == 0) break;
    if (!target.write({block.data(), *count})) return false;
    arrived += static_cast<std::int64_t>(*count);
  }
  // A text is judged by its last word, or without one by the reads that ran to its end.
  return file.close() != LastWord::Failed && (text || arrived == length);
}

bool XbFTP::storeWhole(const std::string& local, const std::string& remote, std::uint32_t flags) {
  FileStream source(local, FileStream::Mode::ReadAlone);
  const Opt<std::int64_t> size = source.size();
  refused_ = false;
  if (!size) return false;
  UploadWatch watch(*this, getCurrentDirectory(), remote);
  DataHandle file = ftpOpenFile(remote, GENERIC_WRITE, flags);
  if (!file) return false;

  RemoteFile target(*this, file, watch.asProgress());
  std::vector<char> block(kWholeFileBlock);
  for (size_t count; (count = source.read(block)) > 0;) {
    std::string_view bytes(block.data(), count);
    if (!target.write(bytes)) return false;
  }
  // A small file may sit whole in buffers on the way while the server still reads it slowly.
  const LastWord word = file.close(watch.asProgress());
  return isText(flags) ? word != LastWord::Failed : holdsWhole(*this, remote, *size, word);
}

XbFTP::DataHandle XbFTP::ftpOpenFile(const Opt<std::string>& remote, unsigned long access,
                                     Opt<std::uint32_t> flags, std::string* announcement) {
  if (!isSendable(remote) || !rejoin()) return {};
  const auto file = std::make_shared<HINTERNET>();
  const InternetReply reply = ask(
      [=, name = *remote, connection = ftpHandle_.get()] {
        *file = KRETO_WININET(FtpOpenFileA)(connection, name.c_str(), access,
                                            flags.value_or(FTP_TRANSFER_TYPE_BINARY), 0);
        return *file != nullptr;
      },
      /*wantsResponse=*/true);
  refused_ = reply.isRefusal();
  if (!reply.succeeded) return {};
  if (announcement) *announcement = reply.response;
  return DataHandle(*this, *file);
}

}  // namespace kreto::programs
