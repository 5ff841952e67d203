#include "messages/about_texts.h"

#include "build_settings.h"
#include "common/memory_variables.h"
#include "common/routine.h"
#include "common/text.h"
#include "environment/program_facts.h"
#include "messages/about_box.h"
#include "runtime/system/clock.h"
#include "runtime/system/process.h"
#include "runtime/system/system_box.h"

namespace kreto::messages {
namespace {

// A layout names, for each line of the text, the value that it shows.
constexpr size_t kBlankLine = 0;
constexpr size_t kThirdLine = 4;
constexpr size_t kLogo = 14;

template <class T>
T numbered(Arguments values, size_t number) {
  return convert<T>(values[number - 1], "argument " + std::to_string(number));
}

void showJoined(Arguments values, std::initializer_list<size_t> layout) {
  const auto optional = [&](size_t number) { return numbered<Opt<std::string>>(values, number); };
  std::vector<std::string> lines;
  for (const size_t number : layout) {
    if (number == kBlankLine) {
      lines.emplace_back(" ");
    } else if (number == kThirdLine) {
      lines.push_back(optional(number).value_or(environment::GDE_VER()));
    } else {
      lines.push_back(numbered<std::string>(values, number));
    }
  }
  ZV_ABOUTBOX(optional(1), optional(2), optional(3), optional(kThirdLine), join(lines, kCrLf),
              optional(kLogo));
}

// The maker's texts separate their lines with "|".
std::string paragraph(std::string_view lines) {
  return replaceAll(std::string(lines) + "| ", "|", kCrLf);
}

std::string activity() {
  constexpr size_t kRuleLength = 36;
  const Number year = today().year();
  return paragraph(KRETO_MAKER_FOUNDED "-" + year.text() + " (" +
                   (year - Number::parse(KRETO_MAKER_FOUNDED)).text() + " god.)|" +
                   std::string(kRuleLength, '_') + "|" KRETO_MAKER_ACTIVITY);
}

}  // namespace

void ZV_ABOUTBOX_PROGRAM(Arguments values) {
  const Routine routine;
  showJoined(values, {kBlankLine, 5, 6, 7, kBlankLine, 8, 9, kBlankLine, 10, 11, kBlankLine,
                      kThirdLine, 12, kBlankLine, 13, kBlankLine});
}

void ZV_ABOUTBOX_AUTOR(Arguments values) {
  const Routine routine;
  showJoined(values, {kBlankLine, 5, 6, 7, 8, 9, 10, 11, 12, 13, kBlankLine});
}

void ZV_PROGRAM1(const Value&, Opt<std::string> logo) {
  const Routine routine;
  constexpr int kYearWidth = 10;
  ZV_ABOUTBOX_PROGRAM(ArgumentList(
      "PROGRAM", upper(programFileName()), "", "version = " + environment::GDE_VER(),
      KRETO_MAKER_NAME " | " KRETO_MAKER_FOUNDED "-" + Number(today().year()).text(kYearWidth, 0),
      "PLOM " KRETO_MAKER_SLOGAN, "LEDRANOV | " KRETO_PACKAGE_TAGLINE, "EXE = " + programPath(), "",
      "DBF = " + environment::GDE_SAM(), "", "", "KRETORT " + replaceAll(KRETO_VERSION, ".", " "),
      logo));
}

void ZV_AUTOR1(Opt<std::string> program, Opt<std::string> logo) {
  const Routine routine;
  ZV_ABOUTBOX_AUTOR(ArgumentList(
      KRETO_MAKER_NAME, KRETO_MAKER_NAME, KRETO_AUTHOR_NAME, KRETO_AUTHOR_TITLE, activity(),
      paragraph(KRETO_MAKER_ADDRESS), paragraph("E-pošta:|" KRETO_MAKER_EMAIL),
      paragraph("Veb:|" KRETO_MAKER_WEB), paragraph(KRETO_MAKER_PHONES),
      paragraph(KRETO_MAKER_REGISTER_ENTRY), paragraph(KRETO_MAKER_NUMBERS),
      paragraph(KRETO_MAKER_CONSULTANTS), program.value_or(programFileName()), logo));
}

void ZV_LICENCA1() {
  const Routine routine;
  const std::string terms = replaceAll(KRETO_TERMS_OF_USE, "|", "\r");
  memvar::assign("cr", "\r");
  memvar::assign("TXT", terms);
  showSystemBox({.text = terms, .title = "SOFTWARE LICENSE AGREEMENT"});
}

}  // namespace kreto::messages
