#include "settings/input_dialog.h"

#include <algorithm>

#include "common/memory_variables.h"
#include "common/routine.h"
#include "common/text.h"
#include "messages/fonts.h"
#include "runtime/gui/dialog.h"
#include "runtime/gui/edit.h"
#include "runtime/gui/modal.h"
#include "runtime/gui/push_button.h"
#include "runtime/system/keyboard.h"

namespace kreto::settings {
namespace {

using namespace gui;

constexpr Size kDialogSize{400, 120};
constexpr int kDefaultLength = 25;

bool endsInput(Key key) { return key == Key::Enter || key == Key::Esc; }

std::shared_ptr<XbpSle> addField(XbpDialog& dialog, int length, bool hidden) {
  const auto field = dialog.drawingArea()->add<XbpSle>({2, 40}, {380, 30});
  field->tabStop = true;
  field->group = Group::Begin;
  field->bufferLength = length;
  field->unReadable = hidden;
  const auto font = messages::FONT_CODEPAGE(14, "Consolas");
  memvar::assign("ofo", font);
  field->setFont(*font);
  field->create();
  return field;
}

void addButton(XbpDialog& dialog, Point position, Picture picture, const char* pictureVariable,
               std::function<void()> push) {
  const auto bitmap = loadPicture(picture);
  memvar::assign(pictureVariable, bitmap);
  const auto button = dialog.drawingArea()->add<XbpPushButton>(position, {36, 36});
  button->setCaption(bitmap);
  button->tabStop = true;
  button->group = Group::End;
  button->preSelect = true;
  button->setPointer(Pointer::clickable());
  button->on(Event::Activate, std::move(push));
  button->on(Event::Keyboard, [](Key key, const Value&, XbpWindow& self) {
    if (endsInput(key)) self.post(Event::Activate);
  });
  button->create();
}

}  // namespace

std::string C_ZADAJ(Opt<std::string> title, Opt<std::string> proposal, Opt<int> length,
                    Opt<bool> hidden) {
  const Routine routine;
  bool confirmed = false;
  bool cancelled = false;

  const auto dialog = makeDialog(title.value_or(" © Zadaj:"), kDialogSize);
  memvar::assign("aSize", toValue(kDialogSize));
  memvar::assign("aPos", toValue(dialog->currentPos()));
  dialog->icon = static_cast<int>(LibraryIcon::Ledger);
  dialog->taskList = true;
  dialog->minButton = dialog->maxButton = false;
  dialog->on(Event::Close, [] { postAppEvent({Event::Close}); });
  dialog->create();

  const int room = std::max(length.value_or(kDefaultLength), 1);
  const auto field = addField(*dialog, room, hidden.value_or(false));
  field->setText(trim(proposal.value_or("")).substr(0, room));
  field->on(Event::Keyboard, [&](Key key) { confirmed = endsInput(key); });
  addButton(*dialog, {2, 2}, Picture::Confirm, "obm1", [&] { confirmed = true; });
  addButton(*dialog, {38, 2}, Picture::Cancel, "obm2", [&] { cancelled = true; });

  runModal(
      *dialog,
      {.focus = field, .until = [&] { return confirmed || cancelled; }, .blocksOthers = false});
  clearTypeAhead();
  return confirmed ? trim(field->text()) : "";
}

}  // namespace kreto::settings
