#include "kreto/exports.h"
#include "common/adapter.h"
#include "common/entry_point.h"
#include "textscreen/color_sets.h"

namespace kreto::textscreen {

KRETO_TEXTSCREEN_EXPORTS(KRETO_DEFINE_EXPORT)

}  // namespace kreto::textscreen
