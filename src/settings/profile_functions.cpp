#include "settings/profile_functions.h"

#include <windows.h>

#include "runtime/system/writers_turn.h"
#include "settings/profile_writer.h"

namespace kreto::settings {
namespace {

// A list ends with two NULs, and Windows misbehaves when it has no room even for those.
constexpr Dword kSmallestList = 3;

}  // namespace

Dword GETPRIVATEPROFILESECTIONNAMESA(TextBuffer names, WindowsNumber size, WindowsText file) {
  const Dword room = names.limit(size);
  return room < kSmallestList ? 0 : GetPrivateProfileSectionNamesA(names.data(), room, file);
}

Dword GETPRIVATEPROFILESECTIONA(WindowsText section, TextBuffer lines, WindowsNumber size,
                                WindowsText file) {
  const Dword room = lines.limit(size);
  if (!section || room < kSmallestList) return 0;
  return GetPrivateProfileSectionA(section, lines.data(), room, file);
}

Dword GETPRIVATEPROFILESTRINGA(WindowsText section, WindowsText key, WindowsText fallback,
                               TextBuffer value, WindowsNumber size, WindowsText file) {
  const Dword room = value.limit(size);
  if (room < (section && key ? 1 : kSmallestList)) return 0;
  return GetPrivateProfileStringA(section, key, fallback, value.data(), room, file);
}

int GETPRIVATEPROFILEINTA(WindowsText section, WindowsText key, WindowsNumber fallback,
                          WindowsText file) {
  return static_cast<int>(GetPrivateProfileIntA(section, key, fallback, file));
}

int WRITEPRIVATEPROFILESTRINGA(WindowsText section, WindowsText key, WindowsText value,
                               WindowsText file) {
  const auto write = [&] { return WritePrivateProfileStringA(section, key, value, file); };
  // With no file, Windows only writes its cached settings to their files.
  if (!file) return write();
  int result = 0;
  inWritersTurn(profilePath(static_cast<const char*>(file)), [&](const WritersTurn&) {
    result = write();
    return result != 0;
  });
  return result;
}

}  // namespace kreto::settings
