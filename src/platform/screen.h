// The base of every screen: a top-level window laid out in twips, with the
// load / activate / unload hooks of the program's screens.
//
//   Form_Load      once, when the screen is created, before it is shown;
//   Form_Activate  once each time the screen is opened by navigation, after
//                  it is shown (not on every window activation: the window
//                  is activated again after every message box);
//   Form_Unload    when the window is asked to close (only screens with a
//                  close box: the home screen); it may cancel the close.
//
// Working screens have no close box and refuse to be closed by the window
// manager; the Navigator closes them.
//
// A screen larger than the display's available area is shown at the size
// that fits, its controls in a scroll area, so every control can be reached.
//
// Every screen stands on the button face of the style layer and keeps its
// coloured captions readable (platform/style.h); Enter in an entry box
// commits it unless the screen has a default button (platform/controls.h).
#pragma once

#include <QScrollArea>
#include <QSize>
#include <QWidget>
#include <string>

#include "model/design_state.h"
#include "platform/twips.h"

namespace sw::ui {

class Navigator;
class CommandButton;

class Screen : public QWidget {
  Q_OBJECT

 public:
  // `closeBox`: the window has a close box and Form_Unload decides whether
  // it closes (the home screen); otherwise it refuses every close request.
  Screen(Navigator& nav, DesignState& ds, bool closeBox = false);
  ~Screen() override;

  Navigator& nav() { return nav_; }
  DesignState& ds() { return ds_; }

  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  // Set `cancel` to keep the screen open.
  virtual void Form_Unload(bool& cancel) { (void)cancel; }

  void setCaption(const std::string& caption);
  std::string caption() const;

  // Client area in twips; the window is centred on the display.
  void setTwipSize(int width, int height);
  // The scroll area holding the controls of a screen too large for the
  // display (null while the screen fits).
  QScrollArea* scrollArea() const { return scrollArea_; }
  void centreOnDisplay();

  // Creates a control as a child of `parent` at a twip rectangle given in
  // the SCREEN's coordinates, whatever frame it sits in.
  template <class W, class... Args>
  W* place(QWidget* parent, int left, int top, int width, int height, Args&&... args) {
    W* w = new W(std::forward<Args>(args)..., parent);
    setTwipGeometry(w, left, top, width, height);
    return w;
  }
  // The same, on the screen itself (on its scrolled content when it has a
  // scroll area).
  template <class W, class... Args>
  W* place(int left, int top, int width, int height, Args&&... args) {
    return place<W>(layoutRoot(), left, top, width, height, std::forward<Args>(args)...);
  }
  // What the twip places are measured in: the screen, or its scrolled
  // content.
  QWidget* layoutRoot();
  // A caption (a QLabel or a ClickLabel) at a twip place of the screen,
  // left-aligned, wrapping at its width and standing at `vertical` (the top
  // of its place, or the bottom for a caption over its box).
  template <class L>
  L* placeCaption(int left, int top, int width, int height, const char* caption,
                  Qt::Alignment vertical = Qt::AlignTop) {
    L* l = place<L>(left, top, width, height, QString(caption));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | vertical);
    return l;
  }
  // Moves a control to a twip rectangle in the screen's coordinates.
  void setTwipGeometry(QWidget* w, int left, int top, int width, int height);

  // The button that Enter presses anywhere on the screen (none by default).
  void setDefaultButton(CommandButton* b) { defaultButton_ = b; }
  CommandButton* defaultButton() const { return defaultButton_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 public:
  void setVisible(bool visible) override;

 private:
  // Before the screen is first shown: when its laid-out size does not fit
  // the display's available area, its controls move into a scroll area.
  void fitOnDisplay();
  QSize laidOut_;
  QScrollArea* scrollArea_ = nullptr;

 private:
  Navigator& nav_;
  DesignState& ds_;
  bool closeBox_;
  CommandButton* defaultButton_ = nullptr;
};

}  // namespace sw::ui
