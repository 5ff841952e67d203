#include "kreto/exports.h"
#include "common/adapter.h"
#include "common/entry_point.h"
#include "database/busy_boxes.h"
#include "database/computer_names.h"
#include "database/database_start.h"
#include "database/developer_boxes.h"
#include "database/indexing.h"
#include "database/library_dates.h"
#include "database/location_boxes.h"
#include "database/location_register.h"
#include "database/network_access.h"
#include "database/workspace.h"

namespace kreto::database {

KRETO_DATABASE_EXPORTS(KRETO_DEFINE_EXPORT)

}  // namespace kreto::database
