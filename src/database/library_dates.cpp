#include "database/library_dates.h"

#include "common/memory_variables.h"
#include "common/routine.h"
#include "common/text.h"
#include "environment/program_facts.h"
#include "messages/bilingual_messages.h"
#include "runtime/system/files.h"

namespace kreto::database {
namespace {

using Names = std::vector<std::string>;

constexpr size_t kPathWidth = 51;

/// The libraries that both kinds of installation have, and then `others`.
Names packageLibrariesAnd(const Names& others) {
  Names names = {"KRETO.DLL",    "KRETORT.DLL",  "RESURSI.DLL",  "SIFARNIK.DLL", "R_FIRME.DLL",
                 "R_KUPCI.DLL",  "R_DOBAVL.DLL", "R_ARTIKL.DLL", "R_OBJEKT.DLL", "R_KONTA.DLL",
                 "R_RADNIK.DLL", "LISTE1.DLL",   "LISTE2.DLL",   "DNEVNIK.DLL",  "IZVODI.DLL"};
  names.insert(names.end(), others.begin(), others.end());
  return names;
}

Names clientServerFiles() {
  return packageLibrariesAnd({"ADVANTAGE DATABASE SERVER (KLIJENT+ALS)", "ADSVEZA.DLL",
                              "ADSTABELE.DLL", "adsloc32.dll", "adslocal.cfg", "ace32.dll",
                              "axcws32.dll", "ansi.chr", "extend.chr"});
}

Names fileServerFiles() { return packageLibrariesAnd({"INDEKSI.DLL", "MREZA.DLL", "ARHIVA.DLL"}); }

std::string rowsOf(const Names& names) {
  std::string rows;
  for (const std::string& name : names) {
    const std::string path = environment::inProgramFolder(name);
    memvar::assign("xFajl", path);
    const Opt<FileEntry> entry = findEntry(path);
    const Date date = entry && !entry->isFolder() ? entry->lastWrite.date : Date();
    rows += padRight(path, kPathWidth, '.') + " " + date.text() + "   ;";
  }
  return rows;
}

void showRows(const std::string& heading, const std::string& rows, const std::string& kind) {
  messages::showBox({.text = heading + " verzija;;" + rows,
                     .buttons = {messages::kOkCaption},
                     .title = "DLL Runtime biblioteke LEDRANOV™ za " + kind + " verziju",
                     .font = "C",
                     .libraryPicture = Picture::Libraries});
}

}  // namespace

std::string EXEDLL_VERZIJE(Opt<Names> clientServer, Opt<Names> fileServer, const Value& mode) {
  const Routine routine;
  usePackageDateFormat();
  const std::string first = rowsOf(clientServer.value_or(clientServerFiles()));
  const std::string second = rowsOf(fileServer.value_or(fileServerFiles()));
  if (mode.isNil() || mode == Value(1)) {
    showRows("ADS KLIJENT-SERVER", first, "ADS KLIJENT-SERVER");
    showRows("DBFNTX FILE SERVER", second, "DBFNTX FILE-SERVER");
  }
  return first + ";;" + second;
}

}  // namespace kreto::database
