#pragma once

#include <string>
#include <string_view>

namespace kreto::test {

/// Between code page 1250 and what Windows' wide functions take.
std::wstring toUtf16(std::string_view text);
std::string fromUtf16(std::wstring_view text);

/// What a program printed in UTF-8, in code page 1250.
std::string fromUtf8(std::string_view text);

}  // namespace kreto::test
