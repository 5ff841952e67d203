#pragma once

// What every host program includes: the run-time's core and all functions of KRETO.DLL.

#include "common/adapter.h"
#include "common/display_picture.h"
#include "common/entry_point.h"
#include "common/error.h"
#include "common/expression.h"
#include "common/function_table.h"
#include "common/key.h"
#include "common/memory_variables.h"
#include "common/object.h"
#include "common/program_end.h"
#include "common/routine.h"
#include "common/switches.h"
#include "common/text.h"
#include "common/value.h"
#include "kreto/exports.h"

namespace kreto {

#define KRETO_DECLARE_EXPORT(NAME)  \
  namespace entry {                 \
  extern "C" void NAME(Call& call); \
  }                                 \
  inline constexpr Export NAME(entry::NAME);

KRETO_EXPORTS(KRETO_DECLARE_EXPORT)

#undef KRETO_DECLARE_EXPORT

}  // namespace kreto
