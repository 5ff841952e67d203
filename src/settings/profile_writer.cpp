#include "settings/profile_writer.h"

#include <windows.h>

#include <algorithm>

#include "common/text.h"
#include "runtime/system/file_stream.h"
#include "runtime/system/files.h"
#include "runtime/system/handle.h"
#include "runtime/system/windows_text.h"
#include "runtime/system/writers_turn.h"

namespace kreto::settings {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16Mark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
/// A writer whose turn was that of a name that led to no file, while another made the file or the
/// name is a link, takes the turn again: one round more, or a few where others race it.
constexpr int kRounds = 3;
/// Old editors end a text with Ctrl+Z; the profile functions take it for a blank.
constexpr wchar_t kEndOfText = 0x1A;

bool isBlank(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r') || c == kEndOfText; }

std::wstring_view trimmedLeft(std::wstring_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  return text;
}

std::wstring_view trimmedRight(std::wstring_view text) {
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::wstring_view trimmed(std::wstring_view text) { return trimmedLeft(trimmedRight(text)); }

/// Names and values reach the profile functions as texts that end at a NUL.
std::wstring untilNul(std::wstring_view text) {
  return std::wstring(text.substr(0, text.find(L'\0')));
}

/// The profile functions tell letter case apart outside A to Z.
bool sameName(std::wstring_view stored, std::wstring_view asked) {
  const auto lower = [](wchar_t c) {
    return c >= L'A' && c <= L'Z' ? wchar_t(c - L'A' + L'a') : c;
  };
  return std::ranges::equal(stored, asked, {}, lower, lower);
}

/// A name as the caller gives it, blanks before it dropped: blanks after it are written, but they
/// do not count when the name is looked for.
std::wstring given(std::string_view text) {
  return std::wstring(trimmedLeft(untilNul(inSystemCodePage(text))));
}

std::wstring decodeSystemCodePage(std::string_view bytes) {
  std::wstring wide(bytes.size(), L'\0');
  const int size = static_cast<int>(bytes.size());
  wide.resize(MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, wide.data(), size));
  return wide;
}

std::wstring decodeUtf8(std::string_view bytes) {
  const int size = static_cast<int>(bytes.size());
  std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::wstring decodeUtf16(std::string_view bytes, bool bigEndian) {
  std::wstring wide(bytes.size() / 2, L'\0');
  for (size_t i = 0; i < wide.size(); ++i) {
    const auto first = static_cast<unsigned char>(bytes[2 * i]);
    const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
    wide[i] = static_cast<wchar_t>(bigEndian ? first << 8 | second : second << 8 | first);
  }
  return wide;
}

std::string encodeMultiByte(UINT codePage, std::wstring_view wide) {
  const int size = static_cast<int>(wide.size());
  std::string bytes(
      WideCharToMultiByte(codePage, 0, wide.data(), size, nullptr, 0, nullptr, nullptr), '\0');
  WideCharToMultiByte(codePage, 0, wide.data(), size, bytes.data(), static_cast<int>(bytes.size()),
                      nullptr, nullptr);
  return bytes;
}

std::string encodeUtf16(std::wstring_view wide, bool bigEndian) {
  std::string bytes;
  bytes.reserve(2 * wide.size());
  for (const wchar_t c : wide) {
    const char high = static_cast<char>(c >> 8);
    const char low = static_cast<char>(c & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

/// What a writer found in the settings file in its turn.
struct Stored {
  Opt<ProfileText> profile;
  /// Another program holds it open for writing, so that it cannot be replaced, only written in
  /// place.
  bool held = false;
  /// No file is there, or none where a link leads.
  bool missing = false;
  /// What its replacement keeps of it, read on the handle that read it, where it was read alone.
  Opt<OldFile> old;
};

Stored loadStored(const std::string& path) {
  FileStream alone(path, FileStream::Mode::ReadAlone);
  if (alone.isOpen()) {
    return {.profile = ProfileText::parse(alone.readAll()), .old = oldFileOf(alone.handle(), path)};
  }
  const DWORD error = GetLastError();
  if (error == ERROR_FILE_NOT_FOUND) return {.profile = ProfileText(), .missing = true};
  return {.profile = ProfileText::load(path), .held = error == ERROR_SHARING_VIOLATION};
}

/// Another program has it open: a reader that held it for a moment has been waited for already.
bool isHeldOpen(const std::string& path) {
  const OwnedHandle alone = own(CreateFileW(toWide(path).c_str(), GENERIC_READ, 0, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return !alone && GetLastError() == ERROR_SHARING_VIOLATION;
}

bool store(const std::string& path, const Stored& stored, TurnPlace place) {
  const std::string bytes = stored.profile->bytes();
  if (stored.held || place == TurnPlace::Target) return writeInPlace(path, bytes);
  const bool replaced = stored.old ? replaceFile(*stored.old, bytes) : replaceFile(path, bytes);
  return replaced || (isHeldOpen(path) && writeInPlace(path, bytes));
}

bool isLink(const std::string& path) {
  const Opt<std::string> file = finalPathOf(path);
  return file && !equalsIgnoringCase(*file, fullPath(path));
}

/// For a name that leads to no file: whether it is a link to a file that is not there yet. Wine
/// shows such a link nowhere, but makes no new file in its place; Windows makes the file that it
/// leads to. A file made to tell goes with its handle, even when the writer is killed.
bool isLinkToNothing(const std::string& path) {
  const OwnedHandle made =
      own(CreateFileW(toWide(path).c_str(), GENERIC_READ | DELETE,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                      FILE_FLAG_DELETE_ON_CLOSE, nullptr));
  if (!made) return GetLastError() == ERROR_FILE_EXISTS;
  return isLink(path);
}

/// An empty file where a link leads, so that the link stays a link and its file is written.
bool makeFileBehindLink(const std::string& link) {
  return own(CreateFileW(toWide(link).c_str(), GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)) != nullptr;
}

/// A line break would end the line and start another one, which could be any key.
bool fitsOnALine(std::string_view text) { return text.find_first_of("\r\n") == text.npos; }

bool isBareName(std::string_view name) {
  const bool onDrive = name.size() >= 2 && name[1] == ':';
  return !onDrive && name.find_first_of("\\/") == name.npos;
}

}  // namespace

std::wstring inSystemCodePage(std::string_view text) { return decodeSystemCodePage(text); }

ProfileText::ProfileText() : sections_(1) {}

Opt<ProfileText> ProfileText::load(const std::string& path) {
  if (!fileExists(path)) return ProfileText();
  return parse(readFile(path));
}

Opt<ProfileText> ProfileText::parse(const Opt<std::string>& content) {
  if (!content) return {};
  ProfileText profile;
  std::string_view bytes = *content;
  std::wstring text;
  if (bytes.starts_with(kUtf8Mark)) {
    profile.encoding_ = Encoding::Utf8;
    text = decodeUtf8(bytes.substr(kUtf8Mark.size()));
  } else if (bytes.starts_with(kUtf16Mark) || bytes.starts_with(kUtf16BigEndianMark)) {
    const bool bigEndian = bytes.starts_with(kUtf16BigEndianMark);
    profile.encoding_ = bigEndian ? Encoding::Utf16BigEndian : Encoding::Utf16;
    text = decodeUtf16(bytes.substr(kUtf16Mark.size()), bigEndian);
  } else {
    text = decodeSystemCodePage(bytes);
  }

  for (std::wstring_view rest = text; !rest.empty();) {
    const size_t end = std::min(rest.find_first_of(L"\r\n"), rest.size());
    profile.addLine(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return profile;
}

/// A line that is no section header is a key, with or without a value; comments are keys as well.
/// Of several keys in a row without a name, only the first is kept.
void ProfileText::addLine(std::wstring_view line) {
  line = trimmed(line);
  if (line.empty()) return;
  const size_t closing = line.rfind(L']');
  if (line.front() == L'[' && closing != line.npos && closing > 0) {
    sections_.push_back({untilNul(trimmed(line.substr(1, closing - 1))), {}});
    return;
  }

  Key key;
  const size_t equals = line.find(L'=');
  if (equals == line.npos) {
    key.name = untilNul(line);
  } else {
    key.name = untilNul(trimmedRight(line.substr(0, equals)));
    key.value = untilNul(trimmedLeft(line.substr(equals + 1)));
  }
  std::vector<Key>& keys = sections_.back().keys;
  if (key.name.empty() && !keys.empty() && keys.back().name.empty()) return;
  keys.push_back(std::move(key));
}

ProfileText::Section* ProfileText::find(std::string_view section) {
  const std::wstring name(trimmedRight(given(section)));
  const auto found = std::ranges::find_if(
      sections_, [&](const Section& candidate) { return sameName(candidate.name, name); });
  return found == sections_.end() ? nullptr : &*found;
}

std::vector<ProfileText::Key>::iterator ProfileText::find(Section& section, std::string_view key) {
  const std::wstring name(trimmedRight(given(key)));
  return std::ranges::find_if(section.keys,
                              [&](const Key& candidate) { return sameName(candidate.name, name); });
}

bool ProfileText::set(std::string_view section, std::string_view key, std::string_view value) {
  Section* target = find(section);
  if (!target) target = &sections_.emplace_back(Section{given(section), {}});
  const std::wstring text = given(value);
  const auto found = find(*target, key);
  if (found == target->keys.end()) {
    target->keys.push_back({given(key), text});
    return true;
  }
  if (found->value == text) return false;
  found->value = text;
  return true;
}

bool ProfileText::remove(std::string_view section, std::string_view key) {
  Section* const target = find(section);
  if (!target) return false;
  const auto found = find(*target, key);
  if (found == target->keys.end()) return false;
  target->keys.erase(found);
  return true;
}

bool ProfileText::remove(std::string_view section) {
  Section* const target = find(section);
  if (!target) return false;
  sections_.erase(sections_.begin() + (target - sections_.data()));
  return true;
}

std::string ProfileText::bytes() const {
  std::wstring text;
  for (const Section& section : sections_) {
    if (!section.name.empty()) text += L"[" + section.name + L"]\r\n";
    for (const Key& key : section.keys) {
      text += key.name;
      if (key.value) text += L"=" + *key.value;
      text += L"\r\n";
    }
  }
  switch (encoding_) {
    case Encoding::Utf8:
      return std::string(kUtf8Mark) + encodeMultiByte(CP_UTF8, text);
    case Encoding::Utf16:
      return std::string(kUtf16Mark) + encodeUtf16(text, false);
    case Encoding::Utf16BigEndian:
      return std::string(kUtf16BigEndianMark) + encodeUtf16(text, true);
    case Encoding::SystemCodePage:
      break;
  }
  return encodeMultiByte(CP_ACP, text);
}

std::string profilePath(std::string_view name) {
  if (!isBareName(name)) return fullPath(name);
  const std::string windows = readWindowsText(
      [](wchar_t* buffer, UINT capacity) { return GetWindowsDirectoryW(buffer, capacity); });
  return windows + "\\" + std::string(name);
}

bool changeProfile(const std::string& path, const std::function<bool(ProfileText&)>& change) {
  // The turn of a name that led to no file is that of the file only while the name is no link and
  // still leads to none; else the turn is taken again, as the file's.
  bool turnOfTheName = false;
  const auto write = [&](const WritersTurn& turn) {
    Stored stored = loadStored(path);
    if (!turn.ofAFile && (!stored.missing || isLinkToNothing(path))) {
      turnOfTheName = true;
      return !stored.missing || makeFileBehindLink(path);
    }
    if (!stored.profile) return false;
    if (!change(*stored.profile)) return true;
    return store(path, stored, turn.place);
  };
  for (int round = 0; round < kRounds; ++round) {
    turnOfTheName = false;
    if (!inWritersTurn(path, write)) return false;
    if (!turnOfTheName) return true;
  }
  return false;
}

bool writeProfile(std::string_view name, std::string_view section, Opt<std::string_view> key,
                  Opt<std::string_view> value) {
  if (!fitsOnALine(section) || !fitsOnALine(key.value_or("")) || !fitsOnALine(value.value_or(""))) {
    return false;
  }
  return changeProfile(profilePath(name), [&](ProfileText& profile) {
    return !key     ? profile.remove(section)
           : !value ? profile.remove(section, *key)
                    : profile.set(section, *key, *value);
  });
}

}  // namespace kreto::settings
