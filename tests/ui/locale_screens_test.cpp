// Under a German desktop Qt puts the C library into the German locale
// (decimal comma); the screens must show every number exactly as they do
// in the C locale.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "support/c_locale.h"
#include "ui/screen_fixture.h"
#include "views/screens/frmCurveAreas.h"
#include "views/screens/frmSide.h"
#include "workbench/screens/frmCrossSec.h"
#include "workbench/screens/frmWetSur.h"

using sw::ui::ScreenId;
using swtest::CLocale;

namespace {

// Every text a screen shows in its boxes, labels and lists, in order.
std::vector<std::string> ShownTexts(const QWidget* screen) {
  // The texts come by widget kind, boxes first, then labels, then list rows, so two openings of
  // one screen can be compared entry by entry.
  std::vector<std::string> out;
  for (const QLineEdit* e : screen->findChildren<QLineEdit*>()) out.push_back(e->text().toStdString());
  for (const QLabel* l : screen->findChildren<QLabel*>()) out.push_back(l->text().toStdString());
  for (const QListWidget* l : screen->findChildren<QListWidget*>())
    for (int i = 0; i < l->count(); ++i) out.push_back(l->item(i)->text().toStdString());
  return out;
}

class GermanDesktop : public swtest::ScreenFixture {
 protected:
  // The screen's texts as `open` leaves it, opened once in the C locale and
  // once in the German one.
  struct Both {
    // When the German locale cannot be set, `german` stays empty while `c` is filled.
    std::vector<std::string> c, german;
  };
  // T cannot be deduced from a lambda, so each caller names the screen type. `open` runs twice and
  // must navigate to the screen afresh both times.
  template <class T>
  Both textsOf(const std::function<T&()>& open) {
    Both b;
    b.c = ShownTexts(&open());
    // Going Home in between makes the second call open the screen again, so its numbers are
    // formatted under the German locale. The first texts are already copied into strings.
    nav->open(ScreenId::Home);
    QApplication::processEvents();
    // The locale object stays in scope until the return, so both the second opening and the
    // reading of its texts happen under it.
    CLocale german("de_DE.UTF-8");
    if (!german.ok()) return b;
    b.german = ShownTexts(&open());
    return b;
  }
  static bool germanAvailable() {
    CLocale german("de_DE.UTF-8");
    return german.ok();
  }
};

}  // namespace

TEST_F(GermanDesktop, CurveOfAreasShowsPoints) {
  if (!germanAvailable()) GTEST_SKIP() << "no German locale";
  // Captured by reference and set at each opening, so after textsOf it points at the screen opened
  // under the German locale.
  sw::ui::frmCurveAreas* screen = nullptr;
  const Both b = textsOf<sw::ui::frmCurveAreas>([&]() -> sw::ui::frmCurveAreas& {
    screen = &openActive<sw::ui::frmCurveAreas>(ScreenId::CurveAreas);
    return *screen;
  });
  EXPECT_EQ(b.german, b.c);
  // The three prismatic coefficients: "0.537", never "0,537".
  for (const QLineEdit* box : screen->txtPriCoe) {
    const std::string t = text(box);
    // "0,537" also has five characters, so the length alone would let a comma pass. The prefix
    // test below catches it: rfind with position 0 matches only at the very start.
    EXPECT_EQ(t.size(), 5u) << t;
    EXPECT_EQ(t.rfind("0.", 0), 0u) << t;
  }
}

TEST_F(GermanDesktop, WettedSurfaceShowsPoints) {
  if (!germanAvailable()) GTEST_SKIP() << "no German locale";
  sw::ui::frmWetSur* screen = nullptr;
  const Both b = textsOf<sw::ui::frmWetSur>([&]() -> sw::ui::frmWetSur& {
    // The wetted surface screen is reached by the button on the cross section screen, so each
    // opening walks through both.
    auto& xs = openActive<sw::ui::frmCrossSec>(ScreenId::CrossSec);
    screen = &openThrough<sw::ui::frmWetSur>(xs.cmdWetSur);
    return *screen;
  });
  EXPECT_EQ(b.german, b.c);
  const std::string cp = text(screen->PellaryValue[2]);
  EXPECT_EQ(cp.size(), 5u) << cp;
  EXPECT_EQ(cp.rfind("0.", 0), 0u) << cp;
}

TEST_F(GermanDesktop, SideViewDeckListShowsPoints) {
  if (!germanAvailable()) GTEST_SKIP() << "no German locale";
  // 35.25 is exact in a float and lies halfway between 35.2 and 35.3, so the expected "35.3" fixes
  // the rounding upwards. Position 60 shows the padding to three digits.
  const std::pair<int16_t, float> points[] = {{60, 35.25f}, {150, 31.2f}};
  ds.iNumDeckPts = 2;
  ds.iDeckPos.redim(2);
  ds.rDeckHt.redim(2);
  // The design's arrays are used from index 1 and `points` from 0, hence the i - 1.
  for (int i = 1; i <= 2; ++i) {
    ds.iDeckPos[i] = points[i - 1].first;
    ds.rDeckHt[i] = points[i - 1].second;
  }
  sw::ui::frmSide* screen = nullptr;
  const Both b = textsOf<sw::ui::frmSide>([&]() -> sw::ui::frmSide& {
    screen = &openActive<sw::ui::frmSide>(ScreenId::Side);
    return *screen;
  });
  EXPECT_EQ(b.german, b.c);
  std::vector<std::string> listed;
  for (int i = 0; i < screen->lstDeck->count(); ++i) listed.push_back(screen->lstDeck->item(i)->text().toStdString());
  EXPECT_EQ(listed, (std::vector<std::string>{"Pos 060  Ht 35.3", "Pos 150  Ht 31.2"}));
}
