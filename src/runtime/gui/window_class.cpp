// A window part as a host reaches it by name.

#include "runtime/gui/part_class.h"

namespace kreto::gui {
namespace {

/// The codes of the {code, value} pairs in the presentation parameters. Others are passed over.
enum class Presentation { Foreground = 2, Background = 4 };

void present(XbpWindow& part, const std::vector<std::vector<Value>>& parameters) {
  for (const auto& pair : parameters) {
    if (pair.size() < 2) continue;
    const auto code = convert<Presentation>(pair[0], "a presentation code");
    if (code == Presentation::Foreground) part.setColorFG(convert<Color>(pair[1], "a colour"));
    if (code == Presentation::Background) part.setColorBG(convert<Color>(pair[1], "a colour"));
  }
}

XbpWindow& init(XbpWindow& part, Arguments arguments) {
  part.initFrom(arguments);
  return part;
}

XbpWindow& create(XbpWindow& part, Arguments arguments) {
  init(part, arguments).create();
  return part;
}

std::shared_ptr<XbpFont> getFont(XbpWindow& part) { return std::make_shared<XbpFont>(part.font()); }

/// Gives the font that was replaced; without an argument it only tells.
std::shared_ptr<XbpFont> setFont(XbpWindow& part, std::shared_ptr<XbpFont> font) {
  const auto previous = getFont(part);
  if (font) part.setFont(*font);
  return previous;
}

std::string setFontCompoundName(XbpWindow& part, Opt<std::string_view> name) {
  const std::string previous = part.font().fullName();
  if (name) part.setFont(*name);
  return previous;
}

/// Without a module the number is that of a system pointer.
void setPointer(XbpWindow& part, Opt<std::string_view> module, int number) {
  part.setPointer(module ? Pointer(*module, number) : Pointer(SystemPointer{number}));
}

void handleEvent(XbpWindow& part, Event event, const Value& first, const Value& second) {
  part.handleEvent(event, first, second);
}

ClassBuilder<XbpWindow> withEvents(ClassBuilder<XbpWindow> table) {
  using enum Event;
  return table.property("keyboard", readSlot<Keyboard>, writeSlot<Keyboard>)
      .property("lbDown", readSlot<LbDown>, writeSlot<LbDown>)
      .property("lbUp", readSlot<LbUp>, writeSlot<LbUp>)
      .property("lbClick", readSlot<LbClick>, writeSlot<LbClick>)
      .property("rbDown", readSlot<RbDown>, writeSlot<RbDown>)
      .property("rbUp", readSlot<RbUp>, writeSlot<RbUp>)
      .property("setInputFocus", readSlot<SetInputFocus>, writeSlot<SetInputFocus>)
      .property("killInputFocus", readSlot<KillInputFocus>, writeSlot<KillInputFocus>)
      .property("paint", readSlot<Paint>, writeSlot<Paint>)
      .method("handleEvent", handleEvent)
      .method("keyboard",
              [](XbpWindow& part, Key key) -> XbpWindow& {
                part.keyboard(key);
                return part;
              })
      .method("lbDown", chained<&XbpWindow::lbDown>)
      .method("lbUp", chained<&XbpWindow::lbUp>)
      .method("rbDown", chained<&XbpWindow::rbDown>)
      .method("rbUp", chained<&XbpWindow::rbUp>)
      .method("setInputFocus", chained<&XbpWindow::setInputFocus>)
      .method("killInputFocus", chained<&XbpWindow::killInputFocus>);
}

}  // namespace

void XbpWindow::initFrom(Arguments arguments) {
  const auto apply = [this](Part parent, Part owner, Opt<Point> position, Opt<Size> size,
                            Opt<std::vector<std::vector<Value>>> presentation, Opt<bool> visible) {
    init({.parent = parent ? parent : parent_.lock(),
          .owner = owner ? owner : owner_.lock(),
          .position = position.value_or(position_),
          .size = size.value_or(size_),
          .visible = visible.value_or(visible_)});
    if (presentation) present(*this, *presentation);
  };
  callTyped(objectClass().name(), apply, arguments);
}

const Class& XbpWindow::staticClass() {
  static const Class& table = withEvents(ClassBuilder<XbpWindow>("XbpWindow"))
                                  .variable("tabStop", &XbpWindow::tabStop)
                                  .variable("group", &XbpWindow::group)
                                  .variable("cargo", &XbpWindow::cargo)
                                  .method("init", gui::init)
                                  .method("create", gui::create)
                                  .method("destroy", chained<&XbpWindow::destroy>)
                                  .method("isCreated", &XbpWindow::isCreated)
                                  .method("getHWND", &XbpWindow::getHWND)
                                  .method("parent", &XbpWindow::parent)
                                  .method("owner", &XbpWindow::owner)
                                  .method("childList", &XbpWindow::childList)
                                  .method("currentPos", &XbpWindow::currentPos)
                                  .method("currentSize", &XbpWindow::currentSize)
                                  .method("setPos", &XbpWindow::setPos)
                                  .method("setSize", &XbpWindow::setSize)
                                  .method("show", chained<&XbpWindow::show>)
                                  .method("hide", chained<&XbpWindow::hide>)
                                  .method("isVisible", &XbpWindow::isVisible)
                                  .method("toFront", chained<&XbpWindow::toFront>)
                                  .method("enable", chained<&XbpWindow::enable>)
                                  .method("disable", chained<&XbpWindow::disable>)
                                  .method("isEnabled", &XbpWindow::isEnabled)
                                  .method("hasInputFocus", &XbpWindow::hasInputFocus)
                                  .method("getFont", gui::getFont)
                                  .method("setFont", gui::setFont)
                                  .method("setFontCompoundName", setFontCompoundName)
                                  .method("setColorFG", &XbpWindow::setColorFG)
                                  .method("setColorBG", &XbpWindow::setColorBG)
                                  .method("setPointer", gui::setPointer)
                                  .method("captureMouse", &XbpWindow::captureMouse)
                                  .method("lockPS", &XbpWindow::lockPS);
  return table;
}

}  // namespace kreto::gui
