#include "runtime/system/standard_streams.h"

#include <windows.h>

#include <string>

#include "common/text.h"

namespace kreto {
namespace {

void printTo(DWORD stream, std::string_view text) {
  const HANDLE handle = GetStdHandle(stream);
  DWORD mode;
  DWORD written;
  if (GetConsoleMode(handle, &mode)) {
    const std::wstring line = toWide(text) + L"\r\n";
    WriteConsoleW(handle, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  } else {
    const std::string line = toUtf8(text) + "\n";
    WriteFile(handle, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  }
}

}  // namespace

void printLine(std::string_view text) { printTo(STD_OUTPUT_HANDLE, text); }

void printErrorLine(std::string_view text) { printTo(STD_ERROR_HANDLE, text); }

}  // namespace kreto
