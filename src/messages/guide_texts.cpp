#include "messages/guide_texts.h"

#include "common/memory_variables.h"
#include "common/text.h"
#include "documents/report_file.h"
#include "documents/viewer.h"
#include "environment/unique_names.h"

namespace kreto::messages {
namespace {

constexpr double kWidth = 400;
constexpr double kHeight = 600;

void showGuide(std::string_view variable, const Opt<std::string>& fontName) {
  const Value guide = memvar::find(variable);
  if (!guide.isText()) return;
  const std::string file = environment::GDE_TMP("tf");
  const std::string text = replaceAll(guide.asText(), ";", kCrLf);
  memvar::assign("TxtFile", file);
  memvar::assign(variable, text);
  if (documents::writeOrReport(file, text)) {
    documents::VIDIGA(file, "UPUTSTVO ZA OPERACIJU", fontName, kWidth, kHeight);
  }
}

}  // namespace

void showGuideTexts() {
  showGuide("TXT_CONSOLAS", "11.Consolas");
  showGuide("TXT_VERDANA", {});
}

}  // namespace kreto::messages
