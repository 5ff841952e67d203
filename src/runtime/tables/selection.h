#pragma once

namespace kreto::tables {

/// The number of the current work area, counted from 1.
int selectedArea();
/// A number below 1 is a run-time error.
void select(int area);

/// Keeps a work area selected while it lives, and then selects the earlier one again.
class Selection {
 public:
  explicit Selection(int area) : earlier_(selectedArea()) { select(area); }
  ~Selection() { select(earlier_); }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  int earlier_;
};

}  // namespace kreto::tables
