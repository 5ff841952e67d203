#include "kreto/exports.h"
#include "common/adapter.h"
#include "common/entry_point.h"
#include "programs/ftp_client.h"
#include "programs/installation.h"

namespace kreto::programs {

KRETO_PROGRAMS_EXPORTS(KRETO_DEFINE_EXPORT)

}  // namespace kreto::programs
