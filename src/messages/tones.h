#pragma once

namespace kreto::messages {

/// Three rising notes: a message, or the end of an operation.
void TON_PORUKE();
/// A long note and a lower short one: an error.
void TON_GRESKE();
/// Two short notes and a long one of the same pitch: please wait.
void TON_CEKAJ();

}  // namespace kreto::messages
