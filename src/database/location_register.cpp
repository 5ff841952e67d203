#include "database/location_register.h"

#include "common/adapter.h"
#include "common/memory_variables.h"
#include "common/program_end.h"
#include "common/routine.h"
#include "common/text.h"
#include "environment/program_facts.h"
#include "messages/tones.h"
#include "runtime/system/files.h"
#include "runtime/system/system_box.h"
#include "runtime/tables/locations.h"
#include "runtime/tables/work_areas.h"

namespace kreto::database {
namespace {

using tables::BorrowedArea;
using tables::FieldType;
using tables::Table;

constexpr int kCodeWidth = 2;
constexpr int kYearWidth = 4;
constexpr char kOldCopy[] = "server_stari.dbf";

const std::vector<tables::Field> kLayout = {
    {"DB_ADRESA_", FieldType::Text, 140},        {"DB_FIRMA_", FieldType::Text, kCodeWidth},
    {"DB_GODINA_", FieldType::Text, kYearWidth}, {"DB_NAZIV_", FieldType::Text, 25},
    {"DB_OBJEKT_", FieldType::Text, kCodeWidth}, {"DB_TAVO_", FieldType::Text, kCodeWidth},
};

std::string orDefault(const Opt<std::string>& file) { return file ? *file : defaultRegister(); }

Table& useRegister(const std::string& file, bool exclusive = true) {
  return tables::use(file, {.alias = "SERVER", .exclusive = exclusive});
}

std::string textOf(Table& table, const char* field) { return toText(table.get(field)); }

std::string digitsOf(Table& table, const char* field, int width) {
  return Number::parse(textOf(table, field)).zeroPadded(width);
}

bool hasOldLayout(const std::string& file) {
  const BorrowedArea area;
  return useRegister(file).fields().size() < kLayout.size();
}

/// The register keeps its old layout, and stays in use, until the new one holds every record of
/// `copy`.
void rebuildBeside(const std::string& path, const std::string& copy) {
  failAfterUnwinding([&] {
    Replacement rebuilt(path);
    tables::createInto(rebuilt.path(), kLayout);
    {
      const BorrowedArea area;
      // Its `Replacement` holds it, and nobody else knows its name.
      useRegister(rebuilt.path(), /*exclusive=*/false).appendFrom(copy);
      tables::flushAll();
      tables::close();
    }
    if (!rebuilt.commit()) fail(path + " cannot be replaced");
  });
}

[[noreturn]] void deleteAndEnd(const std::string& path, const char* title) {
  if (!removeFile(path)) fail(path + " cannot be deleted");
  showSystemBox(
      {.text = "* PONOVO STARTUJTE PROGRAM *", .title = title, .icon = SystemBox::Icon::Stop});
  endProgram();
}

void reportFailedOpen(const Error& error) {
  messages::TON_GRESKE();
  showSystemBox({.text = "8999: OŠTEĆEN JE FAJL SERVER.DBF\r8034: ZAUZET U MREŽI SERVER.DBF",
                 .title = "Greška: " + std::to_string(error.subCode),
                 .icon = SystemBox::Icon::Stop});
}

}  // namespace

std::string defaultRegister() { return environment::GDEDBF() + "\\SERVER.DBF"; }

Location demoLocation() {
  return {environment::inProgramFolder("FIRME\\FIRMA-01\\2001"), "01", "DEMO FIRMA", "2001", "01"};
}

void publishLocation(const Location& location) {
  memvar::setPublic("DB_adresa", location.folder);
  memvar::setPublic("DB_firma", location.firm);
  memvar::setPublic("DB_naziv", location.name);
  memvar::setPublic("DB_godina", location.year);
  memvar::setPublic("DB_objekt", location.object);
}

void CREATE_SERVER(Opt<std::string> file) {
  const Routine routine;
  tables::create(orDefault(file), kLayout);
  CREATE_SERVER_UPIS({}, {}, {}, {}, {}, file);
}

void CR_SERV(Opt<std::string> file) { CREATE_SERVER(file); }

void CREATE_SERVER_IZMENI(Opt<std::string> file) {
  const Routine routine;
  const std::string path = tables::pathToOpen(orDefault(file));
  if (!hasOldLayout(path)) return;

  const std::string copy = fullPath(kOldCopy);
  if (equalsIgnoringCase(path, copy) || !copyFile(path, copy)) {
    fail(path + " cannot be copied to " + copy);
  }
  rebuildBeside(path, copy);
  showSystemBox({.text = "SERVER IZMENJEN", .title = "SERVIS"});
}

void CR_SERV_IZMENI(Opt<std::string> file) { CREATE_SERVER_IZMENI(file); }

void CREATE_SERVER_UPIS(Opt<std::string> folder, Opt<std::string> firm, Opt<std::string> name,
                        Opt<std::string> year, Opt<std::string> object, Opt<std::string> file) {
  const Routine routine;
  const Location demo = demoLocation();
  const BorrowedArea area;
  Table& table = useRegister(orDefault(file));
  if (table.atEnd() && !table.append()) tables::failBusy(table.path());
  table.put("DB_ADRESA_", folder.value_or(demo.folder));
  table.put("DB_NAZIV_", name.value_or(demo.name));
  table.put("DB_FIRMA_", firm.value_or(demo.firm));
  table.put("DB_GODINA_", year.value_or(demo.year));
  table.put("DB_OBJEKT_", object.value_or(demo.object));
  tables::flushAll();
}

void CREATE_SERVER_VARIJABLE(Opt<std::string> file) {
  const Routine routine;
  for (const char* name :
       {"DB_adresa", "DB_firma", "DB_naziv", "DB_godina", "DB_objekt", "FI_adresa"}) {
    memvar::declarePublic(name);
  }
  const BorrowedArea area;
  Table& table = useRegister(orDefault(file));
  Location location{.folder = trim(textOf(table, "DB_ADRESA_")),
                    .firm = digitsOf(table, "DB_FIRMA_", kCodeWidth),
                    .name = trim(textOf(table, "DB_NAZIV_")),
                    .year = digitsOf(table, "DB_GODINA_", kYearWidth),
                    .object = digitsOf(table, "DB_OBJEKT_", kCodeWidth)};
  if (isBlank(location.folder)) {
    location.folder = demoLocation().folder;
    memvar::assign("FI_adresa", location.folder);
  }
  publishLocation(location);
}

void CREATE_SERVER_SADRZAJ(Opt<std::string> file) {
  const Routine routine;
  const BorrowedArea area;
  Table& table = tables::use(orDefault(file));
  const std::vector<std::string> lines = {
      "SERVER: " + orDefault(file),
      " ",
      "Adresa Baze podataka: ",
      trim(textOf(table, "DB_ADRESA_")),
      "Šifra firme klijenta " + textOf(table, "DB_FIRMA_"),
      "Naziv firme klijenta " + textOf(table, "DB_NAZIV_"),
      "Poslovna godina firme " + textOf(table, "DB_GODINA_"),
      "Aktivni objekat firme " + textOf(table, "DB_OBJEKT_"),
      "Interna oznaka firme " + textOf(table, "DB_TAVO_"),
  };
  showSystemBox({.text = join(lines, kCrLf),
                 .title = "SADRŽAJ SERVERA",
                 .icon = SystemBox::Icon::Information});
}

void X_SERVER(Opt<std::string> file) {
  const Routine routine;
  const BorrowedArea area;
  Table& table = tables::use(orDefault(file), {.exclusive = true});
  const std::string folder = trim(textOf(table, "DB_ADRESA_"));
  const size_t yearAt = folder.rfind('\\') + 1;
  memvar::assign("pos_cgod", yearAt);
  if (yearAt <= kCodeWidth) return;
  table.put("DB_FIRMA_", folder.substr(yearAt - 1 - kCodeWidth, kCodeWidth));
  table.put("DB_GODINA_", folder.substr(yearAt, kYearWidth));
}

void P_SERVER(Opt<std::string> file) {
  const Routine routine;
  memvar::declarePrivate("xxx");
  const std::string path = tables::pathToOpen(orDefault(file));
  if (!fileExists(path)) return;

  // As a value, the handler in force is a block that raises the error which its argument describes.
  memvar::assign("bOldErrorBlock", block([](const Value& what) { fail(toText(what)); }));
  tables::RecordNumber count = 0;
  const Opt<Error> error = attempt([&] {
    const BorrowedArea area;
    count = useRegister(path).recordCount();
  });
  if (error) {
    reportFailedOpen(*error);
    memvar::assign("xxx", false);
    if (error->subCode == tables::kFileDamaged) deleteAndEnd(path, "SERVER JE REPARIRAN");
    endProgram();
  }
  memvar::assign("nCount", count);
  if (count == 0) deleteAndEnd(path, "SERVER JE REKONSTRUISAN");
}

}  // namespace kreto::database
