#pragma once

// Printing on a Windows printer.

#include <memory>
#include <string>

#include "runtime/gui/edit.h"
#include "runtime/gui/pres_space.h"

namespace kreto::documents {

/// The variable that holds the text of the running viewer, and to which its edit is bound.
inline constexpr char kTextVariable[] = "cText";

/// Prints what `edit` shows on the default printer, in the font of that compound name: line for
/// line, 25 mm from the left, 85 lines to a page or as many as fit. The edit must be bound to the
/// variable `cText`. A failure is reported in a box.
void STAMPAJ_GA1(gui::Edit& edit, Opt<std::string> fontName = {});

/// Opens a printer (default: the user's default printer) and gives a presentation space on it,
/// which counts in tenths of a millimetre from the lower-left corner of the printable area. If the
/// printer cannot be opened, the user is told and the presentation space has no device.
std::shared_ptr<gui::XbpPresSpace> PRINTERPS(Opt<std::string> printerName = {});

/// Takes the device, if there is one, from a presentation space and closes it.
void DESTROYDEVICE(gui::XbpPresSpace& space);

}  // namespace kreto::documents
