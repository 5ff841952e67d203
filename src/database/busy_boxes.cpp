#include "database/busy_boxes.h"

#include "common/memory_variables.h"
#include "common/routine.h"
#include "common/text.h"
#include "messages/language.h"
#include "messages/message_box.h"

namespace kreto::database {
namespace {

constexpr char kTitle[] = "STOP :: ZAUZETO U MREŽI OD STRANE DRUGOG KORISNIKA";

std::vector<std::string> linesOf(const Opt<std::string>& first, const Opt<std::string>& second,
                                 const Opt<std::string>& third) {
  return {first.value_or("Pristup podacima trenutno nije moguć."),
          second.value_or("Pokušajte pristup ponovo malo kasnije"),
          third.value_or("kad trenutni korisnik oslobodi podatke")};
}

}  // namespace

void S_NET(Opt<std::string> first, Opt<std::string> second, Opt<std::string> third,
           Opt<std::string> title) {
  const Routine routine;
  const std::string text = join(linesOf(first, second, third), "|");
  const std::string kind = "ALERTBOX";
  memvar::assign("aText", text);
  memvar::assign("cBox", kind);
  messages::LOCKED_DBF(title.value_or(kTitle), text, kind);
}

void C_NET(Opt<std::string> title, Opt<std::string> first, Opt<std::string> second,
           Opt<std::string> third) {
  const Routine routine;
  messages::showBox({.text = join(linesOf(first, second, third), ";"),
                     .buttons = {"    OK    "},
                     .title = title.value_or(kTitle),
                     .font = "G1",
                     .color = "R",
                     .libraryPicture = Picture::Keys});
}

}  // namespace kreto::database
