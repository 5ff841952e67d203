#include "settings/placement.h"

namespace kreto::settings {
namespace {

using gui::Point;
using gui::Size;

constexpr Size kTopRightMargin{15, 55};

Point whole(double x, double y) { return {std::trunc(x), std::trunc(y)}; }

}  // namespace

Point CENTERPOS(Size size, Size reference) { return gui::centered(size, reference); }

Point CENTER_POS(Size size, Size reference) { return gui::centered(size, reference); }

Point GOREDESNOPOS(Size size, Size reference, Point origin) {
  return whole(origin.x + reference.width - (size.width + kTopRightMargin.width),
               origin.y + reference.height - (size.height + kTopRightMargin.height));
}

Point DOLEDESNOPOS(Size size, Size reference, Point origin) {
  return whole(origin.x + reference.width - size.width, origin.y);
}

Point GORELEVOPOS(Size size, Size reference, Point origin) {
  return whole(origin.x, origin.y + reference.height - size.height);
}

Point DOLELEVOPOS(Opt<Size>, Opt<Size>, Point origin) { return whole(origin.x, origin.y); }

}  // namespace kreto::settings
