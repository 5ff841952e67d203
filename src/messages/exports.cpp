#include "kreto/exports.h"
#include "common/adapter.h"
#include "common/entry_point.h"
#include "messages/about_box.h"
#include "messages/about_texts.h"
#include "messages/bilingual_messages.h"
#include "messages/call_stack.h"
#include "messages/fonts.h"
#include "messages/language.h"
#include "messages/message_box.h"
#include "messages/pointers.h"
#include "messages/progress.h"
#include "messages/reports.h"
#include "messages/service_box.h"
#include "messages/short_boxes.h"
#include "messages/tones.h"
#include "messages/wait_display.h"

namespace kreto::messages {

KRETO_MESSAGES_EXPORTS(KRETO_DEFINE_EXPORT)

}  // namespace kreto::messages
