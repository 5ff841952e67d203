#include <gmock/gmock.h>
#include <kreto/gui.h>
#include <kreto/kreto.h>
#include <windows.h>

#include <random>

#include "support/servers.h"
#include "tests/documents/documents.h"

namespace kreto::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

using Lines = std::vector<std::string>;

constexpr char kFont[] = "8.Liberation Mono";

/// Numbered lines, the first of which tells this document from all others on the print server.
Lines report(int count) {
  Lines lines = {"Izveštaj_" + std::to_string(std::random_device()())};
  while (std::ssize(lines) < count) lines.push_back("ĐŠĆČŽ_đšćčž_" + std::to_string(lines.size()));
  return lines;
}

/// Waits for the PDF that holds this text, and gives the lines of each page but the empty ones.
std::vector<Lines> printedPages(const std::string& mark) {
  std::vector<Lines> pages;
  for (const std::string& page : split(printedText(mark), "\f")) {
    pages.emplace_back();
    for (const std::string& line : split(page, "\n")) {
      if (!isBlank(line)) pages.back().push_back(trim(line));
    }
  }
  pages.pop_back();
  return pages;
}

Lines joined(const std::vector<Lines>& pages) {
  Lines lines;
  for (const Lines& page : pages) lines.insert(lines.end(), page.begin(), page.end());
  return lines;
}

/// As a host does that has an edit of its own.
void print(const std::string& text, const char* font) {
  const Routine routine;
  memvar::declarePrivate("cText", text);
  STAMPAJ_GA1(std::make_shared<gui::XbpMLE>(), font);
}

TEST(Printing, TheViewerPrintsWhatItShowsWith85LinesToAPage) {
  makeDefaultPrinter("PDF");
  Lines lines = report(100);
  lines[1] = "";
  writeFile(kReport, join(lines, kCrLf));
  std::vector<Lines> pages;
  User user([&](Desktop& desktop) {
    const Viewer viewer(desktop);
    viewer.type("x");
    viewer.press(Key::F10);
    pages = printedPages(lines[0]);
    EXPECT_EQ(readFile(kReport), join(lines, kCrLf));
    viewer.close();
  });
  VIDIGA(kReport, NIL, kFont, NIL, NIL, true);

  lines[0].insert(0, "x");
  std::erase(lines, "");
  EXPECT_THAT(pages, ElementsAre(SizeIs(84), SizeIs(15)));
  EXPECT_EQ(joined(pages), lines);
}

TEST(Printing, LosesNoLineToALargeFontWideMarginsOrLoneLineEnds) {
  makeDefaultPrinter("WideMargins");
  const Lines lines = report(60);
  print(replaceAll(join(lines, "\n"), "7\n", "7\r"), "24.Liberation Mono");

  // 770 points of height take 38 steps of 20 points, and the tails of the last line.
  const std::vector<Lines> pages = printedPages(lines[0]);
  EXPECT_THAT(pages, ElementsAre(SizeIs(38), SizeIs(22)));
  EXPECT_EQ(joined(pages), lines);
}

TEST(Printing, AMissingPrinterOrRefusedJobIsReportedAndTheViewerStays) {
  writeFile(kReport, "text");
  makeDefaultPrinter("Closed");
  User user([](Desktop& desktop) {
    const Viewer viewer(desktop);
    viewer.button(Viewer::kPrint).click();
    EXPECT_THAT(dismiss(desktop, "Štampa dokumenta"), HasSubstr("nije odštampan"));

    WriteProfileStringA("windows", "device", nullptr);
    viewer.button(Viewer::kPrint).click();
    EXPECT_THAT(dismiss(desktop, "Štampa dokumenta"), HasSubstr("nije dostupan"));
    makeDefaultPrinter("PDF");
    viewer.leave();
  });
  VIDIGA();
}

TEST(Printing, AHostDrawsOnANamedPrinter) {
  makeDefaultPrinter("Closed");
  const Value space = PRINTERPS("WideMargins");
  const auto printer = space.asObject()->send("device").asObject();
  const auto about = [](double length) { return DoubleNear(length, 1); };
  EXPECT_THAT(
      convert<std::vector<double>>(printer->send("paperSize"), "the paper"),
      ElementsAre(about(2099), about(2970), about(127), about(127), about(1972), about(2843)));

  const Lines lines = report(1);
  printer->send("startDoc", "Nalog");
  space.asObject()->send("setFont", std::make_shared<gui::XbpFont>(gui::FontStyle::parse(kFont)));
  space.asObject()->send("drawText", Array{0, 1000}, lines[0]);
  printer->send("endDoc");
  DESTROYDEVICE(space);
  EXPECT_EQ(space.asObject()->send("device"), NIL);
  DESTROYDEVICE(space);
  EXPECT_THAT(printedPages(lines[0]), ElementsAre(lines));
}

}  // namespace
}  // namespace kreto::test
