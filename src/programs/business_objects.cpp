#include "programs/business_objects.h"

#include "common/memory_variables.h"
#include "common/routine.h"
#include "common/text.h"
#include "environment/identity.h"
#include "environment/work_folders.h"
#include "messages/reports.h"
#include "runtime/system/files.h"
#include "runtime/tables/locations.h"
#include "runtime/tables/work_areas.h"

namespace kreto::programs {
namespace {

constexpr char kRegister[] = "SP_OB.DBF";
constexpr char kRegisterAlias[] = "OBJEKTI";
constexpr char kTypesWithObjects[] =
    "R1,R2,R3,R4,R5,R6,R7,R8,R9,R0,P1,P2,P3,P4,P5,P6,M1,M2,M3,M4,M5,M6,M7,M8,PJ,K1,K2,K3,K4,U1,U2";

/// The first row that holds a code describes it.
constexpr struct {
  std::string_view types;
  const char* description;
} kDescriptions[] = {
    {"R0", "PRODAVNICA ROBE U MALOPRODAJI"},
    {"P6", "PRODAVNICA SOPSTVENIH PROIZVODA U MALOPRODAJI"},
    {"K1", "KOMISION ROBA U MALOPRODAJI"},
    {"K3", "KONSIGNACIJA ROBA U MALOPRODAJI"},
    {"U1", "SERVIS-BIRO-AGENCIJA USLUGE PO CENI SA PDV"},
    {"K2", "KOMISION ROBA U VELIKOPRODAJI"},
    {"K4", "KONSIGNACIJA ROBA U VELIKOPRODAJI"},
    {"U2", "SERVIS-BIRO-AGENCIJA USLUGE PO CENI BEZ PDV"},
    {"R1,R2,R3,R4,R5", "MAGACIN ROBE U VELIKOPRODAJI"},
    {"R6,R7,R8,R9", "MAGACIN ROBE PO PROSEČNOJ NABAVNOJ CENI"},
    {"M1", "MAGACIN MATERIJALA I SIROVINA ZA PROIZVODNJU"},
    {"M2,M3,M4,M5,M6,M7", "MAGACIN MATERIJALA"},
    {"M8", "MAGACIN MATERIJALA NAMENJENOG ZA PRODAJU"},
    {"PJ", "PROIZVODNI POGON PROIZVODNA JEDINICA"},
    {"P1,P2,P3,P4,P5", "MAGACIN GOTOVIH PROIZVODA"},
    {"**", "POINT OF SALE - FISKALNA KASA"},
    {"00", "CENTRALNI ŠIFARNIK ARTIKALA FIRME"},
};

// OBJEKAT.CFG is one line: the code, the name and the type, with a blank between them.
constexpr size_t kCodeWidth = 2;
constexpr size_t kNameWidth = 25;
constexpr size_t kNameColumn = kCodeWidth + 1;
constexpr size_t kTypeColumn = kNameColumn + kNameWidth + 1;

struct BusinessObject {
  std::string code;
  std::string name;
  std::string type;
};

BusinessObject OBJEKAT___OTIP() {
  const Opt<std::string> content = readFile(environment::OBJEKATCFG());
  if (!content) return {"  ", "Rad sa objektom isključen", "  "};
  const std::string line = padRight(trim(*content), kTypeColumn + kCodeWidth);
  return {line.substr(0, kCodeWidth), trim(line.substr(kNameColumn, kNameWidth)),
          trim(line.substr(kTypeColumn))};
}

bool writeActiveObject(const BusinessObject& object) {
  return replaceFile(environment::OBJEKATCFG(),
                     join({object.code, padRight(object.name, kNameWidth), object.type}, " "));
}

struct Search {
  bool isBusy = false;
  Opt<BusinessObject> found;
};

Search searchRegister(const std::string& type) {
  const tables::BorrowedArea area;
  const std::string alias = tables::tableNamed(kRegisterAlias) ? "" : kRegisterAlias;
  tables::Table* const table = tables::tryUse(kRegister, {.alias = alias, .readOnly = true});
  if (!table) return {.isBusy = true};
  for (; !table->atEnd(); table->skip()) {
    if (table->get("OZNAK_") == type) {
      return {.found = {{table->get("SIFRA_").asText(), table->get("NAZIV1_").asText(), type}}};
    }
  }
  return {};
}

/// OBJEKAT.CFG is what counts, so a table that does not open or is empty is passed over.
void noteInUserTable(const BusinessObject& object) {
  memvar::setPublic("cUser", environment::USER_NAME());
  const std::string path = environment::userFolder() + "\\SERVER.DBF";
  const tables::BorrowedArea area;
  if (attempt([&] { tables::use(path, {.exclusive = true}); })) return;
  tables::Table& table = tables::current();
  if (table.atEnd()) return;
  table.put("DB_OBJEKT_", object.code);
  table.put("DB_OBJEKO_", object.name);
  table.put("DB_TAVO_", object.type);
}

void noteInJournal(const BusinessObject& object) {
  const Value journal = memvar::find("t_xt");
  if (!journal.isText()) return;
  const Value hostLineEnd = memvar::find("cr");
  const std::string lines =
      join({"AKTIVIRAN JE OBJEKAT ", join({object.code, object.name, object.type}, " "),
            "REFERAT RADI SA TIM OBJEKTOM ", ""},
           hostLineEnd.isText() ? hostLineEnd.asText() : kCrLf);
  memvar::assign("t_xt", journal.asText() + lines);
}

Activation report(Activation failure, const std::string& text, const std::string& title) {
  messages::C__GRESKA(text, title, {}, "G1");
  return failure;
}

}  // namespace

Activation REFERAT_OTVARA_OBJEKAT(Opt<std::string> type, Opt<std::string> title) {
  using enum Activation;
  const Routine routine;
  if (!type || isBlank(*type) || equalsIgnoringCase(OBJEKAT___OTIP().type, *type)) return Ready;
  if (!contains(kTypesWithObjects, *type)) return TypeHasNoObjects;
  if (!tables::tableExists(kRegister)) {
    return report(NoRegister, "Nema Spiska objekata", "Oštećenje podataka");
  }

  const auto [isBusy, object] = searchRegister(*type);
  if (isBusy) return report(FileUnavailable, "Spisak objekata zauzet", "Mreža");
  if (!object) {
    const std::string program = title.value_or("");
    return report(NoSuchObject,
                  join({program, "Ne može se aktivirati referat:", upper(program), "jer",
                        "Firma nema u Registru Objekata objekat:", USERNAME_OBJEKTA(type), ""},
                       ";"),
                  "STOP");
  }
  if (!writeActiveObject(*object)) {
    return report(FileUnavailable, "Ne može se upisati fajl:;" + environment::OBJEKATCFG() + ";",
                  "STOP");
  }
  noteInUserTable(*object);
  noteInJournal(*object);
  return Ready;
}

std::string USERNAME_OBJEKTA(Opt<std::string> type) {
  if (type && !isBlank(*type)) {
    for (const auto& [types, description] : kDescriptions) {
      if (contains(types, *type)) return description;
    }
  }
  return "Greška u proceduri: USERNAME_OBJEKTA";
}

}  // namespace kreto::programs
