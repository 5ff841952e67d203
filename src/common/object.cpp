#include "common/object.h"

#include <mutex>

#include "common/error.h"

namespace kreto {
namespace {

[[noreturn]] void refuse(const Object& object, std::string_view member, std::string reason) {
  fail({.description = std::move(reason),
        .operation = object.objectClass().name() + ":" + std::string(member)});
}

// The members in a class's table belong to its objects, not to the class itself.
const Class::Variable* variableOf(const Object& object, std::string_view name) {
  return &object == &object.objectClass() ? nullptr : object.objectClass().findVariable(name);
}

template <class Member>
const Member* findIn(const NameMap<Member>& members, std::string_view name) {
  const auto found = members.find(name);
  return found == members.end() ? nullptr : &found->second;
}

}  // namespace

Object::~Object() = default;

bool Object::isDerivedFrom(std::string_view className) const {
  for (const Class* ancestor = &objectClass(); ancestor; ancestor = ancestor->base()) {
    if (equalsIgnoringCase(ancestor->name(), className)) return true;
  }
  return false;
}

bool Object::hasMemberVariable(std::string_view name) const {
  return variableOf(*this, name) != nullptr;
}

bool Object::hasMethod(std::string_view name) const {
  return objectClass().findMethod(name) != nullptr;
}

Value Object::getMember(std::string_view name) {
  const Class::Variable* const variable = variableOf(*this, name);
  return variable ? variable->get(*this) : send(name);
}

void Object::setMember(std::string_view name, Value value) {
  const Class::Variable* const variable = variableOf(*this, name);
  if (!variable) refuse(*this, name, "there is no such public variable");
  if (!variable->set) refuse(*this, name, "the variable is read-only");
  variable->set(*this, value);
}

Value Object::sendList(std::string_view method, Arguments arguments) {
  // The method may drop the last other reference to its object.
  const std::shared_ptr<Object> self = weak_from_this().lock();
  const Class& table = objectClass();
  if (const Class::Method* const code = table.findMethod(method)) return (*code)(*this, arguments);
  if (const Class::Variable* const variable = table.findVariable(method)) {
    if (arguments.size() == 0) return variable->get(*this);
  }
  if (equalsIgnoringCase(method, "className")) return table.name();
  if (equalsIgnoringCase(method, "isDerivedFrom")) return isDerivedFrom(toText(arguments[0]));
  refuse(*this, method, "there is no such public member");
}

Class::Class(std::string name, const Class* base) : name_(std::move(name)), base_(base) {}

Class& Class::define(std::string name, const Class* base) {
  static std::mutex mutex;
  static auto& classes = *new std::vector<std::shared_ptr<Class>>;
  const std::lock_guard lock(mutex);
  return *classes.emplace_back(new Class(std::move(name), base));
}

void Class::setConstructor(Constructor constructor) { constructor_ = std::move(constructor); }

void Class::addVariable(std::string_view name, Variable variable) {
  variables_.insert_or_assign(std::string(name), std::move(variable));
}

void Class::addMethod(std::string_view name, Method method) {
  methods_.insert_or_assign(std::string(name), std::move(method));
}

const Class::Variable* Class::findVariable(std::string_view name) const {
  const Variable* const own = findIn(variables_, name);
  return own || !base_ ? own : base_->findVariable(name);
}

const Class::Method* Class::findMethod(std::string_view name) const {
  const Method* const own = findIn(methods_, name);
  return own || !base_ ? own : base_->findMethod(name);
}

Value Class::sendList(std::string_view method, Arguments arguments) {
  if (equalsIgnoringCase(method, "new") && constructor_) return constructor_(arguments);
  if (equalsIgnoringCase(method, "initClass")) return shared_from_this();
  if (equalsIgnoringCase(method, "className")) return name_;
  refuse(*this, method, "the class has no such member");
}

}  // namespace kreto
