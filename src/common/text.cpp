#include "common/text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kreto {
namespace {

constexpr int kFirstHighByte = 0x80;

// The characters of the bytes 0x80 to 0xFF; the five unused bytes stand for themselves.
constexpr std::array<char16_t, 128> kHighCharacters = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

constexpr std::string_view kCapitals =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZŠŚŤŽŹŁĄŞŻĽŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖŘŮÚŰÜÝŢ";
constexpr std::string_view kSmallLetters =
    "abcdefghijklmnopqrstuvwxyzšśťžźłąşżľŕáâăäĺćçčéęëěíîďđńňóôőöřůúűüýţ";

constexpr unsigned char byteOf(char c) { return static_cast<unsigned char>(c); }

constexpr std::array<char, 256> mapping(std::string_view from, std::string_view to) {
  std::array<char, 256> table{};
  for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<char>(i);
  for (size_t i = 0; i < from.size(); ++i) table[byteOf(from[i])] = to[i];
  return table;
}

constexpr auto kToUpper = mapping(kSmallLetters, kCapitals);
constexpr auto kToLower = mapping(kCapitals, kSmallLetters);

template <class To, class From>
std::basic_string<To> mapped(std::basic_string_view<From> text, To (*map)(From)) {
  std::basic_string<To> result(text.size(), To());
  std::transform(text.begin(), text.end(), result.begin(), map);
  return result;
}

std::string_view withoutLeadingSpaces(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

}  // namespace

bool isLetter(char c) { return upper(c) != lower(c) || c == 'ß'; }

char upper(char c) { return kToUpper[byteOf(c)]; }
char lower(char c) { return kToLower[byteOf(c)]; }
std::string upper(std::string_view text) { return mapped<char>(text, upper); }
std::string lower(std::string_view text) { return mapped<char>(text, lower); }

std::string trim(std::string_view text) { return trimRight(withoutLeadingSpaces(text)); }
std::string trimLeft(std::string_view text) { return std::string(withoutLeadingSpaces(text)); }

std::string trimRight(std::string_view text) {
  return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

bool isBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == text.npos; }

std::string padLeft(std::string_view text, size_t width, char fill) {
  text = text.substr(0, width);
  return std::string(width - text.size(), fill).append(text);
}

std::string padRight(std::string_view text, size_t width, char fill) {
  std::string padded(text.substr(0, width));
  padded.resize(width, fill);
  return padded;
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a == b || std::ranges::equal(a, b, [](char x, char y) { return upper(x) == upper(y); });
}

int compareNonExact(std::string_view text, std::string_view pattern) {
  return text.substr(0, pattern.size()).compare(pattern);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    if (&piece != &pieces.front()) text += separator;
    text += piece;
  }
  return text;
}

wchar_t toWide(char c) {
  return byteOf(c) < kFirstHighByte ? c : kHighCharacters[byteOf(c) - kFirstHighByte];
}

char fromWide(wchar_t c) {
  if (c < kFirstHighByte) return static_cast<char>(c);
  const auto found =
      std::ranges::find(kHighCharacters, c, [](char16_t high) { return wchar_t(high); });
  if (found == kHighCharacters.end()) return '?';
  return static_cast<char>(kFirstHighByte + (found - kHighCharacters.begin()));
}

std::wstring toWide(std::string_view text) { return mapped<wchar_t>(text, toWide); }
std::string fromWide(std::wstring_view text) { return mapped<char>(text, fromWide); }

std::string toUtf8(std::string_view text) {
  std::string bytes;
  const auto add = [&](unsigned byte) { bytes += static_cast<char>(byte); };
  for (const char c : text) {
    const unsigned code = toWide(c);
    if (code < 0x80) {
      add(code);
      continue;
    }
    if (code < 0x800) {
      add(0xC0 | code >> 6);
    } else {
      add(0xE0 | code >> 12);
      add(0x80 | (code >> 6 & 0x3F));
    }
    add(0x80 | (code & 0x3F));
  }
  return bytes;
}

std::string hashDigitsOf(std::string_view text) {
  // The 32-bit FNV-1a hash.
  constexpr std::uint32_t kHashStart = 2166136261u;
  constexpr std::uint32_t kHashPrime = 16777619u;
  constexpr int kHashDigits = 8;
  constexpr int kBitsOfADigit = 4;
  std::uint32_t hash = kHashStart;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * kHashPrime;
  std::string digits;
  for (int i = 0; i < kHashDigits; ++i, hash >>= kBitsOfADigit) {
    digits += "0123456789abcdef"[hash & 0xf];
  }
  return digits;
}

}  // namespace kreto
