#include "database/indexing.h"

#include "common/memory_variables.h"
#include "common/routine.h"
#include "common/text.h"
#include "messages/progress.h"
#include "runtime/system/system_box.h"
#include "runtime/tables/locations.h"
#include "runtime/tables/work_areas.h"

namespace kreto::database {
namespace {

constexpr char kNoKey[] = "*";

struct IndexJob {
  std::string table;
  std::string index;
  std::string key;
};

// A private variable of the routine would end before anybody could read it.
void showKey(const Value& key) {
  static constinit memvar::Variable result("vrati");
  result.update(key);
}

// Each key is evaluated as `C_NTX_` would, but compiled once for the whole table.
void buildWithProgress(tables::Table& table, const IndexJob& job) {
  messages::openProgress(job.table + " -- " + job.index, table.recordCount());
  const ScopeExit closeDialog(messages::PROGRES3);
  table.createIndex(job.index, job.key, {.key = [](const std::function<Value()>& evaluate) {
                      messages::PROGRES2();
                      Value key = evaluate();
                      showKey(key);
                      return key;
                    }});
}

}  // namespace

bool C_NTX(Opt<std::string> table, Opt<std::string> index, Opt<std::string> key,
           Opt<bool> progress) {
  const Routine routine;
  const IndexJob job{table.value_or("TEST.DBF"), index.value_or("TEST.NTX"), key.value_or(kNoKey)};
  if (!tables::tableExists(job.table) || contains(kNoKey, job.key)) return false;

  bool isBusy = false;
  failAfterUnwinding([&] {
    const tables::BorrowedArea area;
    tables::Table* const opened = tables::tryUse(job.table, {.exclusive = true});
    isBusy = !opened;
    if (isBusy) return;
    progress.value_or(false) ? buildWithProgress(*opened, job)
                             : opened->createIndex(job.index, job.key);
  });
  if (isBusy) {
    showSystemBox({.text = job.table, .title = "Stop mreža", .icon = SystemBox::Icon::Stop});
  }
  return !isBusy;
}

Value C_NTX_(std::string_view key) {
  const Routine routine;
  messages::PROGRES2();
  tables::Table* const table = tables::currentOrNull();
  Value value = table ? table->evaluate(key) : Expression(key).evaluate();
  showKey(value);
  return value;
}

}  // namespace kreto::database
