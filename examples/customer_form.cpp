// An entry form: one XbpGet for each field of a table, run by an XbpGetController.

#include "customer_form.h"

#include <kreto/gui.h>
#include <kreto/kreto.h>
#include <kreto/tables.h>

using namespace kreto;
using namespace kreto::gui;

namespace {

using tables::FieldType;

struct Line {
  const char* caption;
  tables::Field field;
  const char* picture;
  double width;
};

const Line kLines[] = {
    {"Šifra kupca", {"SIFRA", FieldType::Number, 5}, "@Z 99999", 64},
    {"Naziv", {"NAZIV", FieldType::Text, 36}, "", 312},
    {"Adresa", {"ADRESA", FieldType::Text, 36}, "", 312},
    {"Mesto", {"MESTO", FieldType::Text, 24}, "@!", 216},
    {"PIB", {"PIB", FieldType::Text, 9}, "999999999", 120},
    {"Saradnja od", {"DATUM", FieldType::Date}, "", 120},
    {"Kreditni limit", {"LIMIT", FieldType::Number, 12, 2}, "@E 999,999,999.99", 120},
    {"Obveznik PDV (Y/N)", {"PDV", FieldType::Logical}, "Y", 32},
};
constexpr size_t kCode = 0, kName = 1, kTaxNumber = 4;
constexpr char kTable[] = "KUPCI";

constexpr Size kInside{496, 400};
constexpr double kMargin = 20, kEntryLeft = 164, kFirstLine = 300, kLineStep = 30, kLineHeight = 23;

tables::Table* openCustomers() {
  if (!tables::tableExists(kTable)) {
    std::vector<tables::Field> fields;
    for (const Line& line : kLines) fields.push_back(line.field);
    tables::create(kTable, fields);
  }
  return tables::tryUse(kTable);
}

class CustomerForm {
 public:
  explicit CustomerForm(tables::Table& customers) : customers_(customers) {
    dialog_->border = Border::DialogFrame;
    dialog_->minButton = dialog_->maxButton = false;
    dialog_->icon = static_cast<int>(LibraryIcon::Ledger);
    dialog_->setSize(dialog_->frameSizeFor(kInside));
    dialog_->setFont("10.Tahoma");
    dialog_->create();

    customers_.goTo(0);  // the blank record
    readRecord();
    addHeading();
    for (size_t line = 0; line < std::size(kLines); ++line) addLine(line);
    entries_[kCode]->setMember("postBlock", block([this] { return lookUp(); }));
    entries_[kTaxNumber]->setMember("postBlock", block([this] { return checkTaxNumber(); }));
    hint_ = addText(*dialog_->drawingArea(), "", {kMargin, 58}, 456);
    hint_->setColorFG(Color::DarkRed);
    addButton("Sačuvaj", 246, [this] { save(); });
    // Without taking the focus, it works whatever has been typed.
    addButton("Odustani", 366, [this] { dialog_->destroy(); })->pointerFocus = false;
  }

  bool run() {
    const Opt<Block> usual = bindKey(Key::Esc, block([this] { dialog_->destroy(); }));
    const ScopeExit unbind([&] { bindKey(Key::Esc, usual); });
    controller_->send("create", dialog_);
    controller_->send("read");
    return isSaved_;
  }

 private:
  static Part addText(XbpWindow& parent, const char* text, Point position, double width) {
    const auto label = parent.add<XbpStatic>(position, {width, kLineHeight});
    label->centerVertically = true;
    label->setCaption(text);
    label->create();
    return label;
  }

  void addHeading() {
    const auto band = dialog_->drawingArea()->add<XbpIWindow>({0, 340}, {kInside.width, 60});
    band->setColorBG(Color::White);
    band->create();
    const auto picture = band->add<XbpStatic>({kMargin, 14}, {32, 32});
    picture->type = StaticType::Bitmap;
    picture->setCaption(loadPicture(Picture::Company));
    picture->create();
    addText(*band, "Podaci o kupcu", {64, 29}, 400)->setFont("12.Arial Bold");
    addText(*band, "Upišite novu šifru, ili šifru kupca koga menjate.", {64, 7}, 400);
  }

  void addLine(size_t line) {
    const double y = kFirstLine - kLineStep * line;
    const Part area = dialog_->drawingArea();
    addText(*area, kLines[line].caption, {kMargin, y}, kEntryLeft - kMargin);
    const Value entry = XBPGET().asObject()->send("new", area, NIL, Array{kEntryLeft, y},
                                                  Array{kLines[line].width, kLineHeight});
    entries_[line] = entry.objectOf<XbpWindow>();
    entries_[line]->setMember("dataLink", linkTo(values_[line]));
    entries_[line]->setMember("picture", kLines[line].picture);
    entries_[line]->create();
  }

  std::shared_ptr<XbpPushButton> addButton(const char* caption, double x,
                                           std::function<void()> action) {
    const auto button = dialog_->drawingArea()->add<XbpPushButton>({x, kMargin}, {110, 30});
    button->setCaption(caption);
    button->tabStop = button->preSelect = true;
    button->on(Event::Activate, std::move(action));
    button->create();
    return button;
  }

  void readRecord() {
    for (size_t line = 0; line < std::size(kLines); ++line) {
      values_[line] = customers_.get(kLines[line].field.name);
    }
  }

  bool findCustomer() {
    for (customers_.goTop(); !customers_.atEnd(); customers_.skip()) {
      if (customers_.get("SIFRA") == values_[kCode]) return true;
    }
    return false;
  }

  /// Shows what is stored under a code that has just been typed.
  bool lookUp() {
    if (std::exchange(lookedUp_, values_[kCode]) != values_[kCode] && findCustomer()) {
      readRecord();
      controller_->send("setData");
    }
    return true;
  }

  bool require(bool holds, const char* complaint) {
    hint_->setText(holds ? "" : complaint);
    return holds;
  }

  bool checkTaxNumber() {
    const std::string& digits = values_[kTaxNumber].asText();
    return require(isBlank(digits) || !contains(digits, " "), "PIB ima devet cifara.");
  }

  void save() {
    controller_->send("getData");
    isSaved_ = require(values_[kCode].asInt() > 0, "Upišite šifru kupca.") &&
               require(!values_[kName].isEmpty(), "Upišite naziv kupca.") && checkTaxNumber() &&
               require(findCustomer() ? customers_.lockRecord() : customers_.append(),
                       "Drugi korisnik upravo menja ove podatke. Pokušajte ponovo.");
    if (!isSaved_) return;
    for (size_t line = 0; line < std::size(kLines); ++line) {
      customers_.put(kLines[line].field.name, values_[line]);
    }
    customers_.unlock();
    dialog_->destroy();
  }

  tables::Table& customers_;
  Value values_[std::size(kLines)];
  Value lookedUp_;
  bool isSaved_ = false;
  const Scoped<XbpDialog> dialog_ = makeDialog("Kupac", kInside);
  const std::shared_ptr<Object> controller_ = XBPGETCONTROLLER().asObject()->send("new").asObject();
  Part entries_[std::size(kLines)];
  Part hint_;
};

}  // namespace

bool editCustomer() {
  const Routine routine;
  const tables::BorrowedArea area;
  tables::Table* const customers = openCustomers();
  if (!customers) C_GRESKA("Tabelu kupaca je zauzeo drugi korisnik.");
  return customers && CustomerForm(*customers).run();
}
