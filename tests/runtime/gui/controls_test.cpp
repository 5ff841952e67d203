#include "tests/runtime/gui/form.h"

namespace kreto::test {
namespace {

using namespace gui;
using testing::ElementsAre;

TEST_F(Form, AnEditTakesTypingUpToItsLength) {
  const auto name = next<XbpSle>();
  name->bufferLength = 8;
  name->create();
  name->setData("x");
  EXPECT_FALSE(name->changed);

  run(name, [](Window& window) {
    window.press(Key::End, Key::Backspace);
    window.type("Đorđe ŠĆČŽ");
    window.press(Key::Home, Key::Shift | Key::Right, Key::Shift | Key::Right, Key::Delete);
  });
  dialog->destroy();
  EXPECT_EQ(name->editBuffer(), "rđe ŠĆ");
  EXPECT_TRUE(name->changed);
}

TEST_F(Form, ASubclassSeesEachKeyBeforeTheEditDoes) {
  struct Capitals : XbpSle {
    bool keyboard(Key key) override {
      if (key == Key::Backspace) return true;
      return XbpSle::keyboard(key == characterKey('a') ? characterKey('A') : key);
    }
  };
  const auto field = next<Capitals>();
  field->create();
  run(field, [](Window& window) {
    window.type("ab");
    window.press(Key::Backspace);
  });
  EXPECT_EQ(field->editBuffer(), "Ab");
}

TEST_F(Form, AMultiLineEditIsBoundToAVariableAndSurvivesEsc) {
  Value variable = std::string(100'000, 'x');
  const auto memo = next<XbpMLE>(100);
  memo->wordWrap = false;
  memo->dataLink = linkTo(variable);
  memo->create();
  memo->setData();
  std::vector<Key> keys;
  memo->on(Event::Keyboard, [&](Key key) { keys.push_back(key); });

  run(memo, [](Window& window) {
    window.press(characterKey('a'), Key::Enter, Key::Esc, Key::F10, characterKey('b'));
  });
  memo->getData();
  EXPECT_TRUE(variable == "a\r\nb" + std::string(100'000, 'x'));
  EXPECT_THAT(keys,
              ElementsAre(characterKey('a'), Key::Enter, Key::Esc, Key::F10, characterKey('b')));
}

TEST_F(Form, AButtonIsPushedOnceByClickSpaceOrEnter) {
  std::string pushed;
  const auto plain = button("A & B");
  plain->on(Event::Activate, [&] { pushed += 'p'; });
  const auto deciding = button("Deciding");
  deciding->on(Event::Activate, [&] { pushed += 'd'; });
  deciding->on(Event::Keyboard, [] {});
  const auto shy = next<XbpPushButton>();
  shy->setCaption("Shy");
  shy->pointerFocus = false;
  shy->on(Event::Activate, [&] { pushed += 's'; });
  shy->create();

  run(plain, [](Window& window) {
    window.press(Key::Space, Key::Enter);
    window.push("Deciding");
    window.press(Key::Enter);
    window.push("Shy");
    EXPECT_EQ(window.focused().text(), "Deciding");
    window.push("A & B");
  });
  EXPECT_EQ(pushed, "ppdsp");
}

TEST_F(Form, TabVisitsTheStopsAndArrowsStayInTheGroup) {
  const auto first = button("1");
  button("hidden")->hide();
  button("disabled")->disable();
  button("no stop")->tabStop = false;
  button("2")->group = Group::Begin;
  button("3")->group = Group::End;

  run(first, [](Window& window) {
    std::string visited;
    for (const Key key :
         {Key::Down, Key::Tab, Key::Right, Key::Right, Key::Up, Key::Tab, Key::Shift | Key::Tab}) {
      window.press(key);
      visited += window.focused().text();
    }
    EXPECT_EQ(visited, "1232313");
  });
}

TEST_F(Form, AKeyThatNobodyUsesReachesTheDialog) {
  std::vector<Key> keys;
  dialog->on(Event::Keyboard, [&](Key key) { keys.push_back(key); });
  run(edit(),
      [](Window& window) { window.press(characterKey('a'), Key::Esc, Key::Ctrl | Key::F2); });
  EXPECT_THAT(keys, ElementsAre(Key::Esc, Key::Ctrl | Key::F2));
}

TEST_F(Form, StaticsShowTheirKindAndReportClicks) {
  dialog->drawingArea()->setColorBG(rgb(250, 250, 200));
  dialog->setFont("11.Archivo Narrow");
  const auto show = [&](StaticType type, const Value& caption, double height) {
    const auto part = next<XbpStatic>(height);
    part->type = type;
    part->setCaption(caption);
    part->create();
    return part;
  };
  Point clicked;
  const auto link = show(StaticType::Text, "ĐŠĆČŽ & đšćčž", 24);
  link->setColorFG(Color::Red);
  link->on(Event::LbClick, [&](Point at) { clicked = at; });
  const auto icon = show(StaticType::Icon, Icon::Warning, 32);
  show(StaticType::RaisedBox, NIL, 30);
  const auto picture = next<XbpPushButton>(40);
  const auto page = loadBitmap(kHostProgram, 7);
  page->makeBackgroundTransparent();
  picture->setCaption(page);
  picture->create();
  edit()->setData("ĐŠĆČŽ đšćčž");

  const auto group = dialog->add<XbpStatic>({10, 10}, {200, 90});
  group->type = StaticType::GroupBox;
  group->setCaption("Group");
  group->create();
  const auto inner = group->add<XbpPushButton>({10, 10}, {80, 30});
  inner->setCaption("Inner");
  bool pushed = false;
  inner->on(Event::Activate, [&] { pushed = true; });
  inner->create();

  run(picture, [&](Window& window) {
    screenshot("window_parts");
    EXPECT_EQ(windowOf(icon).pixel(2, 2), 0xFAFAC8u);
    EXPECT_NE(windowOf(icon).pixel(100, 20), 0xFAFAC8u);
    window.child("ĐŠĆČŽ & đšćčž").click(5, 3);
    window.push("Inner");
  });
  EXPECT_EQ(clicked, (Point{5, 20}));
  EXPECT_TRUE(pushed);
}

TEST_F(Form, PositionsCountFromTheLowerLeftCornerAlsoAfterAResize) {
  const auto part = dialog->drawingArea()->add<XbpPushButton>({7.5, 9}, {100, 40});
  part->create();
  dialog->setPos({30, 50});
  dialog->setSize(dialog->frameSizeFor({250, 150}));

  EXPECT_EQ(dialog->drawingArea()->currentSize(), (Size{250, 150}));
  EXPECT_EQ(dialog->currentPos(), (Point{30, 50}));
  const Bounds outer = windowOf(dialog).rect();
  EXPECT_EQ(outer.top + outer.height, Desktop::screen().height - 50);
  const Bounds area = windowOf(dialog).clientRect();
  EXPECT_EQ(windowOf(part).rect(), (Bounds{area.left + 7, area.top + 150 - 9 - 40, 100, 40}));
}

TEST_F(Form, AHostBuildsAWindowByName) {
  const Value area = dialog->getMember("DRAWINGAREA");
  const auto made = toValue(XbpPushButton::staticClass())
                        .asObject()
                        ->send("new", area, NIL, Array{5, 5}, Array{80, 30})
                        .asObject();
  Value pushed;
  made->setMember("caption", "By name");
  made->setMember("activate", block([&](Value, Value, Value part) { pushed = part; }));
  EXPECT_EQ(made->send("create"), Value(made));

  run(nullptr, [](Window& window) { window.push("By name"); });
  EXPECT_EQ(pushed, Value(made));
  EXPECT_EQ(made->send("currentSize"), Value(Array{80, 30}));
  EXPECT_TRUE(made->isDerivedFrom("XbpPushbutton"));
  EXPECT_FALSE(made->hasMemberVariable("dataLink"));
  EXPECT_THAT(errorOf([&] { made->send("setPos", "here"); }), testing::HasSubstr("setPos"));
}

}  // namespace
}  // namespace kreto::test
