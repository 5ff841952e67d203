#pragma once

// Text is bytes in code page 1250.

#include <string>
#include <string_view>
#include <vector>

namespace kreto {

inline constexpr char kCrLf[] = "\r\n";

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
/// Any letter of the code page, the Serbian ones included.
bool isLetter(char c);

char upper(char c);
char lower(char c);
std::string upper(std::string_view text);
std::string lower(std::string_view text);

/// Trimming removes spaces only.
std::string trim(std::string_view text);
std::string trimLeft(std::string_view text);
std::string trimRight(std::string_view text);

/// True for no characters, or nothing but spaces, tabs, carriage returns and line feeds.
bool isBlank(std::string_view text);

/// Exactly `width` characters: filled up, or cut at the end.
std::string padLeft(std::string_view text, size_t width, char fill = ' ');
std::string padRight(std::string_view text, size_t width, char fill = ' ');

bool contains(std::string_view text, std::string_view part);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

/// The non-exact comparison: `text` counts only as far as `pattern` goes, so "nazivi" equals
/// "naziv". Negative, zero or positive.
int compareNonExact(std::string_view text, std::string_view pattern);

/// One pass from the left; what was put in is not searched again.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Always one piece more than there are separators.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// Eight hexadecimal digits of a 32-bit hash of the text: they tell apart two names that were cut
/// to the same length.
std::string hashDigitsOf(std::string_view text);

/// A character that the code page lacks becomes '?'.
wchar_t toWide(char c);
char fromWide(wchar_t c);
std::wstring toWide(std::string_view text);
std::string fromWide(std::wstring_view text);
std::string toUtf8(std::string_view text);

}  // namespace kreto
