#include "kreto/exports.h"
#include "common/adapter.h"
#include "common/entry_point.h"
#include "programs/business_objects.h"
#include "programs/ftp_client.h"
#include "programs/ftp_pair.h"
#include "programs/http_date.h"
#include "programs/installation.h"
#include "programs/starters.h"
#include "programs/update.h"

namespace kreto::programs {

KRETO_PROGRAMS_EXPORTS(KRETO_DEFINE_EXPORT)

}  // namespace kreto::programs
