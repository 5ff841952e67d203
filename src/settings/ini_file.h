#pragma once

#include <string>
#include <string_view>

#include "common/object.h"

namespace kreto::settings {

/// A settings file in the Windows profile format. Every method is one read or write of the file, so
/// it sees what other workstations wrote; a missing file reads as empty.
class TIniFile : public Object {
 public:
  explicit TIniFile(std::string path) : FileName(std::move(path)) {}

  static const Class& staticClass();
  const Class& objectClass() const override { return staticClass(); }

  /// Points the object at another file.
  TIniFile& init(std::string path);

  /// Replaces the elements of `names` by the names of all sections.
  TIniFile& ReadSections(Array names);
  /// Replaces the elements of `keys` by the names of the section's keys.
  TIniFile& ReadSection(std::string_view section, Array keys);
  /// Replaces the elements of `lines` by the section's "key=value" lines.
  TIniFile& ReadSectionValues(std::string_view section, Array lines);

  /// The first 255 characters of the value, or `fallback` ("") for a missing key.
  std::string ReadString(std::string_view section, std::string_view key,
                         Opt<std::string_view> fallback = {}) const;
  /// The value as a whole number, or `fallback` (0) for a missing key.
  int ReadInteger(std::string_view section, std::string_view key, Opt<int> fallback = {}) const;
  /// Whether the value is a number other than 0, or `fallback` (false) for a missing key.
  bool ReadBool(std::string_view section, std::string_view key, Opt<bool> fallback = {}) const;

  /// The writers make the key, the section and the file as needed, and tell whether they succeeded.
  bool WriteString(std::string_view section, std::string_view key, std::string_view text);
  bool WriteInteger(std::string_view section, std::string_view key, Number number);
  bool WriteBool(std::string_view section, std::string_view key, bool logical);

  TIniFile& DeleteKey(std::string_view section, std::string_view key);
  TIniFile& EraseSection(std::string_view section);

  std::string FileName;
};

/// The class `TIniFile`; its `new` takes the path of the file.
const Class& TINIFILE();

}  // namespace kreto::settings
