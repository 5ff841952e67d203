/*
 * Defines the exported entry points of this namespace by applying one macro to a list of
 * functions.
 */
#include "kreto/exports.h"
#include "common/adapter.h"
#include "common/entry_point.h"
#include "environment/access_lock.h"
#include "environment/barcodes.h"
#include "environment/cleanup.h"
#include "environment/copying.h"
#include "environment/folder_listing.h"
#include "environment/folder_removal.h"
#include "environment/identity.h"
#include "environment/information_boxes.h"
#include "environment/marker_file.h"
#include "environment/plain_text.h"
#include "environment/program_facts.h"
#include "environment/single_instance.h"
#include "environment/startup.h"
#include "environment/stopping.h"
#include "environment/table_fields.h"
#include "environment/unique_names.h"
#include "environment/windows_functions.h"
#include "environment/work_folders.h"

namespace kreto::environment {

// The list macro applies `KRETO_DEFINE_EXPORT` to its entries. The functions it names have to be
// declared by then, so a new entry from another header needs its include above.
KRETO_ENVIRONMENT_EXPORTS(KRETO_DEFINE_EXPORT)

}  // namespace kreto::environment
