/*
 * Shows the hull from the side and lets the user edit the stations, seam heights, exponents and
 * deck points that shape it. A station or height box that loses focus hands its text to a commit
 * rule, which works on the shared design state and returns a mask of the boxes to show again;
 * DrawSideView then wipes the picture and draws it anew. Deck points are held both in the design
 * and in deckList_, and the list is stored back at every full redraw and on leaving. Form_Load
 * fills the boxes and sets the scale; Form_Activate must follow it, as it rebuilds the list and
 * draws.
 */
#include "views/screens/frmSide.h"

#include <QPalette>
#include <QSignalBlocker>
#include <string>

#include "model/formatting.h"
#include "model/hydrostatics.h"
#include "model/numeric.h"
#include "platform/style.h"
#include "views/side_print.h"

namespace sw::ui {

namespace {

constexpr int32_t kBlueText = colour::kBlue;

std::string wholeText(int v) { return numText(v); }

}  // namespace

frmSide::frmSide(Navigator& nav, DesignState& ds) : Screen(nav, ds) {
  setTwipSize(11055, 7320);
  // Replaced by the design's name at activation.
  setCaption("Sideview");

  // These boxes show results that are worked out elsewhere. Taking away the focus as well as the
  // editing keeps the Tab key from stopping at them.
  auto readOnly = [this](int left, int top) {
    QLineEdit* b = place<QLineEdit>(left, top, 630, 285);
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAlignment(Qt::AlignCenter);
    return b;
  };

  // ---- the picture and its ends
  lblBow = place<QLabel>(105, 0, 630, 210, QString("BOW"));
  lblStern = place<QLabel>(10305, 0, 630, 210, QString("STERN"));
  lblStern->setAlignment(Qt::AlignRight | Qt::AlignTop);
  picSide = place<PictureBox>(105, 210, 10830, 3000);
  picSide->Cls();
  picSide->onClick = [this] { picSide_Click(); };
  // The surface holds on to picSide and the pen is built on the surface, so the three have to be
  // made in this order.
  surface_ = std::make_unique<PictureSurface>(ds, *picSide);
  pen_ = std::make_unique<StationPen>(*surface_);

  // ---- the profile's stations and heights, captions over their boxes
  constexpr int kCaptionTop = 3255, kBoxTop = 3690;
  // The captions of the 1050-twip columns end short of the next one, so a
  // caption that would run into its neighbour wraps instead.
  constexpr int kCaptionWidth = 945;
  // The box is held as the address of the member pointer, because the member has no value until
  // the loop below creates the control. The caption is held by value and must therefore exist
  // before the table is filled.
  struct Column {
    int left;
    QLabel* caption;
    EntryBox** box;
  };
  lblLength = placeCaption<QLabel>(105, kCaptionTop, kCaptionWidth, 420, "Length", Qt::AlignBottom);
  lblEnter = placeCaption<QLabel>(1155, kCaptionTop, kCaptionWidth, 420, "Enter", Qt::AlignBottom);
  lblLeave = placeCaption<QLabel>(2205, kCaptionTop, kCaptionWidth, 420, "Exit", Qt::AlignBottom);
  lblBowSeamHt = placeCaption<QLabel>(3255, kCaptionTop, kCaptionWidth, 420, "Bow Seam Ht", Qt::AlignBottom);
  lblLowSeamHt = placeCaption<QLabel>(4305, kCaptionTop, kCaptionWidth, 420, "Low Seam Ht", Qt::AlignBottom);
  lblSternSeamHt = placeCaption<QLabel>(5355, kCaptionTop, kCaptionWidth, 420, "Stern Seam Ht", Qt::AlignBottom);
  lblLocLowSeam = placeCaption<ClickLabel>(6405, kCaptionTop, kCaptionWidth, 420, "Loc of Low Seam", Qt::AlignBottom);
  lblLocLowSeam->setToolTip("Click here to display the lowest point of the seam on the graphic");
  lblWaterline = placeCaption<ClickLabel>(7455, kCaptionTop, 1365, 420, "Waterline (Depth)", Qt::AlignBottom);
  lblMaxDepth = placeCaption<ClickLabel>(8925, kCaptionTop, 1050, 420, "Loc of Max Depth", Qt::AlignBottom);
  lblMaxDepth->setToolTip("Click here to display the deepest point of the keel on the graphic");
  const Column columns[] = {
      {105, lblLength, &txtLength},          {1155, lblEnter, &txtEnter},
      {2205, lblLeave, &txtLeave},           {3255, lblBowSeamHt, &txtBowSeamHt},
      {4305, lblLowSeamHt, &txtLowSeamHt},   {5355, lblSternSeamHt, &txtSternSeamHt},
      {6405, lblLocLowSeam, &txtLowSeamLoc}, {7455, lblWaterline, &txtWaterline},
      {8925, lblMaxDepth, &txtMaxDepthLoc},
  };
  for (const Column& c : columns) {
    *c.box = place<EntryBox>(c.left, kBoxTop, 630, 285);
    nameAfter(*c.box, c.caption);
  }
  // This list copies the pointers, so it has to come after the loop that sets them.
  for (EntryBox* b : {txtLength, txtEnter, txtLeave, txtLowSeamLoc, txtMaxDepthLoc}) {
    b->setFilter(EntryBox::Filter::Digits);
    b->setTypingLimit(4);
  }
  for (EntryBox* b : {txtBowSeamHt, txtLowSeamHt, txtSternSeamHt, txtWaterline}) {
    b->setFilter(EntryBox::Filter::DigitsAndPoint);
    b->setTypingLimit(4);
  }
  // Replaces the limit of four that the loop above has just given this box. Form_Load lowers it to
  // two for a hull that is not jumbo.
  txtWaterline->setTypingLimit(3);
  for (EntryBox* b : {txtEnter, txtLeave, txtMaxDepthLoc}) setTextColour(b, kBlueText);
  setBoxColours(txtWaterline, colour::kWhite, kBlueText);
  lblDepthInch = place<QLabel>(8115, kBoxTop + 30, 780, 225, QString());

  txtLength->onLostFocus = [this] { txtLength_LostFocus(); };
  txtEnter->onLostFocus = [this] { txtEnter_LostFocus(); };
  txtLeave->onLostFocus = [this] { txtLeave_LostFocus(); };
  txtBowSeamHt->onLostFocus = [this] { txtBowSeamHt_LostFocus(); };
  txtLowSeamHt->onLostFocus = [this] { txtLowSeamHt_LostFocus(); };
  txtSternSeamHt->onLostFocus = [this] { txtSternSeamHt_LostFocus(); };
  txtLowSeamLoc->onLostFocus = [this] { txtLowSeamLoc_LostFocus(); };
  txtWaterline->onLostFocus = [this] { txtWaterline_LostFocus(); };
  txtMaxDepthLoc->onLostFocus = [this] { txtMaxDepthLoc_LostFocus(); };

  // ---- the exponents: seam above, rocker below, one frame per quarter
  constexpr int kFrameTop = 4095, kSeamRow = 4335, kRockerRow = 4725;
  // The table passes addresses, and the members are filled by PlaceExponentQuarters, so nothing
  // may use these boxes or spinners before that call. The frames are 945 twips apart: the third
  // starts at 105 + 2 * 945 = 1995. Spinners 1 to 4 serve the seam and 5 to 8 the rocker.
  const ExponentQuarter quarters[] = {
      {&fraBow, 105, "Bow", &txtSb, &UpDown1, &txtRb, &UpDown5},
      {&fraMidBow, 1050, "MidBow", &txtSmb, &UpDown2, &txtRmb, &UpDown6},
      {&fraMidStern, 1995, "MidStern", &txtSms, &UpDown3, &txtRms, &UpDown7},
      {&fraStern, 2940, "Stern", &txtSs, &UpDown4, &txtRs, &UpDown8},
  };
  // An exponent of 0 is a design value here: the spinners reach it.
  PlaceExponentQuarters(*this, quarters, kFrameTop, 1065, 90, kSeamRow, kRockerRow, 0, "Seam", "Rocker");
  for (EntryBox* b : {txtRb, txtRmb, txtRms, txtRs}) setTextColour(b, kBlueText);
  // A plain ds would name the constructor's parameter, which the lambda does not capture, so the
  // member function is reached through this. The exponent is passed by reference and changed in
  // the design itself. The last argument picks the curve to draw again: false for the seam, true
  // for the rocker.
  txtSb->onLostFocus = [this] { commitExponent(txtSb, this->ds().rSb, false); };
  txtSmb->onLostFocus = [this] { commitExponent(txtSmb, this->ds().rSmb, false); };
  txtSms->onLostFocus = [this] { commitExponent(txtSms, this->ds().rSms, false); };
  txtSs->onLostFocus = [this] { commitExponent(txtSs, this->ds().rSs, false); };
  txtRb->onLostFocus = [this] { commitExponent(txtRb, this->ds().rRb, true); };
  txtRmb->onLostFocus = [this] { commitExponent(txtRmb, this->ds().rRmb, true); };
  txtRms->onLostFocus = [this] { commitExponent(txtRms, this->ds().rRms, true); };
  txtRs->onLostFocus = [this] { commitExponent(txtRs, this->ds().rRs, true); };
  UpDown1->onChange = [this] { spinExponent(txtSb, this->ds().rSb, false); };
  UpDown2->onChange = [this] { spinExponent(txtSmb, this->ds().rSmb, false); };
  UpDown3->onChange = [this] { spinExponent(txtSms, this->ds().rSms, false); };
  UpDown4->onChange = [this] { spinExponent(txtSs, this->ds().rSs, false); };
  UpDown5->onChange = [this] { spinExponent(txtRb, this->ds().rRb, true); };
  UpDown6->onChange = [this] { spinExponent(txtRmb, this->ds().rRmb, true); };
  UpDown7->onChange = [this] { spinExponent(txtRms, this->ds().rRms, true); };
  UpDown8->onChange = [this] { spinExponent(txtRs, this->ds().rRs, true); };

  // ---- which curves are drawn, beside the rows they shape
  chkSeaSma = place<CheckBox>(3945, kSeamRow, 945, 285, QString("Seam"));
  chkRocSma = place<CheckBox>(3945, kRockerRow, 945, 285, QString("Rocker"));
  chkDeck = place<CheckBox>(3945, 5115, 945, 285, QString("Deck"));
  chkExagerate = place<CheckBox>(3945, 5505, 975, 285, QString("Exagerate"));
  // The three curve boxes share a rule about which of them stay ticked, so a release goes through
  // curveBoxReleased. The box for exaggeration has no such tie and just redraws.
  chkSeaSma->onMouseUp = [this] { chkSeaSma_MouseUp(); };
  chkRocSma->onMouseUp = [this] { chkRocSma_MouseUp(); };
  chkDeck->onMouseUp = [this] { chkDeck_MouseUp(); };
  chkExagerate->onClick = [this] { chkExagerate_Click(); };
  // The caption reads whole beside the deck frame.
  fitCaption(chkExagerate, chkExagerate->text());

  // ---- the location line and its readouts
  lblLocLine = placeCaption<ClickLabel>(105, 5325, 1155, 225, "Location Line", Qt::AlignBottom);
  lblLocLine->setToolTip("Click to display the location line on the graphic");
  lblLocLine->onClick = [this] { lblLocLine_Click(); };
  txtLocLine = place<EntryBox>(105, 5610, 735, 285);
  txtLocLine->setFilter(EntryBox::Filter::Digits);
  txtLocLine->setTypingLimit(4);
  txtLocLine->onLostFocus = [this] { txtLocLine_LostFocus(); };
  vsbLocLine = place<ScrollBar>(1365, 5325, 255, 1890, Qt::Vertical);
  // The bar starts with an empty range, since its real end is the hull length, which Form_Load
  // sets.
  vsbLocLine->setRangeQuietly(0, 0);
  vsbLocLine->setSteps(1, 5);
  vsbLocLine->onChange = [this] { vsbLocLine_Change(); };
  mea.place(*this, 1785, 2940, 5325, 375, [this] { lblMea_Click(); });
  nameAfter(txtLocLine, lblLocLine);
  nameAfter(vsbLocLine, QString("Location Line Position"));

  // ---- the deck points and the deck line's softness
  fraDeckHeight = place<Frame>(4935, 4095, 2520, 3120, QString("Deck Heights"));
  lstDeck = place<QListWidget>(fraDeckHeight, 5040, 4335, 1470, 1680);
  setTextColour(lstDeck, colour::kMagenta);
  lblDeckPosition = place<QLabel>(fraDeckHeight, 6615, 4335, 735, 225, QString("Position"));
  txtDeckPosition = place<EntryBox>(fraDeckHeight, 6615, 4560, 735, 285);
  txtDeckPosition->setFilter(EntryBox::Filter::Digits);
  txtDeckPosition->setTypingLimit(3);
  lblDeckHeight = place<QLabel>(fraDeckHeight, 6615, 4935, 735, 225, QString("Ht"));
  txtDeckHeight = place<EntryBox>(fraDeckHeight, 6615, 5160, 735, 285);
  txtDeckHeight->setFilter(EntryBox::Filter::DigitsAndPoint);
  txtDeckHeight->setTypingLimit(4);
  cmdAddDeck = place<CommandButton>(fraDeckHeight, 6615, 5595, 735, 375, QString("&Add"));
  cmdDeckDelete = place<CommandButton>(fraDeckHeight, 5040, 6105, 1155, 330, QString("Delete"));
  cmdClearDeck = place<CommandButton>(fraDeckHeight, 6300, 6105, 1050, 330, QString("Clear All"));
  lblSoft1 = place<QLabel>(fraDeckHeight, 5040, 6525, 420, 225, QString("Soft"));
  hsbDeckSoft = place<ScrollBar>(fraDeckHeight, 5460, 6525, 1155, 225, Qt::Horizontal);
  hsbDeckSoft->setRangeQuietly(1, 10);
  hsbDeckSoft->setSteps(1, 1);
  LblAngular1 = place<QLabel>(fraDeckHeight, 6660, 6525, 735, 225, QString("Angular"));
  LblDeckSoft = place<QLabel>(fraDeckHeight, 5880, 6765, 420, 225, QString());
  LblDeckSoft->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  chkMultiColor = place<CheckBox>(fraDeckHeight, 5040, 6930, 1470, 255, QString("Multicolor"));
  chkMultiColor->setToolTip("Just for fun");
  cmdAddDeck->onClick = [this] { cmdAddDeck_Click(); };
  cmdDeckDelete->onClick = [this] { cmdDeckDelete_Click(); };
  cmdClearDeck->onClick = [this] { cmdClearDeck_Click(); };
  hsbDeckSoft->onChange = [this] { hsbDeckSoft_Change(); };
  chkMultiColor->onClick = [this] { chkMultiColor_Click(); };
  nameAfter(lstDeck, fraDeckHeight->caption());
  nameAfter(txtDeckPosition, lblDeckPosition);
  // "Ht" under its frame's caption: the location line has a "Deck Ht" too.
  nameAfter(txtDeckHeight, QString("Deck Heights Ht"));
  lblDeckHeight->setBuddy(txtDeckHeight);
  nameAfter(hsbDeckSoft, QString("Soft to Angular"));

  // ---- the stations of interest
  lblCenterOfBuoy = placeCaption<ClickLabel>(7560, 3990, 1785, 420, "Center Of Buoyancy", Qt::AlignBottom);
  lblCenterOfBuoy->setToolTip("Click to display the center of bouyancy on the graphic");
  txtCenterOfBuoy = readOnly(9450, 4125);
  lblLocMaxSeamWidth = placeCaption<ClickLabel>(7560, 4425, 1785, 420, "Loc of Max Seam Width", Qt::AlignBottom);
  lblLocMaxSeamWidth->setToolTip("Click to display the point of maximum seam width on the graphic");
  txtMaxSeamWidthLoc = readOnly(9450, 4560);
  lblMaxWatW = placeCaption<ClickLabel>(7560, 4860, 1785, 420, "Loc of Max Water Width", Qt::AlignBottom);
  lblMaxWatW->setToolTip("Click to display the point of maximum waterline width on the graphic");
  txtMaxWatLoc = readOnly(9450, 4995);
  nameAfter(txtCenterOfBuoy, lblCenterOfBuoy);
  nameAfter(txtMaxSeamWidthLoc, lblLocMaxSeamWidth);
  nameAfter(txtMaxWatLoc, lblMaxWatW);
  lblCenterOfBuoy->onClick = [this] { lblCenterOfBuoy_Click(); };
  lblLocLowSeam->onClick = [this] { lblLocLowSeam_Click(); };
  lblLocMaxSeamWidth->onClick = [this] { lblLocMaxSeamWidth_Click(); };
  lblMaxDepth->onClick = [this] { lblMaxDepth_Click(); };
  lblMaxWatW->onClick = [this] { lblMaxWatW_Click(); };
  lblWaterline->onClick = [this] { lblWaterline_Click(); };

  // ---- print and navigation
  cmdPrint = place<CommandButton>(7560, 5325, 1155, 375, QString("Print"));
  cmdPrint->setToolTip("Print on a single piece of paper a drawing of the boat viewed from the side");
  cmdPrint->onClick = [this] { cmdPrint_Click(); };
  cmdSideCurveAreas = place<CommandButton>(9870, 5325, 1065, 330, QString("CurveAreas"));
  cmdSideBird = place<CommandButton>(9870, 5685, 1065, 330, QString("Bird"));
  CmdSideSide = place<CommandButton>(9870, 6045, 1065, 330, QString("Side"));
  // This is the button of the screen already shown, so it stays disabled.
  CmdSideSide->setEnabled(false);
  CmdSideXS = place<CommandButton>(9870, 6405, 1065, 330, QString("X Section"));
  cmdHome = place<CommandButton>(9870, 6825, 1065, 390, QString("Home"));
  cmdSideCurveAreas->onClick = [this] { cmdSideCurveAreas_Click(); };
  cmdSideBird->onClick = [this] { cmdSideBird_Click(); };
  CmdSideXS->onClick = [this] { CmdSideXS_Click(); };
  cmdHome->onClick = [this] { cmdHome_Click(); };
  // A working screen's button works only once that screen exists.
  cmdSideCurveAreas->setEnabled(nav.has(ScreenId::CurveAreas));
  cmdSideBird->setEnabled(nav.has(ScreenId::Bird));
  CmdSideXS->setEnabled(nav.has(ScreenId::CrossSec));
}

// ---------------------------------------------------------------- opening

void frmSide::Form_Load() {
  DesignState& d = ds();
  txtSb->setString(ExponentText(d.rSb));
  txtSmb->setString(ExponentText(d.rSmb));
  txtSms->setString(ExponentText(d.rSms));
  txtSs->setString(ExponentText(d.rSs));
  txtRb->setString(ExponentText(d.rRb));
  txtRmb->setString(ExponentText(d.rRmb));
  txtRms->setString(ExponentText(d.rRms));
  txtRs->setString(ExponentText(d.rRs));
  // These keep the end exponents of the rocker as the boxes now show them. showRelaxedExponents
  // compares the design with them to find out whether a drawing or a depth readout has changed a
  // value.
  rbShown_ = d.rRb;
  rsShown_ = d.rRs;

  txtBowSeamHt->setString(numText(d.rSeamHtBow));
  txtLowSeamHt->setString(numText(d.rSeamHtLow));
  txtSternSeamHt->setString(numText(d.rSeamHtStern));
  txtLowSeamLoc->setString(wholeText(d.iLocLowSeam));
  txtWaterline->setString(numText(d.rMaxDepth));
  txtLength->setString(wholeText(d.iLength));
  txtEnter->setString(wholeText(d.iEnter));
  txtLeave->setString(wholeText(d.iLeave));
  txtMaxDepthLoc->setString(wholeText(d.iLocMaxDepth));

  // The margin comes before the scale, because setPictureScale adds it into the width through
  // iMargin.
  iMargin = SideMargin(d.iLength);
  setPictureScale();

  txtMaxSeamWidthLoc->setText(QString::fromStdString(wholeText(d.iLocMaxSeamWidth)));
  txtMaxWatLoc->setText(QString::fromStdString(wholeText(d.iLocMaxWatWidth)));
  // A centre of buoyancy of 0 is taken as not worked out yet, so the volumes are computed before
  // the text is made from it.
  if (d.rCenterOfBuoyancy == 0) ComputeVolumes(d);
  txtCenterOfBuoy->setText(QString::fromStdString(CenterOfBuoyancyText(d)));

  LblDeckSoft->setText(QString::fromStdString(wholeText(d.iDeckSoft)));
  // Set without its change handling: the list is still empty here, and a
  // soft deck line would store that empty list over the design's points.
  // The redraw on activation draws the line.
  hsbDeckSoft->setRangeQuietly(1, 10);
  {
    // The inner braces end the blocking as soon as the value is set, so later moves of the bar
    // reach hsbDeckSoft_Change again.
    const QSignalBlocker quiet(hsbDeckSoft);
    hsbDeckSoft->setValue(d.iDeckSoft);
  }
  // The colour choice is offered for softness 1 to 9 and hidden at 10, the fully angular end of
  // the bar.
  chkMultiColor->setVisible(d.iDeckSoft < 10);

  lblDepthInch->setText(QString::fromStdString(vFeetInches(d, d.rMaxDepth)));

  // A line stored for a longer hull is pulled back to the stern end: with a stored line of 520 and
  // a length of 500 it becomes 500. This precedes the copy into iLocLine, so the screen and the
  // design agree.
  if (d.iSideLocLine > d.iLength) d.iSideLocLine = d.iLength;
  iLocLine = d.iSideLocLine;
  // The bar's range comes before its value.
  vsbLocLine->setRangeQuietly(0, std::max<int>(0, d.iLength));
  // Station 0 stands for no location line: the box stays empty and the bar is hidden.
  if (iLocLine == 0) {
    txtLocLine->setString(std::string());
    vsbLocLine->hide();
  } else {
    txtLocLine->setString(wholeText(iLocLine));
    vsbLocLine->show();
    // A new value makes the bar call vsbLocLine_Change, which draws the line and shows the
    // readouts. Setting the value it already has would raise no change, so in that case the
    // readouts are asked for directly.
    if (vsbLocLine->value() != iLocLine)
      vsbLocLine->setValue(iLocLine);
    else
      ShowLocLineValues();
  }
  // The box is empty on this path, so the call does no more than hide the readouts.
  if (iLocLine == 0) ShowLocLineValues();

  // The pen mirrors the stations when the bow is on the right, so the two end captions swap their
  // texts while the labels stay in place.
  if (d.bBowRight) {
    lblBow->setText("STERN");
    lblStern->setText("BOW");
  }
  if (!d.bJumbo) {
    // Three digits reach station 999, which is enough for a hull that is not jumbo.
    for (EntryBox* b : {txtLength, txtEnter, txtLeave, txtLowSeamLoc, txtMaxDepthLoc, txtLocLine})
      b->setTypingLimit(3);
    txtWaterline->setTypingLimit(2);
  } else {
    txtLocLine->setTypingLimit(3);
    // Stations of a hull of 1000 cm or more take four digits.
    txtDeckPosition->setTypingLimit(4);
  }
}

void frmSide::Form_Activate() {
  // The ticks are set before the redraw below, which asks these boxes what to draw.
  for (CheckBox* c : {chkRocSma, chkSeaSma, chkDeck}) c->setChecked(true);
  // The list has to be rebuilt before DrawSideView, which begins by storing deckList_ into the
  // design. With the old order a list that is still empty would replace the design's points.
  deckList_ = RebuildDeckList(ds());
  showDeckList();
  DrawSideView();
  setCaption(ds().sKayakName + ": Side View");
}

// ---------------------------------------------------------------- the picture

void frmSide::setPictureScale() {
  // One unit measures the same both ways, as the height follows from the proportions of the
  // control. A width of 722 on 10830 by 3000 twips gives a height of 3000 * 722 / 10830 = 200.
  const double w = SideScaleWidth(ds().iLength, iMargin);
  picSide->setScale(w, picSide->twipsHeight() * w / picSide->twipsWidth());
}

StationPen& frmSide::pen() {
  // The mapping is set at every use, because a commit may change the length between two drawings.
  // Drawing through pen_ directly could place stations by the former length.
  pen_->setMapping(ds().iLength, iMargin, ds().bBowRight);
  return *pen_;
}

void frmSide::DrawSideView() {
  DesignState& d = ds();
  picSide->Cls();
  // The waterline lies two thirds of the way down the picture: at a scale height of 200 it is at
  // about 133.3, which leaves more room above the water than below it.
  rSideWaterlineY = sng(picSide->scaleHeight() * 2.0 / 3.0);
  // The points are stored first, so that the scale and the curves that follow are worked out from
  // a design that holds the current list.
  StoreDeckPoints();
  DrawSideWater(*surface_, picSide->scaleWidth(), picSide->scaleHeight(), rSideWaterlineY);
  rVertScale = SetSideScale(d, chkExagerate->isChecked(), picSide->scaleHeight());
  if (chkSeaSma->isChecked()) DrawSeam();
  if (chkRocSma->isChecked()) DrawRocker();
  if (chkDeck->isChecked()) DrawDeckLine();
  DrawSideHatches();
  // The readouts come last, after the rocker has been drawn, since that step can change the end
  // exponents they depend on.
  ShowLocLineValues();
}

// The sw:: prefix is needed: without it the name would find this member function instead of the
// free one that draws.
void frmSide::DrawSeam() { sw::DrawSeam(pen(), frame(), ds(), side_colour::kSeam); }

void frmSide::DrawRocker() {
  sw::DrawRocker(pen(), frame(), ds(), side_colour::kRocker, rVertScale != 1.0f);
  // Drawing the rocker can alter the bow and stern exponents in the design, so their boxes are
  // brought into line straight after it.
  showRelaxedExponents();
}

void frmSide::DrawDeckLine() {
  sw::DrawDeckLine(pen(), frame(), ds(), deckList_, side_colour::kDeck,
                   chkMultiColor->isChecked());
  showDeckList();
}

void frmSide::StoreDeckPoints() {
  sw::StoreDeckPoints(ds(), deckList_);
  showDeckList();
}

void frmSide::showDeckList() {
  // Clearing the widget loses the selection, so the row number is kept and set again afterwards.
  // It is kept by position, not by content: if the list has become too short for that row, nothing
  // is selected.
  const int selected = lstDeck->currentRow();
  lstDeck->clear();
  for (const DeckEntry& e : deckList_.entries()) lstDeck->addItem(QString::fromStdString(e.text));
  if (selected >= 0 && selected < lstDeck->count()) lstDeck->setCurrentRow(selected);
}

void frmSide::DrawSideHatches() { sw::DrawSideHatches(pen(), frame(), ds()); }

// A box is rewritten just when its exponent differs from the one last shown, so text being typed
// is not replaced by a mere redraw. The remembered value is updated along with the box, or the
// same difference would be found again each time.
void frmSide::showRelaxedExponents() {
  const DesignState& d = ds();
  if (d.rRb != rbShown_) {
    rbShown_ = d.rRb;
    txtRb->setString(RelaxedExponentText(d.rRb));
  }
  if (d.rRs != rsShown_) {
    rsShown_ = d.rRs;
    txtRs->setString(RelaxedExponentText(d.rRs));
  }
}

// The marker is added to the picture as it stands and is not remembered, so the next full redraw
// removes it.
void frmSide::marker(double station, int32_t colour) {
  DrawSideMarker(pen(), station, picSide->scaleHeight(), colour);
}

// ---------------------------------------------------------------- location line

void frmSide::DrawLocLine() {
  bool capped = false;
  // The call sets iLocLine and capped and returns whether the box gives a line to draw. After
  // capping, the box is rewritten so that it shows the station actually marked.
  if (LocLineFromBox(txtLocLine->string(), ds().iLength, iLocLine, capped)) {
    if (capped) txtLocLine->setString(wholeText(iLocLine));
    marker(iLocLine, side_colour::kLocLine);
  }
  ShowLocLineValues();
}

void frmSide::ShowLocLineValues() {
  // The text of the box decides here, not iLocLine, so the box must be up to date before this is
  // called.
  if (txtLocLine->string().empty()) {
    mea.hide();
    return;
  }
  mea.show(LocLineReadouts(ds(), iLocLine));
  // The depth may have searched the rocker ends.
  showRelaxedExponents();
}

void frmSide::lblLocLine_Click() { DrawLocLine(); }
void frmSide::lblMea_Click() { DrawLocLine(); }

void frmSide::txtLocLine_LostFocus() {
  bool capped = false;
  const bool filled = LocLineFromBox(txtLocLine->string(), ds().iLength, iLocLine, capped);
  if (filled) {
    if (capped) txtLocLine->setString(wholeText(iLocLine));
    marker(iLocLine, side_colour::kLocLine);
  }
  // Keeping the station in the design is what lets Form_Load bring the line back when the screen
  // is opened again.
  ds().iSideLocLine = iLocLine;
  ShowLocLineValues();
  if (filled) {
    vsbLocLine->show();
    // If this moves the bar, vsbLocLine_Change runs at once, writing the box and drawing the line
    // a second time at the same station.
    vsbLocLine->setValue(iLocLine);
  } else {
    vsbLocLine->hide();
  }
}

void frmSide::vsbLocLine_Change() {
  iLocLine = clampInt16(vsbLocLine->value());
  // The box is written before DrawLocLine, which takes the station from the text; otherwise the
  // line would jump back to the former station.
  txtLocLine->setString(wholeText(iLocLine));
  DrawLocLine();
}

// ---------------------------------------------------------------- handlers

void frmSide::picSide_Click() { DrawSideView(); }
void frmSide::chkExagerate_Click() { DrawSideView(); }

void frmSide::curveBoxReleased(CurveBox which) {
  bool seam = chkSeaSma->isChecked(), rocker = chkRocSma->isChecked(), deck = chkDeck->isChecked();
  // The rule gets the three ticks together with the box just released, so it can tell which one
  // the user meant to change. The redraw comes last because it reads the boxes again.
  KeepOneCurveTicked(which, seam, rocker, deck);
  chkRocSma->setChecked(rocker);
  chkDeck->setChecked(deck);
  DrawSideView();
}

void frmSide::chkSeaSma_MouseUp() { curveBoxReleased(CurveBox::Seam); }
void frmSide::chkRocSma_MouseUp() { curveBoxReleased(CurveBox::Rocker); }
void frmSide::chkDeck_MouseUp() { curveBoxReleased(CurveBox::Deck); }

void frmSide::lblCenterOfBuoy_Click() { marker(ds().rCenterOfBuoyancy, side_colour::kCenterOfBuoy); }
void frmSide::lblLocLowSeam_Click() { marker(ds().iLocLowSeam, side_colour::kLowSeam); }
void frmSide::lblLocMaxSeamWidth_Click() { marker(ds().iLocMaxSeamWidth, side_colour::kMaxSeamWidth); }
void frmSide::lblMaxDepth_Click() { marker(ds().iLocMaxDepth, side_colour::kMaxDepth); }
void frmSide::lblMaxWatW_Click() { marker(ds().iLocMaxWatWidth, side_colour::kMaxWatWidth); }

void frmSide::lblWaterline_Click() {
  // The height comes from the same frame that the curves are drawn with, so the line matches their
  // vertical scale.
  const double y = frame().depthY(ds().rMaxDepth);
  pen().line(0, y, picSide->scaleWidth(), y, side_colour::kDepthLine);
}

// ---------------------------------------------------------------- entry rules

void frmSide::showBoxes(unsigned shown) {
  const DesignState& d = ds();
  if (shown & kSideShowLength) txtLength->setString(wholeText(d.iLength));
  if (shown & kSideShowEnter) txtEnter->setString(wholeText(d.iEnter));
  if (shown & kSideShowLeave) txtLeave->setString(wholeText(d.iLeave));
  if (shown & kSideShowBowSeamHt) txtBowSeamHt->setString(numText(d.rSeamHtBow));
  if (shown & kSideShowLowSeamHt) txtLowSeamHt->setString(numText(d.rSeamHtLow));
  if (shown & kSideShowSternSeamHt) txtSternSeamHt->setString(numText(d.rSeamHtStern));
  if (shown & kSideShowLowSeamLoc) txtLowSeamLoc->setString(wholeText(d.iLocLowSeam));
  if (shown & kSideShowMaxDepthLoc) txtMaxDepthLoc->setString(wholeText(d.iLocMaxDepth));
  if (shown & kSideShowWaterline) txtWaterline->setString(numText(d.rMaxDepth));
  if (shown & kSideShowLocLine) txtLocLine->setString(wholeText(iLocLine));
  if (shown & kSideShowCenterOfBuoy) txtCenterOfBuoy->setText(QString::fromStdString(CenterOfBuoyancyText(d)));
  if (shown & kSideRescale) setPictureScale();
}

void frmSide::txtBowSeamHt_LostFocus() {
  showBoxes(CommitBowSeamHt(ds(), txtBowSeamHt->string()));
  DrawSideView();
}

void frmSide::txtLowSeamHt_LostFocus() {
  showBoxes(CommitLowSeamHt(ds(), txtLowSeamHt->string()));
  DrawSideView();
}

void frmSide::txtSternSeamHt_LostFocus() {
  showBoxes(CommitSternSeamHt(ds(), txtSternSeamHt->string()));
  DrawSideView();
}

void frmSide::txtEnter_LostFocus() {
  showBoxes(CommitSideEnter(ds(), txtEnter->string()));
  DrawSideView();
}

void frmSide::txtLeave_LostFocus() {
  showBoxes(CommitSideLeave(ds(), txtLeave->string()));
  DrawSideView();
}

void frmSide::txtLength_LostFocus() {
  // The location line is handed over with the length, since a shorter hull can leave it beyond the
  // stern; the mask then has its box shown again.
  showBoxes(CommitSideLength(ds(), txtLength->string(), iLocLine));
  DrawSideView();
  // The bar must end at the new length, and the maximum with 0 keeps the range from turning
  // negative.
  vsbLocLine->setRangeQuietly(0, std::max<int>(0, ds().iLength));
}

void frmSide::txtLowSeamLoc_LostFocus() {
  showBoxes(CommitLowSeamLoc(ds(), txtLowSeamLoc->string()));
  DrawSideView();
}

void frmSide::txtMaxDepthLoc_LostFocus() {
  showBoxes(CommitMaxDepthLoc(ds(), txtMaxDepthLoc->string()));
  DrawSideView();
}

void frmSide::txtWaterline_LostFocus() {
  showBoxes(CommitSideDepth(ds(), txtWaterline->string()));
  DrawSideView();
  // The label is made from the committed depth, so it agrees with the box even when the rule did
  // not take the typed value.
  lblDepthInch->setText(QString::fromStdString(vFeetInches(ds(), ds().rMaxDepth)));
}

void frmSide::drawExponentCurve(bool rocker) {
  if (rocker)
    DrawRocker();
  else
    DrawSeam();
}

void frmSide::commitExponent(EntryBox* box, float& exponent, bool rocker) {
  std::string text = box->string();
  // The rule gets both the text and the present exponent, and its return value replaces the
  // exponent in the design. The text is written back to the box as the call leaves it.
  exponent = CommitExponentBox(text, exponent);
  box->setString(text);
  // The current values count as shown from here on, so the drawing below rewrites an end box only
  // if it changes the exponent itself.
  rbShown_ = ds().rRb;
  rsShown_ = ds().rRs;
  // This draws one curve over the present picture, without wiping it and without asking its tick
  // box. Earlier curves therefore stay visible beside the new one until the next full redraw.
  drawExponentCurve(rocker);
}

void frmSide::spinExponent(EntryBox* box, float& exponent, bool rocker) {
  // The spinner has already put its value in the box, so the text is just read and not written
  // back as it is after typing.
  exponent = ExponentFromBox(box->string());
  rbShown_ = ds().rRb;
  rsShown_ = ds().rRs;
  drawExponentCurve(rocker);
}

// ---------------------------------------------------------------- deck points

void frmSide::hsbDeckSoft_Change() {
  DesignState& d = ds();
  d.iDeckSoft = clampInt16(hsbDeckSoft->value());
  LblDeckSoft->setText(QString::fromStdString(wholeText(d.iDeckSoft)));
  // Only the deck line is drawn again, over the former one, so settings of softness can be
  // compared on the picture.
  DrawDeckLine();
  chkMultiColor->setVisible(d.iDeckSoft < 10);
  ShowLocLineValues();
}

void frmSide::chkMultiColor_Click() { DrawDeckLine(); }

void frmSide::cmdAddDeck_Click() {
  // The deck is ticked first so that the redraw shows the point being added.
  chkDeck->setChecked(true);
  const std::string position = txtDeckPosition->string(), height = txtDeckHeight->string();
  // AddDeckPoint is reached only when both boxes are filled. They are emptied only after it
  // succeeds, so a refused entry stays there to be corrected.
  if (!position.empty() && !height.empty() && AddDeckPoint(ds(), deckList_, position, height)) {
    showDeckList();
    txtDeckPosition->setString(std::string());
    txtDeckHeight->setString(std::string());
    DrawSideView();
  }
  txtDeckPosition->setFocus(Qt::OtherFocusReason);
}

void frmSide::cmdDeckDelete_Click() {
  const int row = lstDeck->currentRow();
  // A list can have a current row while nothing is selected, so both are tested before a point is
  // removed.
  if (row < 0 || lstDeck->selectedItems().isEmpty()) {
    ds().msg(kDeckNothingSelectedMessage);
  } else {
    chkDeck->setChecked(true);
    // The row serves directly as the index, because showDeckList adds one row for each entry in
    // the same order.
    deckList_.remove(static_cast<size_t>(row));
    // Without this, showDeckList would restore the same row number and select the point that moved
    // up into the gap; a second press of Delete would then remove it.
    lstDeck->setCurrentRow(-1);
    showDeckList();
    DrawSideView();
  }
  txtDeckPosition->setFocus(Qt::OtherFocusReason);
}

void frmSide::cmdClearDeck_Click() {
  deckList_.clear();
  showDeckList();
  // The redraw stores the empty list, and that is what takes the points out of the design.
  DrawSideView();
  txtDeckPosition->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- print

void frmSide::cmdPrint_Click() {
  // One request serves both questions, with just the text changed. Cancel at either one returns
  // before anything is printed, while No is a real answer: no colour, or no waterline.
  MessageRequest q;
  q.buttons = MsgButtons::YesNoCancel;
  q.text = "Color Printer?";
  const MsgResult colourAnswer = ds().ask(q);
  if (colourAnswer == MsgResult::Cancel) return;
  q.text = "Draw Waterline?";
  const MsgResult waterAnswer = ds().ask(q);
  if (waterAnswer == MsgResult::Cancel) return;
  PrintSideView(ds(), deckList_, colourAnswer == MsgResult::Yes, waterAnswer == MsgResult::Yes);
  // Printing works on the same design and deck list as the screen, so the list and the end
  // exponents are shown again afterwards.
  showDeckList();
  showRelaxedExponents();
}

// ---------------------------------------------------------------- navigation

void frmSide::leaveFor(ScreenId target) {
  // Every way out keeps the stations inside the hull, home included: the
  // home screen saves and prints what it is given.
  ClampLocationsOnLeaving(ds());
  // The list is stored before open, since the next screen gets the deck points through the design
  // and not from deckList_.
  StoreDeckPoints();
  nav().open(target);
}

void frmSide::cmdSideBird_Click() { leaveFor(ScreenId::Bird); }
void frmSide::cmdSideCurveAreas_Click() { leaveFor(ScreenId::CurveAreas); }
void frmSide::CmdSideXS_Click() { leaveFor(ScreenId::CrossSec); }
void frmSide::cmdHome_Click() { leaveFor(ScreenId::Home); }

}  // namespace sw::ui
