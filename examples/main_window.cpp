/*
 * Builds the main window from a list of steps and runs it until it is closed. Heights are worked
 * out from the footer upwards, so the window fits however many steps it is given. Pressing a
 * step's button runs its action on the spot, and the result decides whether the row shows a green
 * text with a tick or its description again.
 */
#include "main_window.h"

#include <kreto/kreto.h>
#include <kreto/system.h>

#include "parts.h"

namespace sample {
namespace {

constexpr double kWidth = 600, kMargin = 20, kHeading = 94, kRow = 47, kFooter = 58;
constexpr Color kBlue = rgb(33, 110, 210), kNavy = rgb(44, 62, 90), kGray = rgb(96, 106, 120),
                kGreen = rgb(20, 120, 65), kHairline = rgb(226, 230, 236);

void addHeading(XbpWindow& area, double y) {
  const Part band = addPanel(area, {0, y}, {kWidth, kHeading}, rgb(232, 240, 252));
  addPanel(*band, {0, 0}, {kWidth, 2}, kBlue);
  addPicture(*band, {kMargin, 19}, {253, 58}, Picture::LogoLedranov);
  addPicture(*band, {330, 32}, {32, 32}, Picture::Company);

  const Part firm = addText(*band, {374, 48}, 220, memvar::get<std::string>("P_NAZIV"));
  firm->setFont("13.Arial Bold");
  firm->setColorFG(kNavy);
  addText(*band, {374, 25}, 220, "Poslovna godina " + toText(memvar::get("Godina_Rada")))
      ->setColorFG(kGray);
}

/// Gives the step's button. Its description makes way for what it has done.
Part addStep(XbpWindow& area, double y, const Step& step) {
  const Part row = addPanel(area, {0, y}, {kWidth, kRow}, Color::White);
  addPanel(*row, {0, 0}, {kWidth, 1}, kHairline);
  addPicture(*row, {kMargin, 8}, {32, 32}, step.picture);
  const Part text = addText(*row, {228, 12}, 324, step.description);
  text->setColorFG(kGray);
  const Part tick = addPicture(*row, {556, 12}, {24, 24}, Picture::Confirm);
  // Created now but kept out of sight until the step has succeeded.
  tick->hide();

  // The block outlives this call, so it copies the parts and the step itself rather than referring
  // to them.
  return addButton(*row, {62, 9}, 150, step.caption, [=] {
    const Opt<std::string> done = step.action();
    // Each run replaces the outcome of the last: giving up a step that succeeded earlier takes its
    // green text and tick away.
    text->setText(done.value_or(step.description));
    text->setColorFG(done ? kGreen : kGray);
    done ? tick->show() : tick->hide();
  });
}

}  // namespace

void runMainWindow(std::span<const Step> steps) {
  const Routine routine;
  // With seven steps this is 58 + 7 * 47 = 387, the bottom of the heading, and the window is 387 +
  // 94 = 481 high inside.
  double y = kFooter + kRow * steps.size();
  const auto window = makeWindow("LEDRANOV - radni dan", {kWidth, y + kHeading}, true);
  setAppWindow(window);
  const auto close = [&] { window->destroy(); };
  window->on(Event::Close, close);

  XbpWindow& area = *window->drawingArea();
  addHeading(area, y);
  std::vector<Part> buttons;
  // Lowers `y` before placing a row, so the first lies at 340 and the last at 58, right on the
  // footer.
  for (const Step& step : steps) buttons.push_back(addStep(area, y -= kRow, step));
  addText(area, {kMargin, 17}, 420, "Danas je " + today().text())->setColorFG(kGray);
  addButton(area, {470, 14}, 110, "Kraj rada", close);

  // Takes the first button, so `steps` must not be empty.
  runModal(*window, {.focus = buttons.front()});
}

}  // namespace sample
