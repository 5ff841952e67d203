// NALOG.EXE: a program of the sample package that runs on the text screen. It takes a journal
// entry, spreads its amount over instalments and shows them. `BAZA` lets it run only when the main
// program has started it.

#include <kreto/console.h>
#include <kreto/kreto.h>
#include <kreto/system.h>

#include "start_up.h"

using namespace kreto;
using console::screen;

namespace {

constexpr char kAmountPicture[] = "@E 9,999,999.99";
constexpr int kLabelColumn = 20;
constexpr int kFieldColumn = 30;

struct Entry {
  Value description = std::string(30, ' ');
  Value amount = 0;
  Value date;
};

/// False when the user gives up.
bool askForEntry(Entry& entry) {
  const Routine routine;
  screen().setColor("N/W,W+/B");
  screen().write(4, kLabelColumn, "Opis:");
  screen().write(5, kLabelColumn, "Iznos:");
  screen().write(6, kLabelColumn, "Datum:");
  console::addField({.row = 4, .column = kFieldColumn, .variable = linkTo(entry.description)});
  console::addField({.row = 5,
                     .column = kFieldColumn,
                     .variable = linkTo(entry.amount),
                     .picture = kAmountPicture,
                     .isValid = [&] { return entry.amount.asNumber() > 0; }});
  if (!console::readFields()) return false;

  const Date yearEnd(memvar::get<int>("Godina_Rada"), 12, 31);
  entry.date = DAT_DOK(6, kFieldColumn, std::min(today(), yearEnd));
  return DAT_STOP(entry.date).isTrue();
}

/// The last instalment takes what rounding has left over.
std::string listInstalments(const Entry& entry, int count) {
  const Routine routine;
  std::string report = trim(entry.description.asText()) + ", " + toText(entry.date) + kCrLf;
  Number left = entry.amount.asNumber();
  const console::ScreenScope removeBar;
  GLISTA(0, count, "Obračun rata");
  for (int number = 1; number <= count; ++number) {
    const Number part = number < count ? round(entry.amount.asNumber() / count, 2) : left;
    left = left - part;
    report += transform(number, "99. rata") + transform(part, kAmountPicture) + kCrLf;
    GLISTA(number, count);
  }
  return report;
}

}  // namespace

int main() {
  const Routine routine;
  sample::startUp();
  PAPIR("NALOG ZA KNJIŽENJE");
  X_VERZIA("Esc: kraj");

  Entry entry;
  if (!askForEntry(entry)) return 0;
  const int count = ZADAJ("Broj rata:", 2, "N").asInt();
  if (count <= 0) return 0;
  const std::string report = listInstalments(entry, count);

  const std::string path = USER_FOLDER().asText() + "\\NALOG.TXT";
  C_P("Upis naloga");
  const bool written = replaceFile(path, report);
  C_K(written ? "Nalog je upisan" : "Nalog nije upisan");
  if (written) VIDI(path);
  return written ? 0 : 1;
}
