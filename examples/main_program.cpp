// C_NORIKS.EXE: the main program of the sample package. With the argument "nalog" it starts the
// text-mode program NALOG.EXE, and with "kupac" it shows the customer form.

#include <kreto/kreto.h>
#include <kreto/system.h>

#include "customer_form.h"

using namespace kreto;

namespace {

constexpr int kAmountDecimals = 2;
constexpr size_t kLabelWidth = 20;

void startUp() {
  const Routine routine;
  memvar::setPublic("P_DATUM", today());
  memvar::setPublic("DECIMAL", kAmountDecimals);
  BAZA();
  // The other programs of the package run only when they inherit this.
  setEnvironmentVariable("PAT", "exe");
}

void printFolder(std::string_view label, const Value& folder) {
  printLine(padRight(label, kLabelWidth) + folder.asText());
}

void printFolders() {
  const Routine routine;
  printFolder("Folder programa:", GDE_EXE());
  printFolder("Tekući folder:", GDE_SAM());
  printFolder("Folder korisnika:", USER_FOLDER());
  printFolder("Folder računara:", COMP_FOLDER());
  printFolder("Dokumenti:", GDETXT());
  printFolder("Zajedničke tabele:", GDEDBF());
}

}  // namespace

int main(int argumentCount, char** arguments) {
  const Routine routine;
  startUp();
  printFolders();
  if (argumentCount > 1 && equalsIgnoringCase(arguments[1], "kupac")) editCustomer();
  if (argumentCount > 1 && equalsIgnoringCase(arguments[1], "nalog")) {
    return startProgram({.program = GDE_EXE().asText() + "\\NALOG.EXE", .wait = true});
  }
}
