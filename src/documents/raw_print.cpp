/*
 * Sends a report byte for byte to LPT1 once two conditions hold: the document exists and the
 * configuration permits it. The file is read only after both, so a missing or forbidden one never
 * reaches the port.
 */
#include "documents/raw_print.h"

#include "common/memory_variables.h"
#include "documents/report_file.h"
#include "messages/short_boxes.h"
#include "runtime/system/file_stream.h"
#include "runtime/system/system_box.h"
#include "settings/configuration.h"

namespace kreto::documents {
namespace {

bool isAllowed() {
  settings::CFG_PROCITAJ_PARAMETRE();
  const Value setting = memvar::find("CFG_LPTPRINT");
  // A setting that is not text forbids printing. Only the beginning has to match, so "LPTDA1"
  // allows it as well.
  return setting.isText() && setting.asText().starts_with("LPTDA");
}

bool sendToPort(std::string_view bytes) {
  FileStream port("LPT1", FileStream::Mode::WriteExisting);
  return port.isOpen() && port.write(bytes);
}

}  // namespace

RawPrint printRaw(const std::string& file) {
  if (!requireDocument(file)) return RawPrint::Failed;
  if (!isAllowed()) return RawPrint::Forbidden;
  const Opt<std::string> content = readDocument(file);
  if (!content) return RawPrint::Failed;
  if (!sendToPort(*content)) {
    messages::C_GRESKA("Slanje na LPT1 printer nije uspelo:\r" + file, "Nije odštampano");
    return RawPrint::Failed;
  }
  showSystemBox({.text = "Poslato na LPT1 printer",
                 .title = "Odštampano",
                 .icon = SystemBox::Icon::Information,
                 .style = SystemBox::kDefaultDesktop});
  return RawPrint::Sent;
}

}  // namespace kreto::documents
