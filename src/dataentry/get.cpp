/*
 * Keeps four things in step: the host's variable behind the data link, `value`, the buffer `get_`
 * and the text of the base edit. Loading runs towards the shown text, while `synchronize` runs
 * from the buffer back to `value` and `store` from there to the link. `original_` is the baseline
 * for `undo` and `changed`, and moves only on loading or on a committed store. Methods that change
 * the buffer set the text first and the cursor after it.
 */
#include "dataentry/get.h"

#include "common/switches.h"
#include "common/text.h"
#include "dataentry/get_controller.h"
#include "runtime/gui/part_class.h"

namespace kreto::dataentry {

void XbpGet::create() {
  if (isCreated()) return;
  // `value` and `original_` start out equal, so an `undo` before any edit changes nothing. The
  // buffer is reset before its length is read for the base.
  value = original_ = link()();
  get_.reset();
  bufferLength = get_.length();
  XbpSle::create();
}

// The controller's lists hold this control and the control holds the controller, so letting go
// here breaks that circle.
void XbpGet::destroyed() {
  controller.reset();
  preBlock.reset();
  postBlock.reset();
}

const Block& XbpGet::link() const {
  if (!dataLink) fail(Error{.description = "the control has no data link", .operation = "XbpGet"});
  return *dataLink;
}

void XbpGet::setPicture(const Value& picture) {
  if (!picture.isText()) return;
  get_.setPicture(picture.asText());
  get_.reset();
  // Editing starts from the shown text, whose digits would be misread under the new picture.
  if (!editBuffer().empty()) setText(get_.text());
}

void XbpGet::setData(const Opt<Value>& given) {
  // A given value is taken without calling the link, and becomes the new baseline for `undo`
  // either way.
  value = original_ = given ? *given : link()();
  changed = false;
  get_.reload();
  setText(get_.text());
  if (get_.hasFocus()) showCursor();
}

Value XbpGet::store(bool commit) {
  // With the focus, the buffer may hold typing that `value` lacks, so it is assigned before the
  // link is called. Without it, `value` goes out as it stands.
  if (get_.hasFocus()) {
    get_.assign();
    get_.setPosition(queryMarked().start);
  }
  // The link's answer replaces `value`, so a link that adjusts what it gets has the last word.
  value = link()(value);
  if (commit) {
    original_ = value;
    changed = false;
  }
  return value;
}

void XbpGet::undo() {
  // This is the last loaded or committed value, so stores without a commit are passed over. The
  // link is not called here.
  value = original_;
  changed = false;
  get_.reset();
  setText(get_.text());
  if (get_.hasFocus()) showCursor();
}

void XbpGet::clear() {
  get_.setClearsOnTyping(true);
  XbpSle::clear();
}

void XbpGet::home() {
  // Kept across the move, so that going home does not decide whether the next character replaces
  // the value.
  const bool clears = get_.clearsOnTyping();
  if (get_.hasFocus()) {
    get_.home();
  } else {
    get_.setPosition(1);
  }
  get_.setClearsOnTyping(clears);
  setFirstChar(get_.position());
  showCursor();
}

bool XbpGet::synchronize() {
  const std::string shown = editBuffer();
  // When text and buffer already agree, `value` is not assigned again.
  if (shown == get_.text()) return false;
  get_.assign();
  changed = value != original_;
  // A number is shown without trailing blanks: a buffer "12  " under a shown "12" gets past the
  // first test, but stops here with no new text set.
  if (shown == shownBuffer()) return false;
  setText(shownBuffer());
  showCursor();
  return true;
}

std::string XbpGet::shownBuffer() const {
  return holds(Type::Number) ? trimRight(get_.text()) : get_.text();
}

void XbpGet::showCursor() {
  const int position = get_.position();
  // The end of a marking is exclusive: position 4 gives {4, 4} in insert mode and {4, 5} in
  // overstrike mode.
  setMarked({position, switches().insertMode ? position : position + 1});
}

void XbpGet::markAll() { setMarked({1, static_cast<int>(editBuffer().size()) + 1}); }

const Class& XbpGet::staticClass() {
  using gui::chained;
  static const Class& table =
      gui::partClass<XbpGet>("XbpGet", XbpSle::staticClass())
          .variable("value", &XbpGet::value)
          .variable("preBlock", &XbpGet::preBlock)
          .variable("postBlock", &XbpGet::postBlock)
          .variable("controller", &XbpGet::controller)
          .property("picture", &XbpGet::picture, &XbpGet::setPicture)
          .method("getData",
                  [](XbpGet& get, Opt<bool> commit) { return get.store(commit.value_or(true)); })
          .method("setEditBuffer", chained<&XbpGet::setText>)
          .method("undo", chained<&XbpGet::undo>)
          .method("home", chained<&XbpGet::home>)
          .method("cutMarked", chained<&XbpGet::cutMarked>)
          .method("pasteMarked", chained<&XbpGet::pasteMarked>)
          .method("deleteMarked", chained<&XbpGet::deleteMarked>)
          .method("itemSelected", chained<&XbpGet::itemSelected>)
          .method("preValidate", &XbpGet::preValidate)
          .method("postValidate", &XbpGet::postValidate)
          .method("badDate", &XbpGet::badDate);
  return table;
}

const Class& XBPGET() { return XbpGet::staticClass(); }

}  // namespace kreto::dataentry
