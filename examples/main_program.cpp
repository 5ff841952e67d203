// C_NORIKS.EXE: the main program of the sample package, with a button for each step of a working
// day.

#include <kreto/kreto.h>
#include <kreto/system.h>

#include "customer_form.h"
#include "customers.h"
#include "main_window.h"
#include "start_up.h"

using namespace kreto;
using namespace sample;

namespace {

using Done = Opt<std::string>;

// Always gives a text, so this step counts as done whenever it returns.
Done showFirm() {
  const Routine routine;
  CREATE_SERVER_SADRZAJ();
  return "Otvorena je firma " + memvar::get<std::string>("DB_firma") + ", " +
         memvar::get<std::string>("DB_naziv");
}

Done enterVatRates() {
  const Routine routine;
  // Reads the variable when it is called, so the rates shown are those in force after
  // `ZADAJ___STOPE` has returned.
  const auto rate = [](const char* name) { return toText(memvar::get(name)) + "%"; };
  ZADAJ___STOPE();
  return "Opšta " + rate("PDV_STOPA_OSNOVNA") + ", posebna " + rate("PDV_STOPA_POSEBNA") +
         ", dodatna " + rate("PDV_STOPA_DODATNA");
}

Done enterCustomer() {
  const Opt<std::string> name = editCustomer();
  // An empty result tells the main window that nothing was stored, and the step goes back to its
  // description.
  return name ? Done("Upisan: " + *name) : Done();
}

Done buildIndex() { return indexCustomers() ? Done("Kupci su složeni po abecedi") : Done(); }

Done showReport() {
  const Routine routine;
  const std::string path = USER_FOLDER().asText() + "\\KUPCI.TXT";
  // The user has already been told why, so the viewer is not opened on a list that was not
  // written.
  if (!writeCustomerList(path)) return {};
  VIDIGA(path, "Spisak kupaca (F10: štampa, Esc: kraj)", "10.Courier New", 680, 480);
  return "Spisak je u fajlu KUPCI.TXT";
}

Done enterJournal() {
  const Routine routine;
  // Waits for the program to end, which is why the text can say that it has finished. The result
  // only tells whether it was started, not how its work went.
  const bool started = START_EXE_PROGRAMA("NALOG.EXE", "", NIL, NIL, /*noWait=*/false).isTrue();
  return started ? Done("Program NALOG.EXE je završio rad") : Done();
}

Done showAbout() {
  const Routine routine;
  const std::string version = "Verzija " + memvar::get<std::string>("VER");
  ZV_ABOUTBOX(
      "O programu", "Jedan radni dan", NIL, version,
      "Primer programa nad bibliotekom KRETO.\r\n\r\nFolder programa:\r\n" + GDE_EXE().asText());
  return version;
}

// The rows appear from top to bottom in this order, and the first one gets the focus. The window
// grows by one row for each entry added here.
constexpr Step kWorkingDay[] = {
    {Picture::Glasses, "Firma", "Gde su podaci firme i poslovne godine", showFirm},
    {Picture::BarChart, "PDV stope", "Opšta, posebna i dodatna stopa", enterVatRates},
    {Picture::Export, "Unos kupca", "Novi kupac, ili izmena postojećeg", enterCustomer},
    {Picture::GridPage, "Indeks kupaca", "Slaganje kupaca po abecedi", buildIndex},
    {Picture::Printer, "Spisak kupaca", "Pregled i štampa izveštaja", showReport},
    {Picture::TextPage, "Nalog za knjiženje", "Program u tekstualnom prozoru", enterJournal},
    {Picture::Help, "O programu", "Verzija i proizvođač", showAbout},
};

}  // namespace

int main() {
  const Routine routine;
  XRUN_STOP();
  // Comes before the rates, the customers and the window, because the window's heading reads the
  // firm's name and the business year that this sets.
  startUp();
  // The other programs of the package run only when they inherit this.
  setEnvironmentVariable("PAT", "exe");

  UCITAJ___STOPE();
  // A basic rate of zero is taken to mean that no rates have been entered yet.
  if (memvar::get("PDV_STOPA_OSNOVNA") == 0) UPISI___STOPE(20, 10, 8);
  // Needed on each start, not just the first, because it also registers the function for the
  // index.
  prepareCustomers();
  runMainWindow(kWorkingDay);
  QUIT_QUIT();
}
