#include "kreto/exports.h"
#include "common/adapter.h"
#include "common/entry_point.h"
#include "documents/list_program.h"
#include "documents/tokens.h"

namespace kreto::documents {

KRETO_DOCUMENTS_EXPORTS(KRETO_DEFINE_EXPORT)

}  // namespace kreto::documents
