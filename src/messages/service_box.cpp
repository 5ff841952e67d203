#include "messages/service_box.h"

#include "common/memory_variables.h"
#include "common/routine.h"
#include "common/text.h"
#include "messages/box_window.h"

namespace kreto::messages {
namespace {

constexpr char kButtonFont[] = "10.Arial Bold";
constexpr gui::Color kMutedRed = gui::rgb(208, 82, 92);

std::string usualText() {
  constexpr size_t kRuleWidth = 56;
  return join(
      {"OVA SERVISNA OPERACIJA ZAHTEVA PREKID RADA SA PROGRAMOM",
       "OD STRANE OSTALIH KORISNIKA PROGRAMA POVEZANIH NA MREŽU", std::string(kRuleWidth, '_'),
       std::string(kRuleWidth, ' '), "THIS SERVICE OPERATION REQUIRES INTERRUPTION THE PROGRAM",
       "BY OTHER USERS OF THE PROGRAM CONNECTED TO THE NETWORK  "},
      ";");
}

std::shared_ptr<gui::XbpIcon> iconOf(const Value& icon) {
  if (icon.isNil()) return gui::loadIcon(LibraryIcon::FirstAidCase);
  if (icon.isNumber()) return gui::loadIcon(LibraryIcon{icon.asInt()});
  if (const auto given = icon.objectOf<gui::XbpIcon>()) return given;
  failWrongType("argument 3", "a number or an icon", icon);
}

}  // namespace

int SERVICEBOX(Opt<std::string> text, Opt<std::vector<Value>> buttons, const Value& icon,
               Opt<std::string> title, Opt<gui::Color> textColor, Opt<gui::Color> background) {
  const Routine routine;
  const gui::Color color = textColor.value_or(gui::rgb(255, 255, 255));
  memvar::declarePrivate("BUTTON_FONT", kButtonFont);
  memvar::declarePrivate("MAX_BUTTONS", kMaxButtons);
  memvar::declarePrivate("TEXT_COLOR", color);

  const std::vector<Value> usualButtons = {"Prekini (Exit)", "Nastavi (OK)"};
  int answer = 0;
  BoxWindow({.title = title.value_or("SERVISNI PROGRAM :: SERVICE PROGRAM"),
             .background = background.value_or(kMutedRed),
             .text = text.value_or(usualText()),
             .textFont = "11.Consolas Bold",
             .textColor = color,
             .picture = iconOf(icon),
             .captions = usableCaptions(buttons.value_or(usualButtons), "argument 2"),
             .buttonRules = kServiceButtons,
             .areaFont = kButtonFont,
             .pointer = LibraryPointer::Hand,
             .onButton = [&](int number) { answer = number; }})
      .run();
  return answer;
}

}  // namespace kreto::messages
