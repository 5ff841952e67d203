// The indexes of a table, and the expressions over its fields.

#include <algorithm>
#include <utility>

#include "common/convert.h"
#include "common/scope_exit.h"
#include "common/text.h"
#include "runtime/tables/format/index_builder.h"
#include "runtime/tables/locations.h"
#include "runtime/tables/selection.h"
#include "runtime/tables/table.h"

namespace kreto::tables {
namespace {

/// The key size of a calculated number, without its decimals: a sign, 15 digits and a point.
constexpr size_t kWholePlaces = 17;

/// How many characters a key of any type but a number needs.
size_t sizeOf(const Value& key) {
  if (key.isDate()) return fixedWidth(FieldType::Date);
  if (key.isLogical()) return fixedWidth(FieldType::Logical);
  // Any type that does not convert to text ends in an error here.
  return convert<std::string_view>(key, "a key that is no number, date or logical").size();
}

}  // namespace

// The bound fields keep a pointer to this table and read through get, so they follow whichever
// record evaluateOn sets, and the expression must not outlive the table.
Expression Table::compile(std::string_view text, bool restricted) {
  const auto bind = [this](std::string_view alias, std::string_view name) {
    const std::string owner = upper(alias);
    // The name taken from the path counts as well, so a key that uses it still binds when the
    // table is open under another alias.
    const bool isOwn =
        owner.empty() || owner == "FIELD" || owner == alias_ || owner == aliasOf(path());
    const int position = isOwn ? fieldPosition(name) : 0;
    if (position == 0) return Opt<Expression::BoundField>();
    return Opt<Expression::BoundField>({[this, position] { return get(position); },
                                        field(position).width, field(position).decimals});
  };
  return Expression(text, {.bindField = bind, .restricted = restricted});
}

Value Table::evaluate(std::string_view expression) {
  if (!evaluated_ || expression != evaluatedText_) {
    // The text is stored after compiling succeeds, so an expression that fails to compile leaves
    // the earlier pair intact.
    evaluated_ = std::make_shared<const Expression>(compile(expression, false));
    evaluatedText_ = expression;
  }
  // The expression may itself call evaluate with another text, which replaces evaluated_; this
  // copy keeps the running one alive.
  const std::shared_ptr<const Expression> running = evaluated_;
  // Passing keyed_ on lets a nested call keep reading the record of the outer evaluation.
  return evaluateOn(keyed_, [&] { return running->evaluate(); });
}

// The functions that a key calls find the table in the current work area.
Value Table::evaluateOn(std::string_view record, const std::function<Value()>& key) {
  const Selection selection(area_);
  ++evaluations_;
  const ScopeExit putBack([this, outer = std::exchange(keyed_, record)] {
    keyed_ = outer;
    --evaluations_;
  });
  return key();
}

std::string Table::keyOf(const Order& order, std::string_view record) {
  return order.index.format().encode(evaluateOn(record, [&] { return order.key.evaluate(); }));
}

// The keys stand in the order of orders_, and commit and appendRecord pair them with the indexes
// by position.
std::vector<std::string> Table::keysOf(std::string_view record) {
  std::vector<std::string> keys;
  for (const auto& order : orders_) keys.push_back(keyOf(*order, record));
  return keys;
}

// The sample has its texts and numbers full, so that a key which trims them gets room for the
// longest. The key must also suit the blank record, which every append enters.
KeyFormat Table::keyFormatFor(std::string_view text, const Expression& key) {
  std::string sample = blank_;
  for (size_t i = 0; i < fields().size(); ++i) {
    const Field& each = fields()[i];
    if (each.type == FieldType::Text || each.type == FieldType::Number) {
      sample.replace(dbf_.offsetOf(i), each.width, each.width, '1');
    }
  }
  const Value value = evaluateOn(sample, [&] { return key.evaluate(); });
  const Value blankValue = evaluateOn(blank_, [&] { return key.evaluate(); });

  KeyFormat format{.expression = std::string(text)};
  if (!value.isNumber()) {
    // A key that trims a text field of width 10 gives 10 characters for the sample and none for
    // the blank record, so the larger size is taken.
    format.size = std::max(sizeOf(value), sizeOf(blankValue));
  } else {
    format.decimals = value.asNumber().decimals();
    // A key that is a plain field takes the width of that field. A calculated one with 2 decimals
    // gets 17 + 2 = 19 places.
    format.size = key.field() ? key.field()->width : kWholePlaces + format.decimals;
  }
  if (!format.isPossible()) fail("an index cannot have the key " + format.expression);
  return format;
}

void Table::createIndex(std::string_view file, std::string_view key, const IndexOptions& options) {
  // Writes the pending change first, so that the build reads it from the table like any other
  // record.
  leave();
  Expression compiled = compile(key, false);
  KeyFormat format = keyFormatFor(key, compiled);
  format.unique = options.unique;
  const std::function<Value()> evaluate = [&] { return compiled.evaluate(); };
  const std::function<Value()> evaluateKey =
      options.key ? std::function<Value()>([&] { return options.key(evaluate); }) : evaluate;

  const std::string indexPath = pathToCreate(file, kIndexExtension);
  rewriteFile(indexPath, [&](File& target) {
    // The build moves with arriveAt, which commits nothing and does not ask for an idle table. The
    // starting record comes back even when the build fails.
    const ScopeExit goBack([this, number = atEnd_ ? 0 : number_] { arriveAt(number); });
    buildIndex(target, format, recordCount(), [&](RecordNumber number) {
      arriveAt(number);
      // The empty record makes the fields come from the record just arrived at, so a key callback
      // sees a matching recordNumber too.
      return format.encode(evaluateOn({}, evaluateKey));
    });
  });
  addOrder(IndexFile(openFile(indexPath, access_)), std::move(compiled));
  setOrder(orderCount());
  goTop();
}

void Table::openIndex(std::string_view file) {
  leave();
  IndexFile index(openFile(pathToOpen(file, kIndexExtension), access_));
  Opt<Expression> key;
  const Opt<Error> error = attempt([&] {
    // The key is tried on the blank record before the index joins orders_, so one that fails
    // leaves the open orders as they were.
    key = compile(index.format().expression, true);
    const Value blankKey = evaluateOn(blank_, [&] { return key->evaluate(); });
    if (!blankKey.isNumber() && sizeOf(blankKey) > index.format().size) fail("it is too long");
  });
  if (error) index.file().failDamaged("its key does not suit the table: " + error->description);
  addOrder(std::move(index), std::move(*key));
  // Later indexes leave the controlling order and the current record alone.
  if (orderCount() == 1) {
    setOrder(1);
    goTop();
  }
}

void Table::addOrder(IndexFile index, Expression key) {
  orders_.push_back(std::make_unique<Order>(std::move(index), std::move(key)));
}

void Table::closeIndexes() {
  requireIdle();
  // Comes while the indexes are still open, so that the keys of a pending change reach them. If it
  // fails, they stay open.
  flush();
  setOrder(0);
  orders_.clear();
}

void Table::setOrder(int order) {
  requireIdle();
  order_ = order >= 1 && order <= orderCount() ? order : 0;
  // The entry belongs to the earlier order. The record stays current, and the next skip finds its
  // place in the new order from its key.
  entry_.reset();
}

}  // namespace kreto::tables
