/*
 * Creates, opens, indexes and lists the customer table. `prepareCustomers` has to run first,
 * because it registers the function that the index expression calls by name. The other functions
 * reach the table through `openCustomers`, which works in the current work area, so callers that
 * must keep their own area borrow one beforehand. Once the index has been built, later openings
 * list the customers by name instead of by record number.
 */
#include "customers.h"

#include <kreto/kreto.h>
#include <kreto/system.h>

using namespace kreto;

namespace sample {
namespace {

using tables::FieldType;

constexpr char kTable[] = "KUPCI.DBF";
constexpr char kIndex[] = "KUPCI.NTX";

// The form and the list use these names. The width of LIMIT counts the point and both decimals,
// which leaves nine digits before it, as many as the form's picture takes.
const std::vector<tables::Field> kFields = {
    {"SIFRA", FieldType::Number, 5},     {"NAZIV", FieldType::Text, 32},
    {"ADRESA", FieldType::Text, 32},     {"MESTO", FieldType::Text, 16},
    {"PIB", FieldType::Text, 9},         {"DATUM", FieldType::Date},
    {"LIMIT", FieldType::Number, 12, 2}, {"PDV", FieldType::Logical},
};

constexpr struct {
  const char* name;
  const char* town;
  int limit;
} kDemoCustomers[] = {
    {"Žitopromet Ravnica", "ZRENJANIN", 1'200'000},
    {"Apoteka Kamilica", "NOVI SAD", 350'000},
    {"Štamparija Slovo", "BEOGRAD", 480'000},
    {"Čarapara Nit", "UŽICE", 150'000},
    {"Mlekara Bistrica", "ŠABAC", 900'000},
    {"Cvećara Ljubičica", "NIŠ", 60'000},
    {"Stolarija Hrast", "KRALJEVO", 275'000},
    {"Knjižara Pero", "SUBOTICA", 120'000},
    {"Ćilimara Šara", "PIROT", 85'000},
    {"Vinarija Čokot", "VRŠAC", 640'000},
    {"Elektro Varnica", "KRAGUJEVAC", 410'000},
    {"Pekara Zrno", "VALJEVO", 95'000},
};

/// A key that puts Č, Ć, Đ, Š and Ž after their plain letters, and not after Z.
std::string alphabetKey(const std::string& name) {
  // A letter's place here becomes its distance from 'A': C stays 'C', Č becomes 'D', Ć 'E' and D
  // 'F', up to '_' for Ž. Blanks and digits are not found and stay as they are, so they still sort
  // before the letters. The search goes char by char and relies on a letter being a single char.
  constexpr std::string_view kAlphabet = "ABCČĆDĐEFGHIJKLMNOPQRSŠTUVWXYZŽ";
  std::string key = upper(name);
  for (char& letter : key) {
    if (const size_t place = kAlphabet.find(letter); place != kAlphabet.npos) letter = 'A' + place;
  }
  // A few customers would be indexed before anybody saw the progress dialog.
  const Value count = memvar::find("progres_maximum");
  // With a maximum of 12, twelve keys take up to 1.2 seconds in all. There is no wait when the
  // variable holds no number.
  if (count.isNumber() && count.asInt() < 30) waitForKey(Hundredths(10));
  return key;
}

}  // namespace

void prepareCustomers() {
  const Routine routine;
  // Registered even when the table exists, since an index made earlier needs the function too.
  registerFunction("ABECEDA", block(alphabetKey));
  if (tables::tableExists(kTable)) return;

  tables::create(kTable, kFields);
  const tables::BorrowedArea area;
  tables::Table* const table = openCustomers();
  for (const auto& customer : kDemoCustomers) {
    if (!table || !ADD_REC().isTrue()) return;
    // Record numbers start at 1, so the codes of the new table are 1 to 12.
    table->put("SIFRA", table->recordNumber());
    table->put("NAZIV", customer.name);
    table->put("MESTO", customer.town);
    table->put("LIMIT", customer.limit);
  }
}

tables::Table* openCustomers() {
  const Routine routine;
  if (!NET_USE(kTable).isTrue()) {
    S_NET();
    return nullptr;
  }
  // Until `indexCustomers` has run there may be no index, and the table then opens in record
  // order.
  if (fileExists(tables::pathToOpen(kIndex))) tables::current().openIndex(kIndex);
  return &tables::current();
}

bool indexCustomers() {
  const Routine routine;
  return C_NTX(kTable, kIndex, "ABECEDA(NAZIV)", /*progress=*/true).isTrue();
}

bool writeCustomerList(const std::string& path) {
  const Routine routine;
  const tables::BorrowedArea area;
  tables::Table* const table = openCustomers();
  if (!table) return false;

  const auto line = [](const std::string& code, const std::string& name, const std::string& town,
                       const std::string& limit) {
    // The columns add up to 5 + 2 + 33 + 16 + 16 = 72. A name has at most 32 characters, so a
    // blank always parts it from the town.
    return padLeft(code, 5) + "  " + padRight(name, 33) + padRight(town, 16) + padLeft(limit, 16);
  };
  // @E swaps point and comma: 1200000 gives 1.200.000,00.
  const auto amount = [](Number number) { return transform(number, "@E 9,999,999,999.99"); };
  const std::string heading = line("Šifra", "Naziv", "Mesto", "Kreditni limit");
  const std::string rule(heading.size(), '-');

  std::vector<std::string> lines = {
      memvar::get<std::string>("P_NAZIV") + ": SPISAK KUPACA na dan " + today().text(), "", heading,
      rule};
  Number total = 0;
  for (table->goTop(); !table->atEnd(); table->skip()) {
    const Number limit = table->get("LIMIT").asNumber();
    lines.push_back(line(toText(table->get("SIFRA")), table->get("NAZIV").asText(),
                         table->get("MESTO").asText(), amount(limit)));
    total = total + limit;
  }
  lines.insert(lines.end(), {rule, line("", "Ukupno", "", amount(total))});

  if (replaceFile(path, join(lines, kCrLf))) return true;
  C__GRESKA("Spisak nije upisan:;" + path);
  return false;
}

}  // namespace sample
