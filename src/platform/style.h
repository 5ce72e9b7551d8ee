// The screen style layer: every screen sets caption colours, backgrounds,
// fonts and caption fitting through these, so the screens look alike and a
// change of style is made once. Colours are &HBBGGRR values from the colour
// table (model/colours.h).
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "model/colours.h"
#include "platform/colour.h"

namespace sw::ui {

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

// The widget's font at that size in points, bold or not, in `family` when
// one is given.
QFont fontOf(const QWidget* w, double points, bool bold, const char* family = nullptr);

// The widget's own font in bold.
void setBold(QWidget* w);

// A caption that does not fit its place gets a smaller font (in quarter
// points, at most 3 points smaller), so that it reads whole at the place it
// was laid out for.
void fitCaption(QWidget* w, const QString& caption);

// A screen colour as &HBBGGRR.
int32_t toBgr(const QColor& c);

}  // namespace sw::ui
