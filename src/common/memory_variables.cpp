#include "common/memory_variables.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "common/name_map.h"
#include "common/routine.h"

// A value that is replaced or released is destroyed only after the lock has been given up, and
// while no list is being changed: the destructor of an object may use memory variables itself.

namespace kreto {

namespace {

// Raised when a variable is made, or a public one released.
std::atomic<std::uint64_t> era = 1;

}  // namespace

struct Privates {
  static Value* findIn(const Routine& routine, std::string_view name) {
    for (auto& [ownName, value] : routine.privates_) {
      if (ownName.size() == name.size() && equalsIgnoringCase(ownName, name)) return &value;
    }
    return nullptr;
  }

  static Value* find(std::string_view name) {
    for (const Routine* routine = Routine::innermost(); routine; routine = routine->caller_) {
      if (Value* const variable = findIn(*routine, name)) return variable;
    }
    return nullptr;
  }

  // Null outside all routines.
  static Value* declare(std::string_view name) {
    const Routine* const routine = Routine::innermost();
    if (!routine) return nullptr;
    if (Value* const variable = findIn(*routine, name)) return variable;
    ++era;
    return &routine->privates_.emplace_back(name, Value()).second;
  }

  static bool release(std::string_view name) {
    for (const Routine* routine = Routine::innermost(); routine; routine = routine->caller_) {
      if (Value* const variable = findIn(*routine, name)) {
        const Value released = std::move(*variable);
        std::erase_if(routine->privates_,
                      [&](const auto& own) { return equalsIgnoringCase(own.first, name); });
        return true;
      }
    }
    return false;
  }
};

namespace memvar {
namespace {

// Held only for a look-up or a copy, and taken at each step of some loops, where a mutex of the
// thread library would cost more than the work that it guards.
class ShortLock {
 public:
  void lock() {
    constexpr int kYields = 100;
    for (int tries = 0; held_.exchange(true, std::memory_order_acquire); ++tries) {
      // A holder of a lower priority gets the processor back only while its waiters sleep.
      if (tries < kYields) {
        std::this_thread::yield();
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
  }
  void unlock() { held_.store(false, std::memory_order_release); }

 private:
  std::atomic<bool> held_ = false;
};

struct Publics {
  ShortLock guard;
  NameMap<Value> variables;
};

Publics& publics() {
  static auto& state = *new Publics;
  return state;
}

enum class IfMissing { Make, Refuse };

// Leaves the variable's old value in `value`.
bool swapPublic(std::string_view name, Value& value, IfMissing ifMissing) {
  const std::lock_guard lock(publics().guard);
  auto& variables = publics().variables;
  auto found = variables.find(name);
  if (found == variables.end()) {
    if (ifMissing == IfMissing::Refuse) return false;
    found = variables.emplace(name, Value()).first;
    ++era;
  }
  std::swap(found->second, value);
  return true;
}

Opt<Value> lookUp(std::string_view name) {
  if (const Value* const variable = Privates::find(name)) return *variable;
  const std::lock_guard lock(publics().guard);
  const auto found = publics().variables.find(name);
  if (found == publics().variables.end()) return std::nullopt;
  return found->second;
}

}  // namespace

void declarePublic(std::string_view name) {
  if (Privates::find(name)) return;
  const std::lock_guard lock(publics().guard);
  if (publics().variables.try_emplace(std::string(name), false).second) ++era;
}

void setPublic(std::string_view name, Value value) {
  if (Value* const variable = Privates::find(name)) {
    *variable = std::move(value);
  } else {
    swapPublic(name, value, IfMissing::Make);
  }
}

void declarePrivate(std::string_view name, Value value) {
  if (Value* const variable = Privates::declare(name)) {
    *variable = std::move(value);
  } else {
    swapPublic(name, value, IfMissing::Make);
  }
}

void assign(std::string_view name, Value value) {
  if (Value* const variable = Privates::find(name)) {
    *variable = std::move(value);
  } else if (!swapPublic(name, value, IfMissing::Refuse)) {
    declarePrivate(name, std::move(value));
  }
}

void release(std::string_view name) {
  if (Privates::release(name)) return;
  NameMap<Value>::node_type released;
  const std::lock_guard lock(publics().guard);
  released = publics().variables.extract(std::string(name));
  ++era;
}

bool exists(std::string_view name) { return lookUp(name).has_value(); }

Value find(std::string_view name) { return lookUp(name).value_or(Value()); }

Value get(std::string_view name) {
  Opt<Value> value = lookUp(name);
  if (!value) fail("variable " + std::string(name) + " does not exist");
  return *std::move(value);
}

bool Variable::findPublic() {
  if (foundInEra_ == era) return true;
  if (Privates::find(name_)) return false;
  const auto found = publics().variables.find(name_);
  public_ = found == publics().variables.end() ? nullptr : &found->second;
  foundInEra_ = era;
  return true;
}

Number Variable::number() {
  Variable* const self = this;
  Number number;
  readNumbers({&self, 1}, {&number, 1});
  return number;
}

void Variable::readNumbers(std::span<Variable* const> variables, std::span<Number> numbers) {
  std::vector<size_t> elsewhere;
  {
    const std::lock_guard lock(publics().guard);
    for (size_t i = 0; i < variables.size(); ++i) {
      Variable& variable = *variables[i];
      if (variable.findPublic() && variable.public_ && variable.public_->isNumber()) {
        numbers[i] = variable.public_->asNumber();
      } else {
        elsewhere.push_back(i);
      }
    }
  }
  for (const size_t i : elsewhere) numbers[i] = get<Number>(variables[i]->name_);
}

void Variable::update(const Value& value) {
  if (foundInEra_ == era && !public_) return;
  {
    const std::lock_guard lock(publics().guard);
    // Up to arrays, an old value has no destructor that could use variables.
    if (findPublic() && (!public_ || public_->type() < Type::Array)) {
      if (public_) *public_ = value;
      return;
    }
  }
  assign(name_, value);
}

}  // namespace memvar
}  // namespace kreto
