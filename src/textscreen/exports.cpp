/*
 * Expands the list of text-screen exports with `KRETO_DEFINE_EXPORT`, inside the namespace so that
 * the functions declared in the included headers are found without a qualifier.
 */
#include "kreto/exports.h"
#include "common/adapter.h"
#include "common/entry_point.h"
#include "textscreen/amounts.h"
#include "textscreen/centered_text.h"
#include "textscreen/color_sets.h"
#include "textscreen/document_date.h"
#include "textscreen/input_boxes.h"
#include "textscreen/progress_bar.h"
#include "textscreen/screen_frame.h"
#include "textscreen/viewer.h"
#include "textscreen/working_boxes.h"

namespace kreto::textscreen {

KRETO_TEXTSCREEN_EXPORTS(KRETO_DEFINE_EXPORT)

}  // namespace kreto::textscreen
