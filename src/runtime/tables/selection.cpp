/*
 * Keeps the number of the selected work area, 1 at first, and refuses numbers below 1.
 */
#include "runtime/tables/selection.h"

#include "common/error.h"

namespace kreto::tables {
namespace {

int selected = 1;

}  // namespace

int selectedArea() { return selected; }

void select(int area) {
  if (area < 1) fail("there is no work area " + std::to_string(area));
  selected = area;
}

}  // namespace kreto::tables
