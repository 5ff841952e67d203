/*
 * Makes the edit buffer usable by the host as an object whose properties and methods are looked up
 * by name. Two class tables do this: a general one named "Get" maps the names to the buffer's
 * functions, and "InvisibleGet" inherits from it and adds construction and an empty display. Small
 * adapters between table and buffer drop unused arguments, return the object or pick a character
 * out of a string. Each table is built on first use and then shared by all objects.
 */
#include "dataentry/invisible_get.h"

#include "common/class_builder.h"

namespace kreto::dataentry {
namespace {

using Get = InvisibleGet;

// The buffer is constructed with a block in every case, so a missing variable becomes a block that
// does nothing.
Block orNothing(const Opt<Block>& variable) {
  return variable.value_or(block([] {}));
}

// The unused parameters keep their places, so that the host's third argument arrives as the
// variable and its fifth as the picture.
std::shared_ptr<Get> make(const Value& /*row*/, const Value& /*column*/, Opt<Block> variable,
                          const Value& /*name*/, Opt<std::string> picture) {
  return std::make_shared<Get>(orNothing(variable), std::move(picture));
}

Get& init(Get& get, const Value& /*row*/, const Value& /*column*/, Opt<Block> variable,
          const Value& /*name*/, Opt<std::string> picture) {
  // The cast limits the assignment to the buffer part: text, position and other editing state
  // start afresh, while the `Object` part and so the object's identity stay as they are.
  static_cast<EditBuffer&>(get) = EditBuffer(orNothing(variable), std::move(picture));
  return get;
}

/// A method that gives the host the object.
template <auto kStep>
Get& step(Get& get) {
  (get.*kStep)();
  // Returning the same object lets the host chain calls.
  return get;
}

template <void (EditBuffer::*kType)(char)>
Get& typing(Get& get, std::string_view character) {
  // Only the first character is typed, so "12" enters "1". An empty string must be caught here, as
  // it has no front character.
  if (!character.empty()) (get.*kType)(character.front());
  return get;
}

std::string typeLetter(Get& get) { return {get.value().typeLetter()}; }

// The host's names on the left need not match the buffer's on the right: "updateBuffer" runs
// `reload`, and "_assign" and "_end" run `assign` and `end`. Renaming a C++ function is harmless
// to the host, but changing a string is not.
const Class& fieldClass() {
  static const Class& table = ClassBuilder<Get>("Get")
                                  .readOnly("hasFocus", &Get::hasFocus)
                                  .readOnly("type", typeLetter)
                                  .readOnly("typeOut", &Get::typedOut)
                                  .property("buffer", &Get::text, &Get::setText)
                                  .property("pos", &Get::position, &Get::setPosition)
                                  .property("picture", &Get::picture, &Get::setPicture)
                                  .property("clear", &Get::clearsOnTyping, &Get::setClearsOnTyping)
                                  .method("setFocus", step<&Get::setFocus>)
                                  .method("killFocus", step<&Get::killFocus>)
                                  .method("reset", step<&Get::reset>)
                                  .method("updateBuffer", step<&Get::reload>)
                                  .method("_assign", step<&Get::assign>)
                                  .method("insert", typing<&Get::insert>)
                                  .method("overstrike", typing<&Get::overstrike>)
                                  .method("backSpace", step<&Get::backspace>)
                                  .method("delete", step<&Get::deleteCharacter>)
                                  .method("delWordLeft", step<&Get::deleteWordLeft>)
                                  .method("delWordRight", step<&Get::deleteWordRight>)
                                  .method("delEnd", step<&Get::deleteToEnd>)
                                  .method("left", step<&Get::left>)
                                  .method("right", step<&Get::right>)
                                  .method("home", step<&Get::home>)
                                  .method("_end", step<&Get::end>)
                                  .method("toDecPos", step<&Get::toDecimals>)
                                  .method("condClear", step<&Get::clearIfPending>)
                                  .method("badDate", &Get::isBadDate);
  return table;
}

}  // namespace

const Class& InvisibleGet::staticClass() {
  // Names that are not found here come from the parent table, so "init" and "display" are added
  // without repeating the editing methods.
  static const Class& table = ClassBuilder<Get>("InvisibleGet", &fieldClass())
                                  .factory(make)
                                  .method("init", init)
                                  .method("display", [](Get& get) -> Get& { return get; });
  return table;
}

const Class& INVISIBLEGET() { return InvisibleGet::staticClass(); }

}  // namespace kreto::dataentry
