/*
 * Runs a window on a text file. `load` puts the file's text into `cText`, the edit is bound to
 * that variable, and `save` writes the edit's text back to the file. Font and word wrap are fixed
 * while the window is built, so changing them closes it with a wish to reopen, and the loop in
 * `VIDIGA` loads the file again for a new window.
 */
#include "documents/viewer.h"

#include "common/memory_variables.h"
#include "common/routine.h"
#include "documents/configured_viewer.h"
#include "documents/font_choice.h"
#include "documents/font_names.h"
#include "documents/key_help.h"
#include "documents/printing.h"
#include "documents/report_file.h"
#include "documents/word_wrap.h"
#include "messages/short_boxes.h"
#include "runtime/gui/desktop.h"
#include "runtime/gui/dialog.h"
#include "runtime/gui/edit.h"
#include "runtime/gui/focus.h"
#include "runtime/gui/modal.h"
#include "runtime/gui/push_button.h"
#include "runtime/gui/static.h"
#include "runtime/system/files.h"
#include "runtime/system/keyboard.h"
#include "runtime/system/process.h"

namespace kreto::documents {
namespace {

using namespace gui;

constexpr char kFileVariable[] = "fajl_txt";
constexpr char kFontVariable[] = "cKojaSlova";

constexpr double kRoomForTaskBar = 40;
constexpr double kMargin = 10;
constexpr double kButtonHeight = 60;
// The 80 units are the lower margin of 10, the button height of 60 and a gap of 10 above the
// buttons.
constexpr Point kFramePosition{kMargin, kButtonHeight + 2 * kMargin};
constexpr Point kEditPosition{4, kMargin};
constexpr Color kPaperColor = rgb(250, 250, 200);
constexpr char kButtonFont[] = "11.Arial Narrow Bold";

struct ViewerOptions {
  std::string file;
  std::string title;
  /// A font that the user cannot change.
  Opt<std::string> fontName;
  Size size;
  bool editable;
};

/// One window on the text in `cText`.
class Viewer {
 public:
  explicit Viewer(const ViewerOptions& options);

  /// True when a setting was changed, which only a new window can show.
  bool run();

 private:
  void addEdit();
  void addButtons();
  void handleKey(Key key);

  void chooseFont();
  void switchWordWrap();
  void print() { STAMPAJ_GA1(*edit_, memvar::get<std::string>(kFontVariable)); }
  void preview();
  void help() { showKeyHelp(*edit_); }
  // Posts the event instead of ending the window directly, so that the modal loop receives it and
  // `mayClose` can still refuse.
  void close() { window_->post(Event::Close); }

  bool save();
  bool mayClose();

  // A reference, so the options must outlive the viewer. `VIDIGA` keeps them for its whole loop.
  const ViewerOptions& options_;
  Scoped<XbpDialog> window_;
  std::shared_ptr<XbpMLE> edit_;
  // Set by a change of font or wrap. `mayClose` takes it back when the user stays, or a later
  // ordinary close would open another window.
  bool reopens_ = false;
};

// The window is created before its contents, because the frame and the buttons are laid out from
// the current size of its drawing area.
Viewer::Viewer(const ViewerOptions& options)
    : options_(options), window_(makeDialog(options.title, options.size)) {
  window_->taskList = true;
  window_->maxButton = false;
  window_->icon = static_cast<int>(LibraryIcon::Ledger);
  window_->create();
  addEdit();
  addButtons();
}

bool Viewer::run() {
  const auto closes = [this](const AppEvent& event) {
    // The order matters: `mayClose` can save and ask the user, so it may run only for a close
    // event.
    return event.code == Event::Close && mayClose();
  };
  runModal(*window_, {.focus = edit_, .endsWith = closes});
  return reopens_;
}

void Viewer::addEdit() {
  const Size area = window_->drawingArea()->currentSize();
  // A drawing area of 800 by 600 gives a frame of 780 by 520, which reaches the upper edge, and in
  // it an edit of 772 by 500.
  const Size frameSize{area.width - 2 * kFramePosition.x, area.height - kFramePosition.y};
  const auto frame = window_->drawingArea()->add<XbpStatic>(kFramePosition, frameSize);
  frame->type = StaticType::RaisedBox;
  frame->create();

  edit_ = frame->add<XbpMLE>(kEditPosition, {frameSize.width - 2 * kEditPosition.x,
                                             frameSize.height - 2 * kEditPosition.y});
  edit_->wordWrap = wrapsWords();
  // Wrapped lines need no horizontal scrolling, so the two settings exclude each other.
  edit_->horizScroll = !edit_->wordWrap;
  // The link works both ways: called with a value it stores it in `cText`, called without one it
  // only reads. Either way it returns the current text.
  edit_->dataLink = block([](Opt<std::string> stored) {
    if (stored) memvar::assign(kTextVariable, std::move(*stored));
    return memvar::get(kTextVariable);
  });
  edit_->setEditable(options_.editable);
  edit_->setColorBG(kPaperColor);
  edit_->setFont(readableFont(memvar::get<std::string>(kFontVariable)));
  edit_->on(Event::Keyboard, [this](Key key) { handleKey(key); });
  edit_->create();
  // Fills the edit from `cText` through the data link, now that the control exists.
  edit_->setData();
}

void Viewer::addButtons() {
  const struct {
    Value caption;
    void (Viewer::*action)();
    bool enabled = true;
  } row[] = {
      {"Font", &Viewer::chooseFont, !options_.fontName},
      {"Wrap", &Viewer::switchWordWrap},
      {loadPicture(Picture::Printer), &Viewer::print},
      {loadPicture(Picture::TextPage), &Viewer::preview},
      {loadPicture(Picture::Help), &Viewer::help},
      {loadPicture(Picture::Close), &Viewer::close},
  };

  XbpWindow& area = *window_->drawingArea();
  // The buttons share the width between the margins: an area 800 wide gives six buttons of 130.
  const Size size{(area.currentSize().width - 2 * kMargin) / std::size(row), kButtonHeight};
  Point position{kMargin, kMargin};
  for (const auto& entry : row) {
    const auto button = area.add<XbpPushButton>(position, size);
    // A click leaves the focus where it is, so the user can go on typing in the edit.
    button->pointerFocus = false;
    button->setCaption(entry.caption);
    button->setFont(kButtonFont);
    button->setPointer(Pointer::clickable());
    if (!entry.enabled) button->disable();
    // The action is copied into the handler, because `row` is gone by the time a button is
    // pressed.
    button->on(Event::Activate, [this, action = entry.action] {
      (this->*action)();
      setAppFocus(edit_);
    });
    button->create();
    position.x += size.width;
  }
}

void Viewer::handleKey(Key key) {
  if (key == Key::Esc) close();
  if (key == Key::F1) help();
  if (key == Key::F10) print();
  if (key == Key::F11) preview();
  // Runs after every key, since help, printing or the preview may have moved the focus elsewhere.
  setAppFocus(edit_);
}

// The edit takes its font only while it is built. The new window gets the choice because `load`
// asks `FONT_ZA_UPOTREBU` for the name again.
void Viewer::chooseFont() {
  FONT_DIALOG(edit_->font().fullName());
  reopens_ = true;
  close();
}

void Viewer::switchWordWrap() {
  WORD_WRAP();
  reopens_ = true;
  close();
}

void Viewer::preview() {
  // `LISTAJ` works on the file, not on the edit, so changes must be saved first. If that fails,
  // there is no preview, as it would lack them.
  if (save() && requireDocument(options_.file, SystemBox::kInFront, edit_->getHWND())) {
    LISTAJ(options_.file, NIL, /*noWait=*/false);
  }
  clearTypeAhead();
}

/// Whether the file now holds all that the user has typed.
bool Viewer::save() {
  // Unchanged text writes nothing and counts as saved. The mark is cleared only after a successful
  // write, so a failure keeps the changes due for the next attempt.
  if (edit_->changed && writeOrReport(options_.file, edit_->getData().asText())) {
    edit_->changed = false;
  }
  return !edit_->changed;
}

bool Viewer::mayClose() {
  // The question about discarding changes comes only when saving has failed; an unchanged or saved
  // text closes without it.
  if (save() || messages::F_ND("Zatvoriti dokument i odbaciti izmene?", options_.file, "U",
                               "Izmene nisu snimljene")) {
    return true;
  }
  reopens_ = false;
  setAppFocus(edit_);
  return false;
}

/// Sets the variables of a running viewer. False, after a box, when it cannot open.
bool load(const ViewerOptions& options) {
  if (fileExists(programPath() + ".manifest")) {
    messages::C_GRESKA(
        "Za rad beležnice Promeni izgled programa\riz operacija:\r"
        "Uredi spisak -> Promena izgleda programa",
        "STOP beležnica ne radi");
    return false;
  }
  // This function has no `Routine` of its own, so the private variables belong to the one in
  // `VIDIGA` and are still there when the window runs.
  memvar::declarePrivate(kFileVariable, options.file);
  if (!fileExists(options.file)) {
    messages::C_GRESKA(options.file, "nema fajla");
    return false;
  }
  Opt<std::string> text = readDocument(options.file);
  if (!text) return false;
  memvar::declarePrivate(kTextVariable, std::move(*text));
  // Set anew in each round, so that a font chosen in the last window takes effect. A name given by
  // the caller wins over the saved one.
  memvar::setPublic(kFontVariable, options.fontName ? *options.fontName : FONT_ZA_UPOTREBU());
  return true;
}

}  // namespace

void VIDIGA(Opt<std::string> file, Opt<std::string> title, Opt<std::string> fontName,
            Opt<double> width, Opt<double> height, const Value& editable) {
  const Routine routine;
  usePackageDateFormat();
  const Size desktop = appDesktop()->currentSize();
  const ViewerOptions options{
      .file = file.value_or(sharedReportFile()),
      .title = title.value_or("INTERNI EDITOR"),
      .fontName = fontName,
      .size = {width.value_or(desktop.width), height.value_or(desktop.height - kRoomForTaskBar)},
      .editable = editable.isTrue()};

  // Pressing Wrap, for instance, makes `run` return true, and the file, saved at closing, is
  // loaded into a new window. An ordinary close or a failed `load` ends the loop.
  for (bool opens = true; opens && load(options);) {
    opens = Viewer(options).run();
    clearTypeAhead();
  }
}

}  // namespace kreto::documents
