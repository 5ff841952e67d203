#include "runtime/tables/work_areas.h"

#include <map>

#include "common/error.h"
#include "common/program_end.h"
#include "common/scope_exit.h"
#include "common/text.h"
#include "runtime/system/clock.h"
#include "runtime/tables/locations.h"

namespace kreto::tables {
namespace {

using Areas = std::map<int, std::unique_ptr<Table>>;

/// The table is looked up anew for each value, since the expression may outlive it.
Opt<Expression::BoundField> bindToArea(std::string_view alias, std::string_view name) {
  const auto findTable = [alias = upper(alias)] {
    return alias.empty() || alias == "FIELD" ? currentOrNull() : tableNamed(alias);
  };
  const Table* const table = findTable();
  const int position = table ? table->fieldPosition(name) : 0;
  if (position == 0) return {};
  const Field& field = table->field(position);
  const auto read = [findTable, name = field.name] {
    Table* const owner = findTable();
    if (!owner) fail("the table of field " + name + " is not open");
    return owner->get(name);
  };
  return Expression::BoundField{read, field.width, field.decimals};
}

Areas& areas() {
  static Areas& state = *[] {
    Expression::setDefaultBinder(bindToArea);
    atProgramEnd(flushAll);
    return new Areas;
  }();
  return state;
}

std::string aliasFor(const std::string& path, const UseOptions& options) {
  std::string alias = options.alias.empty() ? aliasOf(path) : upper(trim(options.alias));
  while (tableNamed(alias)) {
    if (!options.alias.empty()) fail("the alias " + alias + " is in use");
    alias += "_" + std::to_string(selectedArea());
  }
  return alias;
}

/// An error with one table does not keep `step` from the others.
void forEveryTable(void (*step)()) {
  Opt<Error> firstError;
  for (const int area : usedAreas()) {
    const Selection selection(area);
    const Opt<Error> error = attempt(step);
    if (!firstError) firstError = error;
  }
  if (firstError) fail(*firstError);
}

}  // namespace

void create(std::string_view file, const std::vector<Field>& fields) {
  const std::string path = pathToCreate(file);
  // Together, since the replacement of the memo file alone would take its old file for a leftover.
  putBackSetAsideTable(path);
  const std::string table = emptyDbf(fields, today());
  // The table goes first, so that it goes in last: a table without records suits any memo file.
  std::vector<NewFile> files = {{path, [&](File& target) { target.write(0, table); }}};
  if (hasMemoField(fields)) {
    files.push_back({memoPathOf(path), [](File& target) { target.write(0, emptyDbt()); }});
  }
  rewriteFiles(files);
}

void createInto(const std::string& emptyFile, const std::vector<Field>& fields) {
  if (hasMemoField(fields)) fail(emptyFile + " cannot hold a table with memo fields");
  openFile(emptyFile, {})->write(0, emptyDbf(fields, today()));
}

Table& use(std::string_view file, const UseOptions& options) {
  close();
  const int area = selectedArea();
  const Access access{options.exclusive, options.readOnly};
  // A handler may want to delete or mend the file, so it is closed before the handler runs.
  failAfterUnwinding([&] {
    std::unique_ptr<File> opened = openFile(pathToOpen(file), access);
    std::string alias = aliasFor(opened->path(), options);
    areas().emplace(area,
                    std::make_unique<Table>(area, std::move(alias), access, std::move(opened)));
  });
  return current();
}

Table* tryUse(std::string_view file, const UseOptions& options) {
  close();
  const Opt<Error> error = attempt([&] { use(file, options); });
  if (error && error->subCode != kFileBusy) fail(*error);
  return currentOrNull();
}

Table* tableIn(int area) {
  const auto found = areas().find(area);
  return found == areas().end() ? nullptr : found->second.get();
}

Table* tableNamed(std::string_view alias) {
  for (const auto& [area, table] : areas()) {
    if (equalsIgnoringCase(table->alias(), alias)) return table.get();
  }
  return nullptr;
}

Table& current() {
  Table* const table = currentOrNull();
  if (!table) fail("no table is open in work area " + std::to_string(selectedArea()));
  return *table;
}

std::vector<int> usedAreas() {
  std::vector<int> used;
  for (const auto& [area, table] : areas()) used.push_back(area);
  return used;
}

int freeArea() {
  int area = 1;
  while (areas().contains(area)) ++area;
  return area;
}

void close() {
  Table* const table = currentOrNull();
  if (!table) return;
  table->requireIdle();
  failAfterUnwinding([&] {
    const ScopeExit free([area = table->area()] { areas().erase(area); });
    table->flush();
    // Windows frees the locks of a closed file only when it gets round to it.
    table->unlock();
  });
}

void closeAll() { forEveryTable(close); }

void flushAll() {
  forEveryTable([] { current().flush(); });
}

BorrowedArea::BorrowedArea()
    : selection_(freeArea()), closeTable_([area = selectedArea()] {
        select(area);
        close();
      }) {}

}  // namespace kreto::tables
