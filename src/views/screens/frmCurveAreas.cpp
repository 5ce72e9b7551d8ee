/*
 * Runs the screen where a boat's curve of cross-sectional areas is shown and edited. The
 * constructor places the controls and wires their handlers, Form_Load fills them from the shared
 * DesignState, and Form_Activate refreshes the computed readouts. A station or area edit goes
 * through a Commit function into the design, and the mask it returns says which boxes to rewrite;
 * then the picture is drawn on and the hydrostatics and feet labels are renewed. Lines and fills
 * pass through one StationPen, which maps stations for either bow side. Overlays pile up on the
 * picture until clearPicture wipes it.
 */
#include "views/screens/frmCurveAreas.h"

#include <QPalette>
#include <cmath>
#include <string>
#include <utility>

#include "model/curves.h"
#include "model/hydrostatics.h"
#include "model/numeric.h"
#include "platform/style.h"
#include "views/curve_areas.h"
#include "views/screens/lengthwise_controls.h"

namespace sw::ui {

namespace {

// Colours of the screen's elements.
constexpr int32_t kOldCurve = colour::kGreen;
constexpr int32_t kStraight = colour::kWhite;
constexpr int32_t kStraightMarker = colour::kYellow;
constexpr int32_t kGrid = colour::kLightYellow;
constexpr int32_t kLocLine = colour::kDarkGreen;
constexpr int32_t kBuoyancy = colour::kRed;
constexpr int32_t kMaxAreaLine = colour::kBlue;
constexpr int32_t kImpossible = colour::kRed;
constexpr int32_t kLimitLine = colour::kPalePink;
constexpr int32_t kReadOnlyBack = colour::kYellow;
constexpr int32_t kBlueText = colour::kBlue;

// The int parameter drops any fraction silently, so 249.9 passed directly would show as 249.
// Callers holding a float round it with cint first.
std::string wholeText(int v) { return numText(v); }

// A number box of the screen: digits and Backspace only.
void digitsOnly(EntryBox* box, int limit) {
  // With neither a minus sign nor a decimal point accepted, what the user types is a whole number
  // of zero or more.
  box->setFilter(EntryBox::Filter::Digits);
  box->setTypingLimit(limit);
}

}  // namespace

// The power is worked out by the model's function of the same name, and sng then narrows it to
// single precision, the type in which the design keeps its areas and exponents.
float frmCurveAreas::rCosExp(double degrees, float exponent) { return sng(sw::rCosExp(degrees, exponent)); }
float frmCurveAreas::rSinExp(double degrees, float exponent) { return sng(sw::rSinExp(degrees, exponent)); }

// Only builds and wires the controls; the design's numbers arrive in Form_Load. Handlers are
// attached after the box they serve has been created, because the member pointers are set by the
// place calls.
frmCurveAreas::frmCurveAreas(Navigator& nav, DesignState& ds) : Screen(nav, ds) {
  // Positions and sizes on this screen are in twips, 1440 to the inch. At 96 dots per inch 15
  // twips make one pixel, so the screen is 737 by 488 pixels.
  setTwipSize(11055, 7320);
  // Replaced by the design's name at activation.
  setCaption("Curve of Areas");

  // These boxes are disabled, so they never take the focus and need no lost-focus handler; their
  // text changes only from code.
  auto readOnly = [this](QWidget* parent, int left, int top, int width, int height) {
    QLineEdit* b = place<QLineEdit>(parent, left, top, width, height);
    b->setEnabled(false);
    b->setAlignment(Qt::AlignCenter);
    setBoxColours(b, kReadOnlyBack, colour::kBlack);
    return b;
  };
  // The word "Feet" is a placeholder, replaced by ShowImperialLabels with the converted value.
  auto imperial = [this](int left, int top) {
    QLabel* l = place<QLabel>(left, top, 735, 195, QString("Feet"));
    setTextColour(l, colour::kWhite);
    return l;
  };

  // ---- the picture and its ends
  picArdwen = place<PictureBox>(105, 210, 10815, 4065);
  // On the button face (the picture's own default), where the white straight
  // lines, the pale yellow grid and the pale lilac limit line show.
  picArdwen->Cls();
  picArdwen->onClick = [this] { picArdwen_Click(); };
  // The pen draws through the surface and the surface through the picture box, so the three have
  // to be created in this order.
  surface_ = std::make_unique<PictureSurface>(ds, *picArdwen);
  pen_ = std::make_unique<StationPen>(*surface_);
  lblBow = place<QLabel>(105, 0, 630, 210, QString("BOW"));
  lblStern = place<QLabel>(10290, 0, 630, 210, QString("STERN"));
  lblStern->setAlignment(Qt::AlignRight | Qt::AlignTop);

  // ---- the station row under the picture (the tab order starts here)
  Label2 = placeCaption<QLabel>(105, 4440, 525, 225, "Enter");
  Entry = place<EntryBox>(630, 4410, 630, 285);
  Label2->setToolTip("Where the boat enters the water");
  Entry->setToolTip(Label2->toolTip());
  Label3 = placeCaption<QLabel>(1365, 4440, 420, 225, "Exit");
  Leave = place<EntryBox>(1785, 4410, 630, 285);
  Label3->setToolTip("Where the boat exits the water");
  Leave->setToolTip(Label3->toolTip());
  lblLength = placeCaption<QLabel>(2520, 4440, 630, 225, "Length");
  txtLength = place<EntryBox>(3150, 4410, 630, 285);
  lblLength->setToolTip("Length of the boat in centimeters");
  txtLength->setToolTip(lblLength->toolTip());
  lblLocMaxArea = placeCaption<ClickLabel>(3885, 4440, 1680, 225, "Location of Max Area");
  setTextColour(lblLocMaxArea, kBlueText);
  lblLocMaxArea->onClick = [this] { lblLocMaxArea_Click(); };
  lblLocMaxArea->setToolTip("Click here to display location of maximum area");
  txtLocMaxArea = place<EntryBox>(5565, 4410, 630, 285);
  lblMaxArea = placeCaption<QLabel>(8085, 4440, 2205, 225, "Max Cross-Sec Area (cm^2)");
  lblMaxArea->setAlignment(Qt::AlignRight | Qt::AlignTop);
  txtMaxArea = place<EntryBox>(10290, 4410, 630, 285);
  txtMaxArea->setToolTip(
      "The cross-sectional area in square centimeters of the largest underwater section of the kayak");
  lblMaxArea->setToolTip(txtMaxArea->toolTip());
  setBoxColours(txtMaxArea, colour::kWhite, kBlueText);
  // Four digits allow up to 9999. Form_Load lowers the limit to three for the length and station
  // boxes when the design is not a jumbo, but leaves the area box at four.
  for (EntryBox* b : {Entry, Leave, txtLength, txtLocMaxArea, txtMaxArea}) digitsOnly(b, 4);

  // The index must match the order of ImperialTexts::lengthInch, not the position on screen: 0
  // length, 1 entry, 2 exit, 3 location of the largest area, and further down 4 waterline length
  // and 5 centre of buoyancy.
  lblLengthInch[0] = imperial(3150, 4725);
  lblLengthInch[1] = imperial(630, 4725);
  lblLengthInch[2] = imperial(1785, 4725);
  lblLengthInch[3] = imperial(5565, 4725);
  lblMaxAreaSqrFt = place<QLabel>(10185, 4725, 840, 195, QString("SqrFeet"));
  setTextColour(lblMaxAreaSqrFt, colour::kWhite);

  // ---- the four exponents, each with its spinner and the old exponent
  struct ExponentPlace {
    Frame** frame;
    int left;
    const char* caption;
    EntryBox** box;
    Spinner** spinner;
    QLineEdit** old;
  };
  // The table holds the addresses of the member pointers, so the loop can store each new control
  // in its member. Spinners are numbered from bow to stern but frames are not: the stern uses
  // Frame2 with UpDown4.
  const ExponentPlace exps[] = {
      {&Frame1, 315, "Bow", &txtAb, &UpDown1, &TxtOldAb},
      {&Frame3, 1260, "MidBow", &txtAmb, &UpDown2, &TxtOldAmb},
      {&Frame4, 8400, "MidStern", &txtAms, &UpDown3, &TxtOldAms},
      {&Frame2, 9345, "Stern", &txtAs, &UpDown4, &TxtOldAs},
  };
  for (const ExponentPlace& e : exps) {
    *e.frame = place<Frame>(e.left, 4935, 900, 1155, QString(e.caption));
    // An exponent of 0 gives no defined curve: the spinner stops at 0.01.
    PlaceExponentBox(*this, *e.frame, e.left + 105, 5175, 1, *e.box, *e.spinner, QString(e.caption));
    *e.old = readOnly(*e.frame, e.left + 105, 5565, 480, 285);
    nameAfter(*e.old, QString("%1 Old Curve").arg(e.caption));
    setBoxColours(*e.old, kOldCurve, colour::kBlack);
  }
  // Wired only after the loop above, which is what gives these pointers their controls.
  txtAb->onLostFocus = [this] { txtAb_LostFocus(); };
  txtAmb->onLostFocus = [this] { txtAmb_LostFocus(); };
  txtAms->onLostFocus = [this] { txtAms_LostFocus(); };
  txtAs->onLostFocus = [this] { txtAs_LostFocus(); };
  UpDown1->onChange = [this] { UpDown1_Change(); };
  UpDown2->onChange = [this] { UpDown2_Change(); };
  UpDown3->onChange = [this] { UpDown3_Change(); };
  UpDown4->onChange = [this] { UpDown4_Change(); };

  // ---- overlays
  lblLocLine = placeCaption<ClickLabel>(2730, 5070, 1050, 225, "Location Line");
  setTextColour(lblLocLine, kLocLine);
  lblLocLine->onClick = [this] { lblLocLine_Click(); };
  lblLocLine->setToolTip("Click here to display the location line on the graphic");
  txtLocLine = place<EntryBox>(3780, 5040, 630, 285);
  digitsOnly(txtLocLine, 4);
  txtLocLine->onLostFocus = [this] { txtLocLine_LostFocus(); };

  lblGrid = placeCaption<ClickLabel>(4515, 5070, 420, 225, "Grid");
  setTextColour(lblGrid, kGrid);
  lblGrid->setToolTip("Places a grid on the graphic");
  lblGrid->onClick = [this] { lblGrid_Click(); };
  txtGrid = place<EntryBox>(4935, 5040, 630, 285);
  txtGrid->setToolTip("Determines the size of the grid displayed on graphic");
  setBoxColours(txtGrid, colour::kWhite, colour::kBlack);
  digitsOnly(txtGrid, 0);
  txtGrid->onLostFocus = [this] { txtGrid_LostFocus(); };

  CmdStraight = place<CommandButton>(5670, 5040, 1365, 330, QString("Straight Lines"));
  CmdStraight->onClick = [this] { CmdStraight_Click(); };

  cbMaxBoundary = place<CheckBox>(5040, 5670, 1890, 255, QString("Show Max Limit"));
  cbMaxBoundary->setToolTip(
      "Displays in red the underwater area values that are impossible with the current width, depth, water "
      "angle and keel angle values");
  cbMaxBoundary->onClick = [this] { cbMaxBoundary_Click(); };

  OldCurve = place<CommandButton>(7350, 5355, 945, 330, QString("Old Curve"));
  fillRole(OldCurve, QPalette::Button, kOldCurve);
  OldCurve->setToolTip("Displays the curve in place the last time this kayak was opened");
  OldCurve->onClick = [this] { OldCurve_Click(); };
  Line1 = place<QWidget>(7350, 5745, 945, 30);
  fillRole(Line1, QPalette::Window, kOldCurve);

  // ---- displacement and volume, beside the overlays
  lblDisplacement = placeCaption<QLabel>(2310, 5460, 1470, 225, "Displacement (lbs)");
  txtDisplacement = place<EntryBox>(3780, 5415, 735, 285);
  txtDisplacement->setToolTip(
      "Can enter a value here. The Max Cross-Sectional Area will be adjusted. (Calculated using the density of "
      "FRESH water)");
  txtDisplacement->setAlignment(Qt::AlignCenter);
  // Yellow like the readouts because the number is normally computed, yet the box stays enabled: a
  // displacement can be typed to set the largest area.
  setBoxColours(txtDisplacement, kReadOnlyBack, kBlueText);
  digitsOnly(txtDisplacement, 4);
  txtDisplacement->setString("Disp");
  txtDisplacement->onLostFocus = [this] { txtDisplacement_LostFocus(); };
  // Qt emits textEdited for the user's typing but not for text set by code, so the flag separates
  // a typed displacement from one written by ShowHydrostatics.
  connect(txtDisplacement, &QLineEdit::textEdited, this, [this] { displacementEdited_ = true; });
  lblVolume = placeCaption<QLabel>(2310, 5805, 1470, 225, "Volume(cm^3)");
  txtVolume = readOnly(this, 3780, 5775, 735, 285);

  // ---- readouts along the bottom
  Label1 = placeCaption<QLabel>(105, 6300, 1155, 420, "Waterline Length");
  Label1->setToolTip("The length of the boat that is in the water (Exit - Entry)");
  LengthWaterLine = readOnly(this, 1260, 6300, 630, 285);
  LengthWaterLine->setToolTip(Label1->toolTip());
  lblLengthInch[4] = imperial(1260, 6615);
  lblSectionCoef = placeCaption<QLabel>(105, 6825, 1155, 420, "Section Coefficient (Cx)");
  lblSectionCoef->setToolTip("Divide Maximum Section Area by (Depth*WaterlineWidth)");
  txtSecCoef = readOnly(this, 1260, 6870, 630, 285);
  txtSecCoef->setToolTip(lblSectionCoef->toolTip());

  FraPriCoefficient = place<Frame>(2100, 6195, 2730, 1050, QString("Prismatic Coefficient (Cp)"));
  // Controls inside a frame are still given in the screen's twips, not the frame's: 2205 lies 105
  // to the right of the frame's own left edge at 2100.
  LblPrisCoef = place<QLabel>(FraPriCoefficient, 2205, 6450, 840, 195, QString("Total"));
  LblPrisCoefBow = place<QLabel>(FraPriCoefficient, 3045, 6450, 840, 195, QString("Bow Only"));
  LblPrisCoefStern = place<QLabel>(FraPriCoefficient, 3885, 6450, 840, 195, QString("Stern Only"));
  for (QLabel* l : {LblPrisCoef, LblPrisCoefBow, LblPrisCoefStern}) l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // The step of 840 puts the boxes at 2205, 3045 and 3885, under the three headings. Index 0 is
  // the total, 1 the bow and 2 the stern, the same order as HydrostaticsTexts::priCoe.
  for (int i = 0; i < 3; ++i) txtPriCoe[i] = readOnly(FraPriCoefficient, 2205 + 840 * i, 6705, 780, 285);

  lblCenterOfBuoy = placeCaption<ClickLabel>(4935, 6300, 1680, 420, "Center Of Buoyancy");
  setTextColour(lblCenterOfBuoy, kBuoyancy);
  lblCenterOfBuoy->setToolTip("Click here to display center of bouyancy on the graphic");
  lblCenterOfBuoy->onClick = [this] { lblCenterOfBuoy_Click(); };
  txtCenterOfBuoy = readOnly(this, 6615, 6300, 630, 285);
  lblLengthInch[5] = imperial(6615, 6615);
  lblCOB_percent = placeCaption<QLabel>(4935, 6825, 1680, 420, "Center of Buoyancy % of Waterline Length");
  txtCOB_Percent = readOnly(this, 6615, 6870, 630, 285);

  lblDispLen = placeCaption<QLabel>(7350, 6330, 1620, 420, "Displacement/Length");
  lblDispLen->setToolTip("Displacement Length Ratio");
  txtDispLen = readOnly(this, 7350, 6870, 630, 285);
  txtDispLen->setToolTip(lblDispLen->toolTip());

  // ---- navigation
  cmdCurveAreasCurveAreas = place<CommandButton>(9030, 6300, 1155, 225, QString("Curve Areas"));
  // Stands for the screen already open, so it is disabled and has no handler.
  cmdCurveAreasCurveAreas->setEnabled(false);
  cmdCurveAreasBird = place<CommandButton>(9030, 6525, 1155, 225, QString("Bird"));
  cmdCurveAreasSide = place<CommandButton>(9030, 6750, 1155, 225, QString("Side"));
  cmdCurveAreasXS = place<CommandButton>(9030, 6975, 1155, 225, QString("X Section"));
  cmdHome = place<CommandButton>(10290, 6510, 645, 435, QString("Home"));
  cmdCurveAreasBird->onClick = [this] { cmdCurveAreasBird_Click(); };
  cmdCurveAreasSide->onClick = [this] { cmdCurveAreasSide_Click(); };
  cmdCurveAreasXS->onClick = [this] { cmdCurveAreasXS_Click(); };
  cmdHome->onClick = [this] { cmdHome_Click(); };
  // A working screen's button works only once that screen exists.
  cmdCurveAreasBird->setEnabled(nav.has(ScreenId::Bird));
  cmdCurveAreasSide->setEnabled(nav.has(ScreenId::Side));
  cmdCurveAreasXS->setEnabled(nav.has(ScreenId::CrossSec));

  const std::pair<QWidget*, QLabel*> named[] = {
      {Entry, Label2},
      {Leave, Label3},
      {txtLength, lblLength},
      {txtLocMaxArea, lblLocMaxArea},
      {txtMaxArea, lblMaxArea},
      {txtLocLine, lblLocLine},
      {txtGrid, lblGrid},
      {txtDisplacement, lblDisplacement},
      {txtVolume, lblVolume},
      {LengthWaterLine, Label1},
      {txtSecCoef, lblSectionCoef},
      {txtPriCoe[0], LblPrisCoef},
      {txtPriCoe[1], LblPrisCoefBow},
      {txtPriCoe[2], LblPrisCoefStern},
      {txtCenterOfBuoy, lblCenterOfBuoy},
      {txtCOB_Percent, lblCOB_percent},
      {txtDispLen, lblDispLen},
  };
  for (auto [control, caption] : named) nameAfter(control, caption);
  // The prismatic coefficients are read under their frame's caption.
  for (QLineEdit* b : txtPriCoe) nameAfter(b, QString("Prismatic Coefficient %1").arg(b->accessibleName()));

  Entry->onLostFocus = [this] { Entry_LostFocus(); };
  Leave->onLostFocus = [this] { Leave_LostFocus(); };
  txtLength->onLostFocus = [this] { txtLength_LostFocus(); };
  txtLocMaxArea->onLostFocus = [this] { txtLocMaxArea_LostFocus(); };
  txtMaxArea->onLostFocus = [this] { txtMaxArea_LostFocus(); };
}

// ---------------------------------------------------------------- opening

void frmCurveAreas::Form_Load() {
  // Fills the boxes from the design and sets the picture's scale, but draws nothing. The first
  // curve comes from ShowHydrostatics when the screen is activated.
  DesignState& d = ds();
  txtAb->setString(ExponentText(d.rAb));
  txtAmb->setString(ExponentText(d.rAmb));
  txtAms->setString(ExponentText(d.rAms));
  txtAs->setString(ExponentText(d.rAs));

  LengthWaterLine->setText(QString::fromStdString(wholeText(d.iWaterlineLength)));
  txtLength->setString(wholeText(d.iLength));
  Entry->setString(wholeText(d.iEnter));
  Leave->setString(wholeText(d.iLeave));
  // Rounded for display only; the design keeps its fraction, and the scale and the curve use the
  // exact value.
  txtMaxArea->setString(wholeText(cint(d.rMaxArea)));
  txtLocMaxArea->setString(wholeText(cint(d.rLocMaxArea)));

  setPictureScale();

  // iGrid is the screen's working spacing and iAreasGrid the one kept in the design. If
  // OpeningGrid picks another spacing for this length, only the working copy and the box change
  // here. A spacing of 0 is shown as an empty box.
  iGrid = d.iAreasGrid;
  txtGrid->setString(iGrid == 0 ? std::string() : wholeText(iGrid));
  if (const int16_t opening = OpeningGrid(iGrid, d.iLength); opening != iGrid) {
    iGrid = opening;
    txtGrid->setString(wholeText(iGrid));
  }

  // Unlike the grid spacing, the capped value is written back to the design: a line at 520 on a
  // boat of length 500 becomes 500. Without this the line would fall outside the picture.
  if (d.iAreasLocLine > d.iLength) d.iAreasLocLine = d.iLength;
  iLocLine = d.iAreasLocLine;
  txtLocLine->setString(iLocLine == 0 ? std::string() : wholeText(iLocLine));

  // lblBow is the left label and lblStern the right one whatever they say. The words are swapped
  // to match the pen, which is given the same bBowRight flag.
  if (d.bBowRight) {
    lblBow->setText("STERN");
    lblStern->setText("BOW");
  }
  if (!d.bJumbo)
    for (EntryBox* b : {txtLength, Entry, Leave, txtLocMaxArea, txtLocLine}) b->setTypingLimit(3);

  ShowImperialLabels();
}

// Refreshes the computed readouts, old exponents, feet labels and title. It does not refill the
// station boxes or set the scale; that is left to Form_Load.
void frmCurveAreas::Form_Activate() {
  DesignState& d = ds();
  ShowHydrostatics();
  TxtOldAb->setText(QString::fromStdString(ExponentText(d.rAbOld)));
  TxtOldAmb->setText(QString::fromStdString(ExponentText(d.rAmbOld)));
  TxtOldAms->setText(QString::fromStdString(ExponentText(d.rAmsOld)));
  TxtOldAs->setText(QString::fromStdString(ExponentText(d.rAsOld)));
  ShowImperialLabels();
  setCaption(d.sKayakName + ": Curve of Areas");
}

// ---------------------------------------------------------------- the picture

void frmCurveAreas::setPictureScale() {
  // Picture units are stations across and areas down, with y equal to the largest area minus the
  // area shown: 0 is the peak and rMaxArea the baseline. The extra 1 keeps the last station and
  // the baseline inside: length 500 and area 300 give a scale of 501 by 301. Call it after either
  // value changes and before drawing.
  picArdwen->setScale(ds().iLength + 1.0, static_cast<double>(ds().rMaxArea) + 1.0);
}

// The pen's last point is dropped along with the pixels, so a later lineTo does not continue from
// a line that is no longer there.
void frmCurveAreas::clearPicture() {
  picArdwen->Cls();
  pen_->resetPoint();
}

// The mapping is set again on each use because the length can be edited while the screen is open.
// Draw through this method, since pen_ used directly could still hold the old length.
StationPen& frmCurveAreas::pen() {
  pen_->setMapping(ds().iLength, 0, ds().bBowRight);
  return *pen_;
}

void frmCurveAreas::MirrorLine(double x1, double y1, double x2, double y2, int32_t colour) {
  pen().line(x1, y1, x2, y2, colour);
}

void frmCurveAreas::MirrorLineTo(double x, double y, int32_t colour) { pen().lineTo(x, y, colour); }

void frmCurveAreas::MirrorFilledBox(double x1, double y1, double x2, double y2, int32_t colour) {
  pen().filledBox(x1, y1, x2, y2, colour);
}

// Draws the two halves separately, each in 91 points from 0 to 90 degrees. The bow half takes the
// entry station with ab and amb, the stern half the exit station with as and ams, and both share
// the location and size of the largest area.
void frmCurveAreas::drawCurve(float ab, float amb, float ams, float as, int32_t colour) {
  const DesignState& d = ds();
  const float A = d.rMaxArea;
  const float M = d.rLocMaxArea;
  // A line of no length moves the pen to the entry station on the baseline; without it the first
  // MirrorLineTo would start from whatever was drawn last. The parameter named colour does not
  // hide the namespace here, because a name before :: is looked up only among namespaces and
  // types.
  MirrorLine(d.iEnter, A, d.iEnter, A, colour::kBlack);
  for (int t = 0; t <= 90; ++t) {
    const AreaPoint p = BowQuarterPoint(d.iEnter, M, A, t, amb, ab);
    MirrorLineTo(p.x, p.y, colour);
  }
  // Moves the pen again, so that the stern half is not joined to the point where the bow half
  // ended.
  MirrorLine(d.iLeave, A, d.iLeave, A, colour::kBlack);
  for (int t = 0; t <= 90; ++t) {
    const AreaPoint p = SternQuarterPoint(d.iLeave, M, A, t, ams, as);
    MirrorLineTo(p.x, p.y, colour);
  }
}

void frmCurveAreas::DrawAreaCurve() {
  const DesignState& d = ds();
  drawCurve(d.rAb, d.rAmb, d.rAms, d.rAs, colour::kBlack);
}

void frmCurveAreas::DrawOldAreaCurve() {
  const DesignState& d = ds();
  drawCurve(d.rAbOld, d.rAmbOld, d.rAmsOld, d.rAsOld, kOldCurve);
}

// Wipes every overlay before drawing the grid. The curve is drawn last so that the grid lines do
// not cover it.
void frmCurveAreas::drawGrid() {
  const DesignState& d = ds();
  const double A = d.rMaxArea;
  clearPicture();
  const int g = iGrid;
  // The callers never pass a spacing below 1, and the boxes keep the area
  // below 10000 cm²; the bound only stops an absurd area from a file.
  constexpr int kMaxGridLines = 100000;
  // A spacing of 0 would keep the station loop below from ever ending, so the grid is then left
  // out and only the curve is drawn.
  if (g > 0) {
    for (int x = 0; x <= d.iLength; x += g) MirrorLine(x, 0, x, A, kGrid);
    // Horizontal lines are counted from the baseline, so they mark round areas. With A at 302.5
    // and a spacing of 50, top is 302 and y runs 302, 252, 202 and so on to 2, seven lines in all.
    const double top = roundHalfEven(A);
    for (int n = 0; n <= kMaxGridLines && top - static_cast<double>(n) * g >= 0; ++n) {
      const double y = top - static_cast<double>(n) * g;
      MirrorLine(0, y, d.iLength, y, kGrid);
    }
    // One more line, a single unit of area above the exact baseline, drawn whatever the spacing.
    MirrorLine(0, A - 1, d.iLength, A - 1, kGrid);
  }
  DrawAreaCurve();
}

// Nothing is drawn or rewritten when the box gives no usable line. A value beyond the length is
// capped, and the box is then corrected to the station really drawn. Earlier location lines stay
// on the picture.
void frmCurveAreas::drawLocationLine() {
  bool capped = false;
  if (!LocLineFromBox(txtLocLine->string(), ds().iLength, iLocLine, capped)) return;
  if (capped) txtLocLine->setString(wholeText(iLocLine));
  MirrorLine(iLocLine, 0, iLocLine, ds().rMaxArea, kLocLine);
}

// Does nothing unless the check box is ticked, and does not erase: callers that want the old fill
// gone call clearPicture first. It must run before the curve is drawn, or the fill would cover it.
void frmCurveAreas::DrawMaxAreaLimit() {
  if (!cbMaxBoundary->isChecked()) return;
  DesignState& d = ds();
  const int E = d.iEnter, X = d.iLeave, L = d.iLength;
  const double A = d.rMaxArea;
  // Stations before the entry and after the exit are filled over their full height, as no
  // underwater area is possible outside the waterline.
  MirrorFilledBox(0, 0, E, A, kImpossible);
  MirrorFilledBox(X, 0, L, A, kImpossible);
  MirrorLine(E, A, E, A, kImpossible);
  const int split = MaxAreaSplitStation(d.rLocMaxArea);

  // Walks one station at a time from the entry to the split. With A at 300 and a limit P of 120,
  // top is 180: the strip from y 0 to 180 is filled, and the limit line is drawn along its lower
  // edge from the previous point.
  double prevX = E, prevY = 0;
  for (int i = E; i <= split; ++i) {
    const float P = MaxAreaLimitAt(d, i);
    const double top = sng(A - P);
    if (P < A) {
      MirrorFilledBox(i - 1, 0, i, top, kImpossible);
      MirrorLine(prevX, prevY, i, top, kLimitLine);
    }
    // Updated even when the limit reaches A and nothing is drawn, so that the next segment starts
    // from the neighbouring station and not from an older one.
    prevX = i;
    prevY = top;
  }
  // The same walk from the exit back towards the bow. Both loops include the split station, so the
  // two fills meet there without a gap.
  prevX = X;
  prevY = 0;
  for (int i = X; i >= split; --i) {
    const float P = MaxAreaLimitAt(d, i);
    const double top = sng(A - P);
    if (P < A) {
      MirrorFilledBox(i + 1, 0, i, top, kImpossible);
      MirrorLine(prevX, prevY, i, top, kLimitLine);
    }
    prevX = i;
    prevY = top;
  }
}

// ---------------------------------------------------------------- readouts

void frmCurveAreas::ShowHydrostatics() {
  // The volumes have to be computed before the texts are taken from the design; otherwise the
  // readouts would show the state before the last edit.
  ComputeVolumes(ds());
  const HydrostaticsTexts t = HydrostaticsReadouts(ds());
  txtVolume->setText(QString::fromStdString(t.volume));
  txtDisplacement->setString(t.displacement);
  // The number just written is computed, not typed, so leaving the box must not start a search
  // from it.
  displacementEdited_ = false;
  for (int i = 0; i < 3; ++i) txtPriCoe[i]->setText(QString::fromStdString(t.priCoe[i]));
  txtCenterOfBuoy->setText(QString::fromStdString(t.centerOfBuoy));
  txtCOB_Percent->setText(QString::fromStdString(t.cobPercent));
  txtSecCoef->setText(QString::fromStdString(t.secCoef));
  txtDispLen->setText(QString::fromStdString(t.dispLen));
  // Adds the present curve on top of what is there and clears nothing, so curves from earlier
  // values stay visible until the picture is wiped, for instance by a click on it.
  DrawAreaCurve();
}

void frmCurveAreas::ShowImperialLabels() {
  const ImperialTexts t = ImperialLabelTexts(ds());
  for (int i = 0; i < 6; ++i) lblLengthInch[i]->setText(QString::fromStdString(t.lengthInch[i]));
  lblMaxAreaSqrFt->setText(QString::fromStdString(t.maxAreaSqrFt));
}

// ---------------------------------------------------------------- handlers

void frmCurveAreas::picArdwen_Click() {
  clearPicture();
  DrawMaxAreaLimit();
  DrawAreaCurve();
}

void frmCurveAreas::cbMaxBoundary_Click() {
  clearPicture();
  DrawMaxAreaLimit();
  DrawAreaCurve();
}

void frmCurveAreas::OldCurve_Click() { DrawOldAreaCurve(); }

// Draws a triangle for comparison with the curve. With entry 20, exit 480, the largest area 300 at
// station 250, the lines run from (20, 300) up to (250, 0) and down to (480, 300).
void frmCurveAreas::CmdStraight_Click() {
  const DesignState& d = ds();
  const double A = d.rMaxArea;
  MirrorLine(d.iEnter, A, d.rLocMaxArea, 0, kStraight);
  // Continues from the peak where the previous line ended, so no other drawing may come between
  // the two.
  MirrorLineTo(d.iLeave, A, kStraight);
  const double s = StraightLinesMarker(d);
  MirrorLine(s, A, s, 0, kStraightMarker);
}

void frmCurveAreas::lblGrid_Click() {
  // If the grid box has the focus it loses it here, so its text is committed by txtGrid_LostFocus
  // before iGrid is read below.
  txtLocLine->setFocus(Qt::OtherFocusReason);
  // drawGrid wipes the limit and does not draw it again, so the tick is removed to agree with the
  // picture.
  cbMaxBoundary->setChecked(false);
  // A spacing below 1 (only a design file brings one) draws like none.
  if (iGrid <= 0) iGrid = 10;
  if (txtGrid->string().empty()) txtGrid->setString("10");
  drawGrid();
}

void frmCurveAreas::lblLocLine_Click() { drawLocationLine(); }

// Leaving the box also stores the line in the design, whereas a click on the label only draws it.
void frmCurveAreas::txtLocLine_LostFocus() {
  drawLocationLine();
  ds().iAreasLocLine = iLocLine;
}

void frmCurveAreas::lblCenterOfBuoy_Click() {
  const double C = ds().rCenterOfBuoyancy;
  MirrorLine(C, ds().rMaxArea, C, 0, kBuoyancy);
}

void frmCurveAreas::lblLocMaxArea_Click() {
  const double M = ds().rLocMaxArea;
  MirrorLine(M, ds().rMaxArea, M, 0, kMaxAreaLine);
}

// Each bit of the mask rewrites one box from the design, since one edit can move other values. A
// mask of kShowLeave and kShowWaterline rewrites those two and leaves the other four as they
// stand.
void frmCurveAreas::showStations(unsigned shown) {
  const DesignState& d = ds();
  if (shown & kShowLeave) Leave->setString(wholeText(d.iLeave));
  if (shown & kShowEntry) Entry->setString(wholeText(d.iEnter));
  if (shown & kShowWaterline) LengthWaterLine->setText(QString::fromStdString(wholeText(d.iWaterlineLength)));
  if (shown & kShowLength) txtLength->setString(wholeText(d.iLength));
  if (shown & kShowLocMaxArea) txtLocMaxArea->setString(numText(d.rLocMaxArea));
  if (shown & kShowMaxArea) txtMaxArea->setString(numText(d.rMaxArea));
}

// The pattern of the station handlers: commit the value, draw the limit, then let ShowHydrostatics
// compute and draw the curve over it. The feet labels come last because they include the centre of
// buoyancy, which is only then up to date.
void frmCurveAreas::Entry_LostFocus() {
  DesignState& d = ds();
  // An empty box gets the present value back first, so clearing it counts as no change and not as
  // an entry of 0.
  if (Entry->string().empty()) Entry->setString(wholeText(d.iEnter));
  showStations(CommitEnter(d, BoxWholeNumber(Entry->string())));
  DrawMaxAreaLimit();
  ShowHydrostatics();
  ShowImperialLabels();
}

void frmCurveAreas::Leave_LostFocus() {
  DesignState& d = ds();
  if (Leave->string().empty()) Leave->setString(wholeText(d.iLeave));
  showStations(CommitLeave(d, BoxWholeNumber(Leave->string())));
  DrawMaxAreaLimit();
  ShowHydrostatics();
  ShowImperialLabels();
}

void frmCurveAreas::txtLength_LostFocus() {
  DesignState& d = ds();
  if (txtLength->string().empty()) txtLength->setString(wholeText(d.iLength));
  showStations(CommitLength(d, BoxWholeNumber(txtLength->string())));
  // The picture's width follows the length, so the scale has to be renewed before anything is
  // drawn for the new length.
  setPictureScale();
  DrawMaxAreaLimit();
  ShowHydrostatics();
  ShowImperialLabels();
}

void frmCurveAreas::txtLocMaxArea_LostFocus() {
  DesignState& d = ds();
  if (txtLocMaxArea->string().empty()) txtLocMaxArea->setString(numText(d.rLocMaxArea));
  showStations(CommitLocMaxArea(d, sng(val(txtLocMaxArea->string()))));
  setPictureScale();
  ShowHydrostatics();
  ShowImperialLabels();
}

void frmCurveAreas::txtMaxArea_LostFocus() {
  DesignState& d = ds();
  if (txtMaxArea->string().empty()) txtMaxArea->setString(numText(d.rMaxArea));
  showStations(CommitMaxArea(d, sng(val(txtMaxArea->string()))));
  // The height of the picture follows the largest area, so what is drawn below needs the new scale
  // first.
  setPictureScale();
  DrawMaxAreaLimit();
  ShowHydrostatics();
  ShowImperialLabels();
}

// The exponent is a reference into the design, so the new value is in place before
// ShowHydrostatics reads it. CommitExponentText may also alter the text, which is why it is
// written back to the box.
void frmCurveAreas::commitExponent(EntryBox* box, float& exponent) {
  std::string text = box->string();
  exponent = CommitExponentText(text, exponent);
  box->setString(text);
  ShowHydrostatics();
  // The centre of buoyancy moves with the exponents: its feet label too.
  ShowImperialLabels();
}

// Reads the value from the box, so the spinner must have put its new text there before onChange
// runs. The box is not rewritten, unlike when it loses the focus.
void frmCurveAreas::spinExponent(EntryBox* box, float& exponent) {
  exponent = ExponentFromBox(box->string());
  ShowHydrostatics();
  ShowImperialLabels();
}

void frmCurveAreas::txtAb_LostFocus() { commitExponent(txtAb, ds().rAb); }
void frmCurveAreas::txtAmb_LostFocus() { commitExponent(txtAmb, ds().rAmb); }
void frmCurveAreas::txtAms_LostFocus() { commitExponent(txtAms, ds().rAms); }
void frmCurveAreas::txtAs_LostFocus() { commitExponent(txtAs, ds().rAs); }
void frmCurveAreas::UpDown1_Change() { spinExponent(txtAb, ds().rAb); }
void frmCurveAreas::UpDown2_Change() { spinExponent(txtAmb, ds().rAmb); }
void frmCurveAreas::UpDown3_Change() { spinExponent(txtAms, ds().rAms); }
void frmCurveAreas::UpDown4_Change() { spinExponent(txtAs, ds().rAs); }

void frmCurveAreas::txtGrid_LostFocus() {
  std::string text = txtGrid->string();
  // The text goes back into the box as CommitGridText leaves it. The grid is redrawn only when the
  // call asks for it, because drawGrid also wipes the other overlays.
  const bool draw = CommitGridText(text, ds().iLength, iGrid, ds().iAreasGrid);
  txtGrid->setString(text);
  if (draw) drawGrid();
}

void frmCurveAreas::txtDisplacement_LostFocus() {
  // Leaving the box without typing keeps the largest area: a search from
  // the shown (rounded) displacement would move it.
  if (!displacementEdited_) return;
  DesignState& d = ds();
  // Works backwards from the typed displacement to the largest area. ShowHydrostatics below then
  // writes the displacement computed from the area found, so the box may not end up with exactly
  // the number typed, and it resets the edited flag.
  SearchMaxAreaForDisplacement(d, DisplacementTarget(txtDisplacement->string()));
  txtMaxArea->setString(numText(d.rMaxArea));
  setPictureScale();
  DrawMaxAreaLimit();
  ShowHydrostatics();
  ShowImperialLabels();
}

// ---------------------------------------------------------------- navigation

void frmCurveAreas::leaveFor(ScreenId target) {
  // Locations are clamped before the next screen opens, so that it starts from the corrected
  // design. The four navigation buttons all go through here; calling nav().open directly would
  // skip this step.
  ClampLocationsOnLeaving(ds());
  nav().open(target);
}

void frmCurveAreas::cmdCurveAreasBird_Click() { leaveFor(ScreenId::Bird); }
void frmCurveAreas::cmdCurveAreasSide_Click() { leaveFor(ScreenId::Side); }
void frmCurveAreas::cmdCurveAreasXS_Click() { leaveFor(ScreenId::CrossSec); }
void frmCurveAreas::cmdHome_Click() { leaveFor(ScreenId::Home); }

}  // namespace sw::ui
