#pragma once

// The short forms of the messages: the text first, then the title, and always the common box. CR LF
// separates lines as ";" does. What is omitted takes the default of the function behind.

#include <string>

#include "messages/message_box.h"

namespace kreto::messages {

/// `MESSAGE_ERROR` with the text first. A blank text shows as "Text".
void C__GRESKA(Opt<std::string> text = {}, Opt<std::string> title = {}, Opt<Icon> icon = {},
               Opt<std::string> font = {}, const Value& color = {}, Opt<std::string> button = {},
               gui::Part owner = {});

/// `MESSAGE_MESSAGE` with the text first. A blank text shows as "Text".
void C__PORUKA(Opt<std::string> text = {}, Opt<std::string> title = {}, Opt<Icon> icon = {},
               Opt<std::string> font = {}, const Value& color = {}, Opt<std::string> button = {},
               gui::Part owner = {});

/// `MESSAGE_READ` with the text first. A blank text shows as "Text".
void C__PROCITAJ(Opt<std::string> text = {}, Opt<std::string> title = {}, const Value& picture = {},
                 Opt<std::string> font = {}, const Value& color = {}, Opt<std::string> button = {},
                 gui::Part owner = {});

/// `MESSAGE_YESNO` with the text first; true only for yes. A blank text shows as "Text".
bool C__NEDA(Opt<std::string> text = {}, Opt<std::string> title = {}, Opt<int> picture = {},
             Opt<std::string> font = {}, const Value& color = {}, gui::Part owner = {});

/// `MESSAGE_DEVELOPER` with the text first and without its result. A blank text shows as "Text".
void LC_PORUKA(Opt<std::string> text = {}, Opt<std::string> title = {});

/// An instruction in `ALERTBOX`: by default "UPUTSTVO ZA RAD" in blue with the warning icon, titled
/// "UPUTSTVO:", with one button " Nastavi ".
void C__NATPIS(Opt<std::string> text = {}, Opt<std::string> title = {}, Opt<Icon> icon = {},
               Opt<std::string> font = {}, const Value& color = {}, Opt<std::string> button = {},
               gui::Part owner = {});

}  // namespace kreto::messages
