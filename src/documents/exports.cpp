/*
 * Defines the exports of the documents module by applying one defining macro to a list of entries;
 * the includes supply the declarations.
 */
#include "kreto/exports.h"
#include "common/adapter.h"
#include "common/entry_point.h"
#include "documents/choice_dialogs.h"
#include "documents/configured_viewer.h"
#include "documents/event_filter.h"
#include "documents/font_choice.h"
#include "documents/font_names.h"
#include "documents/list_program.h"
#include "documents/printing.h"
#include "documents/report_file.h"
#include "documents/report_questions.h"
#include "documents/tokens.h"
#include "documents/viewer.h"
#include "documents/word_wrap.h"

namespace kreto::documents {

// The list macro receives the defining macro as its argument.
KRETO_DOCUMENTS_EXPORTS(KRETO_DEFINE_EXPORT)

}  // namespace kreto::documents
