// Every screen as it is drawn: grabbed offscreen, each caption's colour
// measured against the pixels it stands on, which must read at the WCAG AA
// ratio for text of the screens' size.
// Set SW_GRAB_DIR to keep the grabs.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/picture_box.h"
#include "platform/style.h"
#include "ui/screen_fixture.h"

namespace {

using sw::ui::ScreenId;

const std::pair<ScreenId, const char*> kScreens[] = {
    {ScreenId::Home, "home"},          {ScreenId::CurveAreas, "curve_areas"}, {ScreenId::Bird, "plan"},
    {ScreenId::Side, "side"},          {ScreenId::CrossSec, "cross_section"}, {ScreenId::Hatch, "hatch"},
    {ScreenId::Print, "print"},        {ScreenId::Constraints, "constraints"}, {ScreenId::WetSur, "wetted_surface"},
    {ScreenId::Drag, "drag"},
};

// The colour most pixels of the rectangle have: what the caption stands on.
QColor ground(const QImage& img, const QRect& r) {
  std::map<QRgb, int> count;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (img.valid(x, y)) ++count[img.pixel(x, y) & 0xFFFFFF];
  QRgb best = 0;
  int most = -1;
  for (auto [rgb, n] : count)
    if (n > most) {
      best = rgb;
      most = n;
    }
  return QColor(best);
}

// Whether some pixel of the rectangle is (nearly) the caption's colour: the
// caption is drawn in it, not greyed or covered.
bool drawnIn(const QImage& img, const QRect& r, const QColor& c) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      if (!img.valid(x, y)) continue;
      const QColor p(img.pixel(x, y));
      if (std::max({std::abs(p.red() - c.red()), std::abs(p.green() - c.green()), std::abs(p.blue() - c.blue())}) <=
          24)
        return true;
    }
  return false;
}

struct Caption {
  std::string what;
  QRect rect;  // in the screen's pixels
  QColor text;
};

// The captions a screen shows: labels, check boxes and option buttons with
// text, and the frames' captions.
std::vector<Caption> captionsOf(QWidget* screen) {
  std::vector<Caption> out;
  for (QWidget* w : screen->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(screen) || !w->isEnabled()) continue;
    QString text;
    if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
    if (auto* c = qobject_cast<QCheckBox*>(w)) text = c->text();
    if (auto* o = qobject_cast<QRadioButton*>(w)) text = o->text();
    if (auto* f = qobject_cast<sw::ui::Frame*>(w); f && f->captionText().isValid() && !f->caption().isEmpty()) {
      const QFontMetrics fm(f->font());
      const QRect r(f->mapTo(screen, QPoint(7, 0)), QSize(fm.horizontalAdvance(f->caption()) + 4, fm.height()));
      out.push_back({"frame " + f->caption().toStdString(), r, f->captionLook().text});
      continue;
    }
    if (text.trimmed().isEmpty()) continue;
    const QRect r(w->mapTo(screen, QPoint(0, 0)), w->size());
    out.push_back({text.toStdString(), r, w->palette().color(QPalette::Active, w->foregroundRole())});
  }
  return out;
}

// Opens every screen in turn, lets `prepare` change it, and hands it with
// its grab to `check`.
template <class Check>
void forEveryScreen(sw::ui::Navigator& nav, Check check,
                    const std::function<void(sw::ui::Screen*)>& prepare = nullptr) {
  for (auto [id, name] : kScreens) {
    if (!nav.has(id)) continue;
    nav.open(id);
    sw::ui::Screen* s = nav.current();
    ASSERT_NE(s, nullptr) << name;
    if (prepare) prepare(s);
    QTest::qWait(1);
    check(s, s->grab().toImage(), std::string(name));
  }
}

class ScreenLook : public swtest::ScreenFixture {};

TEST_F(ScreenLook, EveryCaptionReadsOnWhatItStandsOn) {
  const QByteArray keep = qgetenv("SW_GRAB_DIR");
  // The constraint colour of "Include Straight Lines" as well as its plain
  // one: the first design has no constraint, the second one. The third pass
  // shows the captions a screen hides until they are wanted (readouts of a
  // location line, the controls of other families).
  for (int pass = 0; pass <= 2; ++pass) {
    const bool constrained = pass == 1, revealed = pass == 2;
    ds.iAlwaysAng = constrained ? 1 : 0;
    const auto reveal = [revealed](sw::ui::Screen* s) {
      if (revealed)
        for (QWidget* w : s->findChildren<QWidget*>())
          if (w->isHidden() && (qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w))) w->show();
    };
    forEveryScreen(
        *nav,
        [&](sw::ui::Screen* s, const QImage& img, const std::string& name) {
          if (!keep.isEmpty() && pass == 0)
            img.save(QDir(QString::fromLocal8Bit(keep)).filePath(QString::fromStdString(name + ".png")));

          // The screen and its pictures stand on the classic button face.
          EXPECT_EQ(s->palette().color(QPalette::Window), QColor(192, 192, 192)) << name;
          for (auto* pic : s->findChildren<sw::ui::PictureBox*>())
            EXPECT_EQ(pic->backColour(), sw::colour::kSilver) << name;

          for (const Caption& c : captionsOf(s)) {
            const QColor back = ground(img, c.rect);
            const double ratio = sw::ui::contrastRatio(c.text, back);
            EXPECT_GE(ratio, 4.5) << name << ": \"" << c.what << "\" in " << c.text.name().toStdString() << " on "
                                  << back.name().toStdString();
            EXPECT_TRUE(drawnIn(img, c.rect, c.text))
                << name << ": \"" << c.what << "\" is not drawn in " << c.text.name().toStdString();
          }
        },
        reveal);
  }
}

// The columns of the rectangle holding something other than its ground:
// the caption's ink (or its chip), first and last; -1, -1 when none. A row
// covered from end to end is a rule or an edge of a neighbour, not ink.
std::pair<int, int> inkColumns(const QImage& img, const QRect& r, const QColor& back) {
  int first = -1, last = -1;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    int rowFirst = -1, rowLast = -1, count = 0;
    for (int x = r.left(); x <= r.right(); ++x)
      if (img.valid(x, y) && QColor(img.pixel(x, y)) != back) {
        if (rowFirst < 0) rowFirst = x;
        rowLast = x;
        ++count;
      }
    if (count == 0 || count == r.width()) continue;
    first = first < 0 ? rowFirst : std::min(first, rowFirst);
    last = std::max(last, rowLast);
  }
  return {first, last};
}

TEST_F(ScreenLook, EveryLabelHoldsItsCaptionWhole) {
  forEveryScreen(*nav, [](sw::ui::Screen* s, const QImage&, const std::string& name) {
    for (QLabel* l : s->findChildren<QLabel*>()) {
      if (!l->isVisibleTo(s) || l->text().trimmed().isEmpty()) continue;
      const QRect inside = l->contentsRect();
      const QRect text = QFontMetrics(l->font())
                             .boundingRect(QRect(0, 0, inside.width(), 1 << 16),
                                           l->wordWrap() ? int(Qt::TextWordWrap) : 0, l->text());
      EXPECT_LE(text.height(), inside.height()) << name << ": \"" << l->text().toStdString() << "\" is cut below";
      const int right = std::min(inside.width(), s->width() - l->mapTo(s, QPoint(0, 0)).x());
      EXPECT_LE(text.width(), right) << name << ": \"" << l->text().toStdString() << "\" is cut at the side";
      EXPECT_GE(l->mapTo(s, QPoint(0, 0)).x(), 0) << name << ": \"" << l->text().toStdString() << "\"";
    }
  });
}

TEST_F(ScreenLook, NeighbouringCaptionsStandVisiblyApart) {
  forEveryScreen(*nav, [](sw::ui::Screen* s, const QImage& img, const std::string& name) {
    const std::vector<Caption> caps = captionsOf(s);
    for (const Caption& a : caps)
      for (const Caption& b : caps) {
        // b the next caption to the right of a in the same row.
        const QRect rows = a.rect.intersected(QRect(0, b.rect.top(), s->width(), b.rect.height()));
        if (&a == &b || rows.height() * 2 < std::min(a.rect.height(), b.rect.height())) continue;
        if (b.rect.left() <= a.rect.right() || b.rect.left() > a.rect.right() + 8) continue;
        // Measured in the rows the two share.
        const QRect aBand(a.rect.left(), rows.top(), a.rect.width(), rows.height());
        const QRect bBand(b.rect.left(), rows.top(), b.rect.width(), rows.height());
        const int aRight = inkColumns(img, aBand, ground(img, a.rect)).second;
        const int bLeft = inkColumns(img, bBand, ground(img, b.rect)).first;
        if (aRight < 0 || bLeft < 0) continue;
        EXPECT_GE(bLeft - aRight - 1, 5) << name << ": \"" << a.what << "\" runs into \"" << b.what << "\"";
      }
  });
}

TEST(CaptionContrast, TheScreensColoursOnSilverReadAndKeepTheirHue) {
  const QColor silver(192, 192, 192), chip(48, 48, 48);
  enum Look { Kept, OnChip, Shaded };
  // The colours the screens name for their captions, and how each is shown
  // on the face.
  struct Case {
    QColor colour;
    Look look;
  } cases[] = {
      {QColor(255, 255, 255), OnChip},  // white feet labels
      {QColor(255, 255, 0), OnChip},    // "Position"
      {QColor(255, 255, 192), OnChip},  // "Grid"
      {QColor(255, 255, 128), OnChip},  // the print screen's hint
      {QColor(192, 255, 192), OnChip},  // "Bow", "Stern"
      {QColor(0, 255, 255), OnChip},    // "Include Straight Lines"
      {QColor(0, 255, 0), OnChip},      // the same with a constraint
      {QColor(255, 0, 255), Shaded},    // "Loc of Max Seam Width"
      {QColor(255, 0, 0), Shaded},      // "Max Water Angle"
      {QColor(255, 128, 0), Shaded},    // "Half Angle of Entry"
      {QColor(192, 64, 0), Shaded},     // "Half Angle of Exit"
      {QColor(0, 128, 0), Shaded},      // "Location Line"
      {QColor(0, 0, 255), Kept},        {QColor(0, 0, 192), Kept},
      {QColor(0, 0, 0), Kept},
  };
  for (const Case& c : cases) {
    const std::string what = c.colour.name().toStdString();
    const sw::ui::CaptionLook look = sw::ui::captionLookFor(c.colour, silver);
    EXPECT_EQ(look.onChip, c.look == OnChip) << what;
    EXPECT_EQ(look.back, c.look == OnChip ? chip : silver) << what;
    EXPECT_EQ(look.text == c.colour, c.look != Shaded) << what;
    EXPECT_GE(sw::ui::contrastRatio(look.text, look.back), 4.5) << what;
    if (c.look == Shaded) {
      EXPECT_NEAR(look.text.hsvHue(), c.colour.hsvHue(), 2) << what;
      // The lightest shade that reads: one step lighter would not.
      const QColor lighter(std::min(255, look.text.red() + (c.colour.red() > 0)),
                           std::min(255, look.text.green() + (c.colour.green() > 0)),
                           std::min(255, look.text.blue() + (c.colour.blue() > 0)));
      EXPECT_LT(sw::ui::contrastRatio(lighter, silver), 4.6) << what;
    }
  }
  EXPECT_DOUBLE_EQ(sw::ui::contrastRatio(Qt::black, Qt::white), 21.0);
  EXPECT_DOUBLE_EQ(sw::ui::contrastRatio(silver, silver), 1.0);
}

}  // namespace
