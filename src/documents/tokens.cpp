/*
 * Turns every delimiter into a zero byte and then cuts the text at the zero bytes; a single token
 * is picked from the full list.
 */
#include "documents/tokens.h"

#include <algorithm>

#include "common/text.h"

namespace kreto::documents {
namespace {

using namespace std::string_view_literals;

// The suffix `sv` keeps the length of the literal. Built from a plain pointer, the view would end
// at the zero byte inside.
constexpr std::string_view kDefaultDelimiters = " ŠŤ,.;:!?/()#&%+-*\0\t\n\r\x1A"sv;
constexpr std::string_view kSeparator = "\0"sv;
constexpr std::string_view kSeparatorPair = "\0\0"sv;

}  // namespace

std::vector<std::string> C_TOKENARRAY(const Value& text, const Value& delimiters) {
  if (!text.isText() || text.isEmpty()) return {};
  const std::string_view set = delimiters.isText() ? delimiters.asText() : kDefaultDelimiters;

  std::string marked = text.asText();
  std::ranges::replace_if(
      marked, [&](char c) { return set.find(c) != set.npos; }, kSeparator[0]);
  // With the default set "a, b" becomes a, two zero bytes, b, and the pair shrinks to one. With
  // "," alone, the pair from "a,,b" stays.
  if (set.size() > 1) marked = replaceAll(marked, kSeparatorPair, kSeparator);
  return split(marked, kSeparator);
}

std::string C_TOKEN(const Value& text, const Value& delimiters, const Value& number) {
  const std::vector<std::string> tokens = C_TOKENARRAY(text, delimiters);
  const int position = number.isNumber() ? number.asInt() : 0;
  return position >= 1 && position <= std::ssize(tokens) ? tokens[position - 1] : "";
}

}  // namespace kreto::documents
