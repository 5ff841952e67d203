#include "messages/about_box.h"

#include "build_settings.h"
#include "common/memory_variables.h"
#include "common/routine.h"
#include "environment/program_facts.h"
#include "runtime/gui/dialog.h"
#include "runtime/gui/edit.h"
#include "runtime/gui/modal.h"
#include "runtime/gui/push_button.h"
#include "runtime/gui/static.h"
#include "runtime/system/process.h"

namespace kreto::messages {
namespace {

using namespace gui;

/// 1 when the next press on the logo shows the brand's picture, 2 when it shows the package's.
constexpr char kLogoState[] = "promeni_sliku";

Picture firstLogo(const Opt<std::string>& keyword) {
  if (keyword == "PILO") return Picture::LogoPilo;
  return keyword == "PLOM" ? Picture::LogoPlom : Picture::LogoLedranov;
}

void switchLogo(const Value&, const Value&, XbpPushButton& button) {
  const bool isFirst = memvar::find(kLogoState) == 1;
  button.setCaption(loadPicture(isFirst ? Picture::LogoPlom : Picture::LogoLedranov));
  memvar::setPublic(kLogoState, isFirst ? 2 : 1);
}

Part addPictureButton(XbpWindow& area, Point position, Size size, Picture picture) {
  const auto button = area.add<XbpPushButton>(position, size);
  button->setCaption(loadPicture(picture));
  button->setPointer(Pointer::clickable());
  button->create();
  return button;
}

void addLine(XbpWindow& area, double y, double height, const std::string& text) {
  const auto line = area.add<XbpStatic>({16, y}, {238, height});
  line->alignment = Alignment::Center;
  line->centerVertically = true;
  line->setCaption(text);
  line->create();
}

void addWebAddress(XbpWindow& area) {
  const auto link = area.add<XbpStatic>({80, 180}, {238, 20});
  link->setCaption(KRETO_MAKER_WEB);
  link->setColorFG(Color::Red);
  link->setPointer(Pointer::clickable());
  link->on(Event::LbClick, [] { openWebAddress(KRETO_MAKER_WEB); });
  link->create();
}

void addText(XbpWindow& area, const std::string& text) {
  const auto edit = area.add<XbpMLE>({16, 40}, {238, 137});
  edit->setEditable(false);
  edit->border = false;
  edit->horizScroll = false;
  edit->setText(text);
  edit->create();
  memvar::assign("oMLE", edit);
}

}  // namespace

void ZV_ABOUTBOX(Opt<std::string> title, Opt<std::string> firstLine, Opt<std::string> secondLine,
                 Opt<std::string> thirdLine, Opt<std::string> text, Opt<std::string> logo) {
  const Routine routine;
  usePackageDateFormat();
  memvar::setPublic(kLogoState, 1);

  bool finished = false;
  const auto dialog = makeDialog(title.value_or("TITLE"), {288, 380});
  dialog->taskList = true;
  dialog->sysMenu = false;
  dialog->on(Event::Close, [&] { finished = true; });
  dialog->create();

  XbpWindow& area = *dialog->drawingArea();
  area.setFont("10.Archivo Narrow");
  addPictureButton(area, {1, 264}, {270, 76}, firstLogo(logo))->on(Event::Activate, switchLogo);
  addLine(area, 234, 24, firstLine.value_or(programFileName()));
  // The small lines take the gap between them too, or the tails of their letters would be cut off.
  addLine(area, 218, 16, secondLine.value_or(KRETO_MAKER_SHORT_NAME));
  addLine(area, 202, 16, thirdLine.value_or(environment::GDE_VER()));
  addWebAddress(area);
  addText(area, text.value_or("Ostali podaci..."));
  const Part ok = addPictureButton(area, {119, 4}, {40, 34}, Picture::Close);
  ok->tabStop = true;
  ok->on(Event::Activate, [&] { finished = true; });
  ok->on(Event::Keyboard, [&](Key key) { finished = key == Key::Enter || key == Key::Esc; });

  runModal(*dialog, {.focus = ok, .until = [&] { return finished; }});
}

}  // namespace kreto::messages
