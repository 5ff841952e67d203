#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/gui/pres_space.h"

struct HDC__;

namespace kreto::gui {

/// In tenths of a millimetre, from the lower-left corner of the sheet.
struct Paper {
  Size size;
  Point printableFrom;
  Point printableTo;

  double printableHeight() const { return printableTo.y - printableFrom.y; }
};

/// A Windows printer. A presentation space on it counts in tenths of a millimetre, from the
/// lower-left corner of the printable area. Whatever Windows refuses is a run-time error.
class XbpPrinter : public Device {
 public:
  ~XbpPrinter() override { destroy(); }

  static const Class& staticClass();
  const Class& objectClass() const override { return staticClass(); }

  /// Opens the printer of this name, or the user's default printer.
  XbpPrinter& create(Opt<std::string> name = {});
  /// A document that was not ended is cancelled. A second call does nothing.
  XbpPrinter& destroy();

  const std::string& devName() const { return name_; }
  Paper paperSize() const;

  /// Starts a document on its first page. Without a name it is listed under the program's.
  void startDoc(Opt<std::string> name = {});
  void newPage();
  /// Hands the document to the printer.
  void endDoc();

  void withCanvas(const Painter& painter) override;

 private:
  HDC__* context() const;
  void check(bool succeeded, std::string_view what) const;

  std::string name_;
  std::shared_ptr<HDC__> context_;
  bool inDocument_ = false;
};

}  // namespace kreto::gui
