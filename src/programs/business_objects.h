#pragma once

// The firm's business objects: shops, warehouses, production units and the like, each of a type
// with a code of two characters. The firm's table SP_OB.DBF lists them. The user's active one is
// recorded in OBJEKAT.CFG and in SERVER.DBF of the user's folder.

#include <string>

#include "common/value.h"

namespace kreto::programs {

enum class Activation {
  Ready = 0,
  TypeHasNoObjects = 1,
  NoRegister = 2,
  /// The register is held by another user, or OBJEKAT.CFG cannot be written.
  FileUnavailable = 3,
  NoSuchObject = 4,
};

/// Makes the firm's first object of `type` the user's active one, and notes that in the host's
/// variable `t_xt`. Gives 0 for success, a blank type or one that is active already; 1 for a type
/// without objects; and after a box 2 (no register), 3 (register busy, or OBJEKAT.CFG not written)
/// or 4 (no such object; the box names the program `title`).
Activation REFERAT_OTVARA_OBJEKAT(Opt<std::string> type = {}, Opt<std::string> title = {});

/// An object type in words, or an error text for an unknown one.
std::string USERNAME_OBJEKTA(Opt<std::string> type = {});

}  // namespace kreto::programs
