#include <gtest/gtest.h>
#include <kreto/kreto.h>

namespace kreto::test {
namespace {

TEST(ColorSets, ArePublicAndUndoTheHostsChangesInEveryMode) {
  for (const Value& mode : {NIL, Value(0), Value(7)}) {
    EXPECT_EQ(BOJE(mode), NIL);
    EXPECT_EQ(Expression("{boja_0, boja_1, bojane, b_gtrake, b_dtrake, b_gmeni, b_kreto, b_dbedit, "
                         "b_dbupis, b_dbmeni}")
                  .evaluate(),
              Array({"BG+", "GR+/B", "W/N", "W+/R", "BG/R", "W/N,W+/R", "BG+/R,R/W",
                     "B/W,W+/G,B/W,B/W", "B/W,W+/R,B/W,B/W", "GR+/B,W+/G,B/W,B/W"}));
    memvar::assign("bojane", "R/G");
  }
}

}  // namespace
}  // namespace kreto::test
