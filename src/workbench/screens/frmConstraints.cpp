/*
 * Lays out and runs the screen on which the limits of the section solver are set. Opening copies
 * the design record into the controls and draws the diagrams. After that a text box commits when
 * it loses the focus, while the bar, the check boxes and the two angle captions act at once. A
 * text box handler passes the typed text to a shared rule that updates the record, then shows the
 * value the rule settled on. The record is the state shared by all of this, so returning to the
 * cross-section has nothing left to save.
 */
#include "workbench/screens/frmConstraints.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <string>

#include "model/colours.h"
#include "model/formatting.h"
#include "model/min_widths.h"
#include "model/numeric.h"
#include "platform/picture_surface.h"
#include "platform/style.h"
#include "workbench/constraints.h"

namespace sw::ui {

namespace {

// The angle rows sit in their frame; their places are given from its corner.
constexpr int kFrameLeft = 5775, kFrameTop = 5565;

// The diagrams are drawn in twips of their pictures.
constexpr int kMaxAngW = 10725, kMaxAngH = 4635;
constexpr int kAddAngW = 1485, kAddAngH = 1590;

// The added-angle picture fills its closed shapes solid: its circles are
// discs.
class SolidFillSurface : public PictureSurface {
 public:
  using PictureSurface::PictureSurface;
  // Overrides the outline circle of the base surface, so the shared diagram code can ask for a
  // plain circle and still get a disc here.
  void Circle(double cx, double cy, double r, int32_t colour) override {
    picture().circle(cx, cy, r, colour, true);
  }
};

// A check box whose caption wraps onto more lines when its place is narrow.
class WrappingCheckBox : public CheckBox {
 public:
  using CheckBox::CheckBox;

 protected:
  // Indicator and caption are painted separately, because the style's own check box label stays on
  // one line. The caption is taken out of the option first, then drawn with word wrap in the space
  // right of the indicator.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString caption = opt.text;
    opt.text.clear();
    QStyleOptionButton box = opt;
    box.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &p, this);
    QRect textRect = rect();
    textRect.setLeft(box.rect.right() + 4);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
  }
  // The whole widget takes clicks. The usual hit area is worked out for a caption on one line and
  // could miss the wrapped part.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

void setText(QLabel* l, const std::string& s) { l->setText(QString::fromStdString(s)); }

}  // namespace

// Places the controls and connects the handlers last, so nothing set during construction can reach
// a handler and write to the design record. The texts given here are placeholders until Form_Load
// fills in the design's values.
frmConstraints::frmConstraints(Navigator& nav, DesignState& ds) : Screen(nav, ds) {
  setCaption("Cross-Section Constraints");
  setTwipSize(11025, 7290);

  // Shared maker for the boxes placed directly on the screen. The two angle boxes have the frame
  // as parent, so they are set up separately below.
  auto box = [this](int left, int top, int width, EntryBox::Filter filter, int limit) {
    EntryBox* b = place<EntryBox>(left, top, width, 285);
    b->setFilter(filter);
    b->setTypingLimit(limit);
    return b;
  };

  // ---- the minimum widths and the hidden debugging switch
  lblMinSeam = place<QLabel>(420, 105, 1170, 225, QString("Min Seam Width"));
  txtMinSeamWid = box(1785, 105, 435, EntryBox::Filter::DigitsAndPoint, 3);
  lblMinKeel = place<QLabel>(2940, 105, 1170, 225, QString("Min Keel Width"));
  txtMinKeel = box(4200, 105, 435, EntryBox::Filter::DigitsAndPoint, 3);
  chkAlwaysAng = place<CheckBox>(5670, 105, 3585, 225, QString("Always Use Angle Procedure (debugging)"));
  // The switch is hidden but stays connected: Form_Load still sets it from the record, so a design
  // that has it on keeps it on.
  chkAlwaysAng->setVisible(false);
  Line1 = place<QFrame>(0, 630, 10920, 15);
  Line1->setFrameShape(QFrame::HLine);
  Line1->setFrameShadow(QFrame::Plain);
  setRoleColour(Line1, QPalette::WindowText, colour::kGrey);

  // ---- the maximum angles
  picMaxAng = place<PictureBox>(105, 735, kMaxAngW, kMaxAngH);
  picMaxAng->setBackColour(colour::kSilver);
  picMaxAng->setScale(kMaxAngW, kMaxAngH);
  picMaxAng->Cls();

  // ---- the side constraint and its added angle; the rectangle lies behind
  boxAddAngle = place<QFrame>(105, 5460, 4845, 1800);
  boxAddAngle->setFrameShape(QFrame::Box);
  boxAddAngle->setFrameShadow(QFrame::Plain);
  // The rectangle is decoration around the controls of the side constraint. Letting the mouse
  // through keeps it from taking their clicks.
  boxAddAngle->setAttribute(Qt::WA_TransparentForMouseEvents);
  chkSideConstraint =
      place<WrappingCheckBox>(210, 5565, 2430, 435, QString("Underwater Angle Constrained by Side Angle"));
  chkSideConstraint->setToolTip(
      "The \"side\" of the underwater section cannot be more vertical than the side of the boat from the "
      "seamline to the waterline");
  hsbAddAngle = place<ScrollBar>(735, 6720, 1590, 225, Qt::Horizontal);
  // The range ends at the same constant that AddAngleBarValue holds stored angles to, so a value
  // from the record always fits the bar.
  hsbAddAngle->setRangeQuietly(0, kAddAngleMax);
  hsbAddAngle->setSteps(1, 2);
  lblAddAngle = place<QLabel>(1260, 6405, 330, 225, QString("0"));
  lblAddAngle->setAlignment(Qt::AlignCenter);
  lblAddAngle->setFrameShape(QFrame::Box);
  setBackColour(lblAddAngle, colour::kLightYellow);
  lblAddAngle->setToolTip("Makes the underwater angle LESS vertical than the side angle by this amount");
  lblDegrees = place<QLabel>(1680, 6405, 750, 225, QString("degrees"));
  picAddAngle = place<PictureBox>(3045, 5565, kAddAngW, kAddAngH);
  picAddAngle->setBackColour(colour::kSilver);
  picAddAngle->setScale(kAddAngW, kAddAngH);
  picAddAngle->Cls();

  // ---- the allowed range of the two angles
  fraMaxAng = place<Frame>(kFrameLeft, kFrameTop, 2850, 1590, QString("Allowable Range - 60 to 90 degrees"));
  lblMaxWat = place<ClickLabel>(fraMaxAng, kFrameLeft + 105, kFrameTop + 525, 1275, 225, QString("Max Water Angle"));
  setTextColour(lblMaxWat, colour::kRed);
  txtMaxWat = place<EntryBox>(fraMaxAng, kFrameLeft + 1575, kFrameTop + 525, 435, 285);
  lblMaxKeelAng =
      place<ClickLabel>(fraMaxAng, kFrameLeft + 315, kFrameTop + 1050, 1170, 330, QString("Max Keel Angle"));
  setTextColour(lblMaxKeelAng, colour::kBlue);
  txtMaxKeel = place<EntryBox>(fraMaxAng, kFrameLeft + 1575, kFrameTop + 1050, 435, 285);
  for (EntryBox* b : {txtMaxWat, txtMaxKeel}) {
    b->setFilter(EntryBox::Filter::Digits);
    // Two digits are enough for the largest allowed angle, 90. Values below 60 can still be typed
    // and are raised when the box commits.
    b->setTypingLimit(2);
  }

  // ---- the area too small for a water angle
  lblAreaTooSmallForWatAng =
      place<QLabel>(8820, 5565, 1695, 540, QString("Area Too Small to Determine Water Angle"));
  lblAreaTooSmallForWatAng->setAlignment(Qt::AlignCenter);
  lblAreaTooSmallForWatAng->setWordWrap(true);
  lblAreaTooSmallForWatAng->setToolTip("Cross-sectional too small to rationally determine the water angle");
  txtAreaTooSmallForWatAng = box(10605, 5670, 330, EntryBox::Filter::Digits, 2);
  txtAreaTooSmallForWatAng->setString("rATS");
  txtAreaTooSmallForWatAng->setToolTip("Generally just leave at a value of 15");

  cmdReturn = place<CommandButton>(9660, 6825, 1275, 435, QString("Return"));

  nameAfter(txtMinSeamWid, lblMinSeam);
  nameAfter(txtMinKeel, lblMinKeel);
  nameAfter(txtMaxWat, lblMaxWat);
  nameAfter(txtMaxKeel, lblMaxKeelAng);
  nameAfter(txtAreaTooSmallForWatAng, lblAreaTooSmallForWatAng);
  // The bar sets the angle its boxed label shows in degrees.
  nameAfter(hsbAddAngle, QString("Added Angle (degrees)"));

  for (QLabel* l : {lblMinSeam, lblMinKeel, lblDegrees, static_cast<QLabel*>(lblMaxWat),
                    static_cast<QLabel*>(lblMaxKeelAng), lblAreaTooSmallForWatAng}) {
    fitCaption(l, l->text());
  }

  chkAlwaysAng->onClick = [this] { chkAlwaysAng_Click(); };
  chkSideConstraint->onClick = [this] { chkSideConstraint_Click(); };
  hsbAddAngle->onChange = [this] { hsbAddAngle_Change(); };
  lblMaxWat->onClick = [this] { lblMaxWat_Click(); };
  lblMaxKeelAng->onClick = [this] { lblMaxKeelAng_Click(); };
  txtMaxWat->onLostFocus = [this] { txtMaxWat_LostFocus(); };
  txtMaxKeel->onLostFocus = [this] { txtMaxKeel_LostFocus(); };
  txtMinSeamWid->onLostFocus = [this] { txtMinSeamWid_LostFocus(); };
  txtMinKeel->onLostFocus = [this] { txtMinKeel_LostFocus(); };
  txtAreaTooSmallForWatAng->onLostFocus = [this] { txtAreaTooSmallForWatAng_LostFocus(); };
  cmdReturn->onClick = [this] { cmdReturn_Click(); };
}

// ---------------------------------------------------------------- opening

void frmConstraints::Form_Load() {
  // Fills the controls from the record. OpenConstraints may change the record as well: an angle
  // limit of 0 becomes pi/2 before its text is made, so the box then reads 90 instead of 0.
  DesignState& d = ds();
  chkAlwaysAng->setValue(d.iAlwaysAng);
  chkSideConstraint->setValue(d.iSideConstraint);
  const ConstraintsTexts t = OpenConstraints(d);
  txtMinKeel->setString(t.minKeel);
  txtMinSeamWid->setString(t.minSeam);
  txtAreaTooSmallForWatAng->setString(t.areaTooSmall);
  txtMaxWat->setString(t.maxWat);
  txtMaxKeel->setString(t.maxKeel);
}

void frmConstraints::Form_Activate() {
  DesignState& d = ds();
  // A design file may bring any added angle: the bar and the record agree
  // on a whole number of the bar's range.
  const int bar = AddAngleBarValue(d.rAddAngle);
  // The held value goes back into the record, so bar, label and record agree. A stored 4.6 becomes
  // 4, and 12 becomes 9.
  d.rAddAngle = static_cast<float>(bar);
  hsbAddAngle->setValue(bar);
  // The label is written here as well as in the bar's change handler, since a bar that already
  // stands at this value reports no change.
  setText(lblAddAngle, vRoundText(d.rAddAngle, 0));
  DrawMaxAngleDiagram();
  if (d.iSideConstraint == 1) {
    DrawAddAngleDiagram();
  } else {
    showAddAngleGroup(false);
  }
}

// ---------------------------------------------------------------- handlers

void frmConstraints::chkAlwaysAng_Click() { ds().iAlwaysAng = static_cast<int16_t>(chkAlwaysAng->value()); }

// Ticking shows the added-angle controls and draws their diagram. Unticking hides them and sets
// the added angle to 0, so no angle stays in the record that the user can no longer see. Ticking
// again therefore starts from 0.
void frmConstraints::chkSideConstraint_Click() {
  DesignState& d = ds();
  d.iSideConstraint = static_cast<int16_t>(chkSideConstraint->value());
  if (d.iSideConstraint == 1) {
    showAddAngleGroup(true);
    DrawAddAngleDiagram();
    return;
  }
  showAddAngleGroup(false);
  d.rAddAngle = 0;
  hsbAddAngle->setValue(AddAngleBarValue(d.rAddAngle));
  setText(lblAddAngle, vRoundText(d.rAddAngle, 0));
}

void frmConstraints::hsbAddAngle_Change() {
  ds().rAddAngle = static_cast<float>(hsbAddAngle->value());
  setText(lblAddAngle, numText(hsbAddAngle->value()));
  DrawAddAngleDiagram();
}

// A click on the caption lifts the limit: 90 degrees is the top of the allowed range and stands
// for no limit. Box and record are set together, because writing the text alone does not commit
// it.
void frmConstraints::lblMaxWat_Click() {
  txtMaxWat->setString("90");
  ds().rMaxWaterAngle = kHalfPiF;
  DrawMaxAngleDiagram();
}

void frmConstraints::lblMaxKeelAng_Click() {
  txtMaxKeel->setString("90");
  ds().rMaxKeelAngle = kHalfPiF;
  DrawMaxAngleDiagram();
}

// Shared commit of both angle boxes. The rule works on a copy of the text and on the record's
// angle by reference: "45" comes back as "60" with pi/3 stored, and an empty box gets its old
// angle back. The diagram is redrawn even if nothing changed.
void frmConstraints::commitAngle(EntryBox* box, float& angle) {
  std::string text = box->string();
  CommitMaxAngle(text, angle);
  if (text != box->string()) box->setString(text);
  DrawMaxAngleDiagram();
}

void frmConstraints::txtMaxWat_LostFocus() { commitAngle(txtMaxWat, ds().rMaxWaterAngle); }

void frmConstraints::txtMaxKeel_LostFocus() { commitAngle(txtMaxKeel, ds().rMaxKeelAngle); }

void frmConstraints::txtMinSeamWid_LostFocus() {
  // A width rule may change the other width too, so it returns bits naming the boxes to rewrite.
  showWidths(MinSeamWidthRule(ds(), txtMinSeamWid->string()));
}

void frmConstraints::txtMinKeel_LostFocus() {
  // The limits are worked out at each commit, because they follow the waterline width. A width of
  // 57 gives a limit of 11.4 and a capped value of 11.
  const KeelWidthLimits k = ConstraintsKeelLimits(ds());
  showWidths(MinKeelWidthRule(ds(), txtMinKeel->string(), k.limit, k.capped));
}

void frmConstraints::showWidths(unsigned shown) {
  if (shown & kMinWidthKeelBox) txtMinKeel->setString(numText(ds().rMinKeelWidth));
  if (shown & kMinWidthSeamBox) txtMinSeamWid->setString(numText(ds().rMinSeamWidth));
}

void frmConstraints::txtAreaTooSmallForWatAng_LostFocus() {
  std::string text = txtAreaTooSmallForWatAng->string();
  CommitAreaTooSmall(ds(), text);
  // The box is written only when the rule changed the text, as with 99 typed as "099" or an
  // emptied box.
  if (text != txtAreaTooSmallForWatAng->string()) txtAreaTooSmallForWatAng->setString(text);
}

void frmConstraints::cmdReturn_Click() { nav().open(ScreenId::CrossSec); }

// ---------------------------------------------------------------- drawing

void frmConstraints::DrawMaxAngleDiagram() {
  // The drawing function does not clear the picture, so without this the lines of the previous
  // angles would stay visible.
  picMaxAng->Cls();
  PictureSurface s(ds(), *picMaxAng);
  sw::DrawMaxAngleDiagram(s, picMaxAng->scaleWidth(), picMaxAng->scaleHeight(), ds().rMaxWaterAngle,
                          ds().rMaxKeelAngle);
}

void frmConstraints::DrawAddAngleDiagram() {
  picAddAngle->Cls();
  // This surface makes the red seam and waterline points solid. The angle diagram above uses the
  // plain one.
  SolidFillSurface s(ds(), *picAddAngle);
  sw::DrawAddAngleDiagram(s, picAddAngle->scaleWidth(), picAddAngle->scaleHeight(), ds().rAddAngle);
}

// Shows or hides what belongs to the added angle. The check box is left out, as it must stay
// reachable to bring the group back.
void frmConstraints::showAddAngleGroup(bool shown) {
  for (QWidget* w : std::initializer_list<QWidget*>{picAddAngle, hsbAddAngle, lblAddAngle, lblDegrees})
    w->setVisible(shown);
}

}  // namespace sw::ui
