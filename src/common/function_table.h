#pragma once

// The functions that can be called by name, in any letter case.

#include "common/arguments.h"

namespace kreto {

enum class FunctionKind {
  /// A text, number or date function of the run-time, without side effects.
  Plain,
  /// An export of the library.
  Export,
  /// One that the host registered.
  Host,
};

struct Function {
  Block code;
  FunctionKind kind;
};

/// Takes the place of an earlier function of that name. A host writes
/// `registerFunction("INIAPP_MAKE", block(writeLanguagePackage))`; its function runs as a routine
/// of that name.
void registerFunction(std::string_view name, Block code, FunctionKind kind = FunctionKind::Host);
void unregisterFunction(std::string_view name);

Opt<Function> findFunction(std::string_view name);

/// An unknown name is a run-time error.
Value callFunction(std::string_view name, Arguments arguments = {});

}  // namespace kreto
