/*
 * Builds the exponent boxes and location-line readouts through Screen::place and hands the
 * controls back through the caller's pointers or the class's arrays. PlaceExponentQuarters makes
 * each frame first, because the two boxes it then places through PlaceExponentBox take that frame
 * as parent. LocLineReadoutBoxes::place must run before show or hide, which work on the pointers
 * it stores.
 */
#include "views/screens/lengthwise_controls.h"

namespace sw::ui {

void PlaceExponentBox(Screen& screen, QWidget* parent, int left, int top, int minimum, EntryBox*& box,
                      Spinner*& spinner, const QString& name) {
  box = screen.place<EntryBox>(parent, left, top, 480, 285);
  nameAfter(box, name);
  box->setAlignment(Qt::AlignCenter);
  box->setFilter(EntryBox::Filter::Digits);
  box->setTypingLimit(4);
  // The spinner starts where the 480 wide box ends: with left 100 the box spans 100 to 580 and the
  // spinner 580 to 805.
  spinner = screen.place<Spinner>(parent, left + 480, top, 225, 285);
  spinner->setBuddy(box);
  spinner->setRange(minimum, 9999);
}

void PlaceExponentQuarters(Screen& screen, const ExponentQuarter (&quarters)[4], int frameTop, int frameHeight,
                           int boxOffset, int upperTop, int lowerTop, int minimum, const char* upperCurve,
                           const char* lowerCurve) {
  for (const ExponentQuarter& q : quarters) {
    *q.frame = screen.place<Frame>(q.left, frameTop, 900, frameHeight, QString(q.caption));
    // The left passed counts from the same origin as the frame's own, although the frame is the
    // parent.
    PlaceExponentBox(screen, *q.frame, q.left + boxOffset, upperTop, minimum, *q.upper, *q.upperSpinner,
                     QString("%1 %2").arg(q.caption, upperCurve));
    PlaceExponentBox(screen, *q.frame, q.left + boxOffset, lowerTop, minimum, *q.lower, *q.lowerSpinner,
                     QString("%1 %2").arg(q.caption, lowerCurve));
  }
}

void LocLineReadoutBoxes::place(Screen& screen, int left, int boxLeft, int top, int pitch, const Handler& onClick) {
  static const char* const kCaptions[5] = {"Deck Ht", "Seam Ht", "Seam Width", "Water Width", "Depth"};
  for (int i = 0; i < 5; ++i) {
    // Starting 30 lower, the 225 high label sits centred on its 285 high box.
    lblMea[i] = screen.place<ClickLabel>(left, top + i * pitch + 30, boxLeft - left - 60, 225,
                                         QString(kCaptions[i]));
    lblMea[i]->onClick = onClick;
    txtMea[i] = screen.place<QLineEdit>(boxLeft, top + i * pitch, 735, 285);
    txtMea[i]->setReadOnly(true);
    txtMea[i]->setFocusPolicy(Qt::NoFocus);
    nameAfter(txtMea[i], lblMea[i]);
  }
}

void LocLineReadoutBoxes::show(const std::array<std::string, 5>& texts) {
  for (int i = 0; i < 5; ++i) {
    // The texts must come in the order of kCaptions, since only the index pairs them.
    txtMea[i]->setText(QString::fromStdString(texts[static_cast<size_t>(i)]));
    txtMea[i]->show();
    lblMea[i]->show();
  }
}

void LocLineReadoutBoxes::hide() {
  for (int i = 0; i < 5; ++i) {
    txtMea[i]->clear();
    txtMea[i]->hide();
    lblMea[i]->hide();
  }
}

}  // namespace sw::ui
