/*
 * Hands `KRETO_DEFINE_EXPORT` to the list macro `KRETO_SETTINGS_EXPORTS`, which defines the
 * exports of the settings functions. The headers included here declare the functions that the list
 * can name.
 */
#include "kreto/exports.h"

#include "common/adapter.h"
#include "common/entry_point.h"
#include "settings/choice_dialogs.h"
#include "settings/configuration.h"
#include "settings/drive_dialog.h"
#include "settings/factory_reset.h"
#include "settings/ini_file.h"
#include "settings/input_dialog.h"
#include "settings/number_pictures.h"
#include "settings/percentages.h"
#include "settings/placement.h"
#include "settings/profile_functions.h"
#include "settings/typed_access.h"
#include "settings/vat_dialogs.h"
#include "settings/vat_rates.h"

namespace kreto::settings {

KRETO_SETTINGS_EXPORTS(KRETO_DEFINE_EXPORT)

}  // namespace kreto::settings
