#include "platform/style.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>
#include <algorithm>

#include "model/numeric.h"

namespace sw::ui {

namespace {

// The width that a label's or check box's caption has to itself, cut at the
// right edge of the window (a control may reach past it).
int captionRoom(QWidget* w) {
  int room = w->width();
  if (auto* c = qobject_cast<QCheckBox*>(w)) {
    QStyleOptionButton opt;
    opt.initFrom(c);
    opt.text = c->text();
    room = c->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, c).width();
  }
  const int left = w->mapTo(w->window(), QPoint(0, 0)).x() + (w->width() - room);
  return std::min(room, w->window()->width() - left) - 1;
}

// Whether the caption stands on its chip.
constexpr const char* kOnChip = "swCaptionOnChip";
// The caption colour the screen named.
constexpr const char* kNamed = "swCaptionNamed";

constexpr QPalette::ColorRole kTextRoles[] = {QPalette::WindowText, QPalette::ButtonText, QPalette::Text};

bool isTextRole(QPalette::ColorRole role) {
  return std::find(std::begin(kTextRoles), std::end(kTextRoles), role) != std::end(kTextRoles);
}

bool isCaption(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) || qobject_cast<const QCheckBox*>(w) ||
         qobject_cast<const QRadioButton*>(w);
}

double channel(int c) {
  const double v = c / 255.0;
  return v <= 0.03928 ? v / 12.92 : power((v + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

QString captionOf(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  return {};
}

// The colour painted behind a caption: its own fill, else the nearest
// filled ancestor's, else the window's.
QColor backgroundBehind(const QWidget* w) {
  if (w->autoFillBackground()) return w->palette().color(w->backgroundRole());
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (p->autoFillBackground() || p->isWindow()) return p->palette().color(p->backgroundRole());
  return fromBgr(kButtonFace);
}

// Paints the chip behind a caption that has one, over whatever it stands
// on, and only while it has text to read (a readout emptied by the screen
// leaves no dark patch). The caption then paints itself over the chip.
class ChipPainter : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && o->isWidgetType()) {
      auto* w = static_cast<QWidget*>(o);
      if (hasCaptionChip(w) && !captionOf(w).isEmpty()) QPainter(w).fillRect(w->rect(), fromBgr(kCaptionChip));
    }
    return false;
  }
};

ChipPainter& chipPainter() {
  static ChipPainter painter;
  return painter;
}

void setChip(QWidget* w, bool on) {
  if (on == hasCaptionChip(w)) return;
  w->setProperty(kOnChip, on);
  if (on) {
    w->installEventFilter(&chipPainter());
  } else {
    w->removeEventFilter(&chipPainter());
  }
  w->update();
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

CaptionLook captionLookFor(const QColor& text, const QColor& back) {
  if (contrastRatio(text, back) >= kMinCaptionContrast) return {text, back, false};
  const QColor chip = fromBgr(kCaptionChip);
  if (luminance(text) > luminance(back) && contrastRatio(text, chip) >= kMinCaptionContrast)
    return {text, chip, true};
  // The channels scaled down together by n / 255 keep the hue; the first
  // (lightest) shade that reads is taken.
  auto scaled = [](int c, int n) { return (c * n + 127) / 255; };
  for (int n = 254; n >= 0; --n) {
    const QColor shade(scaled(text.red(), n), scaled(text.green(), n), scaled(text.blue(), n));
    if (contrastRatio(shade, back) >= kMinCaptionContrast) return {shade, back, false};
  }
  // A ground too dark for any shade to read on.
  return {text, chip, true};
}

void applyButtonFace(QWidget* screen) {
  QPalette p = screen->palette();
  // The bevel shades of buttons and frames, derived from the face as the
  // classic look derives them.
  const QPalette face(fromBgr(kButtonFace));
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Light, QPalette::Midlight,
                      QPalette::Mid, QPalette::Dark, QPalette::Shadow})
      p.setColor(group, role, face.color(QPalette::Active, role));
  for (auto role : kTextRoles) p.setColor(QPalette::Disabled, role, fromBgr(kGreyedText));
  screen->setPalette(p);
}

bool hasCaptionChip(const QWidget* w) { return w->property(kOnChip).toBool(); }

void judgeCaptionsOn(QWidget* w) {
  keepCaptionReadable(w);
  for (QWidget* c : w->findChildren<QWidget*>()) keepCaptionReadable(c);
}

QColor namedCaptionColour(const QWidget* w) {
  const QVariant named = w->property(kNamed);
  return named.isValid() ? named.value<QColor>() : w->palette().color(QPalette::Active, w->foregroundRole());
}

void keepCaptionReadable(QWidget* w) {
  if (!isCaption(w)) return;
  const QColor named = namedCaptionColour(w);
  w->setProperty(kNamed, named);
  const CaptionLook look = captionLookFor(named, backgroundBehind(w));
  setChip(w, look.onChip);
  if (w->palette().color(QPalette::Active, w->foregroundRole()) == look.text) return;
  // The shade is the caption's colour while the widget is active; a greyed
  // caption keeps the colour it had.
  QPalette p = w->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive})
    for (auto role : kTextRoles) p.setColor(group, role, look.text);
  w->setPalette(p);
}

void setRoleColour(QWidget* w, QPalette::ColorRole role, int32_t bgr) {
  if (isTextRole(role) && role == w->foregroundRole()) w->setProperty(kNamed, fromBgr(bgr));
  QPalette p = w->palette();
  p.setColor(role, fromBgr(bgr));
  w->setPalette(p);
  // A new background is judged afresh.
  judgeCaptionsOn(w);
}

void fillRole(QWidget* w, QPalette::ColorRole role, int32_t bgr) {
  QPalette p = w->palette();
  p.setColor(role, fromBgr(bgr));
  w->setPalette(p);
  w->setAutoFillBackground(true);
  judgeCaptionsOn(w);
}

void setTextColour(QWidget* w, int32_t bgr) {
  w->setProperty(kNamed, fromBgr(bgr));
  QPalette p = w->palette();
  for (auto role : kTextRoles) p.setColor(role, fromBgr(bgr));
  w->setPalette(p);
  keepCaptionReadable(w);
}

void setBackColour(QWidget* w, int32_t bgr) {
  QPalette p = w->palette();
  for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) p.setColor(role, fromBgr(bgr));
  w->setPalette(p);
  w->setAutoFillBackground(true);
  judgeCaptionsOn(w);
}

void setBoxColours(QWidget* box, int32_t back, int32_t text) {
  QPalette p = box->palette();
  p.setColor(QPalette::Base, fromBgr(back));
  p.setColor(QPalette::Text, fromBgr(text));
  box->setPalette(p);
}

QFont fontOf(const QWidget* w, double points, bool bold, const char* family) {
  QFont f = w->font();
  if (family) f.setFamily(family);
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

void setBold(QWidget* w) {
  QFont f = w->font();
  f.setBold(true);
  w->setFont(f);
}

namespace {

// Whether the caption reads whole in its place in font `f`: as wide as its
// room at most and, wrapped where the label wraps, no taller than the label.
bool captionFits(QWidget* w, const QFont& f, const QString& caption) {
  const QFontMetrics fm(f);
  const int room = captionRoom(w);
  if (auto* l = qobject_cast<QLabel*>(w)) {
    const int flags = l->wordWrap() ? int(Qt::TextWordWrap) : 0;
    const QRect r = fm.boundingRect(QRect(0, 0, room, 1 << 16), flags, caption);
    return r.width() <= room && r.height() <= l->contentsRect().height();
  }
  return fm.horizontalAdvance(caption) <= room;
}

// The caption's font made smaller (in quarter points, at most 3 points)
// until it fits.
QFont fittedFont(QWidget* w, const QString& caption) {
  QFont f = w->font();
  for (int i = 0; i < 12 && !captionFits(w, f, caption); ++i) f.setPointSizeF(f.pointSizeF() - 0.25);
  return f;
}

}  // namespace

void fitCaption(QWidget* w, const QString& caption) { w->setFont(fittedFont(w, caption)); }

void fitCaptionsAlike(std::initializer_list<QWidget*> captions) {
  double points = 0;
  for (QWidget* w : captions) {
    const double p = fittedFont(w, captionOf(w)).pointSizeF();
    points = points == 0 ? p : std::min(points, p);
  }
  for (QWidget* w : captions) {
    QFont f = w->font();
    f.setPointSizeF(points);
    w->setFont(f);
  }
}

int32_t toBgr(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

}  // namespace sw::ui
