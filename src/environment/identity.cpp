/*
 * Reads the user's and the computer's names from Windows and the registry, and turns the first two
 * into names fit for folders. `askName` fetches a raw name and `asFolderName` makes the folder
 * form, with a fixed word when there is none. `QUERYREGISTRY` reads any registry value as text,
 * and `NET_NAME` is one such query. Failures show up as empty text, never as an error.
 */
#include "environment/identity.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <functional>

#include "common/routine.h"
#include "common/text.h"
#include "environment/plain_text.h"
#include "environment/registry_key.h"
#include "runtime/system/handle.h"
#include "runtime/system/system_box.h"

namespace kreto::environment {
namespace {

constexpr size_t kLongestName = 256;
// The same number that a host would pass for the local machine, so `NET_NAME` takes the ordinary
// way through `registryKey`.
constexpr std::uint32_t kLocalMachine = 0x80000002;

// Both Windows functions passed here share this signature. The capacity counts characters, closing
// zero included, and is overwritten by the call.
std::string askName(BOOL(WINAPI* ask)(LPWSTR name, LPDWORD capacity)) {
  std::array<wchar_t, kLongestName + 1> name{};
  DWORD capacity = name.size();
  return ask(name.data(), &capacity) ? trim(fromWide(name.data())) : "";
}

std::string asFolderName(std::string name, const char* fallback) {
  // Runs before `upper`, so only plain letters are left to be raised: "Ana M." becomes "ANA-M-".
  std::ranges::replace_if(name, std::not_fn(isPlainLetterOrDigit), '-');
  return name.empty() ? fallback : upper(name);
}

/// Data of another type loses its last byte, as a text loses its closing zero.
std::string textOfValue(DWORD type, const std::wstring& data, DWORD bytes) {
  if (type != REG_SZ && type != REG_EXPAND_SZ && type != REG_MULTI_SZ) {
    // Relies on `bytes` being at least 1, which `query` has made sure of; with 0 the length would
    // wrap around.
    return std::string(reinterpret_cast<const char*>(data.data()), bytes - 1);
  }
  std::wstring_view text(data.data(), bytes / sizeof(wchar_t));
  // The registry may hold a text without its closing zero, hence the test before the cut.
  if (text.ends_with(L'\0')) text.remove_suffix(1);
  return fromWide(text);
}

}  // namespace

std::string USERNAME() { return askName(GetUserNameW); }

std::string COMPUTERNAME() { return askName(GetComputerNameW); }

std::string USER_NAME() { return asFolderName(USERNAME(), "USERFOLDER"); }

std::string COMPUTER_NAME() { return asFolderName(COMPUTERNAME(), "COMPFOLDER"); }

std::string QUERYREGISTRY(Number root, const std::string& subKey, const std::string& valueName) {
  HKEY key;
  if (RegOpenKeyExW(registryKey(root.toInt64()), toWide(subKey).c_str(), 0, KEY_QUERY_VALUE,
                    &key) != ERROR_SUCCESS) {
    return "";
  }
  // Closes the key on each of the returns below.
  const Owned<HKEY, RegCloseKey> opened(key);

  const std::wstring name = toWide(valueName);
  DWORD type;
  DWORD bytes = 0;
  // Called twice: without a buffer it only sets `type` and `bytes`, then with one it fills it.
  // `bytes` carries the size from the first call into the second, so a value that has grown in
  // between fails and gives empty text. A value of no bytes counts as a failure too.
  const auto query = [&](void* data) {
    return RegQueryValueExW(key, name.c_str(), nullptr, &type, static_cast<BYTE*>(data), &bytes) ==
               ERROR_SUCCESS &&
           bytes > 0;
  };
  if (!query(nullptr)) return "";
  // The extra character makes room for an odd number of bytes: 5 bytes give 2 + 1 characters,
  // which hold 6.
  std::wstring data(bytes / sizeof(wchar_t) + 1, L'\0');
  return query(data.data()) ? textOfValue(type, data, bytes) : "";
}

std::string NET_NAME() {
  return QUERYREGISTRY(kLocalMachine,
                       R"(System\CurrentControlSet\Control\ComputerName\ComputerName)",
                       "ComputerName");
}

std::string NETNAME() { return NET_NAME(); }

void TEST_USERNAME_COMPUTERNAME() {
  const Routine routine;
  const std::vector<std::string> lines = {
      "UserName()\t\t" + USERNAME(),
      "ComputerName()\t\t" + COMPUTERNAME(),
      "NetName()\t\t" + NETNAME(),
      " ",
      "Computer_Name()        " + COMPUTER_NAME(),
      "User_Name()            " + USER_NAME(),
  };
  showSystemBox({.text = join(lines, "\r") + "\r", .title = "TEST_USERNAME_COMPUTERNAME"});
}

}  // namespace kreto::environment
