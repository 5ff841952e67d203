#include "common/scanner.h"

#include <utility>

#include "common/error.h"
#include "common/text.h"

namespace kreto {
namespace {

constexpr std::string_view kLongSigns[] = {
    ":=", "==", "!=", "<>", "<=", ">=", "->", ".T.", ".F.", ".AND.", ".OR.", ".NOT."};

bool isSpace(char c) { return isBlank({&c, 1}); }
bool isNameCharacter(char c) { return isLetter(c) || isDigit(c) || c == '_'; }

}  // namespace

Scanner::Scanner(std::string_view source) : source_(source) { advance(); }

std::string Scanner::take() {
  std::string taken = std::move(token_);
  advance();
  return taken;
}

bool Scanner::accept(std::string_view sign) {
  if (!isAt(sign)) return false;
  advance();
  return true;
}

void Scanner::expect(std::string_view sign) {
  if (!accept(sign)) refuse("\"" + std::string(sign) + "\" is missing");
}

std::string Scanner::expectName() {
  if (kind_ != Kind::Name) refuse("a name is missing");
  return take();
}

// The text itself stays out of the error, since it may hold a password.
void Scanner::refuse(std::string_view reason) const {
  fail("bad expression at character " + std::to_string(start_ + 1) + ": " + std::string(reason));
}

void Scanner::advance() {
  start_ = endOf(end_, isSpace);
  const auto at = [&](size_t index) { return index < source_.size() ? source_[index] : '\0'; };
  const auto startsFraction = [&](size_t index) {
    return at(index) == '.' && isDigit(at(index + 1));
  };
  const char first = at(start_);

  if (start_ == source_.size()) {
    kind_ = Kind::End;
    end_ = start_;
  } else if (first == '"' || first == '\'') {
    const size_t closing = source_.find(first, start_ + 1);
    if (closing == source_.npos) refuse("the text is not closed");
    kind_ = Kind::Text;
    end_ = closing + 1;
  } else if (isDigit(first) || startsFraction(start_)) {
    kind_ = Kind::Number;
    end_ = endOf(start_, isDigit);
    if (startsFraction(end_)) end_ = endOf(end_ + 1, isDigit);
  } else if (isNameCharacter(first)) {
    kind_ = Kind::Name;
    end_ = endOf(start_, isNameCharacter);
  } else {
    kind_ = Kind::Sign;
    end_ = endOfSign();
  }

  token_ = source_.substr(start_, end_ - start_);
  if (kind_ == Kind::Text) token_ = token_.substr(1, token_.size() - 2);
  if (kind_ == Kind::Sign) token_ = upper(token_);
}

size_t Scanner::endOf(size_t from, bool (*belongs)(char)) const {
  while (from < source_.size() && belongs(source_[from])) ++from;
  return from;
}

size_t Scanner::endOfSign() const {
  for (const std::string_view sign : kLongSigns) {
    if (equalsIgnoringCase(source_.substr(start_, sign.size()), sign)) return start_ + sign.size();
  }
  return start_ + 1;
}

}  // namespace kreto
