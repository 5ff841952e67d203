#include "kreto/exports.h"

#include "common/adapter.h"
#include "common/entry_point.h"
#include "settings/configuration.h"
#include "settings/factory_reset.h"
#include "settings/ini_file.h"
#include "settings/number_pictures.h"
#include "settings/percentages.h"
#include "settings/profile_functions.h"
#include "settings/typed_access.h"

namespace kreto::settings {

KRETO_SETTINGS_EXPORTS(KRETO_DEFINE_EXPORT)

}  // namespace kreto::settings
