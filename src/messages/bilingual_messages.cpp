#include "messages/bilingual_messages.h"

#include "common/memory_variables.h"
#include "common/routine.h"
#include "common/text.h"
#include "messages/call_stack.h"
#include "messages/guide_texts.h"

namespace kreto::messages {
namespace {

using Answer = SystemBox::Answer;

constexpr char kUsualFont[] = "V";

std::string buildLines(std::string_view text) {
  std::string lines;
  for (const std::string& piece : split(text, "|")) lines += trim(piece) + kCrLf;
  return lines;
}

Answer askSystem(const Box& message, SystemBox::Buttons buttons, SystemBox::Icon icon) {
  return showSystemBox({.text = buildLines(message.text),
                        .title = message.title,
                        .buttons = buttons,
                        .icon = icon,
                        .style = SystemBox::kInFront,
                        .owner = message.owner ? message.owner->topLevel()->getHWND() : 0});
}

int askCommon(Box message) {
  message.text = toBoxText(buildLines(message.text));
  return showBox(message);
}

Value loadIntoBmp(Picture picture) {
  const Value bitmap = gui::loadPicture(picture);
  memvar::assign("Bmp", bitmap);
  return bitmap;
}

}  // namespace

bool asksForSystemBox(const Value& boxKind) {
  return boxKind.isText() && equalsIgnoringCase(boxKind.asText(), "CONFIRMBOX");
}

std::string toBoxText(std::string_view text) { return replaceAll(text, kCrLf, ";"); }

void showMessage(Box message, const Value& boxKind, SystemBox::Icon systemIcon) {
  if (asksForSystemBox(boxKind)) {
    if (askSystem(message, SystemBox::Buttons::RetryCancel, systemIcon) != Answer::Cancel)
      PRG_LINE();
    return;
  }
  const int answer = askCommon(std::move(message));
  memvar::assign("Q", answer);
  if (answer == kBoxF1) PRG_LINE();
}

void MESSAGE_ERROR(Opt<std::string> title, Opt<std::string> text, const Value& boxKind,
                   Opt<Icon> icon, Opt<std::string> font, const Value& color,
                   Opt<std::string> button, gui::Part owner) {
  const Routine routine;
  showMessage({.text = text.value_or("STOP an error has occurred | The operation is interrupted | "
                                     "STOP došlo je do greške | Sledi prekid operacije"),
               .buttons = {button.value_or(kOkCaption)},
               .icon = icon.value_or(Icon::Error),
               .title = title.value_or("ERROR | GREŠKA"),
               .font = font.value_or(kUsualFont),
               .color = color.isNil() ? "R" : color,
               .owner = owner},
              boxKind);
}

void MESSAGE_MESSAGE(Opt<std::string> title, Opt<std::string> text, const Value& boxKind,
                     Opt<Icon> icon, Opt<std::string> font, const Value& color,
                     Opt<std::string> button, gui::Part owner) {
  const Routine routine;
  showMessage({.text = text.value_or("Message to the user | to continue program | "
                                     "Poruka za korisnika | za nastavak programa"),
               .buttons = {button.value_or(kOkCaption)},
               .icon = icon.value_or(Icon::Information),
               .title = title.value_or("MESSAGE | PORUKA"),
               .font = font.value_or(kUsualFont),
               .color = color.isNil() ? "B" : color,
               .owner = owner},
              boxKind);
}

void MESSAGE_READ(Opt<std::string> title, Opt<std::string> text, const Value& boxKind,
                  const Value& picture, Opt<std::string> font, const Value& color,
                  Opt<std::string> button, gui::Part owner) {
  const Routine routine;
  const bool needsPicture = picture.isNil() && !asksForSystemBox(boxKind);
  showMessage(
      {.text = text.value_or("Read this guide | to continue program | Pročitaj ovo uputstvo | "
                             "za nastavak programa | (default sample text)"),
       .buttons = {button.value_or(kOkCaption)},
       .title = title.value_or("READ | PROČITAJ"),
       .font = font.value_or(kUsualFont),
       .color = color,
       .picture = needsPicture ? loadIntoBmp(Picture::Notice) : picture,
       .owner = owner},
      boxKind, SystemBox::Icon::Question);
}

bool MESSAGE_YESNO(Opt<std::string> title, Opt<std::string> text, const Value& boxKind,
                   Opt<int> picture, Opt<std::string> font, const Value& color, gui::Part owner) {
  const Routine routine;
  constexpr int kLastIconCode = 20;
  constexpr int kYes = 2;
  Box question{.text = text.value_or("Select the option | to continue program | Izaberi opciju | "
                                     "za nastavak programa | (default sample text)"),
               .buttons = {"  NO  ", "  YES  "},
               .title = title.value_or("SELECT | IZABERI"),
               .font = font.value_or(kUsualFont),
               .color = color,
               .owner = owner};
  if (asksForSystemBox(boxKind)) {
    return askSystem(question, SystemBox::Buttons::YesNo, SystemBox::Icon::Question) != Answer::No;
  }

  const int number = picture.value_or(static_cast<int>(Picture::Question));
  const Value bitmap = loadIntoBmp(Picture{number});
  if (number > kLastIconCode) {
    question.picture = bitmap;
  } else {
    question.icon = Icon{number};
  }
  const int answer = askCommon(std::move(question));
  if (answer == kBoxF1) showGuideTexts();
  if (answer == kBoxF2) PRG_LINE();
  return answer == kYes;
}

int MESSAGE_DEVELOPER(Opt<std::string> title, Opt<std::string> text) {
  const Routine routine;
  constexpr int kStackDepth = 20;
  if (!memvar::find("Message_Developer").isTrue()) return 0;
  const Box message{
      .text = text.value_or(
          "Message for developer to continue program | Poruka za programera za nastavak programa | "
          "The function returns two results: 0 and 1 | Funkcija vraća dva rezultata: 0 i 1  | "
          "Abort = Prekid = 0, | Retry = Dalje = 1, | Ignore = View Procedure and program Line"),
      .title = title.value_or("DEVELOPMENT")};
  for (;;) {
    const Answer answer =
        askSystem(message, SystemBox::Buttons::AbortRetryIgnore, SystemBox::Icon::None);
    if (answer == Answer::Abort) return 0;
    if (answer == Answer::Retry) return 1;
    if (answer == Answer::Ignore) PRG_LINE(kStackDepth);
  }
}

}  // namespace kreto::messages
