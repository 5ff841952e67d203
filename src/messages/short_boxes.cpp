#include "messages/short_boxes.h"

#include <utility>

#include "common/memory_variables.h"
#include "common/routine.h"
#include "common/text.h"
#include "runtime/system/system_box.h"

namespace kreto::messages {
namespace {

constexpr unsigned kAboveAll = SystemBox::kDefaultDesktop | SystemBox::kSystemModal;

constexpr std::pair<char, SystemBox::Icon> kIconLetters[] = {
    {'?', SystemBox::Icon::Question},
    {'U', SystemBox::Icon::Warning},
    {'I', SystemBox::Icon::Information},
    {'X', SystemBox::Icon::Stop},
};

SystemBox::Icon iconOfCode(std::string_view code) {
  if (isBlank(code)) return SystemBox::Icon::Question;
  for (const auto& [letter, icon] : kIconLetters) {
    if (code.starts_with(letter)) return icon;
  }
  return SystemBox::Icon::None;
}

SystemBox::Answer askYesOrNo(SystemBox box, Opt<Number> defaultButton) {
  box.buttons = SystemBox::Buttons::YesNo;
  if (defaultButton != 1) box.style |= SystemBox::kSecondIsDefault;
  return showSystemBox(box);
}

}  // namespace

void C_NATPIS(Opt<std::string> first, Opt<std::string> second, Opt<std::string> third,
              Opt<std::string> fourth, Opt<std::string> fifth, Opt<std::string> title) {
  const Routine routine;
  const std::vector<std::string> lines = {
      first.value_or("prvi red"), second.value_or("drugi red"), third.value_or("treci red"),
      fourth.value_or("cetvrti red"), fifth.value_or("peti red")};
  showSystemBox({.text = join(lines, kCrLf),
                 .title = title.value_or("PROČITAJ:"),
                 .style = SystemBox::kDefaultDesktop});
}

void C_PORUKA(Opt<std::string> text, Opt<std::string> title) {
  const Routine routine;
  showSystemBox({.text = text.value_or("Operacija uspešno završena"),
                 .title = title.value_or("PORUKA"),
                 .icon = SystemBox::Icon::Information,
                 .style = kAboveAll});
}

void C_GRESKA(Opt<std::string> text, Opt<std::string> title) {
  const Routine routine;
  showSystemBox({.text = text.value_or("Operacija nije uspela"),
                 .title = title.value_or("GREŠKA"),
                 .icon = SystemBox::Icon::Stop,
                 .style = kAboveAll});
}

void C_UPOZORENJE(Opt<std::string> text, Opt<std::string> title) {
  const Routine routine;
  showSystemBox({.text = text.value_or("Operacija se nastavlja"),
                 .title = title.value_or("UPOZORENJE"),
                 .icon = SystemBox::Icon::Warning,
                 .style = SystemBox::kDefaultDesktop});
}

void C_PROCITAJ(Opt<std::string> text, Opt<std::string> title) {
  const Routine routine;
  showSystemBox({.text = text.value_or("Pre starta operacije obavezno pročitaj\r\n"
                                       "______________________________________"),
                 .title = title.value_or("PROČITAJ"),
                 .style = SystemBox::kDefaultDesktop});
}

bool C_IZBOR(Opt<std::string> text, Opt<std::string> title, Opt<Number> defaultButton) {
  const Routine routine;
  const SystemBox::Answer answer =
      askYesOrNo({.text = text.value_or("Zelite li da izvrsite\r\novu operaciju programa"),
                  .title = title.value_or("IZBOR"),
                  .icon = SystemBox::Icon::Question,
                  .style = SystemBox::kDefaultDesktop},
                 defaultButton);
  memvar::assign("nOdgovor", answer);
  return answer == SystemBox::Answer::Yes;
}

bool F_ND(Opt<std::string> firstLine, Opt<std::string> secondLine, Opt<std::string> iconCode,
          Opt<std::string> title, Opt<Number> defaultButton) {
  const Routine routine;
  const std::string text =
      firstLine.value_or("Aktiviranje i izvrsenje operacije") + kCrLf + secondLine.value_or("");
  return askYesOrNo({.text = isBlank(text) ? "IZVRŠAVANJE OPERACIJE PROGRAMA" : text,
                     .title = title.value_or("START OPERACIJE"),
                     .icon = iconOfCode(iconCode.value_or("")),
                     .style = SystemBox::kForeground},
                    defaultButton) != SystemBox::Answer::No;
}

}  // namespace kreto::messages
