/*
 * Asks for a document date and checks dates against the working year. `DAT_DOK` keeps the date in
 * the private variable `D1`, which the field reads and stores through a block and the validity
 * check looks at. `DAT_STOP` works apart from it, on the variable `Godina_Rada`.
 */
#include "textscreen/document_date.h"

#include "common/adapter.h"
#include "common/memory_variables.h"
#include "common/routine.h"
#include "runtime/console/field_list.h"
#include "runtime/console/screen.h"
#include "runtime/system/clock.h"
#include "runtime/system/system_box.h"
#include "runtime/system/tone.h"

namespace kreto::textscreen {
namespace {

constexpr char kEnteredDate[] = "D1";
constexpr char kWorkingYear[] = "Godina_Rada";
constexpr int kFallbackYear = 2000;
constexpr int kPromptHertz = 500;

// Serves the field both ways: called with an argument it stores the date first, without one it
// only reads it.
Value readOrStoreDate(Arguments arguments) {
  if (arguments.size() > 0) memvar::assign(kEnteredDate, arguments[0]);
  return memvar::get(kEnteredDate);
}

}  // namespace

Date DAT_DOK(Opt<int> row, Opt<int> column, Opt<Date> date) {
  const Routine routine;
  memvar::declarePrivate(kEnteredDate, date.value_or(Date()));
  usePackageDateFormat();
  const console::ColorScope color;
  memvar::declarePrivate("boja", color.saved());
  tone(kPromptHertz);

  console::addField(
      {.row = row, .column = column, .variable = Block(readOrStoreDate), .isValid = [] {
         return !memvar::get(kEnteredDate).isEmpty();
       }});
  // Esc stores nothing into this field, but a field read after it may have stored it already.
  console::readFields();
  console::endRead();
  return memvar::get<Date>(kEnteredDate);
}

bool DAT_STOP(const Value& date) {
  const Routine routine;
  usePackageDateFormat();
  // NIL means today, while a value of another type becomes the empty date and so fails the year
  // check below.
  const Date checked = date.isNil() ? today() : date.isDate() ? date.asDate() : Date();
  // The fallback is stored, not just used here, so later readers of the variable find 2000 too.
  if (!memvar::find(kWorkingYear).isNumber()) memvar::assign(kWorkingYear, kFallbackYear);
  const auto workingYear = memvar::get<Number>(kWorkingYear);
  if (checked.year() == workingYear) return true;

  showSystemBox({.text = "GODINA RADA je postavljena na godinu " + workingYear.text() +
                         "\rDozvoljeni su datumi samo iz te GODINE RADA.",
                 .title = "Nedozvoljen Datum knjiženja",
                 .icon = SystemBox::Icon::Stop});
  return false;
}

void DDDD() {}

}  // namespace kreto::textscreen
