/*
 * Gathers facts about the running program, its maker and its library and shows them in boxes. The
 * functions are independent of each other: each builds its text from the program facts or the file
 * system and hands it to a report window or a system box. `XBOX_AUTOR` and `KRETODLL_VERZIJA` also
 * return a result, so a host can use them without a box.
 */
#include "environment/information_boxes.h"

#include "build_settings.h"
#include "common/routine.h"
#include "common/text.h"
#include "environment/program_facts.h"
#include "environment/unique_names.h"
#include "messages/reports.h"
#include "runtime/gui/desktop.h"
#include "runtime/system/files.h"
#include "runtime/system/process.h"
#include "runtime/system/system_box.h"

namespace kreto::environment {
namespace {

// The first day that is still good: the comparison in `KRETODLL_VERZIJA` includes it.
constexpr char kOldestGoodVersion[] = "25.04.2010";
constexpr int kNumbersShown = 4;
/// A blank line of this length keeps the box wide.
constexpr size_t kSpacerWidth = 57;

}  // namespace

void X_INFO() {
  const Routine routine;
  // The application window is touched only in a windowed program; in the two text modes the title
  // stays empty.
  const bool hasTitle = applicationType() == ApplicationType::Gui;
  const std::vector<std::string> lines = {
      "EXE fajl programa: " + programFileName(),
      "Naziv programa: " + (hasTitle ? gui::appWindow()->text() : ""),
      "Verzija programa: " + GDE_VER(),
      "Program: " + programPath(),
      "Tip programa: " + GDE_TIP(),
  };
  messages::C__PROCITAJ(join(lines, kCrLf), "Info programa");
}

std::string XBOX_AUTOR(Opt<Number> mode) {
  const Routine routine;
  const std::vector<std::string> lines = {
      KRETO_MAKER_NAME " ® - " KRETO_MAKER_TAGLINE " ",
      upper(KRETO_MAKER_SLOGAN) + " (PLOM)",
      "Računovodstveni programski paket  L E D R A N O V ™ ",
      " ",
      "Program\t:" + programFileName(),
      "Verzija\t:" + GDE_VER(),
      "Folder\t:" + programPath(),
      std::string(kSpacerWidth, ' '),
      KRETO_MAKER_WEB "  -  " KRETO_MAKER_EMAIL,
  };
  const std::string text = join(lines, kCrLf);
  // Any other mode skips the box and only returns the text.
  if (mode.value_or(0) == 0) {
    showSystemBox({.text = text,
                   .title = KRETO_MAKER_NAME " ®",
                   .icon = SystemBox::Icon::Information,
                   .style = SystemBox::kInFront});
  }
  return text;
}

bool KRETODLL_VERZIJA(Opt<std::string> file, Opt<Number> showGood) {
  const Routine routine;
  // Comes first because the dates below are written as text and read from it.
  usePackageDateFormat();
  const std::string path = file.value_or(inProgramFolder("KRETO.DLL"));
  // The "version" is the day of the file's last change, not a version number stored in it. A file
  // that is not found takes the date of a default `FileEntry`, which ends up among the old ones.
  const Date version = findEntry(path).value_or(FileEntry()).lastWrite.date;
  const std::string facts = upper(path) + "\r" + kOldestGoodVersion + " < " + version.text();

  const bool good = version >= Date::parse(kOldestGoodVersion);
  if (!good) {
    showSystemBox({.text = "Radite sa starom neispravnom verzijom \r" + facts +
                           "\rPreuzmite sa interneta novu verziju.",
                   .title = "VERZIJA NIJE U REDU ",
                   .icon = SystemBox::Icon::Stop});
  } else if (showGood == 1) {
    // An omitted `showGood` does not equal 1, so by default a good file is passed over in silence.
    showSystemBox({.text = "Radite sa novom ispravnom verzijom\r" + facts,
                   .title = "VERZIJA JE U REDU",
                   .icon = SystemBox::Icon::Information});
  }
  return good;
}

void JBR_TEST() {
  const Routine routine;
  std::string text;
  // Each turn calls `JBR` anew, so the box shows four successive values, each closed by a
  // semicolon.
  for (int count = 0; count < kNumbersShown; ++count) text += JBR() + ";";
  messages::C__PROCITAJ(text, "JBR TEST");
}

}  // namespace kreto::environment
