/*
 * Compares XbFTP with a bare WinINet loop in speed, and with itself in memory for a large and a
 * small file. Transfers sets up a test server, the same file on both sides, and one connection for
 * each contender, so the timed work is the transfer alone. The memory row uses the notifications
 * of a running transfer to look at the process from within.
 */
#include <kreto/kreto.h>
#include <windows.h>

#include <psapi.h>

#include "bench/bench.h"
#include "runtime/system/handle.h"
#include "runtime/system/windows_internet.h"
#include "tests/support/files.h"
#include "tests/support/servers.h"

namespace kreto::bench {
namespace {

using test::FtpSite;

constexpr size_t kMegabyte = 1024 * 1024;
constexpr size_t kFileSize = 50 * kMegabyte;
constexpr DWORD kBlockSize = 1024;
constexpr int kRounds = 7;
constexpr char kFile[] = "data.bin";

/// The same file here and on the server, with our session and a bare one.
class Transfers {
 public:
  explicit Transfers(size_t size) {
    test::writeFile(kFile, test::sampleBytes(size));
    // The copy in the server's folder lets either direction run first.
    test::duplicateFile(kFile, site_.path(kFile));
    if (!ftp_->send("open").isTrue() || !connection_) fail("no connection");
  }

  /// `everyBlock` runs in each notification.
  void ours(
      const char* method, const Work& everyBlock = [] {}) {
    Value status;
    // Each notification overwrites the status, so the check below sees the last one. Without any
    // notification the status stays unset and the transfer counts as failed.
    ftp_->send(method, kFile, kFile, block([&](const Array& report) {
                 status = report[0];
                 everyBlock();
               }));
    if (status != 1) fail("the transfer ended with the status " + toText(status));
  }

  void sendBare() {
    const OwnedHandle local = openLocal(GENERIC_READ, OPEN_EXISTING);
    const InternetHandle remote = openRemote(GENERIC_WRITE);
    char buffer[kBlockSize];
    // A successful read of 0 bytes is the end of the file. `count` then tells the write how much
    // to send, so a short last block goes out at its true length.
    for (DWORD count; ReadFile(local.get(), buffer, kBlockSize, &count, nullptr) && count > 0;) {
      if (!KRETO_WININET(InternetWriteFile)(remote.get(), buffer, count, &count)) fail("no write");
    }
  }

  void receiveBare() {
    const OwnedHandle local = openLocal(GENERIC_WRITE, CREATE_ALWAYS);
    const InternetHandle remote = openRemote(GENERIC_READ);
    char buffer[kBlockSize];
    for (DWORD count;
         KRETO_WININET(InternetReadFile)(remote.get(), buffer, kBlockSize, &count) && count > 0;) {
      if (!WriteFile(local.get(), buffer, count, &count, nullptr)) fail("no write");
    }
    // Ours puts the file on the disk before it takes the old one's place, and the time that takes
    // swings the most.
    if (!FlushFileBuffers(local.get())) fail("not on the disk");
  }

 private:
  static OwnedHandle openLocal(DWORD access, DWORD disposition) {
    OwnedHandle file = own(CreateFileA(kFile, access, 0, nullptr, disposition, 0, nullptr));
    if (!file) fail("no local file");
    return file;
  }

  // WinINet allows one open file per FTP connection, so the handle must be closed before the next
  // transfer on it begins.
  InternetHandle openRemote(DWORD access) {
    InternetHandle file(
        KRETO_WININET(FtpOpenFileA)(connection_.get(), kFile, access, FTP_TRANSFER_TYPE_BINARY, 0));
    if (!file) fail("no remote file");
    return file;
  }

  // The order of these members matters: the site has to run before anything connects to it, and
  // the connection needs the session. Destruction goes the other way and closes the connection
  // first.
  const FtpSite site_;
  const std::shared_ptr<Object> ftp_ =
      XBFTP().asObject()->send("new", site_.address(), site_.user(), site_.kPassword).asObject();
  const InternetHandle session_{
      KRETO_WININET(InternetOpenA)("bench", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0)};
  const InternetHandle connection_{KRETO_WININET(InternetConnectA)(
      session_.get(), "127.0.0.1", site_.port(), site_.user().c_str(), site_.kPassword,
      INTERNET_SERVICE_FTP, INTERNET_FLAG_PASSIVE, 0)};
};

// The working set, which is the physical memory held at this moment and not a peak.
double megabytesInUse() {
  PROCESS_MEMORY_COUNTERS memory;
  K32GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
  return static_cast<double>(memory.WorkingSetSize) / kMegabyte;
}

/// The most that the process holds while a file of this size goes there and back.
double megabytesForTransferOf(size_t size) {
  constexpr int kBlocksBetweenLooks = 256;
  Transfers transfers(size);
  double most = 0;
  int blocks = 0;
  for (const char* method : {"sendFile", "recvFile"}) {
    transfers.ours(method, [&] {
      // Looking only at every 256th notification keeps the cost low. `blocks` runs on through both
      // directions; fewer than 256 in all would leave the result at 0.
      if (++blocks % kBlocksBetweenLooks == 0) most = std::max(most, megabytesInUse());
    });
  }
  return most;
}

const Row send("XbFTP sendFile of 50 MB / bare WinINet loop", 1.3, [] {
  // Set up once, outside the timed work, and shared by all rounds.
  Transfers transfers(kFileSize);
  return bestOf(
      kRounds, [&] { transfers.ours("sendFile"); }, [&] { transfers.sendBare(); });
});

// A download's time swings with the load of the server and the machine, which a pair shares.
const Row receive("XbFTP recvFile of 50 MB / bare WinINet loop", 1.3, [] {
  constexpr int kPairs = 9;
  Transfers transfers(kFileSize);
  return medianPairOf(
      kPairs, [&] { transfers.ours("recvFile"); }, [&] { transfers.receiveBare(); });
});

const Row memory("XbFTP memory in use, 50 MB file / 1 MB file", 1.1, [] {
  // The small file goes first: memory that the process keeps after the large one would raise this
  // figure and hide growth.
  const double small = megabytesForTransferOf(kMegabyte);
  return Measurement{.ours = megabytesForTransferOf(kFileSize), .rival = small, .unit = "MB"};
});

}  // namespace
}  // namespace kreto::bench
