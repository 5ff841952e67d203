#include "runtime/system/windows_arguments.h"

#include <algorithm>

namespace kreto {
namespace {

/// Behind a buffer's text: room for the zero that ends a result, narrow or wide.
constexpr size_t kTerminatorRoom = sizeof(wchar_t);

}  // namespace

bool WindowsNumber::accepts(const Value& value) {
  return value.isNumber() || value.isLogical() || value.isNil();
}

WindowsNumber::WindowsNumber(const Value& value)
    : number_(value.isNumber() ? value.asNumber().toInt64() : value.isTrue()) {}

bool WindowsText::accepts(const Value& value) {
  return value.isText() || value.isNil() || value == 0;
}

WindowsText::WindowsText(const Value& value)
    : text_(value.isText() ? value.asText().c_str() : nullptr) {}

TextBuffer::TextBuffer(Value& variable)
    : variable_(variable.isText() ? &variable : nullptr),
      length_(variable_ ? variable.asText().size() : 0),
      bytes_((variable_ ? variable.asText() : "") + std::string(kTerminatorRoom, '\0')) {}

TextBuffer::TextBuffer(TextBuffer&& other)
    : variable_(std::exchange(other.variable_, nullptr)),
      length_(other.length_),
      bytes_(std::move(other.bytes_)) {}

TextBuffer::~TextBuffer() {
  bytes_.resize(length_);
  if (variable_) *variable_ = std::move(bytes_);
}

Dword TextBuffer::limit(Dword size, size_t elementSize) const {
  return static_cast<Dword>(std::min<size_t>(size, length_ / elementSize));
}

Dword TextBuffer::limitWithTerminator(Dword size) const {
  return static_cast<Dword>(std::min<size_t>(size, length_ + 1));
}

}  // namespace kreto
