/*
 * Centres a text around column 39 and writes it in one call.
 */
#include "textscreen/centered_text.h"

#include "runtime/console/screen.h"

namespace kreto::textscreen {
namespace {

constexpr int kMiddleRow = 12;
constexpr int kMiddleColumn = 39;

}  // namespace

void CENTAR(Opt<std::string> text, Opt<int> row) {
  const std::string shown = std::move(text).value_or("OK");
  // "OK" starts at column 38; 80 characters or more give a negative column.
  const int column = kMiddleColumn - static_cast<int>(shown.size() / 2);
  console::screen().write(row.value_or(kMiddleRow), column, shown);
}

}  // namespace kreto::textscreen
