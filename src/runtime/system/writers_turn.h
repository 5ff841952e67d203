#pragma once

// Turns for the writers of a file that several programs change by reading it, changing their copy
// and replacing it, so that none of them loses what another wrote. The programs may run on one
// computer or on several that share the folder. Readers take no turn.

#include <functional>
#include <string_view>

namespace kreto {

/// Runs `write` while no other writer of `target` runs one. False, and `write` does not run, when
/// the turn does not come within a few seconds; otherwise what `write` gives.
///
/// The turn is a byte-range lock on a file beside the target, named as it with ".~turn" added
/// (`markedNeighbourOf`), which the writer removes when its turn ends; one that a killed writer
/// left is taken over. A folder where that file cannot be made gives no turn.
bool inWritersTurn(std::string_view target, const std::function<bool()>& write);

}  // namespace kreto
