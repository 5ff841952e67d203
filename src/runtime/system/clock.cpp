#include "runtime/system/clock.h"

#include <windows.h>

#include "common/number.h"
#include "runtime/system/swappable.h"
#include "runtime/system/windows_time.h"

namespace kreto {
namespace {

namespace chrono = std::chrono;

Moment systemClock() {
  SYSTEMTIME time;
  GetLocalTime(&time);
  return momentOf(time);
}

Swappable<Moment()>& clockInUse() {
  static auto& clock = *new Swappable<Moment()>(systemClock);
  return clock;
}

std::string twoDigits(Number number) { return number.zeroPadded(2); }

}  // namespace

std::string Moment::timeText() const {
  const chrono::hh_mm_ss time(sinceMidnight);
  return twoDigits(time.hours().count()) + ":" + twoDigits(time.minutes().count()) + ":" +
         twoDigits(time.seconds().count());
}

Moment momentOf(const SYSTEMTIME& time) {
  const auto sinceMidnight = chrono::hours(time.wHour) + chrono::minutes(time.wMinute) +
                             chrono::seconds(time.wSecond) +
                             chrono::milliseconds(time.wMilliseconds);
  return {Date(time.wYear, time.wMonth, time.wDay), chrono::floor<Hundredths>(sinceMidnight)};
}

Moment localMomentOf(const FILETIME& time) {
  SYSTEMTIME universal;
  SYSTEMTIME local;
  const bool converted = FileTimeToSystemTime(&time, &universal) &&
                         SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local);
  return converted ? momentOf(local) : Moment();
}

Opt<FILETIME> fileTimeOf(const Moment& local) {
  const chrono::hh_mm_ss clock(local.sinceMidnight);
  const SYSTEMTIME fields{.wYear = static_cast<WORD>(local.date.year()),
                          .wMonth = static_cast<WORD>(local.date.month()),
                          .wDay = static_cast<WORD>(local.date.day()),
                          .wHour = static_cast<WORD>(clock.hours().count()),
                          .wMinute = static_cast<WORD>(clock.minutes().count()),
                          .wSecond = static_cast<WORD>(clock.seconds().count())};
  SYSTEMTIME universal;
  FILETIME time;
  const bool converted = TzSpecificLocalTimeToSystemTime(nullptr, &fields, &universal) &&
                         SystemTimeToFileTime(&universal, &time);
  return converted ? time : Opt<FILETIME>();
}

Moment now() { return clockInUse().get()(); }

void pauseFor(Hundredths duration) {
  // Windows may wake a sleeper up to one timer tick early.
  const auto end = chrono::steady_clock::now() + duration;
  for (auto time = chrono::steady_clock::now(); time < end; time = chrono::steady_clock::now()) {
    Sleep(static_cast<DWORD>(chrono::ceil<chrono::milliseconds>(end - time).count()));
  }
}

void setClock(std::function<Moment()> clock) { clockInUse().set(std::move(clock)); }

}  // namespace kreto
