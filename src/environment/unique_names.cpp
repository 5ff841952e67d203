#include "environment/unique_names.h"

#include <bitset>
#include <mutex>
#include <random>

#include "common/memory_variables.h"
#include "common/routine.h"
#include "common/text.h"
#include "environment/identity.h"
#include "environment/work_folders.h"
#include "runtime/system/clock.h"
#include "runtime/system/files.h"

namespace kreto::environment {
namespace {

/// With the default prefix, six digits fill the eight characters of a short file name.
constexpr size_t kNameDigits = 6;
constexpr int kNameCount = 1'000'000;
/// The first second of a day reads "0.00".
constexpr size_t kFewestDigits = 3;
constexpr Hundredths kClockStep{2};

/// The seconds since midnight with two decimals, less the full stop.
std::string digitsOf(Hundredths time) {
  const std::string digits = std::to_string(time.count());
  return digits.size() < kFewestDigits ? padLeft(digits, kFewestDigits, '0') : digits;
}

/// The first time from now on whose last six digits have not been given out. The round begins anew
/// when all have been.
Hundredths claimUnusedTime() {
  struct Claims {
    std::mutex mutex;
    std::bitset<kNameCount> used;
  };
  static auto& claims = *new Claims;

  Hundredths time = now().sinceMidnight;
  const std::lock_guard lock(claims.mutex);
  if (claims.used.all()) claims.used.reset();
  while (claims.used[time.count() % kNameCount]) ++time;
  claims.used.set(time.count() % kNameCount);
  return time;
}

/// A moment that is later than the one of the previous call.
Moment nextMoment() {
  pauseFor(kClockStep);
  return now();
}

/// The user's folder inside the current folder, with a closing backslash.
std::string provideRelativeFolder() {
  GDE_EXE_USER();
  const std::string folder = USER_NAME();
  makeFolder(folder);
  return folder + "\\";
}

}  // namespace

std::string GDE_TMP(Opt<std::string> prefix, Opt<std::string> extension) {
  std::string digits = digitsOf(claimUnusedTime());
  if (digits.size() > kNameDigits) digits.erase(0, digits.size() - kNameDigits);
  return provideRelativeFolder() + trim(prefix.value_or("__")) + digits + "." +
         (isBlank(extension.value_or("")) ? "TMP" : trim(*extension));
}

std::string GDETMP(Opt<std::string> prefix, Opt<std::string> extension) {
  const Routine routine;
  const std::string name = GDE_TMP(prefix, extension);
  memvar::assign("TmpFileName", name);
  return name;
}

std::string TMP(Opt<std::string> name, Opt<std::string> extension) {
  return provideRelativeFolder() + name.value_or("DATA") + "." + extension.value_or("TMP");
}

std::string GETUNAME() {
  const Number random = std::random_device()() % kNameCount;
  return random.zeroPadded(kNameDigits) + digitsOf(nextMoment().sinceMidnight);
}

std::string JBR() {
  const Moment moment = nextMoment();
  return moment.date.text("yymmdd") + digitsOf(moment.sinceMidnight);
}

}  // namespace kreto::environment
