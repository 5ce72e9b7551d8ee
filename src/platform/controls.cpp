/*
 * Wraps Qt widgets so that a screen can attach plain callbacks such as onClick, onChange and
 * onLostFocus; a callback that is not set is skipped. An EntryBox passes typed, pasted and
 * composed text through insertTyped, which applies the filter and the typing limit, and reports a
 * finished entry through commit. A CommandButton commits the focused box of its window before its
 * own callback, so the handler works with the latest entry. A Spinner writes straight into the box
 * it is tied to. Text set in code goes round the filter but still runs onChange.
 */
#include "platform/controls.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/numeric.h"
#include "platform/screen.h"
#include "platform/style.h"

namespace sw::ui {

// ---------------------------------------------------------------- names

void nameAfter(QWidget* control, const QString& caption) {
  // Drops the shortcut marker and folds line breaks and runs of spaces, so "&Print  Table" is read
  // out as "Print Table".
  QString name = caption;
  name.remove(QLatin1Char('&'));
  control->setAccessibleName(name.simplified());
}

void nameAfter(QWidget* control, QLabel* caption) {
  nameAfter(control, caption->text());
  // As buddy, the control gets the focus when the label's shortcut is pressed, if its caption has
  // one.
  caption->setBuddy(control);
}

// ---------------------------------------------------------------- EntryBox

EntryBox::EntryBox(QWidget* parent) : QLineEdit(parent) {
  // Dropped text would bypass the key filter.
  setAcceptDrops(false);
  // textChanged also fires for changes made in code, so setString runs onChange whenever the text
  // really differs.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (onChange) onChange();
  });
}

void EntryBox::setString(const std::string& text) { setText(QString::fromStdString(text)); }

std::string EntryBox::string() const { return text().toStdString(); }

// Does not check whether the text changed. Enter followed by leaving the box commits the same text
// twice, so a handler must bear being repeated.
void EntryBox::commit() {
  if (onLostFocus) onLostFocus();
}

// Compares with the plain characters 0 to 9, so digits of other scripts are refused.
bool EntryBox::accepts(QChar c) const {
  switch (filter_) {
    case Filter::None: return true;
    case Filter::Digits: return c >= u'0' && c <= u'9';
    case Filter::DigitsAndPoint: return (c >= u'0' && c <= u'9') || c == u'.';
  }
  return true;
}

void EntryBox::insertTyped(const QString& text) {
  if (isReadOnly()) return;
  QString kept;
  // Unsuitable characters are dropped one by one and the rest kept: with the digit filter, "1a2"
  // goes in as "12".
  for (QChar c : text)
    if (c.isPrint() && accepts(c)) kept += c;
  if (typingLimit_ > 0) {
    // Typing over a selection replaces it.
    const qsizetype remaining = this->text().size() - selectedText().size();
    // With a limit of 4 and "23" selected in "1234", two characters remain and two fit, so pasting
    // "567" gives "1564". Text set in code may already exceed the limit; without the floor of 0
    // the room would be negative, and left() would then return the whole string.
    const qsizetype room = std::max<qsizetype>(0, typingLimit_ - remaining);
    kept = kept.left(room);
  }
  // insert() deletes the selection even for an empty string, so a refused key would otherwise
  // erase the selected text.
  if (kept.isEmpty()) return;
  insert(kept);
}

void EntryBox::pasteFiltered() {
  insertTyped(QApplication::clipboard()->text(QClipboard::Clipboard));
}

// With a default button on the screen, Enter is left to press it, and that press commits the box.
// A window that is not a Screen has no such button to ask for, so the box commits itself.
bool EntryBox::commitsOnEnter() const {
  const auto* screen = qobject_cast<const Screen*>(window());
  return !screen || !screen->defaultButton();
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && commitsOnEnter()) {
    commit();
    // The handler may have moved the focus elsewhere; select the text for retyping just when it
    // has not.
    if (hasFocus()) selectAll();
    event->accept();
    return;
  }
  const bool guarded = filter_ != Filter::None || typingLimit_ > 0;
  if (guarded && !isReadOnly()) {
    // Must be caught before the base class sees it, which would paste unfiltered. The text of
    // Ctrl+V is a control character, so the check for printable text below would let it through.
    if (event->matches(QKeySequence::Paste)) {
      pasteFiltered();
      event->accept();
      return;
    }
    const QString t = event->text();
    // Arrows, Backspace and the like carry no text or a control character, and go on to the base
    // class.
    bool printable = !t.isEmpty();
    for (QChar c : t) printable = printable && c.isPrint();
    if (printable) {
      insertTyped(t);
      // Accepted even when the filter refused the character, so that it goes no further.
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

void EntryBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  const Qt::FocusReason r = event->reason();
  // A message box, a menu or another window took the focus: the box is not
  // left, the focus comes back to it.
  if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason) return;
  QWidget* now = QApplication::focusWidget();
  // The focus has already moved on by now. Commit if it went to another control of this window; if
  // nothing has it, or another window does, the entry is still open.
  if (!now || now->window() != window()) return;
  commit();
}

// On platforms with a mouse selection, a middle click pastes it; guarded boxes send that text
// through the filter as well. Elsewhere the click is just swallowed.
void EntryBox::mouseReleaseEvent(QMouseEvent* event) {
  const bool guarded = filter_ != Filter::None || typingLimit_ > 0;
  if (guarded && event->button() == Qt::MiddleButton) {
    QClipboard* cb = QApplication::clipboard();
    if (cb->supportsSelection() && !isReadOnly()) {
      // The pasted text goes in at the cursor and does not replace what is selected here.
      deselect();
      insertTyped(cb->text(QClipboard::Selection));
    }
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void EntryBox::contextMenuEvent(QContextMenuEvent* event) {
  const bool guarded = filter_ != Filter::None || typingLimit_ > 0;
  if (!guarded) {
    QLineEdit::contextMenuEvent(event);
    return;
  }
  QMenu* menu = createStandardContextMenu();
  for (QAction* a : menu->actions()) {
    // Found by object name, as the visible text changes with the language. The built-in connection
    // must go first, or the unfiltered paste would run beside the filtered one.
    if (a->objectName() == QLatin1String("edit-paste")) {
      a->disconnect();
      connect(a, &QAction::triggered, this, &EntryBox::pasteFiltered);
    }
  }
  menu->exec(event->globalPos());
  // The caller owns the standard menu; exec() returns once it is closed.
  delete menu;
}

void EntryBox::inputMethodEvent(QInputMethodEvent* event) {
  const bool guarded = filter_ != Filter::None || typingLimit_ > 0;
  // Text composed by an input method arrives here, not as key presses.
  if (guarded && event->preeditString().isEmpty() && event->replacementLength() == 0 &&
      !event->commitString().isEmpty()) {
    insertTyped(event->commitString());
    event->accept();
    return;
  }
  QLineEdit::inputMethodEvent(event);
}

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  // A box that lost the focus to this button has committed already and is no longer the focus
  // widget, so it is not committed again here.
  connect(this, &QAbstractButton::clicked, this, [this] {
    // The focus stays in a box when the button takes no focus or is pressed
    // by Enter: commit that box first.
    if (auto* box = qobject_cast<EntryBox*>(QApplication::focusWidget()); box && box->window() == window())
      box->commit();
    if (onClick) onClick();
  });
}

void CommandButton::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionButton opt;
  initStyleOption(&opt);
  // A push button draws its caption on one line. The style therefore draws the button without
  // text, and the caption is drawn afterwards with word wrap.
  const QString caption = opt.text;
  opt.text.clear();
  p.drawControl(QStyle::CE_PushButton, opt);
  const QRect r = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
  style()->drawItemText(&p, r, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, opt.palette,
                        isEnabled(), caption, QPalette::ButtonText);
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {
  // Runs on checking and unchecking alike, also when setChecked changes the state in code.
  connect(this, &QAbstractButton::toggled, this, [this] {
    if (onClick) onClick();
  });
}

void CheckBox::mouseReleaseEvent(QMouseEvent* event) {
  // The base class goes first, so the new state is set and onClick has run before onMouseUp.
  QCheckBox::mouseReleaseEvent(event);
  if (onMouseUp) onMouseUp();
}

// ---------------------------------------------------------------- OptionButton

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
  // A change of choice toggles two buttons of a group; only the one turned on reports it. Clicking
  // the chosen button again reports nothing.
  connect(this, &QAbstractButton::toggled, this, [this](bool on) {
    if (on && onClick) onClick();
  });
}

// ---------------------------------------------------------------- Frame

Frame::Frame(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {}

void Frame::setCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void Frame::setCaptionColours(const QColor& text, const QColor& back) {
  captionText_ = text;
  captionBack_ = back;
  update();
}

// An invalid colour means "not set" and falls back to the palette. A disabled frame ignores its
// own text colour, so that it looks disabled.
CaptionLook Frame::captionLook() const {
  const QColor back = captionBack_.isValid() ? captionBack_ : palette().color(QPalette::Window);
  if (!isEnabled() || !captionText_.isValid())
    return {palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText), back};
  return captionLookFor(captionText_, back);
}

void Frame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QFontMetrics fm(font());
  // The top edge runs through the middle of the caption's height.
  const int top = caption_.isEmpty() ? 0 : fm.height() / 2;
  // Leaves room for the second line: in a frame 100 pixels wide the dark right edge falls on pixel
  // 98 and the light one on 99, the last.
  const QRect r = rect().adjusted(0, top, -2, -2);
  // An etched edge: a dark line with a light one beside it.
  p.setPen(palette().color(QPalette::Mid));
  p.drawRect(r);
  p.setPen(palette().color(QPalette::Light));
  p.drawRect(r.translated(1, 1));
  if (!caption_.isEmpty()) {
    const int w = fm.horizontalAdvance(caption_);
    const QRect textRect(7, 0, w + 4, fm.height());
    const CaptionLook look = captionLook();
    // Covers the edge behind the caption, so it must follow the two rectangles and precede the
    // text.
    p.fillRect(textRect, look.back);
    p.setPen(look.text);
    p.drawText(textRect, Qt::AlignCenter, caption_);
  }
}

// ---------------------------------------------------------------- ClickLabel

ClickLabel::ClickLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // A press dragged off the label before release does not count as a click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
    onClick();
}

// ---------------------------------------------------------------- ScrollBar

ScrollBar::ScrollBar(Qt::Orientation o, QWidget* parent) : QScrollBar(o, parent) {
  // A drag gives one valueChanged on release instead of one for every step on the way.
  setTracking(false);
  // A bar takes the focus when clicked, so the box being edited commits
  // before the bar moves.
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractSlider::valueChanged, this, [this] {
    if (onChange) onChange();
  });
}

void ScrollBar::setRangeQuietly(int min, int max) {
  // A new range can move the value, as from 0 to 1 for a range of 1 to 20, and that must not run
  // onChange.
  QSignalBlocker block(this);
  setRange(min, max);
}

void ScrollBar::setSteps(int small, int large) {
  setSingleStep(small);
  setPageStep(large);
}

// ---------------------------------------------------------------- Spinner

Spinner::Spinner(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* up = new QToolButton(this);
  auto* down = new QToolButton(this);
  up->setArrowType(Qt::UpArrow);
  down->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {up, down}) {
    // The box beside the spinner keeps the focus.
    b->setFocusPolicy(Qt::NoFocus);
    // Holding a button down repeats its clicked signal, and so the step.
    b->setAutoRepeat(true);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(b);
  }
  up->setObjectName("up");
  down->setObjectName("down");
  connect(up, &QToolButton::clicked, this, [this] { stepUp(); });
  connect(down, &QToolButton::clicked, this, [this] { stepDown(); });
}

// Takes the ends in either order, since std::clamp needs the lower one first. The number in the
// box stays as it is until the next step.
void Spinner::setRange(int min, int max) {
  min_ = std::min(min, max);
  max_ = std::max(min, max);
}

void Spinner::stepUp() { step(1); }
void Spinner::stepDown() { step(-1); }

void Spinner::step(int by) {
  if (!buddy_) return;
  const long long current = sw::clng(sw::val(buddy_->string()));
  // A number outside the range lands on its nearer end: with 1 to 20 and "50" in the box, a step
  // up or down gives 20.
  const long long next = std::clamp<long long>(current + by, min_, max_);
  // At the end of the range nothing is written and onChange stays silent.
  if (next == current) return;
  // Setting the text does not commit the box; the spinner's own onChange tells the owner to take
  // the new number.
  buddy_->setString(std::to_string(next));
  if (onChange) onChange();
}

}  // namespace sw::ui
