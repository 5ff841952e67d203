#pragma once

#include "common/adapter.h"
#include "common/object.h"

namespace kreto {

/// Writes the table through which a host reaches the public members of `T` by name:
///
///   const Class& TIniFile::staticClass() {
///     static const Class& table = ClassBuilder<TIniFile>("TIniFile")
///         .constructor<std::string>()
///         .variable("FileName", &TIniFile::FileName)
///         .method("ReadString", &TIniFile::ReadString);
///     return table;
///   }
///
/// A method, getter or setter is a member function, or a lambda without captures whose first
/// parameter is `T&`. One that returns `T&` gives the host the object.
template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(std::string name, const Class* base = nullptr)
      : class_(Class::define(std::move(name), base)) {}

  /// `new` hands its arguments to the constructor with these parameters.
  template <class... Parameters>
  ClassBuilder& constructor() {
    return factory(+[](Parameters... values) { return std::make_shared<T>(values...); });
  }

  /// `new` hands its arguments to `make`, which returns the object.
  template <class F>
  ClassBuilder& factory(F make) {
    class_.setConstructor([make, operation = qualified("new")](Arguments arguments) {
      return callTyped(operation, make, arguments);
    });
    return *this;
  }

  template <class F>
  ClassBuilder& method(std::string_view name, F function) {
    class_.addMethod(name, adapt(name, function));
    return *this;
  }

  template <class V, class Owner>
  ClassBuilder& variable(std::string_view name, V Owner::*member) {
    auto set = [member, what = qualified(name)](Object& self, const Value& value) {
      static_cast<T&>(self).*member = convert<V>(value, what);
    };
    class_.addVariable(name, {reader(member), std::move(set)});
    return *this;
  }

  /// `getter` may also be a data member.
  template <class Getter>
  ClassBuilder& readOnly(std::string_view name, Getter getter) {
    class_.addVariable(name, {reader(getter), nullptr});
    return *this;
  }

  template <class Getter, class Setter>
  ClassBuilder& property(std::string_view name, Getter getter, Setter setter) {
    auto set = [store = adapt(name, setter)](Object& self, const Value& value) {
      store(self, ArgumentList(value));
    };
    class_.addVariable(name, {reader(getter), std::move(set)});
    return *this;
  }

  operator const Class&() const { return class_; }

 private:
  std::string qualified(std::string_view member) const {
    return class_.name() + ":" + std::string(member);
  }

  template <class Getter>
  static auto reader(Getter getter) {
    return [getter](Object& self) { return toValue(std::invoke(getter, static_cast<T&>(self))); };
  }

  template <class F>
  Class::Method adapt(std::string_view name, F function) const {
    return [function, operation = qualified(name)](Object& self, Arguments arguments) {
      return adapter::MethodSignature<F>::call(operation, arguments, function,
                                               static_cast<T&>(self));
    };
  }

  Class& class_;
};

}  // namespace kreto
