#pragma once

// Writes settings files in the Windows profile format without the profile functions, which rewrite
// a file in place and may cut it short on a full disk while they answer success. A change is made
// in a whole new file that replaces the old one only once all of it is written, and it gives the
// same bytes as the profile function would: the same encoding, sections and keys in their order,
// comments and unknown lines kept, blanks around names and values and empty lines dropped.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/value.h"

namespace kreto::settings {

/// Text in the system's code page, as the profile functions store it.
std::wstring inSystemCodePage(std::string_view text);

/// The content of a settings file, read as the profile functions read it.
class ProfileText {
 public:
  /// The content of an empty file.
  ProfileText();
  /// An empty content for a missing file; nothing when the file is there but cannot be read.
  static Opt<ProfileText> load(const std::string& path);
  /// The content of a file that holds these bytes; nothing for a file that could not be read.
  static Opt<ProfileText> parse(const Opt<std::string>& bytes);

  /// Sets the key, making it and its section at the end when they are missing. False when the
  /// key already held that value.
  bool set(std::string_view section, std::string_view key, std::string_view value);
  /// Removes the first key of that name; false when there is none.
  bool remove(std::string_view section, std::string_view key);
  /// Removes the first section of that name with its keys; false when there is none.
  bool remove(std::string_view section);

  /// The whole file, in the encoding that it was read in.
  std::string bytes() const;

 private:
  struct Key {
    std::wstring name;
    Opt<std::wstring> value;
  };
  struct Section {
    std::wstring name;
    std::vector<Key> keys;
  };
  enum class Encoding { SystemCodePage, Utf8, Utf16, Utf16BigEndian };

  void addLine(std::wstring_view line);
  Section* find(std::string_view section);
  static std::vector<Key>::iterator find(Section& section, std::string_view key);

  Encoding encoding_ = Encoding::SystemCodePage;
  /// The first holds what precedes the first section header; it has no header of its own.
  std::vector<Section> sections_;
};

/// Where the profile functions keep the settings file of that name: a bare file name lies in the
/// Windows folder, any other name is a path, full or from the current folder.
std::string profilePath(std::string_view name);

/// Changes the settings file at `path`, a full path, in its writers' turn, so that writers in other
/// programs and on other computers keep each other's changes: `change` gets what the file holds
/// at that moment and tells whether it changed it. The file is replaced whole, or written in place
/// where another program holds it open and shares its writes, or where its folder takes no new
/// file. A link is written through, also one that leads to no file yet. False when the turn did
/// not come, or the file could not be read or written, and then it is as it was.
bool changeProfile(const std::string& path, const std::function<bool(ProfileText&)>& change);

/// The settings file of `profilePath(name)` with one change. A change that changes nothing writes
/// nothing. With no value the key is removed, with no key the section. A section, key or value
/// with a line break is refused, with false.
bool writeProfile(std::string_view name, std::string_view section, Opt<std::string_view> key,
                  Opt<std::string_view> value);

}  // namespace kreto::settings
