// Thin wrappers over Qt controls with the event semantics of the program's
// screens. Handlers are plain callbacks named after the events.
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/style.h"

namespace sw::ui {

using Handler = std::function<void()>;

// Names an entry box, list, combo or bar after its caption, so a screen
// reader says what it is and a test driver can find it: the caption's text
// on one line, mnemonics left out. A label caption also becomes the
// control's buddy.
void nameAfter(QWidget* control, const QString& caption);
void nameAfter(QWidget* control, QLabel* caption);

// A text box.
// - Key filter: refused characters are dropped, nothing else; Backspace,
//   Delete, Tab, arrows and editing keys always work. Pasted text is
//   filtered the same way.
// - Typing limit: a maximum length for what the user types or pastes. Text
//   set from code is never cut.
// - onLostFocus runs when the focus moves to another control of the same
//   window (Tab, a click on a button or a picture, setFocus from code), not
//   when a message box or another window takes the focus.
// - Enter commits the box as leaving it would (onLostFocus, once) and keeps
//   the focus in it with its text selected; on a screen with a default
//   button Enter goes on to the screen, whose button commits the box first.
// - onChange runs on every change of the text, from the user or from code.
class EntryBox : public QLineEdit {
  Q_OBJECT

 public:
  enum class Filter { None, Digits, DigitsAndPoint };

  explicit EntryBox(QWidget* parent = nullptr);

  void setFilter(Filter f) { filter_ = f; }
  Filter filter() const { return filter_; }
  // 0 = no limit.
  void setTypingLimit(int chars) { typingLimit_ = chars; }
  int typingLimit() const { return typingLimit_; }

  void setString(const std::string& text);
  std::string string() const;

  // Runs the LostFocus handler now (a button commits the box being edited
  // before it acts).
  void commit();

  Handler onLostFocus;
  Handler onChange;

  // True when the character passes the key filter.
  bool accepts(QChar c) const;
  // Inserts text at the cursor as if typed: filtered and held to the limit.
  void insertTyped(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  void pasteFiltered();
  bool commitsOnEnter() const;
  Filter filter_ = Filter::None;
  int typingLimit_ = 0;
};

// A command button: captions wrap onto several lines when they do not fit.
// Before onClick runs, the entry box being edited on the same screen is
// committed (its LostFocus runs), as if the focus had moved to the button.
class CommandButton : public QPushButton {
  Q_OBJECT

 public:
  explicit CommandButton(const QString& caption = {}, QWidget* parent = nullptr);
  Handler onClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A check box. onClick runs on every change of state, by the user or from
// code; onMouseUp runs when the mouse is released over it (after the state
// has changed), never from code.
class CheckBox : public QCheckBox {
  Q_OBJECT

 public:
  explicit CheckBox(const QString& caption = {}, QWidget* parent = nullptr);
  // 1 ticked, 0 not.
  int value() const { return isChecked() ? 1 : 0; }
  void setValue(int v) { setChecked(v != 0); }
  Handler onClick;
  Handler onMouseUp;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// An option button: onClick runs when it becomes selected, by the user or
// from code.
class OptionButton : public QRadioButton {
  Q_OBJECT

 public:
  explicit OptionButton(const QString& caption = {}, QWidget* parent = nullptr);
  Handler onClick;
};

// A frame around a group of controls, its caption set into the top edge.
class Frame : public QWidget {
  Q_OBJECT

 public:
  explicit Frame(const QString& caption = {}, QWidget* parent = nullptr);
  void setCaption(const QString& caption);
  QString caption() const { return caption_; }
  // The caption's own colours, leaving the controls inside the frame alone;
  // an invalid back colour keeps the frame's background behind it. The
  // style layer's caption rule decides how the caption is shown on it.
  void setCaptionColours(const QColor& text, const QColor& back = QColor());
  QColor captionText() const { return captionText_; }
  // How the caption is painted: its colour and what stands behind it.
  CaptionLook captionLook() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  QColor captionText_, captionBack_;
};

// A label that can be clicked.
class ClickLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ClickLabel(const QString& caption = {}, QWidget* parent = nullptr);
  Handler onClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// A scroll bar. onChange runs when its value changes from code and when the
// user releases it (no tracking while dragging). Setting the range never
// runs it: set the range before the value.
class ScrollBar : public QScrollBar {
  Q_OBJECT

 public:
  explicit ScrollBar(Qt::Orientation o, QWidget* parent = nullptr);
  void setRangeQuietly(int min, int max);
  // Small and large change.
  void setSteps(int small, int large);
  Handler onChange;
};

// An up/down spinner beside an entry box: each arrow changes the whole
// number shown in the box by one within the range (no wrapping), writes it
// back into the box and then runs onChange. At a limit nothing happens.
class Spinner : public QWidget {
  Q_OBJECT

 public:
  explicit Spinner(QWidget* parent = nullptr);
  void setBuddy(EntryBox* box) { buddy_ = box; }
  EntryBox* buddy() const { return buddy_; }
  void setRange(int min, int max);
  int minimum() const { return min_; }
  int maximum() const { return max_; }
  // The arrows as if clicked.
  void stepUp();
  void stepDown();
  Handler onChange;

 private:
  void step(int by);
  EntryBox* buddy_ = nullptr;
  int min_ = 0, max_ = 100;
};

}  // namespace sw::ui
