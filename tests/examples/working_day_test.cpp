// One working day in the sample package, with real clicks and keys. Without a display, ./run shows
// this test's output and keeps its screenshots.

#include <gmock/gmock.h>

#include <cstdio>
#include <random>

#include "common/text.h"
#include "support/console.h"
#include "support/servers.h"
#include "tests/examples/sample_package.h"

namespace kreto::test {
namespace {

using enum Key;
using testing::AllOf;
using testing::HasSubstr;

/// Each step gives its result.
class WorkingDay : public SamplePackage {
 public:
  // This and the other steps check with EXPECT, because the ASSERT macros of GoogleTest need a
  // function that returns void. The test that walks the steps looks for failures after each one.
  std::string startUp() {
    main_.child("DEMO FIRMA");
    main_.child("Poslovna godina 2001");
    screenshot("01_main_window");
    const Window box = choose("Firma", "SADRŽAJ SERVERA");
    EXPECT_THAT(box.text(),
                AllOf(HasSubstr(kProgramFolder + "\\DBF\\"), HasSubstr(kDemoFirmFolder)));
    EXPECT_TRUE(exists(kCustomers));
    screenshot("02_demo_firm");
    box.push(BoxButton::Ok);
    return shown("Otvorena je firma 01, DEMO FIRMA");
  }

  std::string enterVatRates() {
    const Window dialog = choose("PDV stope", "PDV STOPE sa kojima program radi");
    // Two tabs lead to the third rate, where the last character makes way for a 5. The other two
    // rates stay as they are, which the result line confirms with 20% and 10%.
    dialog.press(Tab, Tab, End, Backspace);
    dialog.type("5");
    screenshot("03_vat_rates");
    dialog.push(" OK ");
    const std::string result = shown("Opšta 20%, posebna 10%, dodatna 5%");
    // The rate must reach the settings file too, not just the line in the main window.
    EXPECT_THAT(readFile("LEDRANOV.INI"), HasSubstr("PDV_STOPA_DODATNA=5"));
    return result;
  }

  std::string enterCustomer() {
    const Window form = choose("Unos kupca", "Kupac");
    fill(form, {code_, "Đorđević i sinovi", "Železnička 12", "čačak", "101234567", "1.3.2001",
                "250000,5", "y"});
    screenshot("04_customer");
    form.push("Sačuvaj");
    const std::string result = shown("Upisan: Đorđević i sinovi");
    // The name follows the code without a blank between them, because the five digits of the code
    // fill its field up to the end.
    EXPECT_THAT(readFile(kCustomers), HasSubstr(code_ + "Đorđević i sinovi"));
    return result;
  }

  std::string buildIndex() {
    const std::string done = "Kupci su složeni po abecedi";
    push("Indeks kupaca");
    // The dialog goes by itself, so only the screenshot depends on catching it half way.
    waitUntil([&] { return isHalfIndexed() || main_.find(done); }, "the index");
    screenshot("05_index");
    // The wait above may have ended with the bar half way, so the finished result is awaited
    // before looking for the index file.
    shown(done);
    EXPECT_TRUE(exists(kDemoFirmFolder + "\\KUPCI.NTX"));
    return done;
  }

  // Leaves the viewer open in viewer_, since printReport prints from that same window.
  std::string viewReport() {
    viewer_ = choose("Spisak kupaca", "Spisak kupaca (F10: štampa, Esc: kraj)");
    const std::string report = viewer_->child("Edit").text();
    size_t place = 0;
    for (const char* name : {"Cvećara", "Čarapara", "Ćilimara", "Đorđević", "Elektro", "Žito"}) {
      // Each search starts where the previous name was found, so a name that stands too early is
      // not found. After a miss, place is npos and the searches for the remaining names fail too;
      // the first message is the one to read.
      place = report.find(name, place);
      EXPECT_NE(place, report.npos) << name << " is missing or out of order in\n" << report;
    }
    EXPECT_THAT(report, HasSubstr(kTotal));
    screenshot("06_report");
    return std::string("in alphabetical order, with the total ") + kTotal;
  }

  std::string printReport() {
    // The default printer is set before F10 prints the report.
    makeDefaultPrinter("PDF");
    viewer_->press(F10);
    // The print server may hold pages of other runs, so the page is picked by this day's code.
    EXPECT_THAT(printedText(code_ + " "), AllOf(HasSubstr("Đorđević i sinovi"), HasSubstr(kTotal)));
    viewer_->press(Esc);
    shown("Spisak je u fajlu KUPCI.TXT");
    return "the print server has the page";
  }

  std::string enterJournal() {
    // The copy has to be there before the button is pushed, and its name is the one by which the
    // console is attached below.
    duplicateFile(exampleProgram("NALOG.EXE"), "NALOG.EXE");
    push("Nalog za knjiženje");
    // From here to detach, the waits and keys concern the console of the other program, not a
    // window of the main one. The numbers passed to waitFor say where on the screen the text must
    // appear.
    Console::attachTo("NALOG.EXE");
    const Window console = Console::waitFor(6, 20, L"Datum:");
    console.type("Računar\r100000\r\r3");
    Console::waitFor(12, 33, L"Broj rata:  3");
    screenshot("07_text_mode_entry");
    console.press(Enter);
    Console::waitFor(14, 32, L"pritisni Enter").press(Enter);
    Console::waitFor(12, 32, L"Nalog je upisan").press(Enter);
    // The last instalment takes up the rounding: 100.000 in 3 parts gives 33.333,33 twice, which
    // leaves 33.333,34 for the third.
    Console::waitFor(4, 1, L" 3. rata   33.333,34");
    screenshot("08_text_mode_report");
    console.press(Esc);
    Console::detach();
    return shown("Program NALOG.EXE je završio rad");
  }

  std::string showAbout() {
    const Window about = choose("O programu", "O programu");
    about.child("Verzija 1.0");
    screenshot("09_about");
    about.press(Esc);
    return shown("Verzija 1.0");
  }

  // Has to be the last step, because the others need the main window that this one closes.
  std::string leave() {
    screenshot("10_end_of_day");
    push("Kraj rada");
    EXPECT_EQ(program_.wait(), 0);
    return "the program has ended";
  }

 private:
  // The total after enterCustomer has added its customer; both the viewed and the printed report
  // must contain it.
  static constexpr char kTotal[] = "5.015.000,50";

  /// Waits until the main window shows this result.
  std::string shown(const std::string& result) { return main_.child(result).text(); }

  // Half way means that the pixel at x = 149, 14 above the lower edge of the dialog, already has
  // the colour of the bar.
  static bool isHalfIndexed() {
    constexpr std::uint32_t kBarColor = 0xFF00FF;
    const auto dialog = Desktop::find("KUPCI.DBF -- KUPCI.NTX");
    // The dialog may not be open yet or may be gone again; the test for an empty result must come
    // before the pixel is read.
    return dialog && dialog->pixel(149, dialog->clientRect().height - 14) == kBarColor;
  }

  /// Tells this day's report from all others on the print server.
  const std::string code_ = std::to_string(10'000 + std::random_device()() % 90'000);
  // Empty until viewReport fills it, so printReport must come later.
  std::optional<Window> viewer_;
};

// Walks the steps as one test, since they build on each other: the report needs the customer, and
// printing needs the open viewer. Each entry pairs a name with a member function, and the text
// that the function returns is printed as its result.
TEST_F(WorkingDay, IsWalkedFromStartUpToTheAboutBox) {
  constexpr struct {
    const char* name;
    std::string (WorkingDay::*walk)();
  } kSteps[] = {
      {"Start-up and the demo firm", &WorkingDay::startUp},
      {"VAT rates", &WorkingDay::enterVatRates},
      {"A customer, under a lock", &WorkingDay::enterCustomer},
      {"The index, with progress", &WorkingDay::buildIndex},
      {"The report, viewed", &WorkingDay::viewReport},
      {"The report, printed", &WorkingDay::printReport},
      {"The text-mode program", &WorkingDay::enterJournal},
      {"The about box", &WorkingDay::showAbout},
      {"The end of the day", &WorkingDay::leave},
  };
  for (const auto& step : kSteps) {
    // Set again before each step, so that the 60 seconds are meant for one step and not for the
    // whole day.
    setTimeLimit(std::chrono::seconds(60));
    // The longest name has 26 characters, so a width of 28 lines up the results.
    std::printf("%-28s", step.name);
    const std::string result = (this->*step.walk)();
    // A failed EXPECT inside a step does not stop it. This line ends the walk there, before later
    // steps fail for want of what this one should have left behind.
    ASSERT_FALSE(HasFailure()) << step.name << " failed";
    std::printf("ok  %s\n", result.c_str());
  }
}

}  // namespace
}  // namespace kreto::test
