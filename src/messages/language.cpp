#include "messages/language.h"

#include "common/function_table.h"
#include "common/memory_variables.h"
#include "common/routine.h"
#include "common/text.h"
#include "environment/program_facts.h"
#include "messages/bilingual_messages.h"
#include "messages/call_stack.h"
#include "messages/reports.h"
#include "runtime/system/files.h"
#include "runtime/system/process.h"
#include "settings/typed_access.h"

namespace kreto::messages {
namespace {

// Leaves the path in the variable `iniapp` too.
std::string languagePackage() {
  constexpr std::string_view kExtension = ".EXE";
  std::string path = upper(programPath());
  if (path.ends_with(kExtension)) path.resize(path.size() - kExtension.size());
  path += "_LANG.INI";
  memvar::assign("iniapp", path);
  return path;
}

// `keys` is what the package's two keys for this box begin with.
Box translatedBox(const std::string& keys, std::string title, std::string text, Picture picture) {
  if (const std::string package = languagePackage(); fileExists(package)) {
    title = toText(settings::INI_READ("C", "MESSAGE", keys + "_title", package));
    text = toText(settings::INI_READ("C", "MESSAGE", keys + "_text", package));
  }
  return {.text = text,
          .buttons = {kOkCaption},
          .title = title,
          .font = "G3",
          .color = "R",
          .libraryPicture = picture};
}

}  // namespace

void INIAPP_CREATE() {
  const Routine routine;
  const std::string package = languagePackage();
  if (fileExists(package)) return;
  memvar::assign("makrofun", "INIAPP_MAKE()");
  memvar::assign("a", callFunction("INIAPP_MAKE"));
  C__PROCITAJ("Make Language Package;" + fileNameOf(package) + ";", "LANGUAGE PACKAGE", NIL, "G1");
}

std::string LANGUAGE_DIFERENT(Opt<std::string> text) {
  const Routine routine;
  const size_t half = settings::INI_READ("C", "LANGUAGE", "language") == "ENG-YES" ? 0 : 1;
  const std::vector<std::string> halves = split(text.value_or(""), "|");
  return half < halves.size() ? trim(halves[half]) : "";
}

void NO_PROGRAM(Opt<std::string> program, Opt<std::string> folder, Opt<std::string> title,
                Opt<std::string> text, const Value& boxKind) {
  const Routine routine;
  Box box = translatedBox("no_program", title.value_or("No program | Nema programa"),
                          text.value_or("In the folder | u folderu"), Picture::MissingProgram);
  const std::vector<std::string> lines = {box.title, program.value_or("TEST.EXE"), box.text,
                                          folder.value_or(environment::GDE_EXE())};
  if (asksForSystemBox(boxKind)) {
    showSystemBox({.text = join(lines, kCrLf),
                   .title = box.title,
                   .icon = SystemBox::Icon::Stop,
                   .style = SystemBox::kInFront});
    return;
  }
  box.text = join(lines, ";") + ";";
  if (showBox(box) == kBoxF1) PRG_LINE();
}

void LOCKED_DBF(Opt<std::string> title, Opt<std::string> text, const Value& boxKind) {
  const Routine routine;
  showMessage(translatedBox("locked_dbf", title.value_or("Busy in Network | Zauzeto u Mreži"),
                            text.value_or("STOP file is locked | Repeat operation later | "
                                          "STOP fajl je zaključan | Ponovite operaciju kasnije"),
                            Picture::Padlock),
              boxKind);
}

}  // namespace kreto::messages
