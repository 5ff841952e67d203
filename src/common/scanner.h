#pragma once

#include <string>
#include <string_view>

namespace kreto {

/// Cuts the text of an expression into tokens, one at a time. The text must outlive it.
class Scanner {
 public:
  enum class Kind { End, Name, Number, Text, Sign };

  explicit Scanner(std::string_view source);

  Kind kind() const { return kind_; }
  /// A text without its quotes; a sign such as ".AND." in capitals.
  const std::string& token() const { return token_; }
  bool isAt(std::string_view sign) const { return kind_ == Kind::Sign && token_ == sign; }

  /// Gives the token and moves to the next.
  std::string take();
  /// Moves on if the token is this sign.
  bool accept(std::string_view sign);
  void expect(std::string_view sign);
  std::string expectName();

  /// The run-time error for bad text, with the position of the token.
  [[noreturn]] void refuse(std::string_view reason) const;

 private:
  void advance();
  size_t endOf(size_t from, bool (*belongs)(char)) const;
  size_t endOfSign() const;

  std::string_view source_;
  size_t start_ = 0;
  size_t end_ = 0;
  Kind kind_ = Kind::End;
  std::string token_;
};

}  // namespace kreto
