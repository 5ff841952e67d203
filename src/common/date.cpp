#include "common/date.h"

#include <algorithm>
#include <chrono>
#include <mutex>

#include "common/number.h"
#include "common/text.h"

namespace kreto {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr int kFirstTwoDigitYear = 1950;
constexpr chrono::sys_days kDayZero = chrono::year(0) / chrono::December / 31;
constexpr int kLastSerial =
    (chrono::sys_days(chrono::year(kLastYear) / chrono::December / 31) - kDayZero).count();

chrono::year_month_day calendarDay(int serial) { return kDayZero + chrono::days(serial); }

bool isFormatLetter(char c) { return c == 'd' || c == 'm' || c == 'y'; }

// The run of equal characters at the start of `format`, which is shortened by it.
std::string_view takeRun(std::string_view& format) {
  const std::string_view run = format.substr(0, format.find_first_not_of(format.front()));
  format.remove_prefix(run.size());
  return run;
}

// The next group of at most `width` digits in `text`, which is shortened up to its end.
std::string_view takeDigits(std::string_view& text, size_t width) {
  while (!text.empty() && !isDigit(text.front())) text.remove_prefix(1);
  size_t count = 0;
  while (count < text.size() && count < width && isDigit(text[count])) ++count;
  const std::string_view digits = text.substr(0, count);
  text.remove_prefix(count);
  return digits;
}

int fullYear(std::string_view digits) {
  const int year = Number::parse(digits).toInt();
  if (digits.empty() || digits.size() > 2) return year;
  return kFirstTwoDigitYear + (year + 100 - kFirstTwoDigitYear % 100) % 100;
}

struct FormatInForce {
  std::mutex mutex;
  std::string format = "mm/dd/yy";
};

FormatInForce& formatInForce() {
  static auto& state = *new FormatInForce;
  return state;
}

}  // namespace

Date::Date(int year, int month, int day) {
  if (year < 1 || year > kLastYear || month < 1 || month > 12 || day < 1 || day > 31) return;
  const chrono::year_month_day date = chrono::year(year) / month / day;
  if (date.ok()) serial_ = static_cast<int>((chrono::sys_days(date) - kDayZero).count());
}

Date Date::parse(std::string_view text) { return parse(text, dateFormat()); }

Date Date::parse(std::string_view text, std::string_view format) {
  const std::string letters = lower(format);
  int year = 0;
  int month = 0;
  int day = 0;
  for (std::string_view rest = letters; !rest.empty();) {
    const std::string_view run = takeRun(rest);
    if (!isFormatLetter(run.front())) continue;
    const bool runsIntoNext = !rest.empty() && isFormatLetter(rest.front());
    const std::string_view digits = takeDigits(text, runsIntoNext ? run.size() : text.size());
    if (run.front() == 'y') {
      year = fullYear(digits);
    } else {
      (run.front() == 'm' ? month : day) = Number::parse(digits).toInt();
    }
  }
  return {year, month, day};
}

Date Date::fromDigits(std::string_view digits) {
  if (digits.size() != 8 || !std::ranges::all_of(digits, isDigit)) return {};
  const int number = Number::parse(digits).toInt();
  return {number / 10000, number / 100 % 100, number % 100};
}

int Date::year() const { return isEmpty() ? 0 : static_cast<int>(calendarDay(serial_).year()); }

int Date::month() const {
  return isEmpty() ? 0 : static_cast<unsigned>(calendarDay(serial_).month());
}

int Date::day() const { return isEmpty() ? 0 : static_cast<unsigned>(calendarDay(serial_).day()); }

std::string Date::text() const { return text(dateFormat()); }

std::string Date::text(std::string_view format) const {
  std::string text;
  while (!format.empty()) {
    const std::string_view run = takeRun(format);
    const char letter = lower(run.front());
    if (!isFormatLetter(letter)) {
      text += run;
      continue;
    }
    text.append(run.size(), ' ');
    if (isEmpty()) continue;
    int part = letter == 'y' ? year() : letter == 'm' ? month() : day();
    for (size_t i = 1; i <= run.size(); ++i, part /= 10) {
      text[text.size() - i] = static_cast<char>('0' + part % 10);
    }
  }
  return text;
}

std::string Date::digits() const { return text("yyyymmdd"); }

Date Date::operator+(int days) const {
  Date later;
  if (!isEmpty() && days > -serial_ && days <= kLastSerial - serial_) {
    later.serial_ = serial_ + days;
  }
  return later;
}

std::string dateFormat() {
  const std::lock_guard lock(formatInForce().mutex);
  return formatInForce().format;
}

void setDateFormat(std::string_view format) {
  const std::lock_guard lock(formatInForce().mutex);
  formatInForce().format = lower(format);
}

bool showsCentury() { return contains(dateFormat(), "yyyy"); }

void setCentury(bool on) {
  if (on == showsCentury()) return;
  setDateFormat(replaceAll(dateFormat(), on ? "yy" : "yyyy", on ? "yyyy" : "yy"));
}

void usePackageDateFormat() { setDateFormat(kPackageDateFormat); }

}  // namespace kreto
