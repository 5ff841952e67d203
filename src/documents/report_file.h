#pragma once

// The text files into which host programs write their reports.

#include <string>

#include "common/value.h"
#include "runtime/system/system_box.h"

namespace kreto::documents {

/// Deletes the user's report file, so that a new one can be written, and gives its path.
std::string LISTAJTXT();

/// T.TXT in the user's folder.
std::string userReportFile();
/// STAMPA.TXT in the program folder.
std::string sharedReportFile();

/// Whether the document exists; if not, the user is told in a stop box of this style and owner.
bool requireDocument(const std::string& file, unsigned style = SystemBox::kDefaultDesktop,
                     std::intptr_t owner = 0);

/// The content of a document; nothing, after an error box, when it cannot be read.
Opt<std::string> readDocument(const std::string& file);

/// Replaces the content of a file; false, after an error box, when it keeps the old one.
bool writeOrReport(const std::string& file, std::string_view content);

}  // namespace kreto::documents
