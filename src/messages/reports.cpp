#include "messages/reports.h"

#include "common/routine.h"
#include "common/text.h"
#include "messages/bilingual_messages.h"

namespace kreto::messages {
namespace {

std::string tidied(const Opt<std::string>& text) {
  return !text || isBlank(*text) ? "Text" : toBoxText(*text);
}

}  // namespace

void C__GRESKA(Opt<std::string> text, Opt<std::string> title, Opt<Icon> icon, Opt<std::string> font,
               const Value& color, Opt<std::string> button, gui::Part owner) {
  const Routine routine;
  MESSAGE_ERROR(title, tidied(text), NIL, icon, font, color, button, owner);
}

void C__PORUKA(Opt<std::string> text, Opt<std::string> title, Opt<Icon> icon, Opt<std::string> font,
               const Value& color, Opt<std::string> button, gui::Part owner) {
  const Routine routine;
  MESSAGE_MESSAGE(title, tidied(text), NIL, icon, font, color, button, owner);
}

void C__PROCITAJ(Opt<std::string> text, Opt<std::string> title, const Value& picture,
                 Opt<std::string> font, const Value& color, Opt<std::string> button,
                 gui::Part owner) {
  const Routine routine;
  MESSAGE_READ(title, tidied(text), NIL, picture, font, color, button, owner);
}

bool C__NEDA(Opt<std::string> text, Opt<std::string> title, Opt<int> picture, Opt<std::string> font,
             const Value& color, gui::Part owner) {
  const Routine routine;
  return MESSAGE_YESNO(title, tidied(text), NIL, picture, font, color, owner);
}

void LC_PORUKA(Opt<std::string> text, Opt<std::string> title) {
  const Routine routine;
  MESSAGE_DEVELOPER(title, tidied(text));
}

void C__NATPIS(Opt<std::string> text, Opt<std::string> title, Opt<Icon> icon, Opt<std::string> font,
               const Value& color, Opt<std::string> button, gui::Part owner) {
  const Routine routine;
  showBox({.text = toBoxText(text.value_or("UPUTSTVO ZA RAD")),
           .buttons = {button.value_or(" Nastavi ")},
           .icon = icon.value_or(Icon::Warning),
           .title = title.value_or("UPUTSTVO:"),
           .font = font.value_or("H"),
           .color = color,
           .owner = owner});
}

}  // namespace kreto::messages
