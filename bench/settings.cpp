#include <kreto/kreto.h>
#include <kreto/system.h>
#include <windows.h>

#include "bench/bench.h"
#include "settings/profile_writer.h"

namespace kreto::bench {
namespace {

constexpr int kReads = 2000;

void readThroughLibrary() {
  for (int i = 0; i < kReads; ++i) INI_READ("C", "Ledranov_CFG", "CFG_EDITOR");
}

void readByHand(const std::string& path) {
  char value[256];
  for (int i = 0; i < kReads; ++i) {
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) fail("no settings file");
    GetPrivateProfileStringA("Ledranov_CFG", "CFG_EDITOR", "", value, sizeof value, path.c_str());
  }
}

const Row row("INI_READ / existence test and profile read", 1.3, [] {
  const std::string path = INI_KORISTI().asObject()->getMember("FileName").asText();
  return bestOf(7, readThroughLibrary, [&] { readByHand(path); });
});

constexpr int kKeys = 100;
constexpr int kWrites = 1000;
constexpr char kSection[] = "Kljucevi";

std::string keyName(int n) { return "kljuc" + std::to_string(n % kKeys); }

/// Each write changes one key of a file of 100, to a value that differs from what the other side
/// wrote there, so that each replaces the file.
void writeInTurn(const std::shared_ptr<Object>& ini, int n) {
  if (ini->send("WriteString", kSection, keyName(n), "a" + std::to_string(n)) != true) {
    fail("a write was refused");
  }
}

void writeWithoutTurn(const std::string& path, int n) {
  Opt<settings::ProfileText> profile = settings::ProfileText::load(path);
  if (!profile) fail("the settings cannot be read");
  profile->set(kSection, keyName(n), "b" + std::to_string(n));
  if (!replaceFile(path, profile->bytes())) fail("a write was refused");
}

const Row writes("1,000 settings writes / without the writers' turn", 1.3, [] {
  const std::string path = fullPath("KLJUCEVI.INI");
  const auto ini = TINIFILE().asObject()->send("New", path).asObject();
  for (int n = 0; n < kKeys; ++n) ini->send("WriteString", kSection, keyName(n), "vrednost");
  // A write waits for the disk, whose time swings from one moment to the next: each of ours goes
  // beside one of the rival's.
  return medianPairOfSteps(
      5, kWrites, [&](int n) { writeInTurn(ini, n); }, [&](int n) { writeWithoutTurn(path, n); });
});

}  // namespace
}  // namespace kreto::bench
