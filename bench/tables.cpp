#include <kreto/kreto.h>
#include <kreto/system.h>
#include <kreto/tables.h>
#include <windows.h>
// It needs windows.h before it.
#include <psapi.h>

#include <random>
#include <stdexcept>

#include "bench/bench.h"
#include "runtime/tables/format/bytes.h"
#include "support/wait.h"

namespace kreto::bench {
namespace {

using tables::FieldType;

constexpr int kRounds = 5;
constexpr int kMillion = 1'000'000;

void require(bool condition, const std::string& what) {
  if (!condition) throw std::runtime_error(what);
}

std::string inRivalsFolder(const std::string& name) {
  return environmentVariable("KRETO_RIVALS_FOLDER") + "\\" + name;
}

/// A table with records of 71 bytes and random keys. It is made once for all rows, and in pieces,
/// so that making it does not count as memory of the row.
std::string tableOf(int records, const std::string& name) {
  constexpr int kPiece = 10'000;
  constexpr size_t kCountAt = 4;
  const std::string path = inRivalsFolder(name + ".DBF");
  if (fileExists(path)) return path;

  tables::rewriteFile(path, [&](tables::File& file) {
    std::string header = tables::emptyDbf({{"SIFRA", FieldType::Text, 10},
                                           {"NAZIV", FieldType::Text, 40},
                                           {"IZNOS", FieldType::Number, 12, 2},
                                           {"DATUM", FieldType::Date}},
                                          today());
    tables::store<std::uint32_t>(header, kCountAt, records);
    file.write(0, header);
    std::mt19937 random(1);
    for (int done = 0; done < records; done += kPiece) {
      std::string piece;
      for (int n = 0; n < kPiece; ++n) {
        piece += " " + Number(random()).zeroPadded(10) + padRight("Kupac", 40) +
                 (Number(random() % kMillion) / 100).text(12, 2) + "20260314";
      }
      file.write(file.size() - 1, piece + tables::kEndMark);
    }
  });
  return path;
}

std::string bigTable() { return tableOf(kMillion, "BIG"); }

/// Keeps this thread on the processor that it runs on now. The processors of a virtual machine may
/// each run at a speed of their own for seconds at a time, so a rival that should share the load of
/// ours runs on the same one.
class OnOneProcessor {
 public:
  OnOneProcessor()
      : number_(GetCurrentProcessorNumber()),
        before_(SetThreadAffinityMask(GetCurrentThread(), DWORD_PTR{1} << number_)) {}
  OnOneProcessor(const OnOneProcessor&) = delete;
  OnOneProcessor& operator=(const OnOneProcessor&) = delete;
  ~OnOneProcessor() {
    if (before_ != 0) SetThreadAffinityMask(GetCurrentThread(), before_);
  }

  DWORD number() const { return number_; }

 private:
  DWORD number_;
  DWORD_PTR before_;
};

/// The seconds of a rival of rivals/serve.py, and then its result. Given a processor, the rival
/// runs on that one only.
std::vector<std::string> ask(const std::string& rival, Opt<DWORD> processor = {}) {
  const std::string answer = inRivalsFolder(rival + ".answer");
  removeFile(answer);
  const std::string question = processor ? std::to_string(*processor) : "";
  require(replaceFile(inRivalsFolder(rival + ".ask"), question), "cannot ask for " + rival);
  test::waitUntil([&] { return fileExists(answer); }, rival);
  const std::string text = readFile(answer).value();
  require(Number::parse(text) > 0, rival + " " + text);
  return split(text, " ");
}

Work indexing(const std::string& table, bool progress = false) {
  return [=] { require(C_NTX(table, table + ".NTX", "SIFRA", progress).isTrue(), "no index"); };
}

const Row indexTime("C_NTX of a million / sqlite3 CREATE INDEX", 1.0, [] {
  const Work ours = indexing(bigTable());
  return bestOfTimed(
      kRounds, [&] { return secondsOf(ours); },
      [] { return Number::parse(ask("create_index")[0]).value(); });
});

const Row indexMemory("C_NTX of a million: peak memory / 100 MB", 1.0, [] {
  indexing(bigTable())();
  PROCESS_MEMORY_COUNTERS memory;
  require(GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory), "no memory figure");
  return Measurement{memory.PeakWorkingSetSize / double{kMillion}, 100, "MB"};
});

// The two builds of a round take turns, so that a burst of load on the machine, which the shorter
// one may miss and the longer one catches, makes a round of its own.
constexpr int kPairedRounds = 7;

const Row indexGrowth("C_NTX of a million / of 100,000", 13.0, [] {
  return medianPairOf(kPairedRounds, indexing(bigTable()),
                      indexing(tableOf(kMillion / 10, "SMALL")));
});

const Row indexProgress("C_NTX with progress / without", 2.0, [] {
  return medianPairOf(kPairedRounds, indexing(bigTable(), true), indexing(bigTable()));
});

Number sumOfAmounts(const std::string& path) {
  const tables::BorrowedArea area;
  tables::Table& table = tables::use(path, {.exclusive = true});
  const int amount = table.fieldPosition("IZNOS");
  Number sum;
  for (; !table.atEnd(); table.skip()) sum += table.get(amount).asNumber();
  return sum;
}

// A round takes a tenth of a second, which a burst of load on the machine can cover whole.
const Row summing("sum of a field / shapelib", 0.33, [] {
  constexpr int kSums = 11;
  const std::string path = bigTable();
  const OnOneProcessor processor;
  Number sum;
  return bestOfTimed(
      kSums, [&] { return secondsOf([&] { sum = sumOfAmounts(path); }); },
      [&] {
        const std::vector<std::string> answer = ask("sum_field", processor.number());
        require(Number::parse(answer[1]) == sum, "the sums differ");
        return Number::parse(answer[0]).value();
      });
});

constexpr int kUpdates = 2'000;

void updateByHand(HANDLE file, DWORD headerLength, DWORD recordLength) {
  std::string record(recordLength, ' ');
  for (DWORD number = 1; number <= kUpdates; ++number) {
    OVERLAPPED place{};
    place.Offset = headerLength + (number - 1) * recordLength;
    DWORD done;
    require(LockFile(file, tables::kLockOffset + number, 0, 1, 0) &&
                ReadFile(file, record.data(), recordLength, &done, &place) &&
                WriteFile(file, record.data(), recordLength, &done, &place) &&
                UnlockFile(file, tables::kLockOffset + number, 0, 1, 0),
            "refused");
  }
}

const Row locking("lock, write, unlock / Windows by hand", 1.5, [] {
  constexpr DWORD kHeaderLength = 161;
  constexpr DWORD kRecordLength = 71;
  tables::Table& table = tables::use(tableOf(kMillion / 10, "SMALL"));
  const auto file = reinterpret_cast<HANDLE>(table.handle());
  int amount = 0;
  const auto [ours, byHand, unit] = bestOf(
      kRounds,
      [&] {
        for (int number = 1; number <= kUpdates; ++number) {
          table.goTo(number);
          require(REC_LOCK().isTrue(), "refused");
          table.put("IZNOS", ++amount);
          table.unlock();
        }
      },
      [&] { updateByHand(file, kHeaderLength, kRecordLength); });
  return Measurement{ours / kUpdates, byHand / kUpdates};
});

}  // namespace
}  // namespace kreto::bench
