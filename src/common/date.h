#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace kreto {

/// A day of the years 1 to 9999, or the empty date, which comes before all others.
class Date {
 public:
  constexpr Date() = default;
  /// The empty date when there is no such day.
  Date(int year, int month, int day);

  /// Reads day, month and year in the order of the date format in force. A year of two digits lies
  /// between 1950 and 2049. Empty when the text is no date.
  static Date parse(std::string_view text);
  static Date parse(std::string_view text, std::string_view format);
  /// From YYYYMMDD.
  static Date fromDigits(std::string_view digits);

  bool isEmpty() const { return serial_ == 0; }
  /// All 0 for the empty date.
  int year() const;
  int month() const;
  int day() const;

  /// In the date format in force; the empty date has blanks for its digits.
  std::string text() const;
  std::string text(std::string_view format) const;
  /// YYYYMMDD, or eight blanks.
  std::string digits() const;

  /// The empty date stays empty, and a day outside the calendar is empty.
  Date operator+(int days) const;
  int operator-(Date earlier) const { return serial_ - earlier.serial_; }
  friend auto operator<=>(Date, Date) = default;

 private:
  int serial_ = 0;  // 1 is 1 January of the year 1
};

/// The format in force, such as "dd.mm.yyyy". It starts as "mm/dd/yy".
std::string dateFormat();
/// A format with "yyyy" switches the century on, one with "yy" switches it off.
void setDateFormat(std::string_view format);
bool showsCentury();
/// Widens or narrows the year of the format in force.
void setCentury(bool on);

inline constexpr char kPackageDateFormat[] = "dd.mm.yyyy";
/// Puts the package's format, "dd.mm.yyyy" with the century, in force.
void usePackageDateFormat();

}  // namespace kreto
