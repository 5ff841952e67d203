#pragma once

#include <source_location>

#include "common/arguments.h"
#include "common/routine.h"

namespace kreto {

struct Call {
  Arguments arguments;
  Value result;
};

/// The one signature of every exported function, so that `GetProcAddress` serves for all of them.
using EntryPoint = void (*)(Call& call);

Value callEntryPoint(EntryPoint entryPoint, Arguments arguments);

/// An export as a host calls it: with any values, `NIL` for an omitted one and `byRef(variable)`
/// for one that it may change.
class Export {
 public:
  /// Carries the place of the call into a call with any number of arguments.
  struct FirstArgument {
    template <class T>
    requires std::constructible_from<Argument, T> FirstArgument(
        T&& value, std::source_location where = std::source_location::current())
        : argument(std::forward<T>(value)), where(where) {}

    Argument argument;
    std::source_location where;
  };

  constexpr explicit Export(EntryPoint entryPoint) : entryPoint_(entryPoint) {}

  Value operator()(std::source_location where = std::source_location::current()) const {
    return call({}, where);
  }

  template <class... Values>
  Value operator()(FirstArgument first, Values&&... others) const {
    return call(ArgumentList(std::move(first.argument), std::forward<Values>(others)...),
                first.where);
  }

 private:
  Value call(Arguments arguments, std::source_location where) const;

  EntryPoint entryPoint_;
};

/// Keeps an export in the function table while its library is loaded.
class ExportRegistration {
 public:
  ExportRegistration(const char* name, EntryPoint entryPoint);
  ~ExportRegistration();
  ExportRegistration(const ExportRegistration&) = delete;
  ExportRegistration& operator=(const ExportRegistration&) = delete;

 private:
  const char* name_;
};

}  // namespace kreto

/// Exports the typed function `NAME` of the enclosing namespace under its name, through the adapter
/// of adapter.h, and enters it in the function table.
#define KRETO_DEFINE_EXPORT(NAME)                                      \
  namespace entry_##NAME {                                             \
    constexpr auto kTyped = &NAME;                                     \
    extern "C" __declspec(dllexport) void NAME(::kreto::Call& call) {  \
      call.result = ::kreto::callTyped(#NAME, kTyped, call.arguments); \
    }                                                                  \
    const ::kreto::ExportRegistration registration(#NAME, NAME);       \
  }
