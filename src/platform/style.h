// The screen style layer: every screen sets caption colours, backgrounds,
// fonts and caption fitting through these, so the screens look alike and a
// change of style is made once. Colours are &HBBGGRR values from the colour
// table (model/colours.h).
//
// What a screen gets without code of its own:
// - The button face. Every Screen (platform/screen.h) and every PictureBox
//   starts on the classic silver kButtonFace, the colour the screens'
//   captions and drawings were chosen against; a picture's Cls, and so the
//   movie's erase, clears to it. Give a control another background only
//   where its own colour is named (setBackColour, fillRole, setBoxColours).
// - Readable captions, one rule. A label, check box or option button whose
//   caption colour is set here (setTextColour, or setRoleColour on a text
//   role), and a Frame's caption (setCaptionColours), is judged against
//   what it stands on (its own fill, else the nearest filled ancestor's):
//   * a colour that reads at kMinCaptionContrast or more is shown as named;
//   * a colour lighter than its ground (white, the yellows, light green,
//     cyan, pure green) stands on the dark chip (kCaptionChip), unchanged;
//   * a colour darker than its ground (red, orange, rust, magenta, dark
//     green) is shaded darker, its channels scaled down together so the hue
//     stays, until it reads at kMinCaptionContrast.
//   The chip is painted only while the caption has text. Every caption of
//   a screen is judged when it is shown, and again wherever its colour or
//   the ground under it is set here (setBackColour, fillRole on it or on a
//   control it stands on), always from the colour the screen named
//   (namedCaptionColour), never from a shade. The two half angles of the
//   plan view are an example: orange and rust are both darker than the
//   silver and are both shaded. Do not paint chips or shades by hand.
// - Enter commits a box. On a screen without a default button, Enter in an
//   EntryBox runs its LostFocus handler once and leaves the focus in the box
//   with its text selected; with a default button (Screen::setDefaultButton)
//   Enter presses that button, which commits the box first.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <initializer_list>

#include "model/colours.h"
#include "platform/colour.h"

namespace sw::ui {

// The face of every screen, frame and picture: classic silver.
inline constexpr int32_t kButtonFace = colour::kSilver;
// Greyed text on the face (disabled captions and buttons).
inline constexpr int32_t kGreyedText = colour::kGrey;
// Behind a caption whose colour reads poorly on its background.
inline constexpr int32_t kCaptionChip = colour::kCharcoal;
// The least contrast ratio (relative luminance, 1 to 21) of a caption and
// what it stands on: WCAG AA for text of the screens' size.
inline constexpr double kMinCaptionContrast = 4.5;

// The contrast ratio of two colours: (L1 + 0.05) / (L2 + 0.05) of their
// relative luminances, the lighter over the darker.
double contrastRatio(const QColor& a, const QColor& b);

// How a caption named in colour `text` is shown on `back` under the rule
// above: the colour it is drawn in and what it stands on (`back`, or the
// chip).
struct CaptionLook {
  QColor text;
  QColor back;
  bool onChip = false;
};
CaptionLook captionLookFor(const QColor& text, const QColor& back);

// Puts a screen on the button face: window and button faces silver, bevel
// shades derived from it, greyed text dark enough to read on it.
void applyButtonFace(QWidget* screen);

// Caption colour of a label, check box, option button or box (window text,
// button text and text).
void setTextColour(QWidget* w, int32_t bgr);

// One palette role in one colour in every state; no fill.
void setRoleColour(QWidget* w, QPalette::ColorRole role, int32_t bgr);

// A filled background in one palette role (a box's Base, a button's face).
void fillRole(QWidget* w, QPalette::ColorRole role, int32_t bgr);

// A filled background for a label, frame or box: window, base and button.
void setBackColour(QWidget* w, int32_t bgr);

// Background and text of an entry box in every state, so a disabled box
// keeps them.
void setBoxColours(QWidget* box, int32_t back, int32_t text);

// The caption rule above for one caption (labels, check boxes, option
// buttons; other widgets are left alone): its named colour as named, on the
// chip or in a darker shade, as what lies behind it asks.
void keepCaptionReadable(QWidget* w);
// The caption rule for a widget and every caption standing on it (after its
// background changed).
void judgeCaptionsOn(QWidget* w);
// True when the caption stands on its chip.
bool hasCaptionChip(const QWidget* w);
// The caption colour the screen named for the widget (what it is shown in
// may be a darker shade of it); the palette's text colour when none was
// named.
QColor namedCaptionColour(const QWidget* w);

// The widget's font at that size in points, bold or not, in `family` when
// one is given.
QFont fontOf(const QWidget* w, double points, bool bold, const char* family = nullptr);

// The widget's own font in bold.
void setBold(QWidget* w);

// A caption that does not fit its place gets a smaller font (in quarter
// points, at most 3 points smaller), so that it reads whole at the place it
// was laid out for: no wider than its room and, where a label wraps it, no
// taller than the label.
void fitCaption(QWidget* w, const QString& caption);
// Captions that are read as one column share one size: the largest at
// which every one of them fits (each judged with its own text).
void fitCaptionsAlike(std::initializer_list<QWidget*> captions);

// A screen colour as &HBBGGRR.
int32_t toBgr(const QColor& c);

}  // namespace sw::ui
