/*
 * Prints the text of an edit field line by line through a presentation space tied to a printer.
 * `STAMPAJ_GA1` fetches the text, gets the space from `PRINTERPS`, prints and releases the device
 * with `DESTROYDEVICE`. A printer that cannot be opened is reported in `PRINTERPS`, which then
 * gives a space without a device, so callers must check for one.
 */
#include "documents/printing.h"

#include <algorithm>

#include "common/memory_variables.h"
#include "common/routine.h"
#include "common/scope_exit.h"
#include "common/text.h"
#include "documents/font_names.h"
#include "messages/short_boxes.h"
#include "runtime/gui/printer.h"
#include "runtime/system/files.h"

namespace kreto::documents {
namespace {

using namespace gui;

constexpr int kLinesPerPage = 85;
/// In tenths of a millimetre.
constexpr double kLeftMargin = 250;
constexpr double kTopMargin = 100;

/// A line ends with CR LF, or with either alone.
std::vector<std::string> linesOf(std::string_view text) {
  // CR LF must be replaced first; otherwise its two characters would become two line ends and add
  // an empty line.
  return split(replaceAll(replaceAll(text, kCrLf, "\n"), "\r", "\n"), "\n");
}

void printLines(XbpPrinter& printer, XbpPresSpace& space, const std::vector<std::string>& lines) {
  // Heights count upwards from the bottom of the page. On paper 2970 high the top is 2870, or 2800
  // if that is the printable height.
  const Paper paper = printer.paperSize();
  // On a printer with wide margins the first line would lie above what it can print.
  const double top = std::min(paper.size.height - kTopMargin, paper.printableHeight());
  double baseline = top;
  int linesOnPage = 0;
  const auto turnPage = [&] {
    printer.newPage();
    baseline = top;
    linesOnPage = 0;
  };

  printer.startDoc();
  for (const std::string& line : lines) {
    const TextBox box = space.textBox(line);
    // The first line of a page is drawn even if it is too tall, since a new page would give it no
    // more room.
    if (linesOnPage > 0 && baseline < box.size().height) turnPage();
    baseline -= box.ascent;
    space.drawText({kLeftMargin, baseline}, line);
    if (++linesOnPage == kLinesPerPage) turnPage();
  }
  printer.endDoc();
}

void report(const std::string& failure, const std::string& printerName) {
  messages::C_GRESKA(failure + "\rŠtampač: " + printerName, "Štampa dokumenta");
}

}  // namespace

void STAMPAJ_GA1(Edit& edit, Opt<std::string> fontName) {
  const Routine routine;
  // A driver that asks for a file to print into may leave the program in another folder.
  const ScopeExit goBack([folder = currentFolder()] { std::ignore = setCurrentFolder(folder); });
  // This must come before the next line, which reads the text from the memory variable and not
  // from the edit field.
  edit.getData();
  const std::vector<std::string> lines = linesOf(memvar::get<std::string>(kTextVariable));

  const auto space = PRINTERPS();
  const auto printer = std::dynamic_pointer_cast<XbpPrinter>(space->device());
  // The user has already been told by `PRINTERPS`, so no second message is needed.
  if (!printer) return;
  // Being declared after `goBack`, this runs before it: the device is closed first, and then the
  // folder is restored.
  const ScopeExit close([&] { DESTROYDEVICE(*space); });
  space->setFont(readableFont(fontName.value_or("")));
  space->setColor(Color::Black);
  if (attempt([&] { printLines(*printer, *space, lines); })) {
    report("Dokument nije odštampan", printer->devName());
  }
}

std::shared_ptr<XbpPresSpace> PRINTERPS(Opt<std::string> printerName) {
  const Routine routine;
  const auto printer = std::make_shared<XbpPrinter>();
  if (attempt([&] { printer->create(printerName); })) {
    report("Štampač nije dostupan", printerName.value_or("podrazumevani"));
    return std::make_shared<XbpPresSpace>();
  }
  return std::make_shared<XbpPresSpace>(printer);
}

void DESTROYDEVICE(XbpPresSpace& space) {
  // This pointer keeps the device alive after the space has been configured without it, so that it
  // can still be told to destroy itself.
  const std::shared_ptr<Device> device = space.device();
  if (!device) return;
  space.configure();
  device->send("destroy");
}

}  // namespace kreto::documents
