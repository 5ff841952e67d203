/*
 * Guards amounts against what the database or arithmetic cannot take, putting 0 in place of a
 * number too wide for its field or a quotient without a divisor. `PLACE` tells the user of the
 * replacement through `reportOverflow`; `NULA` does it silently.
 */
#include "textscreen/amounts.h"

#include "common/memory_variables.h"
#include "common/routine.h"
#include "common/text.h"
#include "runtime/system/process.h"
#include "runtime/system/system_box.h"
#include "runtime/tables/work_areas.h"

namespace kreto::textscreen {
namespace {

void reportOverflow(const std::string& description, const std::string& alias,
                    const tables::Field& field, Number value) {
  const std::vector<std::string> lines = {
      "DBF fajl:\t\t " + alias,
      "Opis polja:\t " + description,
      "Numeričko polje\t [" + field.name + "]",
      "ima kapacitet\t ( " + std::to_string(field.width - field.decimals) + " cela, " +
          std::to_string(field.decimals) + " decimala )",
      "Nije uspeo upis broja: " + value.text(),
      "Upisana je NULA.",
      " ",
      "Exe modul:\t " + programFileName(),
      "Procedura:\t " + CallStack::name(1),
      "Linija:\t\t " + std::to_string(CallStack::line(1)),
  };
  showSystemBox({.text = join(lines, "\r"), .title = description});
}

}  // namespace

bool PLACE(Opt<std::string> description, Opt<std::string> fieldName, Opt<Number> value) {
  const Routine routine;
  const std::string name = upper(trim(fieldName.value_or("")));
  tables::Table* const table = tables::currentOrNull();
  memvar::assign("al", table ? table->alias() : "");
  const int position = table ? table->fieldPosition(name) : 0;
  // Position 0 stands for no open table as well as for no such field, so `table` is used only once
  // it is known to exist. `fail` must not return, as the code below relies on both.
  if (position == 0 || table->field(position).type != tables::FieldType::Number) {
    fail("the current work area has no numeric field \"" + name + "\"");
  }

  const tables::Field& field = table->field(position);
  const Number number = value.value_or(0);
  const bool fits = tables::fits(field, number);
  // Stored before the report is shown, since its text says that the zero has been written.
  table->put(position, fits ? number : 0);
  if (!fits) {
    reportOverflow(description.value_or("NEDOZVOLJEN VELIKI BROJ"), table->alias(), field, number);
  }
  return fits;
}

Number NULA(Opt<Number> dividend, Opt<Number> divisor) {
  // An omitted divisor counts as 0 and returns early, so `*divisor` is reached only when it holds
  // a value.
  return divisor.value_or(0) == 0 ? 0 : dividend.value_or(0) / *divisor;
}

}  // namespace kreto::textscreen
