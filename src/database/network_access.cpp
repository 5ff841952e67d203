#include "database/network_access.h"

#include "common/routine.h"
#include "runtime/system/keyboard.h"
#include "runtime/system/tone.h"
#include "runtime/tables/work_areas.h"

namespace kreto::database {
namespace {

constexpr int kBusyHertz = 1100;
constexpr std::chrono::seconds kPause{1};

bool keepTrying(const std::function<bool()>& succeeds, Opt<Number> seconds, Opt<bool> retry) {
  const bool forEver = seconds == Number(0);
  for (double left = seconds.value_or(1).value(); forEver || left > 0; --left) {
    if (succeeds()) return true;
    if (!retry.value_or(false)) break;
    tone(kBusyHertz);
    waitForKey(kPause);
  }
  return false;
}

bool obtain(bool (tables::Table::*request)(), Opt<Number> seconds, Opt<bool> retry) {
  if (!tables::currentOrNull()) return false;
  const auto succeeds = [request] { return (tables::current().*request)(); };
  return succeeds() || keepTrying(succeeds, seconds, retry);
}

}  // namespace

bool NET_USE(Opt<std::string> file, Opt<bool> exclusive, Opt<Number> seconds, Opt<bool> retry) {
  const Routine routine;
  const auto opens = [&] {
    return tables::tryUse(file.value_or("TEST.DBF"), {.exclusive = exclusive.value_or(false)});
  };
  return keepTrying(opens, seconds, retry);
}

bool FIL_LOCK(Opt<Number> seconds, Opt<bool> retry) {
  const Routine routine;
  return obtain(&tables::Table::lockTable, seconds, retry);
}

bool REC_LOCK(Opt<Number> seconds, Opt<bool> retry) {
  const Routine routine;
  return obtain(&tables::Table::lockRecord, seconds, retry);
}

bool ADD_REC(Opt<Number> seconds, Opt<bool> retry) {
  const Routine routine;
  return obtain(&tables::Table::append, seconds, retry);
}

}  // namespace kreto::database
