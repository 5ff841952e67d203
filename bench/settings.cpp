#include <kreto/kreto.h>
#include <windows.h>

#include "bench/bench.h"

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

}  // namespace
}  // namespace kreto::bench
