#pragma once

// Errors, notices and questions whose default texts are in English and Serbian. The title comes
// first and is shown whole; "|" separates the lines of the text. The box kind "CONFIRMBOX", in any
// letter case, asks for the Windows message box in place of the common one. Icon, font and colour
// codes are those of `ALERTBOX`; the font is "V" unless another is named.

#include <string>

#include "messages/message_box.h"
#include "runtime/system/system_box.h"

namespace kreto::messages {

inline constexpr char kOkCaption[] = "   OK   ";

bool asksForSystemBox(const Value& boxKind);

/// A text whose lines end with CR LF, as the common box takes it.
std::string toBoxText(std::string_view text);

/// Shows a message, with "|" between the lines of its text, in the kind of box that is asked for.
/// F1 in the common box and Retry in the system box show the call stack. A visible variable `Q`
/// receives the common box's answer.
void showMessage(Box message, const Value& boxKind,
                 SystemBox::Icon systemIcon = SystemBox::Icon::Stop);

/// An error: by default in dark red with the error icon, titled "ERROR | GREŠKA", with one button
/// "   OK   ". F1, or Retry in the system box, shows the call stack.
void MESSAGE_ERROR(Opt<std::string> title = {}, Opt<std::string> text = {},
                   const Value& boxKind = {}, Opt<Icon> icon = {}, Opt<std::string> font = {},
                   const Value& color = {}, Opt<std::string> button = {}, gui::Part owner = {});

/// A notice: like `MESSAGE_ERROR`, but by default in dark blue with the information icon, titled
/// "MESSAGE | PORUKA".
void MESSAGE_MESSAGE(Opt<std::string> title = {}, Opt<std::string> text = {},
                     const Value& boxKind = {}, Opt<Icon> icon = {}, Opt<std::string> font = {},
                     const Value& color = {}, Opt<std::string> button = {}, gui::Part owner = {});

/// Something to read: like `MESSAGE_ERROR`, but by default in blue beside the library's notice
/// picture, titled "READ | PROČITAJ".
void MESSAGE_READ(Opt<std::string> title = {}, Opt<std::string> text = {},
                  const Value& boxKind = {}, const Value& picture = {}, Opt<std::string> font = {},
                  const Value& color = {}, Opt<std::string> button = {}, gui::Part owner = {});

/// Asks "  NO  " or "  YES  ", by default titled "SELECT | IZABERI", and is true only for yes.
/// `picture` is a bitmap of the library (11014) or, up to 20, an icon code. F1 shows the guides
/// in the variables `TXT_CONSOLAS` and `TXT_VERDANA`, and F2 the call stack; both answer no.
bool MESSAGE_YESNO(Opt<std::string> title = {}, Opt<std::string> text = {},
                   const Value& boxKind = {}, Opt<int> picture = {}, Opt<std::string> font = {},
                   const Value& color = {}, gui::Part owner = {});

/// A system box, by default titled "DEVELOPMENT", that shows only while the variable
/// `Message_Developer` is true. Gives 1 for Retry, else 0; Ignore shows the call stack and asks
/// again.
int MESSAGE_DEVELOPER(Opt<std::string> title = {}, Opt<std::string> text = {});

}  // namespace kreto::messages
