#include "programs/starters.h"

#include "common/memory_variables.h"
#include "common/routine.h"
#include "common/scope_exit.h"
#include "common/text.h"
#include "environment/program_facts.h"
#include "messages/reports.h"
#include "programs/business_objects.h"
#include "runtime/gui/desktop.h"
#include "runtime/gui/focus.h"
#include "runtime/system/files.h"
#include "runtime/system/library.h"
#include "runtime/system/process.h"
#include "runtime/system/system_box.h"
#include "runtime/system/tone.h"
#include "settings/typed_access.h"

namespace kreto::programs {
namespace {

using environment::inProgramFolder;
using messages::C__GRESKA;

constexpr char kDefaultProgram[] = "TEST.EXE";
constexpr char kDefaultParameters[] = "F";
constexpr char kDefaultTitle[] = "STOP";
constexpr int kMissingProgramHertz = 50;
constexpr size_t kParameterWords = 4;

constexpr char kAdministratorAdvice[] =
    "Program se mora startovati  ;"
    "od strane administratora:   ;"
    "____________________________;"
    "                            ;"
    "desni klik na ikonu programa;"
    "pa klik na opciju:;"
    "    Run as administrator;";

bool startOrAdvise(const std::string& path, const std::string& parameters, bool wait) {
  if (!attempt([&] { startProgram({.program = path, .parameters = parameters, .wait = wait}); })) {
    return true;
  }
  C__GRESKA(kAdministratorAdvice, "STOP", {}, "V");
  return false;
}

/// Keeps the user out of `window` until the end of the scope, and then moves the focus.
auto disabled(const gui::Part& window, const gui::Part& focusAfter) {
  window->disable();
  return ScopeExit([=] {
    window->enable();
    gui::setAppFocus(focusAfter);
  });
}

auto disabledKeepingFocus(const gui::Part& window) {
  return disabled(window ? window : gui::appWindow(), gui::appFocus());
}

struct PackageStart {
  std::string file;
  std::string parameters;
  std::string title;
  bool wait;
  /// Runs for a missing program that is not to be reported.
  std::function<void()> whenSilentlyMissing = [] {};
  /// Runs just before the start, and may call it off.
  std::function<bool()> prepare = [] { return true; };
};

void startPackageProgram(const PackageStart& start) {
  const bool reportsMissing =
      settings::INI_READ("N", "GLAVNI_MENI", "PRIKAZ_NAZIVA_EXE_FAJLA_AKO_GA_NEMA") == 1;
  const std::string path = inProgramFolder(start.file);
  if (!fileExists(path)) {
    if (!reportsMissing) return start.whenSilentlyMissing();
    return C__GRESKA("Nema programa;" + start.title + ";" + start.file + ";", "NEMA PROGRAMA", {},
                     "G1");
  }

  const auto run = [&] {
    if (start.prepare()) startOrAdvise(path, start.parameters, start.wait);
  };
  if (!start.wait) return run();
  const auto restore = disabled(gui::appWindow(), gui::appWindow());
  run();
}

bool switchObjectFor(const std::string& parameters, const std::string& title) {
  const std::vector<std::string> words = PAR_PARSIRAJ_XTIP(parameters);
  memvar::assign("XPRV", words[0]);
  memvar::assign("XTRE", words[2]);
  memvar::assign("XCET", words[3]);
  return REFERAT_OTVARA_OBJEKAT(words[1], title) == Activation::Ready;
}

}  // namespace

void STARTUJ_EXE(Opt<std::string> file, Opt<std::string> parameters, Opt<std::string> title,
                 Opt<bool> noWait) {
  const Routine routine;
  startPackageProgram({.file = file.value_or(kDefaultProgram),
                       .parameters = parameters.value_or(""),
                       .title = title.value_or(""),
                       .wait = noWait == false});
}

void STARTUJ(Opt<std::string> file, Opt<std::string> parameters) {
  const Routine routine;
  STARTUJ_EXE(file, parameters);
}

void START1(Opt<std::string> file, Opt<std::string> title) {
  const Routine routine;
  STARTUJ_EXE(file, "", title, /*noWait=*/false);
}

void START2(Opt<std::string> file, Opt<std::string> title) {
  const Routine routine;
  STARTUJ_EXE(file, "", title);
}

void STARTUJ_REFERAT(Opt<std::string> file, Opt<std::string> parameters, Opt<std::string> title,
                     Opt<bool> noWait) {
  const Routine routine;
  PackageStart start{.file = file.value_or(kDefaultProgram),
                     .parameters = parameters.value_or(""),
                     .title = title.value_or(""),
                     .wait = noWait == false};
  start.whenSilentlyMissing = [] { tone(kMissingProgramHertz); };
  start.prepare = [&] { return switchObjectFor(start.parameters, start.title); };
  startPackageProgram(start);
}

std::vector<std::string> PAR_PARSIRAJ_XTIP(Opt<std::string> parameters) {
  std::vector<std::string> words = split(replaceAll(parameters.value_or(""), " ", "|"), "|");
  words.resize(kParameterWords);
  return words;
}

bool START_EXE_PROGRAMA(Opt<std::string> file, Opt<std::string> parameters, Opt<std::string> title,
                        gui::Part window, Opt<bool> noWait) {
  const Routine routine;
  const std::string path = inProgramFolder(file.value_or("XXX.EXE"));
  if (!fileExists(path)) {
    C__GRESKA("Nema programa:;     " + path +
                  ";Program se isporučuje kao dodatni program"
                  ";samo na zahtev kupca i uz posebnu naknadu.;",
              title.value_or(kDefaultTitle), {}, "V");
    return false;
  }
  const auto restore = disabledKeepingFocus(window);
  return startOrAdvise(path, parameters.value_or(kDefaultParameters), noWait == false);
}

bool START_DLL_PROGRAMA(Opt<std::string> file, Opt<std::string> function,
                        Opt<std::string> parameters, Opt<std::string> title, gui::Part window) {
  const Routine routine;
  const std::string path = inProgramFolder(file.value_or("XXX.DLL"));
  const auto refuse = [&](const std::string& reason) {
    C__GRESKA(reason + ";" + path + ";", title.value_or(kDefaultTitle), {}, "G1");
    return false;
  };
  if (!fileExists(path)) return refuse("NEMA PROGRAMA:");

  const auto restore = disabledKeepingFocus(window);
  Opt<Library> library;
  if (attempt([&] { library.emplace(path); })) return refuse("PROGRAM SE NE MOŽE UČITATI:");
  const std::string name = function.value_or("");
  EntryPoint entryPoint = nullptr;
  if (attempt([&] { entryPoint = library->entryPoint(name); })) {
    return refuse("NEMA FUNKCIJE " + name + " U PROGRAMU:");
  }
  callEntryPoint(entryPoint, ArgumentList(parameters.value_or(kDefaultParameters)));
  return true;
}

void RUN__SHELL(Opt<std::string> parameters, Opt<std::string> path, Opt<bool> noWait) {
  const Routine routine;
  startOrAdvise(path.value_or(commandInterpreter()), parameters.value_or(""), noWait != true);
}

void TEST_STARTUJ_EXE() {
  const Routine routine;
  const std::string program = "VERAREDIVOD.EXE";
  const std::string document = "VERAREDIVOD.TXT";
  const std::string title = "PROGRAM ZA TEST";
  const auto announce = [](const char* function) { showSystemBox({.text = function}); };

  announce("STARTUJ_EXE");
  STARTUJ_EXE(program, document, title, /*noWait=*/false);
  announce("STARTUJ");
  STARTUJ(program, document);
  announce("START1");
  START1(program, title);
  announce("START2");
  START2(program, title);
  announce("STARTUJ_REFERAT");
  STARTUJ_REFERAT(program, document, title, /*noWait=*/false);

  const auto window = memvar::get<gui::Part>("GlavniProzor");
  if (window && window->hasMethod("SetAppWindow")) window->send("SetAppWindow");
  announce("START_EXE_PROGRAMA");
  START_EXE_PROGRAMA(program, kDefaultParameters, kDefaultTitle, window, /*noWait=*/true);
  announce("START_DLL_PROGRAMA");
  START_DLL_PROGRAMA("VERAREDIVOD.DLL", "FUNKCIJATAVO", kDefaultParameters, kDefaultTitle, window);
}

}  // namespace kreto::programs
