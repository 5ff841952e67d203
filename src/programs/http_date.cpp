#include "programs/http_date.h"

#include <chrono>
#include <vector>

#include "common/text.h"

namespace kreto::programs {
namespace {

enum Word { kWeekday, kDay, kMonth, kYear, kTime };

constexpr size_t kYearDigits = 4;
constexpr std::string_view kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                        "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

/// 0 for anything but an English month.
int CTOMONTH(std::string_view name) {
  for (int month = 0; month < std::ssize(kMonths); ++month) {
    if (upper(name).starts_with(kMonths[month])) return month + 1;
  }
  return 0;
}

/// From "hh:mm:ss"; midnight for anything else.
Hundredths timeOfDay(std::string_view text) {
  using namespace std::chrono;
  const std::vector<std::string> fields = split(text, ":");
  if (fields.size() != 3) return {};
  const auto number = [&](size_t field) {
    return Number::parse(fields[field].substr(0, 2)).toInt();
  };
  return duration_cast<Hundredths>(hours(number(0)) + minutes(number(1)) + seconds(number(2)));
}

/// All empty when the text does not have a time behind the date.
std::vector<std::string> wordsOf(std::string_view httpDate) {
  std::vector<std::string> words = split(httpDate, " ");
  return words.size() > kTime ? words : std::vector<std::string>(kTime + 1);
}

}  // namespace

std::string HTTP_DATUM(Opt<std::string> httpDate) {
  const std::vector<std::string> words = wordsOf(httpDate.value_or(""));
  const std::string month = Number(CTOMONTH(words[kMonth])).zeroPadded(2);
  return join({words[kDay], month, words[kYear].substr(0, kYearDigits)}, ".");
}

Moment momentOfHttpDate(const std::string& httpDate) {
  return {Date::parse(HTTP_DATUM(httpDate), kPackageDateFormat),
          timeOfDay(wordsOf(httpDate)[kTime])};
}

}  // namespace kreto::programs
