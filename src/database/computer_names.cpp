#include "database/computer_names.h"

#include <algorithm>

#include "common/convert.h"
#include "common/routine.h"
#include "common/text.h"
#include "environment/identity.h"

namespace kreto::database {
namespace {

constexpr std::string_view kNetworkStart = "\\\\";
constexpr size_t kDriveStartLength = 3;
constexpr size_t kLongestPath = 300;

}  // namespace

std::string UZMI_NAZIV_RACUNARA_IZ_DB_ADRESA(std::string_view path) {
  const size_t start = path.starts_with(kNetworkStart) ? kNetworkStart.size() : kDriveStartLength;
  const std::string rest = trim(path.substr(std::min(start, path.size()), kLongestPath));
  const size_t backslash = rest.find('\\');
  return backslash == rest.npos ? "" : rest.substr(0, backslash);
}

Array USVOJI_NAZIV_RACUNARA_PREMA_POCETKU_DB_ADRESA(std::string_view path, const Value& server) {
  const Routine routine;
  const std::string prefix(kNetworkStart);
  const std::string own = prefix + environment::NETNAME();
  const char first = upper(trim(path)[0]);
  if (first >= 'A' && first <= 'Z') return {own, own};
  return {own, prefix + convert<std::string>(server, "the server's name")};
}

}  // namespace kreto::database
