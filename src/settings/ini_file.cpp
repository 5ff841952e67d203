/*
 * Reads and writes settings files through the Windows profile functions and offers this as a class
 * that can be used by name at run time. Reads go through `fetch`, which turns the wide result into
 * the ANSI code page, and lists are then cut up by `fetchList`. Writes and deletions all end in
 * `writeProfile`. The only state is `FileName`, used afresh in each call.
 */
#include "settings/ini_file.h"

#include <windows.h>

#include "common/class_builder.h"
#include "common/text.h"
#include "settings/profile_writer.h"

namespace kreto::settings {
namespace {

// Counts the terminating null, so a value is cut after 255 characters.
constexpr DWORD kValueCapacity = 256;
constexpr DWORD kListCapacity = 16383;

// What `read(buffer)` delivers; it returns the count of characters.
template <DWORD kCapacity, class Read>
std::string fetch(Read read) {
  wchar_t wide[kCapacity];
  const int count = static_cast<int>(read(wide));
  std::string text(count, '\0');
  // The length is passed explicitly because lists contain nulls between their entries, and the
  // conversion must not stop at the first. For a count of 0 it returns 0, which leaves the text
  // empty.
  text.resize(WideCharToMultiByte(CP_ACP, 0, wide, count, text.data(), count, nullptr, nullptr));
  return text;
}

template <class Read>
void fetchList(Array& entries, Read read) {
  // Clearing first means that a missing file or section leaves an empty array, not the old
  // elements.
  entries.clear();
  // The separator needs its length of 1, since a plain "\0" literal would be read as an empty
  // text. "A", null, "B", null splits into "A", "B" and an empty piece, which ends the list.
  for (std::string& entry : split(fetch<kListCapacity>(read), {"\0", 1})) {
    if (entry.empty()) break;
    entries.add(std::move(entry));
  }
}

}  // namespace

const Class& TIniFile::staticClass() {
  // Built once, on the first call. A new method must be added here as well to be found by name.
  static const Class& table = ClassBuilder<TIniFile>("TIniFile")
                                  .constructor<std::string>()
                                  .variable("FileName", &TIniFile::FileName)
                                  .method("init", &TIniFile::init)
                                  .method("ReadSections", &TIniFile::ReadSections)
                                  .method("ReadSection", &TIniFile::ReadSection)
                                  .method("ReadSectionValues", &TIniFile::ReadSectionValues)
                                  .method("ReadString", &TIniFile::ReadString)
                                  .method("ReadInteger", &TIniFile::ReadInteger)
                                  .method("ReadBool", &TIniFile::ReadBool)
                                  .method("WriteString", &TIniFile::WriteString)
                                  .method("WriteInteger", &TIniFile::WriteInteger)
                                  .method("WriteBool", &TIniFile::WriteBool)
                                  .method("DeleteKey", &TIniFile::DeleteKey)
                                  .method("EraseSection", &TIniFile::EraseSection);
  return table;
}

// The path should include its folder: the Windows profile functions look for a bare file name in
// the Windows directory.
TIniFile& TIniFile::init(std::string path) {
  FileName = std::move(path);
  return *this;
}

TIniFile& TIniFile::ReadSections(Array names) {
  fetchList(names, [&](wchar_t* buffer) {
    return GetPrivateProfileSectionNamesW(buffer, kListCapacity, toWide(FileName).c_str());
  });
  return *this;
}

TIniFile& TIniFile::ReadSection(std::string_view section, Array keys) {
  fetchList(keys, [&](wchar_t* buffer) {
    // A null key asks for the names of all keys in the section instead of one value.
    return GetPrivateProfileStringW(inSystemCodePage(section).c_str(), nullptr, L"", buffer,
                                    kListCapacity, toWide(FileName).c_str());
  });
  return *this;
}

TIniFile& TIniFile::ReadSectionValues(std::string_view section, Array lines) {
  fetchList(lines, [&](wchar_t* buffer) {
    return GetPrivateProfileSectionW(inSystemCodePage(section).c_str(), buffer, kListCapacity,
                                     toWide(FileName).c_str());
  });
  return *this;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 Opt<std::string_view> fallback) const {
  return fetch<kValueCapacity>([&](wchar_t* buffer) {
    return GetPrivateProfileStringW(inSystemCodePage(section).c_str(),
                                    inSystemCodePage(key).c_str(),
                                    inSystemCodePage(fallback.value_or("")).c_str(), buffer,
                                    kValueCapacity, toWide(FileName).c_str());
  });
}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, Opt<int> fallback) const {
  // Windows returns an unsigned number, and the cast restores the sign: a fallback of -1 comes
  // back as 4294967295 and becomes -1 again. A key whose text is no number gives 0, not the
  // fallback.
  return static_cast<int>(GetPrivateProfileIntW(inSystemCodePage(section).c_str(),
                                                inSystemCodePage(key).c_str(), fallback.value_or(0),
                                                toWide(FileName).c_str()));
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, Opt<bool> fallback) const {
  // Words do not count as true: "yes" reads as 0 and so gives false, even with a fallback of true.
  // `WriteBool` therefore stores "1" or "0".
  return ReadInteger(section, key, fallback.value_or(false) ? 1 : 0) != 0;
}

bool TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view text) {
  return writeProfile(FileName, section, key, text);
}

bool TIniFile::WriteInteger(std::string_view section, std::string_view key, Number number) {
  return WriteString(section, key, number.text());
}

bool TIniFile::WriteBool(std::string_view section, std::string_view key, bool logical) {
  return WriteString(section, key, logical ? "1" : "0");
}

TIniFile& TIniFile::DeleteKey(std::string_view section, std::string_view key) {
  // The absent text is what asks for removal. The result is dropped, because the method returns
  // the object for chaining.
  writeProfile(FileName, section, key, {});
  return *this;
}

TIniFile& TIniFile::EraseSection(std::string_view section) {
  // With the key absent too, the whole section goes.
  writeProfile(FileName, section, {}, {});
  return *this;
}

const Class& TINIFILE() { return TIniFile::staticClass(); }

}  // namespace kreto::settings
