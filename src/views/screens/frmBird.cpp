/*
 * Builds the plan view screen and ties its controls to the design. The constructor places the
 * controls and connects their handlers, Form_Load fills them from the DesignState, and
 * Form_Activate draws the first picture. After that, a box that loses focus has its text read,
 * stored in the shared DesignState through the plan rules, and shown again on the picture and in
 * the readouts. Drawing goes through pen(), which needs iMargin and the picture's scale to be set
 * first. The exits to other screens run through leaveFor or cmdHatch_Click, which repair the
 * design before the next screen opens.
 */
#include "views/screens/frmBird.h"

#include <QSignalBlocker>
#include <string>
#include <utility>

#include "model/curves.h"
#include "model/formatting.h"
#include "model/hydrostatics.h"
#include "model/numeric.h"
#include "platform/style.h"
#include "views/plan_print.h"

namespace sw::ui {

namespace {

constexpr int32_t kBlueText = colour::kBlue;
constexpr int32_t kWhite = colour::kWhite;

std::string wholeText(int v) { return numText(v); }

// Sets a bar without running its change handling.
void setQuietly(ScrollBar* bar, int value) {
  // The block lasts until the function returns. Without it, setting the location bar to 0 would
  // run vsbLocLine_Change, which writes "0" into a box that has just been left empty.
  QSignalBlocker block(bar);
  bar->setValue(value);
}

}  // namespace

frmBird::frmBird(Navigator& nav, DesignState& ds) : Screen(nav, ds) {
  // Sizes and positions on this screen are in twips, 1440 to the inch, so the form is about 7.7 by
  // 5.1 inches.
  setTwipSize(11055, 7320);
  // Replaced by the design's name at activation.
  setCaption("Bird");

  auto clickLabel = [this](int left, int top, int width, int height, const char* caption, int32_t colour) {
    ClickLabel* l = placeCaption<ClickLabel>(left, top, width, height, caption);
    setTextColour(l, colour);
    return l;
  };
  auto inches = [this](int left, int top, const char* caption) {
    QLabel* l = place<QLabel>(left, top, 735, 195, QString(caption));
    setTextColour(l, kWhite);
    return l;
  };
  // A computed result: it takes no focus, so neither Tab nor a click can land in it.
  auto readOnly = [this](int left, int top) {
    QLineEdit* b = place<QLineEdit>(left, top, 630, 285);
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAlignment(Qt::AlignCenter);
    setBoxColours(b, colour::kYellow, colour::kBlack);
    return b;
  };
  auto box = [this](int left, int top, int32_t text) {
    EntryBox* b = place<EntryBox>(left, top, 630, 285);
    setBoxColours(b, kWhite, text);
    return b;
  };

  // ---- the picture and its ends
  picBird = place<PictureBox>(105, 225, 10830, 3000);
  picBird->Cls();
  picBird->onClick = [this] { PicBird_Click(); };
  // The pen keeps a reference to the surface, and the surface is built on picBird, so they have to
  // be made in this order and the surface has to live as long as the pen.
  surface_ = std::make_unique<PictureSurface>(ds, *picBird);
  pen_ = std::make_unique<StationPen>(*surface_);
  lblBow = place<QLabel>(105, 0, 630, 210, QString("BOW"));
  lblStern = place<QLabel>(10305, 0, 630, 210, QString("STERN"));
  lblStern->setAlignment(Qt::AlignRight | Qt::AlignTop);

  // ---- the seam boxes, then the waterline boxes (the tab order follows)
  lblLength = placeCaption<QLabel>(105, 3360, 1155, 420, "Length");
  txtLength = box(1260, 3330, colour::kBlack);
  lblLengthInch = inches(1260, 3630, "Feet");
  lblMaxW = placeCaption<QLabel>(105, 3900, 1155, 420, "Max Seam Width");
  txtMaxW = box(1260, 3870, colour::kBlack);
  lblWidthInch = inches(1260, 4170, "Inches");
  lblLocMaxSeamWidth = clickLabel(105, 4440, 1155, 420, "Loc of Max Seam Width", plan_colour::kSeamMarks);
  lblLocMaxSeamWidth->setToolTip("Click to display the widest point of the boat on the graphic");
  lblLocMaxSeamWidth->onClick = [this] { lblLocMaxSeamWidth_Click(); };
  txtMaxSeamWidthLoc = box(1260, 4440, colour::kBlack);
  lblMinSeamWid = placeCaption<QLabel>(105, 5010, 1155, 420, "Min Seam Width");
  txtMinSeamWid = box(1260, 4980, colour::kBlack);
  lblMinKeel = placeCaption<QLabel>(105, 5550, 1155, 420, "Min Keel Width");
  txtMinKeel = box(1260, 5520, colour::kBlack);

  lblEntry = placeCaption<QLabel>(2010, 3360, 1155, 225, "Enter");
  Entry = box(3165, 3330, kBlueText);
  lblLeave = placeCaption<QLabel>(2010, 3900, 1155, 225, "Exit");
  Leave = box(3165, 3870, kBlueText);
  lblMaxWatWidth = placeCaption<QLabel>(2010, 4440, 1155, 420, "Max Water Width");
  txtMaxWatWidth = box(3165, 4410, kBlueText);
  lblWatWidInch = inches(3165, 4710, "Inches");
  lblMaxWatW = clickLabel(2010, 4980, 1155, 420, "Loc of Max Water Width", plan_colour::kWaterMarks);
  lblMaxWatW->setToolTip("Click to display the widest point of the waterline on the graphic");
  lblMaxWatW->onClick = [this] { lblMaxWatW_Click(); };
  txtMaxWatLoc = box(3165, 4980, kBlueText);
  for (QLabel* l : {lblEntry, lblLeave, lblMaxWatWidth}) setTextColour(l, kBlueText);

  // These are the wide limits. Form_Load lowers the ones for stations, length and the two largest
  // widths when the design is not bJumbo.
  for (EntryBox* b : {txtLength, txtMaxSeamWidthLoc, Entry, Leave, txtMaxWatLoc}) b->setTypingLimit(4);
  for (EntryBox* b : {txtMaxW, txtMaxWatWidth, txtMinSeamWid, txtMinKeel}) b->setTypingLimit(3);
  for (EntryBox* b : {txtLength, txtMaxW, txtMaxSeamWidthLoc, txtMaxWatWidth, txtMaxWatLoc})
    b->setFilter(EntryBox::Filter::Digits);
  // The end widths may have a fraction, such as "2.5", so the point is let through here; the boxes
  // above take whole numbers only.
  for (EntryBox* b : {txtMinSeamWid, txtMinKeel}) b->setFilter(EntryBox::Filter::DigitsAndPoint);

  // ---- the eight exponents: seam above, waterline below
  const ExponentQuarter exps[] = {
      {&fraBow, 3990, "Bow", &txtPb, &UpDown1, &txtWb, &UpDown8},
      {&fraMidBow, 4890, "MidBow", &txtPmb, &UpDown2, &txtWmb, &UpDown7},
      {&fraMidStern, 5790, "MidStern", &txtPms, &UpDown3, &txtWms, &UpDown6},
      {&fraStern, 6690, "Stern", &txtPs, &UpDown4, &txtWs, &UpDown5},
  };
  PlaceExponentQuarters(*this, exps, 3300, 1020, 105, 3540, 3900, 0, "Seam", "Waterline");
  for (const ExponentQuarter& e : exps) {
    // The waterline exponents take any key.
    (*e.lower)->setFilter(EntryBox::Filter::None);
    setBoxColours(*e.lower, kWhite, kBlueText);
  }
  // Ties a box and its spinner to one exponent of the design. The field is a pointer to member, so
  // the handlers look it up in ds() when they run and hold no reference to a float.
  struct ExponentWiring {
    EntryBox* box;
    Spinner* spinner;
    float DesignState::*field;
    bool seam;
  };
  // This table copies the pointers themselves, so it can be built only after PlaceExponentQuarters
  // has created the boxes and spinners.
  const ExponentWiring wiring[] = {
      {txtPb, UpDown1, &DesignState::rPb, true},   {txtPmb, UpDown2, &DesignState::rPmb, true},
      {txtPms, UpDown3, &DesignState::rPms, true}, {txtPs, UpDown4, &DesignState::rPs, true},
      {txtWb, UpDown8, &DesignState::rWb, false},  {txtWmb, UpDown7, &DesignState::rWmb, false},
      {txtWms, UpDown6, &DesignState::rWms, false}, {txtWs, UpDown5, &DesignState::rWs, false},
  };
  for (const ExponentWiring& w : wiring) {
    // The handlers outlive this local table, so the values they need are copied out of the row and
    // captured by value. Capturing w by reference would leave them pointing at a table that is
    // gone.
    EntryBox* b = w.box;
    const auto field = w.field;
    const bool seam = w.seam;
    b->onLostFocus = [this, b, field, seam] { commitExponent(b, this->ds().*field, seam); };
    w.spinner->onChange = [this, b, field] { spinExponent(b, this->ds().*field); };
  }

  // ---- the curves to show, and the mid-line
  chkSeaSma = place<CheckBox>(3990, 4410, 900, 255, QString("Seam"));
  chkSeaBig = place<CheckBox>(4890, 4410, 1200, 255, QString("Big Seam"));
  chkSeaBig->setToolTip("Exagerates side to side dimension to make some features of seam curve more obvious");
  chkWatSma = place<CheckBox>(3990, 4710, 900, 255, QString("Water"));
  chkWatBig = place<CheckBox>(4890, 4710, 1200, 255, QString("Big Water"));
  chkWatBig->setToolTip(
      "Exagerates side to side dimension to make some features of waterline curve more obvious");
  for (CheckBox* c : {chkWatSma, chkWatBig}) setTextColour(c, kBlueText);
  chkSeaSma->onMouseUp = [this] { chkSeaSma_MouseUp(); };
  chkWatSma->onMouseUp = [this] { chkWatSma_MouseUp(); };
  chkSeaBig->onClick = [this] { chkSeaBig_Click(); };
  chkWatBig->onClick = [this] { chkWatBig_Click(); };
  cmdLines = place<CommandButton>(6690, 4440, 900, 330, QString("Mid-Line"));
  cmdLines->onClick = [this] { cmdLines_Click(); };

  // ---- half angles of entry and exit
  lblHalfAngleEntry = clickLabel(3990, 5130, 1800, 225, "Half Angle of Entry", plan_colour::kEntryAngle);
  lblHalfAngleEntry->setToolTip(
      "Angle formed by the waterline with the mid-line at the bow (click to display on graphic)");
  txtHalfAngleEntry = readOnly(5850, 5100);
  lblLocHalfAngMea =
      clickLabel(3990, 5460, 1800, 420, "Point of Measurement From Entry", plan_colour::kEntryAngle);
  lblLocHalfAngMea->setToolTip(
      "Distance from point where the boat enters the water to the arbitrary place where the 1/2 angle of "
      "entry is measured");
  txtLocHalfAngMea = place<EntryBox>(5850, 5460, 630, 285);
  txtLocHalfAngMea->setFilter(EntryBox::Filter::Digits);
  lblHalfAngleLeave = clickLabel(3990, 6000, 1800, 225, "Half Angle of Exit", plan_colour::kExitAngle);
  lblHalfAngleLeave->setToolTip(
      "Angle formed by the waterline with the mid-line at the stern (click to display on graphic)");
  txtHalfAngleEntryLeave = readOnly(5850, 5970);
  lblLocHalfAngMeaLeave =
      clickLabel(3990, 6330, 1800, 420, "Point of Measurement FromExit", plan_colour::kExitAngle);
  lblLocHalfAngMeaLeave->setToolTip(
      "Distance from point where the boat leaves the water to the arbitrary place where the 1/2 angle of "
      "exit is measured");
  txtLocHalfAngMeaLeave = place<EntryBox>(5850, 6330, 630, 285);
  txtLocHalfAngMea->onLostFocus = [this] { txtLocHalfAngMea_LostFocus(); };
  lblHalfAngleEntry->onClick = [this] { lblHalfAngleEntry_Click(); };
  lblLocHalfAngMea->onClick = [this] { lblHalfAngleEntry_Click(); };
  lblHalfAngleLeave->onClick = [this] { lblHalfAngleLeave_Click(); };
  lblLocHalfAngMeaLeave->onClick = [this] { lblHalfAngleLeave_Click(); };

  // ---- the location line and its readouts
  lblLocLine = clickLabel(7700, 3330, 1050, 225, "Location Line", plan_colour::kLocLine);
  lblLocLine->onClick = [this] { lblLocLine_Click(); };
  txtLocLine = box(8750, 3300, plan_colour::kLocLine);
  txtLocLine->setFilter(EntryBox::Filter::Digits);
  txtLocLine->setTypingLimit(4);
  txtLocLine->onLostFocus = [this] { txtLocLine_LostFocus(); };
  vsbLocLine = place<ScrollBar>(9450, 3300, 255, 2295, Qt::Vertical);
  // The bar has no travel until Form_Load knows the length and sets the range to 0..iLength.
  vsbLocLine->setRangeQuietly(0, 0);
  vsbLocLine->setSteps(1, 5);
  vsbLocLine->onChange = [this] { vsbLocLine_Change(); };
  // A click passed on from the readouts does the same as one on the "Location Line" caption: it
  // draws the line again at the station in the box.
  mea.place(*this, 7700, 8750, 3690, 330, [this] { lblLocLine_Click(); });
  for (int i = 0; i < 5; ++i) {
    setTextColour(mea.lblMea[i], plan_colour::kLocLine);
    mea.txtMea[i]->resize(txtLocLine->size());
    mea.txtMea[i]->setAlignment(Qt::AlignCenter);
    setBoxColours(mea.txtMea[i], colour::kYellow, colour::kBlack);
  }

  // ---- centre of buoyancy and the print
  lblCenterOfBuoy = clickLabel(9870, 3300, 1065, 420, "Center Of Buoyancy", plan_colour::kBuoyancy);
  lblCenterOfBuoy->setToolTip("Click to display the center of bouyancy on the graphic");
  lblCenterOfBuoy->onClick = [this] { lblCenterOfBuoy_Click(); };
  txtCenterOfBuoy = readOnly(9870, 3750);
  cmdPrint = place<CommandButton>(9870, 4350, 1065, 330, QString("Print"));
  cmdPrint->setToolTip("Print on a single piece of paper a drawing of the boat viewed from above");
  cmdPrint->onClick = [this] { cmdPrint_Click(); };

  // ---- navigation
  cmdBirdCurveAreas = place<CommandButton>(7700, 5850, 1155, 225, QString("CurveAreas"));
  cmBirdBird = place<CommandButton>(7700, 6075, 1155, 225, QString("Bird"));
  // This button stands for the screen already showing, so it stays disabled whatever other screens
  // exist.
  cmBirdBird->setEnabled(false);
  cmdBirdSide = place<CommandButton>(7700, 6300, 1155, 225, QString("Side"));
  CmdBirdXS = place<CommandButton>(7700, 6525, 1155, 225, QString("X Section"));
  cmdHatch = place<CommandButton>(8960, 5850, 900, 330, QString("Hatches"));
  cmdHome = place<CommandButton>(10035, 6300, 900, 435, QString("Home"));
  cmdBirdCurveAreas->onClick = [this] { cmdBirdCurveAreas_Click(); };
  cmdBirdSide->onClick = [this] { cmdBirdSide_Click(); };
  CmdBirdXS->onClick = [this] { CmdBirdXS_Click(); };
  cmdHome->onClick = [this] { cmdHome_Click(); };
  cmdHatch->onClick = [this] { cmdHatch_Click(); };
  // A working screen's button works only once that screen exists.
  cmdBirdCurveAreas->setEnabled(nav.has(ScreenId::CurveAreas));
  cmdBirdSide->setEnabled(nav.has(ScreenId::Side));
  CmdBirdXS->setEnabled(nav.has(ScreenId::CrossSec));
  cmdHatch->setEnabled(nav.has(ScreenId::Hatch));

  txtLength->onLostFocus = [this] { txtLength_LostFocus(); };
  Entry->onLostFocus = [this] { Entry_LostFocus(); };
  Leave->onLostFocus = [this] { Leave_LostFocus(); };
  txtMaxW->onLostFocus = [this] { txtMaxW_LostFocus(); };
  txtMaxSeamWidthLoc->onLostFocus = [this] { txtMaxSeamWidthLoc_LostFocus(); };
  txtMaxWatWidth->onLostFocus = [this] { txtMaxWatWidth_LostFocus(); };
  txtMaxWatLoc->onLostFocus = [this] { txtMaxWatLoc_LostFocus(); };
  txtMinSeamWid->onLostFocus = [this] { txtMinSeamWid_LostFocus(); };
  txtMinKeel->onLostFocus = [this] { txtMinKeel_LostFocus(); };

  const std::pair<QWidget*, QLabel*> named[] = {
      {txtLength, lblLength},
      {txtMaxW, lblMaxW},
      {txtMaxSeamWidthLoc, lblLocMaxSeamWidth},
      {txtMinSeamWid, lblMinSeamWid},
      {txtMinKeel, lblMinKeel},
      {Entry, lblEntry},
      {Leave, lblLeave},
      {txtMaxWatWidth, lblMaxWatWidth},
      {txtMaxWatLoc, lblMaxWatW},
      {txtHalfAngleEntry, lblHalfAngleEntry},
      {txtLocHalfAngMea, lblLocHalfAngMea},
      {txtHalfAngleEntryLeave, lblHalfAngleLeave},
      {txtLocHalfAngMeaLeave, lblLocHalfAngMeaLeave},
      {txtLocLine, lblLocLine},
      {txtCenterOfBuoy, lblCenterOfBuoy},
  };
  for (auto [control, caption] : named) nameAfter(control, caption);
  // The bar has no caption label of its own, so it gets its name as text.
  nameAfter(vsbLocLine, QString("Location Line Position"));
}

// ---------------------------------------------------------------- opening

void frmBird::Form_Load() {
  DesignState& d = ds();
  txtPb->setString(ExponentText(d.rPb));
  txtPmb->setString(ExponentText(d.rPmb));
  txtPms->setString(ExponentText(d.rPms));
  txtPs->setString(ExponentText(d.rPs));
  txtWb->setString(ExponentText(d.rWb));
  txtWmb->setString(ExponentText(d.rWmb));
  txtWms->setString(ExponentText(d.rWms));
  txtWs->setString(ExponentText(d.rWs));

  txtLength->setString(wholeText(d.iLength));
  txtMaxW->setString(numText(d.rMaxSeamWidth));
  txtMaxSeamWidthLoc->setString(wholeText(d.iLocMaxSeamWidth));
  Entry->setString(wholeText(d.iEnter));
  Leave->setString(wholeText(d.iLeave));
  txtMaxWatWidth->setString(numText(d.rMaxWatWidth));
  txtMaxWatLoc->setString(wholeText(d.iLocMaxWatWidth));
  txtMinSeamWid->setString(numText(d.rMinSeamWidth));
  txtMinKeel->setString(numText(d.rMinKeelWidth));

  // Zero stands for "not computed yet". The volumes have to be worked out before the readout is
  // built from the result.
  if (d.rCenterOfBuoyancy == 0) ComputeVolumes(d);
  txtCenterOfBuoy->setText(QString::fromStdString(CenterOfBuoyancyText(d)));

  // The margin comes first because SetBirdScale reads iMargin. A length of 500 gives Int(500 /
  // 200) = 2, and one of 380 gives 1.
  iMargin = BirdMargin(d.iLength);
  SetBirdScale();

  // Both measuring distances open at the same value, derived from the length. They belong to the
  // screen rather than the design, so every load starts them afresh.
  rLocHalfAngMea = OpeningHalfAngleDistance(d.iLength);
  rLocHalfAngMeaLeave = rLocHalfAngMea;
  txtLocHalfAngMea->setString(strText(rLocHalfAngMea));
  txtLocHalfAngMeaLeave->setString(strText(rLocHalfAngMeaLeave));

  // The design may have become shorter since the station was stored. A line kept at 450 on a hull
  // now 400 long opens at 400, and the stored station is corrected too.
  if (d.iBirdLocLine > d.iLength) d.iBirdLocLine = d.iLength;
  iLocLine = d.iBirdLocLine;
  vsbLocLine->setRangeQuietly(0, d.iLength);
  // A station below 1 means there is no location line: the box is empty and the bar hidden. The
  // empty box is also what makes ShowLocLineValues hide the readouts.
  if (iLocLine < 1) {
    txtLocLine->setString("");
    vsbLocLine->setVisible(false);
    setQuietly(vsbLocLine, 0);
  } else {
    txtLocLine->setString(wholeText(iLocLine));
    vsbLocLine->setVisible(true);
    // This is not the quiet form, so a changed position runs vsbLocLine_Change, which draws the
    // marker. The margin, scale and range therefore have to be set above.
    vsbLocLine->setValue(iLocLine);
  }

  // The constructor placed the captions for a bow on the left. Only the words change here; the
  // drawing itself is mirrored by the mapping that pen() sets.
  if (d.bBowRight) {
    lblBow->setText("STERN");
    lblStern->setText("BOW");
  }
  // Three digits allow stations and a length up to 999, and two digits allow widths up to 99.
  if (!d.bJumbo) {
    for (EntryBox* b : {txtLength, Entry, Leave, txtMaxSeamWidthLoc, txtMaxWatLoc}) b->setTypingLimit(3);
    for (EntryBox* b : {txtMaxW, txtMaxWatWidth}) b->setTypingLimit(2);
  }
  ShowLocLineValues();
  // The screen opens with the focus on the picture: a box holding the focus
  // would commit at the first click elsewhere, and the Length box's rule
  // moves an exit within 10 cm of the length even when the length is
  // unchanged.
  picBird->setFocus(Qt::OtherFocusReason);
}

void frmBird::Form_Activate() {
  DesignState& d = ds();
  // The ticks go in before DrawBirdView, because the drawing reads the boxes to decide which
  // curves to show. Both true-width curves are switched on again at every activation.
  chkWatSma->setChecked(true);
  chkSeaSma->setChecked(true);
  lblWidthInch->setText(QString::fromStdString(vFeetInches(d, d.rMaxSeamWidth)));
  lblLengthInch->setText(QString::fromStdString(vFeetInches(d, d.iLength)));
  lblWatWidInch->setText(QString::fromStdString(vFeetInches(d, d.rMaxWatWidth)));
  DrawBirdView();
  if (d.rCenterOfBuoyancy == 0) computeBuoyancy();
  vsbLocLine->setRangeQuietly(0, d.iLength);
  setCaption(d.sKayakName + ": Bird");
}

// ---------------------------------------------------------------- drawing

void frmBird::SetBirdScale() {
  // The sw:: is needed: inside the class the plain name finds this method, which hides the free
  // function. The same holds for the drawing wrappers below.
  const PictureScale s = sw::SetBirdScale(ds(), iMargin, picBird->twipsWidth(), picBird->twipsHeight());
  picBird->setScale(s.width, s.height);
}

// Drawing code should take the pen from here and not use pen_ directly, since the mapping is
// renewed on each call and follows a changed length, margin or bow side. With length 500 and
// margin 2, station 100 is drawn at 102, or at 2 + (500 - 100) = 402 when mirrored.
StationPen& frmBird::pen() {
  pen_->setMapping(ds().iLength, iMargin, ds().bBowRight);
  return *pen_;
}

void frmBird::clearPicture() {
  picBird->Cls();
  // The pen remembers its point apart from the picture. Without the reset, a lineTo after clearing
  // would start from where the erased drawing ended.
  pen_->resetPoint();
}

BirdCurveChoice frmBird::curveChoice() const {
  BirdCurveChoice c;
  c.water = chkWatSma->isChecked();
  c.bigWater = chkWatBig->isChecked();
  c.seam = chkSeaSma->isChecked();
  c.bigSeam = chkSeaBig->isChecked();
  return c;
}

void frmBird::DrawBirdWater() { sw::DrawBirdWater(pen(), ds(), curveChoice(), scaleHeight()); }
void frmBird::DrawBirdSeam() { sw::DrawBirdSeam(pen(), ds(), curveChoice(), scaleHeight()); }

// Adds to the picture without clearing it. After a commit the new curves therefore lie over the
// old ones, until a click on the picture or on one of the curve boxes clears it. The half angles
// are only refreshed as text here; their rays need a click or a commit of the distance.
void frmBird::DrawBirdView() {
  DrawBirdWater();
  DrawBirdSeam();
  ShowHalfAngleEntry(false);
  ShowHalfAngleExit(false);
  ShowLocLineValues();
}

void frmBird::DrawMidLine() { sw::DrawMidLine(pen(), ds(), scaleHeight()); }

void frmBird::ShowHalfAngleEntry(bool draw) {
  // The angle is worked out anew from the design on each call, so the text follows a changed
  // waterline even when nothing is drawn.
  const HalfAngle a = HalfAngleOfEntry(ds(), rLocHalfAngMea);
  txtHalfAngleEntry->setText(QString::fromStdString(HalfAngleText(a)));
  if (draw) DrawHalfAngleEntry(pen(), ds(), a, scaleHeight());
}

void frmBird::ShowHalfAngleExit(bool draw) {
  const HalfAngle a = HalfAngleOfExit(ds(), rLocHalfAngMeaLeave);
  txtHalfAngleEntryLeave->setText(QString::fromStdString(HalfAngleText(a)));
  if (draw) DrawHalfAngleExit(pen(), ds(), a, scaleHeight());
}

// ---------------------------------------------------------------- location line

void frmBird::DrawLocLine() {
  bool capped = false;
  // A box that gives no station ends the click here, with nothing drawn and the readouts as they
  // were.
  if (!LocLineFromBox(txtLocLine->string(), ds().iLength, iLocLine, capped)) return;
  // When the typed station was cut back, the box is rewritten to show the station really used.
  if (capped) txtLocLine->setString(wholeText(iLocLine));
  DrawStationMarker(pen(), iLocLine, scaleHeight(), plan_colour::kLocLine);
  ShowLocLineValues();
}

void frmBird::ShowLocLineValues() {
  // The box's text, not iLocLine, decides whether there are readouts. Callers therefore have to
  // write the box before calling this.
  if (txtLocLine->string().empty()) {
    mea.hide();
    return;
  }
  mea.show(LocLineReadouts(ds(), iLocLine));
}

void frmBird::lblLocLine_Click() { DrawLocLine(); }

void frmBird::txtLocLine_LostFocus() {
  bool capped = false;
  if (LocLineFromBox(txtLocLine->string(), ds().iLength, iLocLine, capped)) {
    if (capped) txtLocLine->setString(wholeText(iLocLine));
    DrawStationMarker(pen(), iLocLine, scaleHeight(), plan_colour::kLocLine);
    vsbLocLine->setVisible(true);
    // A changed position runs vsbLocLine_Change in turn, which sets the same station, box text and
    // marker again.
    vsbLocLine->setValue(iLocLine);
  } else {
    // Emptying the box removes the line. With the bar at 250, it is hidden and quietly put to 0,
    // the stored station becomes 0 below, and the next Form_Load opens without a line.
    vsbLocLine->setVisible(false);
    setQuietly(vsbLocLine, 0);
    iLocLine = 0;
  }
  ds().iBirdLocLine = iLocLine;
  ShowLocLineValues();
}

void frmBird::vsbLocLine_Change() {
  iLocLine = clampInt16(vsbLocLine->value());
  // The bar's range is renewed separately from the length and can briefly be the older of the two,
  // so the station is also held to the current length.
  if (iLocLine > ds().iLength) iLocLine = ds().iLength;
  txtLocLine->setString(wholeText(iLocLine));
  // The marker at the former station is not erased; it stays until the picture is cleared.
  DrawStationMarker(pen(), iLocLine, scaleHeight(), plan_colour::kLocLine);
  ShowLocLineValues();
}

// ---------------------------------------------------------------- picture handlers

void frmBird::PicBird_Click() {
  // Starts the picture over: markers, mid-line and half-angle rays disappear, because DrawBirdView
  // does not draw them. The scale is chosen again by the full rule, which lets the seam width
  // govern, where a length commit scales by length alone.
  clearPicture();
  SetBirdScale();
  DrawBirdView();
}

void frmBird::chkSeaSma_MouseUp() {
  clearPicture();
  DrawBirdView();
}
void frmBird::chkWatSma_MouseUp() {
  clearPicture();
  DrawBirdView();
}
void frmBird::chkSeaBig_Click() {
  clearPicture();
  DrawBirdView();
}
void frmBird::chkWatBig_Click() {
  clearPicture();
  DrawBirdView();
}

void frmBird::cmdLines_Click() { DrawMidLine(); }

void frmBird::lblCenterOfBuoy_Click() {
  // The marker needs a computed station, and zero means there is none yet.
  if (ds().rCenterOfBuoyancy == 0) computeBuoyancy();
  DrawStationMarker(pen(), ds().rCenterOfBuoyancy, scaleHeight(), plan_colour::kBuoyancy);
}

void frmBird::lblLocMaxSeamWidth_Click() {
  DrawStationMarker(pen(), ds().iLocMaxSeamWidth, scaleHeight(), plan_colour::kSeamMarks);
}

void frmBird::lblMaxWatW_Click() {
  DrawStationMarker(pen(), ds().iLocMaxWatWidth, scaleHeight(), plan_colour::kWaterMarks);
}

// ---------------------------------------------------------------- half angles

void frmBird::commitEntryDistance() {
  // The rule may rewrite the text, so it works on a copy that is then put back in the box. The
  // distance is stored before ShowHalfAngleEntry, which reads it for the angle and the rays.
  std::string text = txtLocHalfAngMea->string();
  rLocHalfAngMea = CommitEntryDistance(ds(), text, rLocHalfAngMea);
  txtLocHalfAngMea->setString(text);
  ShowHalfAngleEntry(true);
}

void frmBird::commitExitDistance() {
  std::string text = txtLocHalfAngMeaLeave->string();
  rLocHalfAngMeaLeave = CommitExitDistance(ds(), text, rLocHalfAngMeaLeave);
  txtLocHalfAngMeaLeave->setString(text);
  ShowHalfAngleExit(true);
}

void frmBird::txtLocHalfAngMea_LostFocus() { commitEntryDistance(); }
void frmBird::lblHalfAngleEntry_Click() { commitEntryDistance(); }
void frmBird::lblHalfAngleLeave_Click() { commitExitDistance(); }

// ---------------------------------------------------------------- entry rules

void frmBird::computeBuoyancy() {
  ComputeVolumes(ds());
  txtCenterOfBuoy->setText(QString::fromStdString(CenterOfBuoyancyText(ds())));
}

// Takes PlanBoxes bits and writes the stored values back into the boxes they name. kPlanShowOwn
// has no effect here, since this method cannot know which box was committed; the caller has to
// translate it.
void frmBird::showBoxes(unsigned shown) {
  const DesignState& d = ds();
  if (shown & kPlanShowLength) txtLength->setString(wholeText(d.iLength));
  if (shown & kPlanShowEntry) Entry->setString(wholeText(d.iEnter));
  if (shown & kPlanShowLeave) Leave->setString(wholeText(d.iLeave));
  if (shown & kPlanShowMinSeam) txtMinSeamWid->setString(numText(d.rMinSeamWidth));
  if (shown & kPlanShowMinKeel) txtMinKeel->setString(numText(d.rMinKeelWidth));
}

void frmBird::txtLength_LostFocus() {
  DesignState& d = ds();
  bool readable = false;
  // Unreadable text yields the current length, and the commit still runs with it, so its rules are
  // applied even when the number did not change.
  showBoxes(CommitBirdLength(d, PlanWholeNumber(txtLength->string(), d.iLength, readable)));
  computeBuoyancy();
  // The order matters: the margin follows from the new length, the scale from the margin, and the
  // curves are drawn with both. Going from 380 to 420 raises the margin from 1 to 2.
  iMargin = BirdMargin(d.iLength);
  const PictureScale s = BirdScaleByLength(d, iMargin, picBird->twipsWidth(), picBird->twipsHeight());
  picBird->setScale(s.width, s.height);
  DrawBirdView();
  lblLengthInch->setText(QString::fromStdString(vFeetInches(d, d.iLength)));
  vsbLocLine->setRangeQuietly(0, d.iLength);
}

void frmBird::Entry_LostFocus() {
  DesignState& d = ds();
  bool readable = false;
  showBoxes(CommitBirdEnter(d, PlanWholeNumber(Entry->string(), d.iEnter, readable)));
  DrawBirdView();
  computeBuoyancy();
}

void frmBird::Leave_LostFocus() {
  DesignState& d = ds();
  bool readable = false;
  showBoxes(CommitBirdLeave(d, PlanWholeNumber(Leave->string(), d.iLeave, readable)));
  // The length caption and the bar's range are renewed here as well, in case the exit's rules
  // changed the length.
  lblLengthInch->setText(QString::fromStdString(vFeetInches(d, d.iLength)));
  vsbLocLine->setRangeQuietly(0, d.iLength);
  computeBuoyancy();
  DrawBirdView();
  ShowLocLineValues();
}

void frmBird::txtMaxW_LostFocus() {
  DesignState& d = ds();
  bool readable = false;
  // The width is stored as read, without comparing it to the waterline. A seam of 55 beside a
  // waterline of 60 stays so while the screen is open; leaveFor runs the check that widens it.
  d.rMaxSeamWidth = PlanRealNumber(txtMaxW->string(), d.rMaxSeamWidth, readable);
  if (!readable) txtMaxW->setString(numText(d.rMaxSeamWidth));
  DrawBirdView();
  lblWidthInch->setText(QString::fromStdString(vFeetInches(d, d.rMaxSeamWidth)));
}

void frmBird::txtMaxSeamWidthLoc_LostFocus() {
  DesignState& d = ds();
  bool readable = false;
  const int16_t v = PlanWholeNumber(txtMaxSeamWidthLoc->string(), d.iLocMaxSeamWidth, readable);
  // The commit has to stand first in this test. With the operands swapped, unreadable text would
  // short-circuit the test and skip the commit. Any returned bit, or unreadable text, makes the
  // box show the stored station.
  if (CommitLocMaxSeamWidth(d, v) || !readable) txtMaxSeamWidthLoc->setString(wholeText(d.iLocMaxSeamWidth));
  DrawBirdView();
}

void frmBird::txtMaxWatWidth_LostFocus() {
  DesignState& d = ds();
  bool readable = false;
  d.rMaxWatWidth = PlanRealNumber(txtMaxWatWidth->string(), d.rMaxWatWidth, readable);
  if (!readable) txtMaxWatWidth->setString(numText(d.rMaxWatWidth));
  DrawBirdView();
  lblWatWidInch->setText(QString::fromStdString(vFeetInches(d, d.rMaxWatWidth)));
}

void frmBird::txtMaxWatLoc_LostFocus() {
  DesignState& d = ds();
  bool readable = false;
  // The station is stored as read, with no rule applied at this point; the stations are made
  // consistent on leaving, by ClampLocationsOnLeaving.
  d.iLocMaxWatWidth = PlanWholeNumber(txtMaxWatLoc->string(), d.iLocMaxWatWidth, readable);
  if (!readable) txtMaxWatLoc->setString(wholeText(d.iLocMaxWatWidth));
  DrawBirdView();
}

void frmBird::txtMinSeamWid_LostFocus() {
  // The box's own bit is always added, so an empty box or a lone "." is replaced by the 0 that was
  // stored.
  showBoxes(CommitMinSeamWidth(ds(), txtMinSeamWid->string()) | kPlanShowMinSeam);
}

void frmBird::txtMinKeel_LostFocus() {
  const unsigned shown = CommitMinKeelWidth(ds(), txtMinKeel->string());
  // Turns "the committed box" into the bit showBoxes understands. Without kPlanShowOwn the typed
  // text is left as it stands.
  showBoxes(shown & kPlanShowOwn ? shown | kPlanShowMinKeel : shown);
}

// The exponent is a reference into the design, so the assignment stores it. A box reading "150"
// gives 1.5; unreadable text keeps the old exponent and the box shows it times 100 again. Only the
// curve family the exponent shapes is drawn.
void frmBird::commitExponent(EntryBox* box, float& exponent, bool seam) {
  bool readable = false;
  exponent = PlanExponent(box->string(), exponent, readable);
  if (!readable) box->setString(ExponentText(exponent));
  if (seam)
    DrawBirdSeam();
  else
    DrawBirdWater();
}

// Takes the number from the box, so the spinner must have written it there before its change
// handler runs. The whole view is drawn, which also brings the half angles and the location
// readouts up to date.
void frmBird::spinExponent(EntryBox* box, float& exponent) {
  bool readable = false;
  exponent = PlanExponent(box->string(), exponent, readable);
  DrawBirdView();
}

// ---------------------------------------------------------------- print and navigation

void frmBird::cmdPrint_Click() { PrintPlanView(ds()); }

// The common way out to the working screens and home. Both repairs come before the target opens,
// so that screen starts from the corrected design; the seam check may show a message first.
void frmBird::leaveFor(ScreenId target) {
  CheckSeamWiderThanWater(ds());
  ClampLocationsOnLeaving(ds());
  nav().open(target);
}

void frmBird::cmdBirdCurveAreas_Click() { leaveFor(ScreenId::CurveAreas); }
void frmBird::cmdBirdSide_Click() { leaveFor(ScreenId::Side); }
void frmBird::CmdBirdXS_Click() { leaveFor(ScreenId::CrossSec); }
void frmBird::cmdHome_Click() { leaveFor(ScreenId::Home); }
// The hatch view is left for without the seam check. The stations are still
// made consistent: the hatch view goes home without checking them, so an
// exit pushed to the length here would reach every other screen.
void frmBird::cmdHatch_Click() {
  ClampLocationsOnLeaving(ds());
  nav().open(ScreenId::Hatch);
}

}  // namespace sw::ui
