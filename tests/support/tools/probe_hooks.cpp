// Hooks TEST_PROBE.DLL into threads of programs of its own word size, for a test program of the
// other word size, which cannot load the DLL itself. Each line that it reads is "hook THREAD" or
// "unhook HOOK"; it answers each with a line: the hook, or 0 when it failed; 1 or 0.

#include <windows.h>

#include <cstdio>
#include <string>

int main() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring library(path, length);
  library = library.substr(0, library.find_last_of(L'\\') + 1) + L"TEST_PROBE.DLL";
  const HMODULE probe = LoadLibraryW(library.c_str());
  const auto onMessage = reinterpret_cast<HOOKPROC>(
      reinterpret_cast<void*>(probe ? GetProcAddress(probe, "onMessage") : nullptr));
  if (!onMessage) return 1;

  char line[64];
  unsigned long long number = 0;
  while (std::fgets(line, sizeof line, stdin)) {
    if (std::sscanf(line, "hook %llu", &number) == 1) {
      const HHOOK hook =
          SetWindowsHookExW(WH_GETMESSAGE, onMessage, probe, static_cast<DWORD>(number));
      std::printf("%llu\n", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(hook)));
    } else if (std::sscanf(line, "unhook %llu", &number) == 1) {
      std::printf("%d\n", UnhookWindowsHookEx(reinterpret_cast<HHOOK>(number)) ? 1 : 0);
    } else {
      std::puts("0");
    }
    std::fflush(stdout);
  }
}
