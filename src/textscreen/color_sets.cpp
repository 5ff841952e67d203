/*
 * Publishes the package's colour strings as public variables, which the drawing code looks up by
 * name. The kind of screen picks one of two strings for each variable, so a new set needs both.
 */
#include "textscreen/color_sets.h"

#include "common/memory_variables.h"
#include "common/routine.h"
#include "runtime/console/color.h"

namespace kreto::textscreen {
namespace {

struct ColorSet {
  const char* variable;
  const char* onColorScreen;
  const char* onMonochromeScreen;
};

constexpr ColorSet kColorSets[] = {
    {"boja_0", "BG+", "W+/N"},
    {"boja_1", "GR+/B", "N/W"},
    {"bojane", "W/N", "W/N"},
    {"b_gtrake", "W+/R", "N/W"},
    {"b_dtrake", "BG/R", "N/W"},
    {"b_gmeni", "W/N,W+/R", "W/N,N/W"},
    {"b_kreto", "BG+/R,R/W", "N/W,N/W"},
    {"b_dbedit", "B/W,W+/G,B/W,B/W", "N/W,W+/N,N/W,N/W"},
    {"b_dbupis", "B/W,W+/R,B/W,B/W", "N/W,W+/N,N/W,N/W"},
    {"b_dbmeni", "GR+/B,W+/G,B/W,B/W", "N/W,W/N,N/W,N/W"},
};

}  // namespace

void BOJE(Opt<Number> mode) {
  const Routine routine;
  const bool inColor = console::isColorScreen();
  for (const ColorSet& set : kColorSets) {
    // An omitted mode is an empty optional and does not equal 0, so the variables are then
    // overwritten without a release.
    if (mode == 0) memvar::release(set.variable);
    memvar::setPublic(set.variable, inColor ? set.onColorScreen : set.onMonochromeScreen);
  }
}

}  // namespace kreto::textscreen
