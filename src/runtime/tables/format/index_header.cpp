/*
 * Translates between the first page of an index file and the two structures that describe it. The
 * page begins with the signature and the `TreeState`; the `KeyFormat` fields follow, and
 * `TreeState::write` leaves them alone. `readKeyFormat` accepts a page once its stored sizes agree
 * with what the format itself computes. `tryEncode` turns values into keys of a fixed length that
 * compare as bytes.
 */
#include "runtime/tables/format/index_header.h"

#include "common/convert.h"
#include "common/text.h"
#include "runtime/tables/format/bytes.h"

namespace kreto::tables {
namespace {

constexpr size_t kChangesAt = 2;
constexpr size_t kRootAt = 4;
constexpr size_t kFirstFreeAt = 8;
constexpr size_t kItemSizeAt = 12;
constexpr size_t kKeySizeAt = 14;
constexpr size_t kDecimalsAt = 16;
constexpr size_t kCapacityAt = 18;
constexpr size_t kHalfCapacityAt = 20;
constexpr size_t kExpressionAt = 22;
constexpr size_t kUniqueAt = 278;

constexpr std::uint16_t kSignature = 6;
// The room is 278 - 22 = 256 bytes, and `isPossible` admits at most 255, so a NUL always follows
// the expression.
constexpr size_t kExpressionRoom = kUniqueAt - kExpressionAt;
/// The page number and the record number in front of a key.
constexpr size_t kItemOverhead = 8;
/// A page needs room for two keys.
constexpr size_t kLongestKey = 330;
/// A digit of a negative number is this byte less its value.
constexpr char kNegativeZero = 44;

Opt<std::string> encodeNumber(Number number, const KeyFormat& format) {
  std::string key = number.zeroPadded(static_cast<int>(format.size), format.decimals);
  if (key.starts_with('*')) return {};
  // The larger a negative number's digits, the lower it must sort, so they are mirrored to the
  // bytes 35 to 44, below '0' at 48. The sign becomes a '0' first and is then mirrored like a
  // digit: "-05" turns into ",,'" and "-07" into ",,%", which sorts before it.
  if (key.starts_with('-')) {
    key.front() = '0';
    for (char& c : key) {
      if (isDigit(c)) c = static_cast<char>(kNegativeZero - (c - '0'));
    }
  }
  return key;
}

// These twelve bytes end where the format fields begin, so writing them over a header changes none
// of those.
std::string stateBytes(const TreeState& state) {
  std::string bytes(kItemSizeAt, '\0');
  store<std::uint16_t>(bytes, 0, kSignature);
  store<std::uint16_t>(bytes, kChangesAt, state.changes);
  store<std::uint32_t>(bytes, kRootAt, state.root);
  store<std::uint32_t>(bytes, kFirstFreeAt, state.firstFree);
  return bytes;
}

}  // namespace

Opt<std::string> KeyFormat::tryEncode(const Value& value) const {
  switch (value.type()) {
    case Type::Text:
      return padRight(value.asText(), size);
    case Type::Number:
      return encodeNumber(value.asNumber(), *this);
    case Type::Date:
      return padRight(value.asDate().digits(), size);
    case Type::Logical:
      return padRight(value.asLogical() ? "T" : "F", size);
    default:
      failWrongType("the key " + expression, "a text, number, date or logical", value);
  }
}

std::string KeyFormat::encode(const Value& value) const {
  Opt<std::string> key = tryEncode(value);
  if (!key) fail("the number " + toText(value) + " is too wide for the key " + expression);
  return std::move(*key);
}

size_t KeyFormat::pageCapacity() const {
  constexpr size_t kWord = sizeof(std::uint16_t);
  // An item costs its own bytes and a word that names its place. One item is set aside for the
  // last child, which has no entry, and the rest is rounded down to an even number. A key of 10
  // bytes gives 1022 / 20 = 51, hence 50; the longest, of 330, gives 3, hence 2.
  const size_t items = (kPageLength - kWord) / (kWord + kItemOverhead + size);
  return (items - 1) / 2 * 2;
}

bool KeyFormat::isPossible() const {
  return size > 0 && size <= kLongestKey && decimals <= Number::kMaxDecimals &&
         !expression.empty() && expression.size() < kExpressionRoom;
}

TreeState TreeState::read(const File& file) {
  const std::string bytes = file.read(0, kItemSizeAt);
  return {load<std::uint16_t>(bytes, kChangesAt), load<std::uint32_t>(bytes, kRootAt),
          load<std::uint32_t>(bytes, kFirstFreeAt)};
}

void TreeState::write(File& file) const { file.write(0, stateBytes(*this)); }

KeyFormat readKeyFormat(const File& file) {
  const std::string page = file.read(0, kPageLength);
  const auto word = [&](size_t offset) { return load<std::uint16_t>(page, offset); };
  const KeyFormat format{
      .expression = std::string(upToNul({&page[kExpressionAt], kExpressionRoom})),
      .size = word(kKeySizeAt),
      .decimals = word(kDecimalsAt),
      .unique = page[kUniqueAt] == 1};
  // `isPossible` has to come before `pageCapacity`, where a size too large for even one item would
  // make `items - 1` wrap around.
  if (word(0) != kSignature || !format.isPossible() ||
      word(kItemSizeAt) != format.size + kItemOverhead ||
      word(kCapacityAt) != format.pageCapacity()) {
    file.failDamaged("it does not begin as an index does");
  }
  return format;
}

std::string headerPage(const KeyFormat& format, const TreeState& state) {
  std::string page = padRight(stateBytes(state), kPageLength, '\0');
  store<std::uint16_t>(page, kItemSizeAt, format.size + kItemOverhead);
  store<std::uint16_t>(page, kKeySizeAt, format.size);
  store<std::uint16_t>(page, kDecimalsAt, format.decimals);
  store<std::uint16_t>(page, kCapacityAt, format.pageCapacity());
  store<std::uint16_t>(page, kHalfCapacityAt, format.pageCapacity() / 2);
  format.expression.copy(&page[kExpressionAt], kExpressionRoom);
  page[kUniqueAt] = format.unique;
  return page;
}

}  // namespace kreto::tables
