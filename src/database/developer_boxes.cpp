#include "database/developer_boxes.h"

#include <algorithm>

#include "common/memory_variables.h"
#include "common/routine.h"
#include "common/text.h"
#include "messages/bilingual_messages.h"
#include "messages/reports.h"
#include "messages/wait_display.h"
#include "runtime/tables/work_areas.h"

namespace kreto::database {
namespace {

/// An amount that happens to be the last argument of `STOP` must not make millions of lines.
constexpr int kMostCallers = 100;

constexpr const char* kTableLabels[] = {"DBF select area....", "DBF alias..........",
                                        "DBF filename.......", "DBF handle.........",
                                        "DBT handle.........", "DBF orders (NTX)..."};
constexpr const char* kFieldLabels[] = {"FIELD name.....", "FIELD type.....", "FIELD len......",
                                        "FIELD dec......", "FIELD pos......"};

void showFacts(const char* title, std::span<const char* const> labels, const Array& facts) {
  std::string text;
  for (size_t i = 0; i < labels.size(); ++i) text += labels[i] + toText(facts[i]) + ";";
  messages::C__PROCITAJ(text + " ", title);
}

Array currentTableFacts() {
  const int area = tables::selectedArea();
  const tables::Table* const table = tables::currentOrNull();
  if (!table) return {area, "", "", 0, 0, 0};
  return {area,
          table->alias(),
          table->path(),
          table->handle(),
          table->memoHandle(),
          table->orderCount()};
}

std::string lineOfCaller(int level) { return std::to_string(CallStack::line(level)); }

}  // namespace

Array DBF_INFO(const Value& show) {
  const Routine routine;
  std::vector<std::string> aliases;
  for (const int area : tables::usedAreas()) aliases.push_back(tables::tableIn(area)->alias());
  if (aliases.empty()) {
    if (show == 1) messages::C__PROCITAJ("Nema otvorenih DBF;", "DBF lista");
    return {};
  }

  const Array facts = currentTableFacts();
  if (show == 1) {
    messages::C__PROCITAJ("Alias otvorenih DBF;" + replaceAll(join(aliases, ";"), " ", ""),
                          "DBF lista");
    showFacts("DBF work area", kTableLabels, facts);
  }
  Array result{toValue(aliases)};
  for (const Value& fact : facts) result.add(fact);
  return result;
}

Array FIELD_INFO(Opt<std::string> name, Opt<Number> position, const Value& show) {
  const Routine routine;
  if (!name && !position) return {};
  const tables::Table* const table = tables::currentOrNull();
  const int found = !table ? 0 : position ? position->toInt() : table->fieldPosition(trim(*name));
  if (found < 1 || found > std::ssize(table->fields())) {
    const std::string missing =
        position ? "indeks DBF polja: " + position->text() : "naziv DBF polja: ;" + *name;
    messages::C__GRESKA("Ne postoji " + missing + ";-------------------------------;Procedura: ;" +
                            CallStack::name(0) + ";" + CallStack::name(1) + " (" + lineOfCaller(1) +
                            ")",
                        "STOP", {}, "C");
    return {};
  }

  const tables::Field& field = table->field(found);
  memvar::assign("cFname", field.name);
  memvar::assign("nFlen", field.width);
  memvar::assign("nFdec", field.decimals);
  memvar::assign("nFpos", found);
  const Array facts{field.name, std::string{static_cast<char>(field.type)}, field.width,
                    field.decimals, found};
  if (show == 1) showFacts("FIELD structure", kFieldLabels, facts);
  return facts;
}

void STOP(Arguments values) {
  const Routine routine;
  messages::EC_K();
  const bool hasDepth = values.size() > 1;
  const size_t shown = values.size() - (hasDepth ? 1 : 0);
  std::string text;
  for (size_t i = 0; i < shown; ++i) text += toText(values[i]) + ";";
  if (hasDepth) {
    const int depth = std::min(Number::parse(toText(values[shown])).toInt(), kMostCallers);
    for (int level = 1; level <= depth; ++level) {
      text += CallStack::name(level) + "() " + lineOfCaller(level) + ";";
    }
  } else {
    text += "Proc:" + CallStack::name(1) + "() Line:" + lineOfCaller(1);
  }
  messages::showBox({.text = text,
                     .buttons = {messages::kOkCaption},
                     .title = "STOP PRG",
                     .font = "C",
                     .libraryPicture = Picture::StopSign});
}

}  // namespace kreto::database
