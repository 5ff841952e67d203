/*
 * Checks how loosely typed calls reach C++ code. Arguments are converted to the parameter types or
 * refused with an error that names the function and the argument, and a block can change a
 * caller's variable only through a reference. Arrays are shared between values, and objects answer
 * by name through the table that their class builds.
 */
#include "common/adapter.h"

#include <gmock/gmock.h>

#include "common/class_builder.h"
#include "support/values.h"

namespace kreto {
namespace {

using test::errorOf;

TEST(Adapter, MapsNilToAnEmptyOptAndRefusesWrongTypes) {
  const auto repeat = [](std::string_view text, Opt<size_t> count) {
    return std::vector<std::string>(count.value_or(1), std::string(text));
  };
  const auto call = [&](auto... values) {
    return callTyped("REPEAT", repeat, ArgumentList(values...));
  };

  // NIL leaves `count` empty, so one copy is made, and the surplus third argument is ignored.
  EXPECT_EQ(call("a", NIL, "ignored"), Array{"a"});
  // The fraction is cut, not rounded: 2.9 gives two copies.
  EXPECT_EQ(call("a", 2.9), (Array{"a", "a"}));
  EXPECT_EQ(errorOf([&] { call(); }), "REPEAT: argument 1 must be a text, not NIL");
  // A negative number must be refused, because as a size_t it would wrap to a huge count.
  EXPECT_EQ(errorOf([&] { call("a", -1); }),
            "REPEAT: argument 2 must be a number within range, not the number -1");
}

TEST(Adapter, ChangesOnlyWhatWasPassedByReference) {
  const Block count = block([](Value& target, Arguments others) { target = others.size(); });
  Value variable = "untouched";

  count(variable, 1);
  // Even with no argument at all the block needs a target that it can write to.
  count();
  EXPECT_EQ(variable, "untouched");
  // Trailing NILs count as passed arguments, so `others` has size 2.
  count(byRef(variable), NIL, NIL);
  EXPECT_EQ(variable, 2);
}

TEST(Value, ArraysAreSharedAndMayHoldThemselves) {
  Array array{1, "a"};
  const Value value = array;
  // The array now contains itself, and the text must stop at {...} instead of descending for ever.
  array.add(array);
  EXPECT_EQ(toText(value), "{1, a, {...}}");
  // Clearing through `array` shows in `value` and also takes the array out of itself.
  array.clear();
  EXPECT_TRUE(value.isEmpty());
}

// Sample class with a writable variable, a read-only one and a method; the table is built once, on
// the first call of staticClass.
class Account : public Object {
 public:
  explicit Account(std::string name) : owner(std::move(name)) {}

  static const Class& staticClass() {
    static const Class& table = ClassBuilder<Account>("Account")
                                    .constructor<std::string>()
                                    .variable("owner", &Account::owner)
                                    .readOnly("balance", &Account::balance)
                                    .method("post", &Account::post);
    return table;
  }
  const Class& objectClass() const override { return staticClass(); }

  Account& post(Number amount) {
    balance += amount;
    return *this;
  }

  std::string owner;
  Number balance;
};

TEST(Object, OpensItsPublicMembersByNameInAnyLetterCase) {
  const Value accounts = toValue(Account::staticClass());
  const Value value = accounts.asObject()->send("NEW", "Ana");
  Object& account = *value.asObject();

  // `post` returns a reference to its own object, which comes back as a value equal to the
  // original.
  EXPECT_EQ(account.send("Post", 2.5), value);
  account.setMember("OWNER", "Mira");
  EXPECT_EQ(account.getMember("balance"), 2.5);
  EXPECT_EQ(value.objectOf<Account>()->owner, "Mira");

  EXPECT_EQ(errorOf([&] { account.setMember("balance", 0); }),
            "Account:balance: the variable is read-only");
  EXPECT_EQ(errorOf([&] { account.send("post", "x"); }),
            "Account:post: argument 1 must be a number, not a text");
  EXPECT_THAT(errorOf([&] { account.send("secret"); }), testing::HasSubstr("no such public"));
  // The class object answers NEW but does not have the variables of its instances.
  EXPECT_THAT(errorOf([&] { accounts.asObject()->getMember("owner"); }),
              testing::HasSubstr("no such"));
}

}  // namespace
}  // namespace kreto
