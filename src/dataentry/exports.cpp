/*
 * Defines the module's exported entry points by applying one macro to its export list.
 */
#include "kreto/exports.h"

#include "common/adapter.h"
#include "common/entry_point.h"
#include "dataentry/get.h"
#include "dataentry/get_controller.h"
#include "dataentry/invisible_get.h"

namespace kreto::dataentry {

KRETO_DATAENTRY_EXPORTS(KRETO_DEFINE_EXPORT)

}  // namespace kreto::dataentry
