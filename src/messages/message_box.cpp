#include "messages/message_box.h"

#include "common/memory_variables.h"
#include "common/routine.h"
#include "messages/box_window.h"

namespace kreto::messages {
namespace {

using gui::Color;

constexpr char kPlainFont[] = "8.Helv";
constexpr char kCaptionFont[] = "10.Archivo Narrow Bold";
constexpr char kAnswer[] = "nSelect_alert";

/// Library bitmaps have the numbers above this one.
constexpr Picture kNoLibraryPicture{100};
constexpr gui::Size kMissingPicture{16, 16};

enum class IconKind { Resource = 1, System };

constexpr std::pair<std::string_view, const char*> kFontCodes[] = {
    {"CB", "10.Courier Bold"},
    {"C", "10.Courier"},
    {"A", "14.Arial Bold"},
    {"L", "8.Lucida Console"},
    {"HG", "14.Helv Bold"},
    {"HB", "10.Helv Bold"},
    {"H", "9.Helv"},
    {"V", "9.Consolas"},
    {"VO", "10.Consolas"},
    {"VB", "11.Consolas Bold"},
    {"VV", "14.Consolas Bold"},
    {"G0", "10.Archivo Narrow"},
    {"G1", "11.Archivo Narrow"},
    {"G2", "12.Archivo Narrow"},
    {"G3", "14.Archivo Narrow"},
    {"G4", "16.Archivo Narrow"},
};

std::string fontOfCode(const std::string& code) {
  for (const auto& [known, name] : kFontCodes) {
    if (code == known) return name;
  }
  return !code.empty() && isDigit(code[0]) && code[0] != '0' ? code : kPlainFont;
}

Color colorOfCode(const Value& code) {
  if (code.isNumber()) return Color{code.asInt()};
  if (code.isText() && code.asText().starts_with('R')) return Color::DarkRed;
  if (code.isText() && code.asText().starts_with('B')) return Color::DarkBlue;
  return Color::Blue;
}

std::shared_ptr<gui::Image> prepared(std::shared_ptr<gui::Image> picture, bool transparent) {
  const auto bitmap = std::dynamic_pointer_cast<gui::XbpBitmap>(picture);
  if (bitmap && transparent) bitmap->makeBackgroundTransparent();
  return picture;
}

std::shared_ptr<gui::Image> givenPicture(const Value& picture) {
  if (picture.isNil()) return nullptr;
  if (const auto image = picture.objectOf<gui::Image>()) return image;
  memvar::assign("nRES", picture);
  const auto loaded = gui::imageOf(picture);
  return loaded ? loaded : std::make_shared<gui::XbpBitmap>();
}

void chooseLeftElement(const Box& box, BoxDesign& design) {
  const bool fromLibrary = box.libraryPicture > kNoLibraryPicture;
  const bool isSystemIcon = !fromLibrary && box.icon && gui::isSystemIcon(*box.icon);
  memvar::assign("tip_ikone", isSystemIcon ? IconKind::System : IconKind::Resource);

  design.picture = prepared(givenPicture(box.picture), box.transparent);
  if (fromLibrary) {
    const int number = static_cast<int>(*box.libraryPicture);
    design.picture = prepared(gui::loadBitmap(gui::kLibraryFile, number), box.transparent);
  }
  if (!design.picture) {
    if (box.icon) design.picture = gui::loadIcon(*box.icon);
    return;
  }
  design.pictureInFront = true;
  design.pictureSize = design.picture->size().width > 0 ? design.picture->size() : kMissingPicture;
  memvar::assign("xBMP", design.pictureSize.width);
  memvar::assign("yBMP", design.pictureSize.height);
}

bool answerFunctionKey(Key key) {
  if (key < Key::F1 || key > Key::F5) return false;
  memvar::assign(kAnswer, kBoxF1 + static_cast<int>(key) - static_cast<int>(Key::F1));
  return true;
}

}  // namespace

int showBox(const Box& box) {
  const Routine routine("ALERTBOX");
  memvar::declarePrivate(kAnswer, kBoxClosed);
  memvar::declarePrivate("MAX_BUTTONS", kMaxButtons);
  memvar::declarePrivate("BUTTON_FONT", kPlainFont);

  BoxDesign design{.owner = box.owner,
                   .title = box.title,
                   .dialogIcon = box.dialogIcon,
                   .text = box.text,
                   .textFont = fontOfCode(box.font),
                   .textColor = colorOfCode(box.color),
                   .captions = usableCaptions(box.buttons, "argument 3"),
                   .buttonRules = kMessageButtons,
                   .areaFont = kPlainFont,
                   .captionFont = kCaptionFont,
                   .pointer = gui::Pointer::clickable(),
                   .onButton = [](int number) { memvar::assign(kAnswer, number); },
                   .onKey = answerFunctionKey};
  chooseLeftElement(box, design);
  memvar::assign("TEXT_FONT", design.textFont);
  memvar::assign("TEXT_COLOR", design.textColor);
  memvar::assign("xButton", design.captions.back());

  BoxWindow window(std::move(design));
  memvar::setPublic("oDlg_AlertBox", window.dialog());
  window.run();
  return memvar::get<int>(kAnswer);
}

int ALERTBOX(gui::Part owner, Opt<std::string> text, Opt<std::vector<Value>> buttons,
             Opt<Icon> icon, Opt<std::string> title, Opt<std::string> font, const Value& color,
             const Value& picture, Opt<int> dialogIcon, Opt<Picture> libraryPicture,
             const Value& transparent) {
  const Box usual;
  return showBox({.text = text.value_or("Funkcija AlertBox();ĐŠĆČŽđšćčž;Demonstracija"),
                  .buttons = buttons.value_or(usual.buttons),
                  .icon = icon,
                  .title = title.value_or(usual.title),
                  .font = font.value_or(usual.font),
                  .color = color,
                  .picture = picture,
                  .dialogIcon = dialogIcon,
                  .libraryPicture = libraryPicture,
                  .transparent = transparent != Value(false),
                  .owner = owner});
}

}  // namespace kreto::messages
