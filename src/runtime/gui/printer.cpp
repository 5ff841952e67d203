#include "runtime/gui/printer.h"

#include <windows.h>
#include <winspool.h>

#include "common/class_builder.h"
#include "common/text.h"
#include "runtime/gui/native.h"
#include "runtime/system/library.h"
#include "runtime/system/process.h"

namespace kreto::gui {
namespace {

std::string defaultPrinterName() {
  const auto ask = KRETO_LAZY("winspool.drv", GetDefaultPrinterW);
  DWORD length = 0;
  ask(nullptr, &length);
  std::wstring name(length, L'\0');
  if (length == 0 || !ask(name.data(), &length)) fail("there is no default printer");
  return fromWide(name.c_str());
}

/// The printer's dots to a tenth of a millimetre.
Size scaleOf(HDC context) {
  constexpr double kUnitsPerInch = 254;
  return {GetDeviceCaps(context, LOGPIXELSX) / kUnitsPerInch,
          GetDeviceCaps(context, LOGPIXELSY) / kUnitsPerInch};
}

/// A host gets the six numbers in one array.
Array paperNumbers(XbpPrinter& printer) {
  const auto [size, from, to] = printer.paperSize();
  return {size.width, size.height, from.x, from.y, to.x, to.y};
}

}  // namespace

XbpPrinter& XbpPrinter::create(Opt<std::string> name) {
  destroy();
  name_ = name ? *name : defaultPrinterName();
  const HDC opened = CreateDCW(L"WINSPOOL", toWide(name_).c_str(), nullptr, nullptr);
  check(opened != nullptr, "cannot be opened");
  context_.reset(opened, DeleteDC);
  return *this;
}

XbpPrinter& XbpPrinter::destroy() {
  if (std::exchange(inDocument_, false)) AbortDoc(context_.get());
  context_.reset();
  return *this;
}

Paper XbpPrinter::paperSize() const {
  const auto dots = [this](int measure) { return GetDeviceCaps(context(), measure); };
  const auto toUnits = [scale = scaleOf(context())](int x, int y) {
    return Point{std::round(x / scale.width), std::round(y / scale.height)};
  };
  const int left = dots(PHYSICALOFFSETX);
  const int top = dots(PHYSICALHEIGHT) - dots(PHYSICALOFFSETY);
  const Point corner = toUnits(dots(PHYSICALWIDTH), dots(PHYSICALHEIGHT));
  return {.size = {corner.x, corner.y},
          .printableFrom = toUnits(left, top - dots(VERTRES)),
          .printableTo = toUnits(left + dots(HORZRES), top)};
}

void XbpPrinter::startDoc(Opt<std::string> name) {
  const std::wstring title = toWide(name.value_or(programFileName()));
  const DOCINFOW document{.cbSize = sizeof document, .lpszDocName = title.c_str()};
  check(StartDocW(context(), &document) > 0, "refuses the document");
  inDocument_ = true;
  check(StartPage(context()) > 0, "refuses the page");
}

void XbpPrinter::newPage() {
  check(EndPage(context()) > 0 && StartPage(context()) > 0, "refuses the page");
}

void XbpPrinter::endDoc() {
  check(EndPage(context()) > 0 && EndDoc(context()) > 0, "refuses the document");
  inDocument_ = false;
}

void XbpPrinter::withCanvas(const Painter& painter) {
  if (!context_) return;
  painter({.context = context(),
           .height = GetDeviceCaps(context(), VERTRES),
           .scale = scaleOf(context())});
}

HDC XbpPrinter::context() const {
  if (!context_) fail("the printer is not open");
  return context_.get();
}

void XbpPrinter::check(bool succeeded, std::string_view what) const {
  if (succeeded) return;
  const DWORD code = GetLastError();
  fail(Error{.description = "the printer " + name_ + " " + std::string(what), .systemCode = code});
}

const Class& XbpPrinter::staticClass() {
  static const Class& table = ClassBuilder<XbpPrinter>("XbpPrinter")
                                  .constructor<>()
                                  .readOnly("devName", &XbpPrinter::devName)
                                  .method("create", &XbpPrinter::create)
                                  .method("destroy", &XbpPrinter::destroy)
                                  .method("paperSize", paperNumbers)
                                  .method("startDoc", &XbpPrinter::startDoc)
                                  .method("newPage", &XbpPrinter::newPage)
                                  .method("endDoc", &XbpPrinter::endDoc);
  return table;
}

}  // namespace kreto::gui
