#include "runtime/console/color.h"

#include "common/text.h"

namespace kreto::console {
namespace {

enum Shade : Attribute { kBlue = 1, kGreen = 2, kRed = 4, kWhite = 7, kBright = 8 };

constexpr std::pair<char, Shade> kShades[] = {
    {'B', kBlue}, {'G', kGreen}, {'R', kRed}, {'W', kWhite}, {'+', kBright}};

constexpr int kBackgroundShift = 4;
constexpr size_t kFieldPair = 1;
constexpr size_t kIdleFieldPair = 4;

Attribute parsePair(std::string_view pair) {
  Attribute attribute = 0;
  int shift = 0;
  for (const char c : pair) {
    if (c == '/') shift = kBackgroundShift;
    for (const auto& [letter, shade] : kShades) {
      if (upper(c) == letter) attribute |= shade << shift;
    }
  }
  return attribute;
}

Attribute inverted(Attribute attribute) {
  return (attribute & kWhite) << kBackgroundShift | (attribute >> kBackgroundShift & kWhite);
}

}  // namespace

// Windows has no monochrome console.
bool isColorScreen() { return true; }

Colors Colors::parse(std::string_view colors) {
  const std::vector<std::string> pairs = split(colors, ",");
  const auto pairOr = [&](size_t index, Attribute fallback) {
    return index < pairs.size() && !isBlank(pairs[index]) ? parsePair(pairs[index]) : fallback;
  };
  const Attribute text = pairOr(0, kWhiteOnBlack);
  const Attribute field = pairOr(kFieldPair, inverted(text));
  return {.text = text, .field = field, .idleField = pairOr(kIdleFieldPair, field)};
}

}  // namespace kreto::console
