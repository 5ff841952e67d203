#pragma once

namespace sample {

/// What every program of the package does first: starts the library, finds the database of the
/// current firm and business year, and sets the variables that describe them.
void startUp();

}  // namespace sample
