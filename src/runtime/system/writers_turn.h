#pragma once

// Turns for the writers of a file that several programs change by reading it, changing their copy
// and replacing it, so that none of them loses what another wrote. The programs may run on one
// computer or on several that share the folder. Readers take no turn.

#include <functional>
#include <string>
#include <string_view>

namespace kreto {

/// Where a writer has its turn.
enum class TurnPlace {
  /// A file beside the target.
  Beside,
  /// The target itself, in a folder that takes no new file, where the target can only be written
  /// in place.
  Target,
};

/// What a writer knows of its turn.
struct WritersTurn {
  TurnPlace place = TurnPlace::Beside;
  /// Whether the name led to a file when the turn began. Where it did not, the turn is that of the
  /// name, and a link that comes to lead to a file meanwhile has the turn of that file no more.
  bool ofAFile = true;
};

/// Runs `write` while no other writer of `target` runs one. False, and `write` does not run, when
/// the turn does not come within a few seconds; otherwise what `write` gives.
///
/// The turn belongs to the file that `target` leads to, links followed, however its letters are
/// written. It is a byte-range lock on a file beside that file, named as it in capitals with
/// ".~TURN" added (`markedNeighbourOf`), which the writer removes when its turn ends; one that a
/// killed writer left is taken over. In a folder where that file cannot be made, the lock is on a
/// byte of the target itself, far past its end.
bool inWritersTurn(std::string_view target, const std::function<bool(const WritersTurn&)>& write);

/// How a writer opens the file of a turn: as `CreateFileW` with that disposition, which gives the
/// handle or sets the error. A test swaps it to refuse what Windows refuses; an empty function
/// brings the standard one back.
void swapTurnFileOpening(std::function<void*(const std::wstring& path, unsigned long disposition)>);

}  // namespace kreto
