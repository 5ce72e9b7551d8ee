#include "platform/style.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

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

}  // namespace

void setRoleColour(QWidget* w, QPalette::ColorRole role, int32_t bgr) {
  QPalette p = w->palette();
  p.setColor(role, fromBgr(bgr));
  w->setPalette(p);
}

void fillRole(QWidget* w, QPalette::ColorRole role, int32_t bgr) {
  setRoleColour(w, role, bgr);
  w->setAutoFillBackground(true);
}

void setTextColour(QWidget* w, int32_t bgr) {
  QPalette p = w->palette();
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) p.setColor(role, fromBgr(bgr));
  w->setPalette(p);
}

void setBackColour(QWidget* w, int32_t bgr) {
  QPalette p = w->palette();
  for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) p.setColor(role, fromBgr(bgr));
  w->setPalette(p);
  w->setAutoFillBackground(true);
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

void fitCaption(QWidget* w, const QString& caption) {
  QFont f = w->font();
  const int room = captionRoom(w);
  for (int i = 0; i < 12 && QFontMetrics(f).horizontalAdvance(caption) > room; ++i) {
    f.setPointSizeF(f.pointSizeF() - 0.25);
  }
  w->setFont(f);
}

int32_t toBgr(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

}  // namespace sw::ui
