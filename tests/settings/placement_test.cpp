/*
 * Checks window positions computed from a size, a reference size and, for the corners, an origin.
 */
#include <gtest/gtest.h>
#include <kreto/kreto.h>

namespace kreto::test {
namespace {

TEST(Placement, CentresAndCornersAreCutTowardZero) {
  const Array size{200, 100};
  const Array reference{600, 400};
  const Array origin{50, 30};
  // Halves are cut, not rounded: (800 - 401) / 2 = 199.5 gives 199. Negative values go toward zero
  // too, so -0.5 becomes 0 and -3.5 becomes -3.
  const std::pair<Value, Value> cases[] = {
      {CENTERPOS(Array{401, 121}, Array{800, 600}), Array{199, 239}},
      {CENTER_POS(Array{501, 100}, Array{500, 100}), Array{0, 0}},
      {GOREDESNOPOS(size, reference, origin), Array{435, 275}},
      {DOLEDESNOPOS(size, reference, origin), Array{450, 30}},
      {GORELEVOPOS(Array{10, 10.5}, Array{100, 100}, Array{0, 0}), Array{0, 89}},
      {DOLELEVOPOS(size, reference, Array{10.7, -3.5}), Array{10, -3}},
  };
  for (const auto& [position, expected] : cases) EXPECT_EQ(position, expected);
}

}  // namespace
}  // namespace kreto::test
