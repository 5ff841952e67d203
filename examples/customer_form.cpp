// An entry form: one XbpGet for each field of a table, run by an XbpGetController.

#include "customer_form.h"

#include "customers.h"
#include "parts.h"

namespace sample {
namespace {

// Rows run down the form in this order, and each field name must be a column of the customer
// table.
constexpr struct {
  const char* caption;
  const char* field;
  const char* picture;
  double width;
} kLines[] = {
    {"Šifra kupca", "SIFRA", "@Z 99999", 64},
    {"Naziv", "NAZIV", "", 312},
    {"Adresa", "ADRESA", "", 312},
    {"Mesto", "MESTO", "@!", 216},
    {"PIB", "PIB", "999999999", 120},
    {"Saradnja od", "DATUM", "", 120},
    {"Kreditni limit", "LIMIT", "@E 999,999,999.99", 120},
    {"Obveznik PDV (Y/N)", "PDV", "Y", 32},
};
// Positions in `kLines`, so moving or inserting a row means changing these too.
constexpr size_t kCode = 0, kName = 1, kTaxNumber = 4;

constexpr Size kInside{496, 400};
// The eight lines go from 300 down to 300 - 7 * 30 = 90, which clears the hint at 58. The widest
// entry ends at 164 + 312 = 476, one margin short of 496.
constexpr double kMargin = 20, kEntryLeft = 164, kFirstLine = 300, kLineStep = 30;

class CustomerForm {
 public:
  explicit CustomerForm(tables::Table& customers) : customers_(customers) {
    customers_.goTo(0);  // the blank record
    readRecord();
    addHeading();
    for (size_t line = 0; line < std::size(kLines); ++line) addLine(line);
    entries_[kCode]->setMember("postBlock", block([this] { return lookUp(); }));
    entries_[kTaxNumber]->setMember("postBlock", block([this] { return checkTaxNumber(); }));

    XbpWindow& area = *dialog_->drawingArea();
    hint_ = addText(area, {kMargin, 58}, 456, "");
    hint_->setColorFG(Color::DarkRed);
    addButton(area, {246, kMargin}, 110, "Sačuvaj", [this] { save(); });
    const auto cancel = addButton(area, {366, kMargin}, 110, "Odustani", [this] { close(); });
    // Without taking the focus, it works whatever has been typed.
    cancel->pointerFocus = false;
  }

  Opt<std::string> run() {
    // The block holds `this`, so Esc must get its earlier meaning back before the form is gone,
    // however this method ends.
    const Opt<Block> usual = bindKey(Key::Esc, block([this] { close(); }));
    const ScopeExit unbind([&] { bindKey(Key::Esc, usual); });
    controller_->send("create", dialog_);
    controller_->send("read");
    return savedName_;
  }

 private:
  void addHeading() {
    const Part band =
        addPanel(*dialog_->drawingArea(), {0, 340}, {kInside.width, 60}, Color::White);
    addPicture(*band, {kMargin, 14}, {32, 32}, Picture::Company);
    addText(*band, {64, 29}, 400, "Podaci o kupcu")->setFont("12.Arial Bold");
    addText(*band, {64, 7}, 400, "Upišite novu šifru, ili šifru kupca koga menjate.");
  }

  void addLine(size_t line) {
    const double y = kFirstLine - kLineStep * line;
    const Part area = dialog_->drawingArea();
    addText(*area, {kMargin, y}, kEntryLeft - kMargin, kLines[line].caption);
    const Value entry = XBPGET().asObject()->send("new", area, NIL, Array{kEntryLeft, y},
                                                  Array{kLines[line].width, kTextHeight});
    entries_[line] = entry.objectOf<XbpWindow>();
    entries_[line]->setMember("dataLink", linkTo(values_[line]));
    entries_[line]->setMember("picture", kLines[line].picture);
    entries_[line]->create();
  }

  void readRecord() {
    for (size_t line = 0; line < std::size(kLines); ++line) {
      values_[line] = customers_.get(kLines[line].field);
    }
  }

  // Leaves the table on the record it finds, which `save` then locks and writes. The index sorts
  // by name, not by code, so the records are tried one by one.
  bool findCustomer() {
    for (customers_.goTop(); !customers_.atEnd(); customers_.skip()) {
      if (customers_.get("SIFRA") == values_[kCode]) return true;
    }
    return false;
  }

  /// Shows what is stored under a code that has just been typed.
  bool lookUp() {
    // Only a changed code is looked up. After 7 has been loaded and its name edited, leaving the
    // code entry again with 7 still in it keeps the edit. An unknown code leaves the other values
    // as they are, ready for a new customer.
    if (std::exchange(lookedUp_, values_[kCode]) != values_[kCode] && findCustomer()) {
      readRecord();
      controller_->send("setData");
    }
    return true;
  }

  // Returns its condition so that checks can be chained with &&. The chain stops at the first
  // failure, so no later check clears that complaint.
  bool require(bool holds, const char* complaint) {
    hint_->setText(holds ? "" : complaint);
    return holds;
  }

  bool checkTaxNumber() {
    // The number may be left blank, but not half filled: "12345    " is refused because blanks
    // remain among its nine places.
    const std::string& digits = values_[kTaxNumber].asText();
    return require(isBlank(digits) || !contains(digits, " "), "PIB ima devet cifara.");
  }

  void save() {
    // Brings the entries' contents into `values_` before anything is checked. Locking or adding a
    // record comes last in the chain, so a refused value leaves the table untouched.
    controller_->send("getData");
    const bool mayStore = require(values_[kCode].asInt() > 0, "Upišite šifru kupca.") &&
                          require(!values_[kName].isEmpty(), "Upišite naziv kupca.") &&
                          checkTaxNumber() &&
                          require((findCustomer() ? REC_LOCK() : ADD_REC()).isTrue(),
                                  "Drugi korisnik upravo menja ove podatke. Pokušajte ponovo.");
    if (!mayStore) return;
    for (size_t line = 0; line < std::size(kLines); ++line) {
      customers_.put(kLines[line].field, values_[line]);
    }
    customers_.unlock();
    savedName_ = trim(values_[kName].asText());
    close();
  }

  // Saving, giving up and Esc all end here; only a save has set `savedName_` by then.
  void close() { dialog_->destroy(); }

  tables::Table& customers_;
  // The entries' links refer to these elements, so they are declared before the dialog and
  // destroyed after it.
  Value values_[std::size(kLines)];
  Value lookedUp_;
  Opt<std::string> savedName_;
  const Scoped<XbpDialog> dialog_ = makeWindow("Kupac", kInside);
  const std::shared_ptr<Object> controller_ = XBPGETCONTROLLER().asObject()->send("new").asObject();
  Part entries_[std::size(kLines)];
  Part hint_;
};

}  // namespace

Opt<std::string> editCustomer() {
  const Routine routine;
  const tables::BorrowedArea area;
  tables::Table* const customers = openCustomers();
  // The caller cannot tell this from a form that was given up; `openCustomers` has already shown a
  // box.
  if (!customers) return {};
  return CustomerForm(*customers).run();
}

}  // namespace sample
