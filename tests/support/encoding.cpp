/*
 * Converts between code page 1250, UTF-8 and UTF-16, with UTF-16 as the step between the other
 * two.
 */
#include "support/encoding.h"

#include <windows.h>

namespace kreto::test {
namespace {

constexpr UINT kCentralEuropean = 1250;

std::wstring decode(UINT codePage, std::string_view text) {
  // No byte yields more than one UTF-16 unit here, so the text's own length is room enough; the
  // returned count then cuts the rest.
  std::wstring wide(text.size(), 0);
  wide.resize(MultiByteToWideChar(codePage, 0, text.data(), text.size(), wide.data(), wide.size()));
  return wide;
}

}  // namespace

std::wstring toUtf16(std::string_view text) { return decode(kCentralEuropean, text); }

std::string fromUtf16(std::wstring_view text) {
  std::string bytes(text.size(), 0);
  bytes.resize(WideCharToMultiByte(kCentralEuropean, 0, text.data(), text.size(), bytes.data(),
                                   bytes.size(), nullptr, nullptr));
  return bytes;
}

std::string fromUtf8(std::string_view text) { return fromUtf16(decode(CP_UTF8, text)); }

}  // namespace kreto::test
