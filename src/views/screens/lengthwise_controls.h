// Controls the lengthwise views share: an exponent box with its spinner,
// and the five readouts of the location line.
#pragma once

#include <QLineEdit>
#include <array>
#include <string>

#include "platform/controls.h"
#include "platform/screen.h"

namespace sw::ui {

// An exponent box (digits and Backspace, 4 characters, centred) with its
// spinner to the right, stepping the box's whole number within
// minimum..9999.
void PlaceExponentBox(Screen& screen, QWidget* parent, int left, int top, int minimum, EntryBox*& box,
                      Spinner*& spinner, const QString& name);

// One quarter of a view's exponents: a frame with the exponent boxes of two
// curves, one row above the other, each box named after its frame and its
// row's curve ("Bow Seam").
struct ExponentQuarter {
  Frame** frame;
  int left;
  const char* caption;
  EntryBox** upper;
  Spinner** upperSpinner;
  EntryBox** lower;
  Spinner** lowerSpinner;
};
// The four quarters' frames at `frameTop`, `frameHeight` high, their boxes
// `boxOffset` from each frame's left edge in the rows at `upperTop` and
// `lowerTop`.
void PlaceExponentQuarters(Screen& screen, const ExponentQuarter (&quarters)[4], int frameTop, int frameHeight,
                           int boxOffset, int upperTop, int lowerTop, int minimum, const char* upperCurve,
                           const char* lowerCurve);

// The readouts at the location line: the labels "Deck Ht", "Seam Ht",
// "Seam Width", "Water Width", "Depth" and their read-only boxes.
class LocLineReadoutBoxes {
 public:
  // Labels in a column at `left`, boxes to their right at `boxLeft`, rows
  // `pitch` twips apart from `top`. A click on any label runs `onClick`.
  void place(Screen& screen, int left, int boxLeft, int top, int pitch, const Handler& onClick);
  // Shows the labels and boxes with these texts.
  void show(const std::array<std::string, 5>& texts);
  // Empties the boxes and hides them with their labels.
  void hide();

  ClickLabel* lblMea[5] = {};
  QLineEdit* txtMea[5] = {};
};

}  // namespace sw::ui
