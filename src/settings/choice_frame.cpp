/*
 * Builds the window of a settings dialog, runs it modally and keeps the public flag `lExit` in
 * step with it. The constructor creates the window and clears the flag, `run` waits, `close`
 * destroys the window and raises the flag, and the destructor tidies the flag up.
 */
#include "settings/choice_frame.h"

#include "common/memory_variables.h"
#include "runtime/gui/modal.h"

namespace kreto::settings {
namespace {

using namespace gui;

constexpr char kEndFlag[] = "lExit";

// Tells a new frame whether another one is alive on this thread. The constructor copies it to
// `isNested_` before setting it, and the destructor puts the copy back.
thread_local bool aFrameIsOpen = false;

}  // namespace

ChoiceFrame::ChoiceFrame(std::string_view title, Size size, CloseBox closeBox)
    : window_(makeDialog(title, size)), isNested_(aFrameIsOpen) {
  window_->taskList = true;
  window_->sysMenu = closeBox == CloseBox::Yes;
  window_->minButton = window_->maxButton = false;
  window_->cargo = Array();
  window_->on(Event::Close, [this] { close(); });
  window_->on(Event::Keyboard, [this](Key key) {
    if (key == Key::Esc) close();
  });
  window_->create();

  const Value asValue = std::shared_ptr<XbpDialog>(window_);
  if (const Value& list = window_->owner()->cargo; list.isArray()) list.asArray().add(asValue);
  memvar::declarePrivate("oWin", asValue);
  memvar::setPublic(kEndFlag, false);
  aFrameIsOpen = true;
}

ChoiceFrame::~ChoiceFrame() {
  aFrameIsOpen = isNested_;
  // The outer frame still needs the flag, so a nested one resets it instead of releasing it.
  if (isNested_) {
    memvar::setPublic(kEndFlag, false);
  } else {
    memvar::release(kEndFlag);
  }
}

std::shared_ptr<XbpPushButton> ChoiceFrame::addButton(const Button& button,
                                                      std::function<void()> push) {
  const auto part = window_->drawingArea()->add<XbpPushButton>(button.position, button.size);
  part->setCaption(button.caption);
  part->tabStop = true;
  part->setPointer(Pointer::clickable());
  if (button.font) part->setFont(button.font);
  part->on(Event::Activate, std::move(push));
  part->create();
  return part;
}

void ChoiceFrame::run(const Button& confirmButton, const std::function<void()>& confirm) {
  const Part button = addButton(confirmButton, [&] {
    // `confirm` reads the controls, so it must run before `close` destroys them.
    confirm();
    close();
  });
  runModal(*window_, {.focus = button, .blocksOthers = false, .focusAfter = window_->owner()});
}

void ChoiceFrame::close() {
  window_->destroy();
  memvar::setPublic(kEndFlag, true);
}

}  // namespace kreto::settings
