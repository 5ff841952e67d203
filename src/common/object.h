#pragma once

#include <memory>
#include <string>

#include "common/arguments.h"
#include "common/name_map.h"
#include "common/value.h"

namespace kreto {

class Class;

/// The base of every C++ class that a host can hold in a `Value`. Objects are owned by
/// `std::shared_ptr`. A member that the class's table does not list cannot be reached by name:
/// asking for it is a run-time error.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  virtual const Class& objectClass() const = 0;

  /// Whether its class, or a base of it, has this name.
  bool isDerivedFrom(std::string_view className) const;
  bool hasMemberVariable(std::string_view name) const;
  bool hasMethod(std::string_view name) const;

  /// A variable and a method may share a name. Where only the other kind exists, `getMember` runs
  /// the method and `send` reads the variable.
  Value getMember(std::string_view name);
  void setMember(std::string_view name, Value value);
  virtual Value sendList(std::string_view method, Arguments arguments);

  template <class... Values>
  Value send(std::string_view method, Values&&... values) {
    return sendList(method, ArgumentList<sizeof...(Values)>(std::forward<Values>(values)...));
  }

 protected:
  /// An owning pointer to this object, as the class `T` that it is.
  template <class T>
  std::shared_ptr<T> sharedAs() {
    return std::static_pointer_cast<T>(shared_from_this());
  }
};

/// The table of a class's public members, made with `ClassBuilder`. It is an object itself, which
/// answers `new`, `initClass` and `className`.
class Class : public Object {
 public:
  using Method = std::function<Value(Object&, Arguments)>;
  using Constructor = std::function<Value(Arguments)>;
  struct Variable {
    std::function<Value(Object&)> get;
    /// Empty when the variable is read-only.
    std::function<void(Object&, const Value&)> set;
  };

  /// A class lasts as long as the process.
  static Class& define(std::string name, const Class* base);

  const std::string& name() const { return name_; }
  const Class* base() const { return base_; }

  void setConstructor(Constructor constructor);
  void addVariable(std::string_view name, Variable variable);
  void addMethod(std::string_view name, Method method);

  /// Searches the bases too; null when there is no such member.
  const Variable* findVariable(std::string_view name) const;
  const Method* findMethod(std::string_view name) const;

  const Class& objectClass() const override { return *this; }
  Value sendList(std::string_view method, Arguments arguments) override;

 private:
  Class(std::string name, const Class* base);

  std::string name_;
  const Class* base_;
  Constructor constructor_;
  NameMap<Variable> variables_;
  NameMap<Method> methods_;
};

}  // namespace kreto
