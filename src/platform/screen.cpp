#include "platform/screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <algorithm>

#include "platform/controls.h"
#include "platform/navigator.h"
#include "platform/style.h"

namespace sw::ui {

namespace {
// The screens' own font: the small dialog font their layouts were made for.
// Its metrics are those of a narrow sans serif; a condensed face keeps the
// captions inside their twip places where one is installed.
QFont screenFont() {
  QFont f = QApplication::font();
  f.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans Narrow"),
                 QStringLiteral("Arial Narrow"), f.family()});
  f.setPointSizeF(8.25);
  return f;
}
}  // namespace

Screen::Screen(Navigator& nav, DesignState& ds, bool closeBox)
    : QWidget(nullptr), nav_(nav), ds_(ds), closeBox_(closeBox) {
  // Working screens have no control box at all (no minimise, maximise or
  // close box): they are left only through their own buttons.
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (closeBox_)
    flags |= Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
  setWindowFlags(flags);
  setFont(screenFont());
  applyButtonFace(this);
}

Screen::~Screen() { nav_.forget(this); }

void Screen::setCaption(const std::string& caption) {
  setWindowTitle(QString::fromStdString(caption));
}

std::string Screen::caption() const { return windowTitle().toStdString(); }

void Screen::setTwipSize(int width, int height) {
  laidOut_ = QSize(twipsToPixels(width), twipsToPixels(height));
  setFixedSize(laidOut_);
  centreOnDisplay();
}

void Screen::setVisible(bool visible) {
  if (visible && !scrollArea_) fitOnDisplay();
  QWidget::setVisible(visible);
}

void Screen::fitOnDisplay() {
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!s || laidOut_.isEmpty()) return;
  // The room for the client area: the available area less the window frame.
  QSize room = s->availableGeometry().size();
  if (windowHandle()) {
    const QMargins m = windowHandle()->frameMargins();
    room -= QSize(m.left() + m.right(), m.top() + m.bottom());
  }
  if (laidOut_.width() <= room.width() && laidOut_.height() <= room.height()) return;
  auto* content = new QWidget;
  content->setFixedSize(laidOut_);
  // The controls keep their places, their shown or hidden state and their
  // order (which is the tab order).
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w->isWindow()) continue;
    const bool hidden = w->isHidden();
    const QRect place = w->geometry();
    w->setParent(content);
    w->setGeometry(place);
    w->setVisible(!hidden);
  }
  scrollArea_ = new QScrollArea(this);
  scrollArea_->setFrameShape(QFrame::NoFrame);
  // The face behind the controls, as on the screen itself.
  content->setAutoFillBackground(true);
  scrollArea_->setWidget(content);
  // Both bars may be needed: the shown size leaves room for them.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const QSize shown(std::min(laidOut_.width() + bar, room.width()), std::min(laidOut_.height() + bar, room.height()));
  setFixedSize(shown);
  scrollArea_->setGeometry(rect());
  scrollArea_->show();
  centreOnDisplay();
}

void Screen::centreOnDisplay() {
  QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return;
  const QRect avail = s->availableGeometry();
  move(avail.center() - QPoint(width() / 2, height() / 2));
}

QWidget* Screen::layoutRoot() { return scrollArea_ ? scrollArea_->widget() : this; }

void Screen::setTwipGeometry(QWidget* w, int left, int top, int width, int height) {
  QRect r = twipRect(left, top, width, height);
  QWidget* root = layoutRoot();
  if (QWidget* p = w->parentWidget(); p && p != root) r.translate(-p->mapTo(root, QPoint(0, 0)));
  w->setGeometry(r);
}

void Screen::closeEvent(QCloseEvent* event) {
  if (!closeBox_) {
    event->ignore();
    return;
  }
  bool cancel = false;
  Form_Unload(cancel);
  if (cancel) {
    event->ignore();
    return;
  }
  event->accept();
  nav_.closed(this);
}

void Screen::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && defaultButton_ &&
      defaultButton_->isEnabled() && defaultButton_->isVisible()) {
    defaultButton_->click();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace sw::ui

namespace sw::ui {

void Screen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Captions coloured past the style layer are judged too.
  judgeCaptionsOn(this);
}

}  // namespace sw::ui
