/*
 * Runs the cross-section screen: it shows one station of the hull with its readouts, a range of
 * stations drawn over each other, or a movie from bow to stern. Moving the position bar is the
 * main path; its handler sets the current position, loads the station's dimensions, fills the
 * readouts and has the section solved and drawn. The section code works through an environment
 * made of the design, the loaded station, a set of label texts and the picture surface, and the
 * screen copies those texts to its labels afterwards. Range, movie and current section share the
 * one loaded station, so outline changes reload the current one first. Form_Load prepares the
 * values, and Form_Activate must follow to set the scale before a drawing counts.
 */
#include "workbench/screens/frmCrossSec.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QSignalBlocker>
#include <cmath>

#include "model/formatting.h"
#include "model/numeric.h"
#include "platform/style.h"
#include "section/classifiers.h"
#include "shapes/deck.h"
#include "shapes/sides.h"
#include "workbench/cross_section.h"
#include "workbench/wetted_surface.h"
#include "workbench/section_settings.h"

namespace sw::ui {

namespace {

// Colour of the picture's water.
constexpr int32_t kWater = colour::kTeal;

// The largest angle, in single precision, that still counts as a limit for
// the caption colour of "Include Straight Lines" (pi/2 - 0.0001).
constexpr float kLimitCaptionBelow = 1.5706963f;

// The frame's own controls are placed from the frame's corner.
constexpr int kFrameLeft = 7560, kFrameTop = 105;

// A readout: the value rounded half up to 3 decimals in plain text.
std::string readout(float value) {
  // A value that is not finite reads NA. Otherwise 12.3456 shows as 12.346.
  if (!std::isfinite(value)) return "NA";
  return numText(vRound(value, 3));
}

void setText(QLabel* l, const std::string& s) { l->setText(QString::fromStdString(s)); }

void setNumber(QLabel* l, int v) { setText(l, numText(v)); }

// For a text that can outgrow its place (the case label gains a case text
// at every relaxation of a range or movie): shortened in the middle, so its
// start and its latest case show, and whole in the accessible name.
void setShortenedText(QLabel* l, const std::string& s) {
  // The accessible name gets the full text, because the visible one may be cut to the width of the
  // label.
  const QString whole = QString::fromStdString(s);
  l->setAccessibleName(whole);
  l->setText(l->fontMetrics().elidedText(whole, Qt::ElideMiddle, l->contentsRect().width()));
}

}  // namespace

// Builds the controls and connects their handlers. Ranges, texts and list entries that depend on
// the design wait for Form_Load.
frmCrossSec::frmCrossSec(Navigator& nav, DesignState& ds) : Screen(nav, ds) {
  setCaption("Cross-Section");
  setTwipSize(10980, 7935);
  ctx.lblWaterAng = "WaterAng";

  picXS = place<PictureBox>(0, 0, 7470, 7575);
  // On the button face (the picture's own default), which the movie also
  // erases with.
  picXS->Cls();
  picXS->onClick = [this] { picXS_Click(); };
  // The surface refers to the picture, so it can be made only after picXS has been placed.
  surf_ = std::make_unique<PictureSurface>(ds, *picXS);

  lblWaterAng = place<QLabel>(0, 7665, 1170, 330, QString("WaterAng"));
  lblNumDraw = place<QLabel>(1260, 7665, 540, 225, QString("Label1"));
  lblNumDraw->setToolTip("Number of redraws (for debugging by author)");
  lblWhichBottom = place<QLabel>(1995, 7665, 5475, 225, QString("WhichBottomValue"));
  lblWhichBottom->setToolTip("For debugging purposes by author");

  // ---- range frame
  frmMulSec = place<Frame>(kFrameLeft, kFrameTop, 3270, 2640,
                           QString("Multiple Sections - Position from Bow (cm)"));
  setBackColour(frmMulSec, colour::kSilver);
  {
    // Greyed captions stay readable on the silver.
    QPalette p = frmMulSec->palette();
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
      p.setColor(QPalette::Disabled, role, QColor(96, 96, 96));
    frmMulSec->setPalette(p);
  }
  frmMulSec->setToolTip("Starting point where cross-sections will be drawn");
  lblStart = place<ClickLabel>(frmMulSec, kFrameLeft + 1680, kFrameTop + 315, 330, 225, QString("Start"));
  lblStart->setToolTip("Starting point at which cross-sections are drawn");
  lblEnd = place<QLabel>(frmMulSec, kFrameLeft + 1680, kFrameTop + 630, 330, 225, QString("End"));
  lblEnd->setToolTip("Ending point where cross-sections will stop being drawn");
  lblSkip = place<QLabel>(frmMulSec, kFrameLeft + 1680, kFrameTop + 945, 330, 225, QString("Skip"));
  lblSkip->setToolTip("Intervals at which the cross-sections are drawn");
  txtStart = place<EntryBox>(frmMulSec, 9660, 420, 540, 285);
  txtStop = place<EntryBox>(frmMulSec, 9660, 735, 540, 285);
  txtSkip = place<EntryBox>(frmMulSec, 9660, 1050, 435, 285);
  txtStart->setTypingLimit(4);
  txtStop->setTypingLimit(4);
  txtSkip->setTypingLimit(3);
  txtStart->setAlignment(Qt::AlignHCenter);
  txtStop->setAlignment(Qt::AlignHCenter);
  for (EntryBox* b : {txtStart, txtStop, txtSkip}) b->setFilter(EntryBox::Filter::Digits);
  nameAfter(txtStart, lblStart);
  nameAfter(txtStop, lblEnd);
  nameAfter(txtSkip, lblSkip);
  txtStart->onLostFocus = [this] { txtStart_LostFocus(); };
  txtStop->onLostFocus = [this] { txtStop_LostFocus(); };
  txtSkip->onLostFocus = [this] { txtSkip_LostFocus(); };
  lblStart->onClick = [this] { lblStart_Click(); };
  chkDeck = place<CheckBox>(frmMulSec, 7665, 525, 1455, 225, QString("ShowDeck"));
  chkSide = place<CheckBox>(frmMulSec, 7665, 840, 1455, 225, QString("Show Sides"));
  // These two boxes react to the release of the mouse, not to a change of value, so ticking them
  // from Form_Load starts no redraw of the range.
  chkDeck->onMouseUp = [this] { chkDeck_MouseUp(); };
  chkSide->onMouseUp = [this] { chkSide_MouseUp(); };
  cmdRestoreOld = place<CommandButton>(frmMulSec, 7875, 1365, 855, 330, QString("Restore"));
  cmdRestoreOld->setToolTip("Restores the last values used and draws the cross-sections");
  cmdRedraw = place<CommandButton>(frmMulSec, 8820, 1365, 855, 330, QString("Draw"));
  cmdRedraw->setToolTip("Draw the cross-sections over the range specified");
  CmdClearMulXS = place<CommandButton>(frmMulSec, 9765, 1365, 855, 330, QString("Clear"));
  CmdClearMulXS->setToolTip("Clears the start, end and interval values");
  // These three buttons draw on the picture or change the range, which would mix with a running
  // movie. whenStill lets the movie end first.
  cmdRestoreOld->onClick = [this] { whenStill([this] { cmdRestoreOld_Click(); }); };
  cmdRedraw->onClick = [this] { whenStill([this] { cmdRedraw_Click(); }); };
  CmdClearMulXS->onClick = [this] { whenStill([this] { CmdClearMulXS_Click(); }); };
  lblWetSurStaSto = place<QLabel>(frmMulSec, kFrameLeft + 210, kFrameTop + 1785, 2010, 225,
                                  QString("Wetted Surface (Start-End)"));
  txtAllWet = place<EntryBox>(frmMulSec, kFrameLeft + 2310, kFrameTop + 1680, 750, 285);
  setBackColour(txtAllWet, colour::kLightYellow);
  txtAllWet->setAlignment(Qt::AlignHCenter);
  // This box is output only: the range code writes the summed wetted surface into it, and the user
  // cannot type there.
  txtAllWet->setEnabled(false);
  nameAfter(txtAllWet, lblWetSurStaSto);
  cmdWetSur = place<CommandButton>(frmMulSec, kFrameLeft + 315, kFrameTop + 2205, 2640, 330,
                                   QString("Wetted Surface"));
  cmdWetSur->setToolTip("Displays a form that calculates and graphs the wetted surface of the kayak");
  cmdWetSur->onClick = [this] { cmdWetSur_Click(); };

  // ---- current position
  lblPosition = place<ClickLabel>(7560, 2940, 540, 225, QString("Position"));
  setTextColour(lblPosition, colour::kYellow);
  lblPosition->setAlignment(Qt::AlignRight | Qt::AlignTop);
  lblPosition->setToolTip("Click on Position to set it to a null value");
  lblPosition->onClick = [this] { lblPosition_Click(); };
  txtPosition = place<EntryBox>(8190, 2940, 465, 285);
  setTextColour(txtPosition, colour::kOlive);
  txtPosition->setFilter(EntryBox::Filter::Digits);
  txtPosition->onLostFocus = [this] { txtPosition_LostFocus(); };
  nameAfter(txtPosition, lblPosition);
  cmdDrawBoat = place<CommandButton>(8715, 2940, 280, 225, QString("|>"));
  setRoleColour(cmdDrawBoat, QPalette::Button, colour::kSilver);
  setBold(cmdDrawBoat);
  cmdDrawBoat->setToolTip("Show Movie of Cross-Sections From Bow to Stern");
  cmdDrawBoat->onClick = [this] { cmdDrawBoat_Click(); };
  chkIncStrPos = place<CheckBox>(9135, 2940, 1905, 225, QString("Include Straight Lines"));
  setTextColour(chkIncStrPos, colour::kCyan);
  chkIncStrPos->setToolTip("Displays straight lines joining the constraining points of the cross-section");
  chkIncStrPos->onClick = [this] { chkIncStrPos_Click(); };
  vsbPosition = place<ScrollBar>(7560, 3360, 225, 1695, Qt::Vertical);
  // The bar has no travel until Form_Load gives it the length of the design.
  vsbPosition->setRangeQuietly(0, 0);
  vsbPosition->onChange = [this] { vsbPosition_Change(); };
  nameAfter(vsbPosition, QString("Position from Bow to Stern"));
  lblBow = place<QLabel>(7560, 3165, 450, 195, QString("Bow"));
  lblStern = place<QLabel>(7560, 5055, 450, 195, QString("Stern"));
  for (QLabel* l : {lblBow, lblStern}) setTextColour(l, colour::kLightGreen);
  // The pale captions in a heavier face, to read against the window.
  for (QLabel* l : {lblBow, lblStern}) setBold(l);

  // ---- readouts, nine rows 210 twips apart
  struct Row {
    // The rows hold the addresses of the label members, so the loop below creates the labels and
    // stores them in the class in one go.
    QLabel** caption;
    QLabel** value;
    const char* captionText;
    const char* valueText;
  } rows[] = {
      {&lblArea, &lblAreaVal, "Underwater Area", "AreaValue"},
      {&lblDepth, &lblDepthVal, "Depth", "DepthValue"},
      {&lblSeamHt, &lblSeamHtVal, "Seam Height", "SeamHtValue"},
      {&lblSeamWidth, &lblSeamWidthVal, "Seam Width", "SeamWidthValue"},
      {&lblWatWid, &lblWatWidVal, "Waterline Width", "WatWidVal"},
      {&lblDeckHt, &lblDeckHtVal, "Deck Height", "DeckHtVal"},
      {&lblWetSur, &lblWetSurVal, "Wetted Surface", "WetSurVal"},
      {&lblMinWet, &lblMinWetVal, "Minimal Wet Surface", "MinWetVal"},
      {&lblSectionCoef, &lblSecCoefVal, "Section Coefficient", "SecCoef"},
  };
  int y = 3255;
  for (const Row& r : rows) {
    *r.caption = place<QLabel>(7860, y, 1950, 225, QString(r.captionText));
    (*r.caption)->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // A few pixels between the caption and its value.
    (*r.caption)->setIndent(3);
    *r.value = place<QLabel>(9870, y, 1035, 225, QString(r.valueText));
    setBold(*r.value);
    y += 210;
  }

  // ---- section families and control points
  lblDeckShape = place<QLabel>(7560, 5250, 480, 225, QString("Deck"));
  cmboDeck = place<QComboBox>(8085, 5250, 1245, 315);
  cmboDeck->setToolTip("Choose different families of deck shape");
  lblSideShape = place<QLabel>(9345, 5250, 390, 225, QString("Side"));
  cmboSide = place<QComboBox>(9765, 5250, 1185, 315);
  cmboSide->setToolTip("Choose a family of side curves");
  nameAfter(cmboDeck, lblDeckShape);
  nameAfter(cmboSide, lblSideShape);
  // This signal also fires when code changes the index. Form_Load relies on that to run the
  // handler for the design's own family, and blocks it while filling the lists.
  connect(cmboDeck, &QComboBox::currentIndexChanged, this, [this] { CmboDeck_Click(); });
  connect(cmboSide, &QComboBox::currentIndexChanged, this, [this] { cmboSide_Click(); });
  // "Arched" at the bar's left end (0, the fullest arch), "Flat" at its right.
  lblArch = place<QLabel>(7560, 5670, 900, 225, QString("Arched"));
  lblFlat = place<QLabel>(9870, 5670, 900, 225, QString("Flat"));
  lblFlat->setAlignment(Qt::AlignRight | Qt::AlignTop);
  hsbHowPeak = place<ScrollBar>(7560, 5985, 2625, 225, Qt::Horizontal);
  // The bar counts in tenths: 15 stands for a peak value of 1.5 in the section code.
  hsbHowPeak->setRangeQuietly(0, 30);
  lblHowPeaked = place<QLabel>(10290, 5985, 480, 255, QString());
  hsbDeckPeakCP = place<ScrollBar>(7560, 6300, 1335, 225, Qt::Horizontal);
  lblDeckPeakCP = place<QLabel>(8955, 6300, 330, 255, QString());
  hsbDeckSLcp = place<ScrollBar>(7560, 6615, 1335, 225, Qt::Horizontal);
  lblDeckSLcp = place<QLabel>(8955, 6615, 330, 255, QString());
  hsbSideSLcp = place<ScrollBar>(9450, 6300, 1080, 225, Qt::Horizontal);
  lblSideSLcp = place<QLabel>(10590, 6300, 330, 255, QString());
  hsbSideWLcp = place<ScrollBar>(9450, 6615, 1080, 225, Qt::Horizontal);
  lblSideWLcp = place<QLabel>(10590, 6615, 330, 255, QString());
  for (ScrollBar* b : {hsbDeckPeakCP, hsbDeckSLcp, hsbSideSLcp, hsbSideWLcp}) b->setRangeQuietly(1, 9);
  // The bars stand under the family they shape.
  nameAfter(hsbHowPeak, QString("Deck Arched to Flat"));
  nameAfter(hsbDeckPeakCP, QString("Deck Peak Control Point"));
  nameAfter(hsbDeckSLcp, QString("Deck Seam Control Point"));
  nameAfter(hsbSideSLcp, QString("Side Seam Control Point"));
  nameAfter(hsbSideWLcp, QString("Side Waterline Control Point"));
  hsbHowPeak->onChange = [this] { hsbHowPeak_Change(); };
  hsbDeckPeakCP->onChange = [this] { hsbDeckPeakCP_Change(); };
  hsbDeckSLcp->onChange = [this] { hsbDeckSLcp_Change(); };
  hsbSideSLcp->onChange = [this] { hsbSideSLcp_Change(); };
  hsbSideWLcp->onChange = [this] { hsbSideWLcp_Change(); };
  for (QLabel* l : {lblHowPeaked, lblDeckPeakCP, lblDeckSLcp, lblSideSLcp, lblSideWLcp}) {
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
  }
  setBackColour(lblHowPeaked, colour::kLightYellow);
  for (QLabel* l : {lblDeckPeakCP, lblDeckSLcp, lblSideSLcp, lblSideWLcp}) setBackColour(l, colour::kLightGreen);
  lblWaterline = place<QLabel>(7560, 7035, 700, 225, QString("Waterline"));
  txtWaterline = place<EntryBox>(8295, 7035, 495, 285);
  txtWaterline->setFilter(EntryBox::Filter::DigitsAndPoint);
  txtWaterline->onLostFocus = [this] { txtWaterline_LostFocus(); };
  nameAfter(txtWaterline, lblWaterline);

  // ---- buttons
  cmdConstrain = place<CommandButton>(7560, 7455, 1485, 225, QString("Constraints..."));
  cmdConstrain->setToolTip("Enables additional contraints to be placed on the underwater cross-section");
  cmdConstrain->onClick = [this] { cmdConstrain_Click(); };
  cmdDrag = place<CommandButton>(7560, 7665, 1485, 225, QString("Drag Spreadsheet"));
  cmdDrag->onClick = [this] { cmdDrag_Click(); };
  cmdXS_CurveAreas = place<CommandButton>(9240, 7035, 960, 225, QString("CurveAreas"));
  cmdXS_CurveAreas->onClick = [this] { cmdXS_CurveAreas_Click(); };
  cmdXS_Bird = place<CommandButton>(9240, 7260, 960, 225, QString("Bird"));
  cmdXS_Bird->onClick = [this] { cmdXS_Bird_Click(); };
  cmdXS_Side = place<CommandButton>(9240, 7485, 960, 225, QString("Side"));
  cmdXS_Side->onClick = [this] { cmdXS_Side_Click(); };
  cmdXsecXsec = place<CommandButton>(9240, 7710, 960, 225, QString("X Section"));
  // This button stands for the screen already open, so it is permanently disabled.
  cmdXsecXsec->setEnabled(false);
  cmdHome = place<CommandButton>(10290, 7140, 645, 645, QString("Home"));
  cmdHome->onClick = [this] { cmdHome_Click(); };

  // ---- rules across the right-hand side, and one inside the frame
  const int ruleY[4] = {2835, 5145, 6930, kFrameTop + 2055};
  for (int i = 0; i < 4; ++i) {
    // The last rule belongs to the range frame and is a little narrower. The other three lie on
    // the screen itself.
    QWidget* parent = i == 3 ? static_cast<QWidget*>(frmMulSec) : this;
    const int left = i == 3 ? kFrameLeft + 105 : kFrameLeft;
    const int width = i == 3 ? 3060 : 3270;
    rules[i] = place<QFrame>(parent, left, ruleY[i], width, 30);
    rules[i]->setFrameShape(QFrame::HLine);
    rules[i]->setFrameShadow(QFrame::Sunken);
  }
  // "Stern" sits where the middle rule passes: an opaque label over the rule
  // keeps it readable.
  lblStern->setAutoFillBackground(true);
  lblStern->raise();

  // Captions wider than their places (the screen font is not the one the
  // places were measured in).
  for (QLabel* l : {static_cast<QLabel*>(lblStart), lblEnd, lblSkip, lblWetSurStaSto,
                    static_cast<QLabel*>(lblPosition), lblBow, lblStern, lblDeckShape, lblSideShape,
                    lblArch, lblFlat, lblWaterline}) {
    fitCaption(l, l->text());
  }
  for (Row& r : rows) fitCaption(*r.caption, (*r.caption)->text());
  for (CheckBox* c : {chkDeck, chkSide, chkIncStrPos}) fitCaption(c, c->text());

  // A target that is not built yet keeps its button disabled.
  cmdHome->setEnabled(nav.has(ScreenId::Home));
  cmdXS_Bird->setEnabled(nav.has(ScreenId::Bird));
  cmdXS_CurveAreas->setEnabled(nav.has(ScreenId::CurveAreas));
  cmdXS_Side->setEnabled(nav.has(ScreenId::Side));
  cmdConstrain->setEnabled(nav.has(ScreenId::Constraints));
  cmdWetSur->setEnabled(nav.has(ScreenId::WetSur));
  cmdDrag->setEnabled(nav.has(ScreenId::Drag));
}

// Defined here, where the type held by surf_ is complete, as unique_ptr needs in order to delete
// it.
frmCrossSec::~frmCrossSec() = default;

// Bundles what the section code works on. Call it afresh for each piece of work, because the check
// boxes are read at this moment. The station and the texts are the screen's own, so results can be
// read from ss and ctx after the call.
SectionEnv frmCrossSec::env() {
  // The section code reads the two check boxes.
  ctx.chkDeck = static_cast<int16_t>(chkDeck->value());
  ctx.chkSide = static_cast<int16_t>(chkSide->value());
  return SectionEnv{ds(), ss, ctx, *surf_};
}

// True for positions strictly between the ends. With a length of 500, both 0 and 500 are outside,
// as is -1, the mark for no position. Sections are solved only for positions that pass here.
bool frmCrossSec::insideHull() {
  return rCurPosition != -1 && rCurPosition > 0 && rCurPosition < ds().iLength;
}

void frmCrossSec::showSectionTexts() {
  setShortenedText(lblWhichBottom, ctx.lblWhichBottom);
  setText(lblWetSurVal, ctx.lblWetSurVal);
  setText(lblNumDraw, ctx.lblNumDraw);
  setText(lblWaterAng, ctx.lblWaterAng);
}

// Solves and draws the station that is loaded in ss, so the caller has to load it first. Position
// and water angle are remembered afterwards for reloadCurrentForOutline.
void frmCrossSec::drawCurrentSection() {
  SectionEnv e = env();
  DrawCrossSection(e, colour::kYellow, smCurrent);
  drawnPosition_ = ss.rPosition;
  drawnWaterAng_ = ss.rWaterAng;
  showSectionTexts();
}

// Brings the current station back after something else has been drawn. Without a position nothing
// happens. At the very ends the dimensions are loaded but no section is drawn. The picture is not
// cleared here; callers that want a clean one do so before.
void frmCrossSec::reloadCurrent() {
  if (rCurPosition < 0) return;
  SectionEnv e = env();
  LoadSectionDimensions(e, rCurPosition);
  if (insideHull()) drawCurrentSection();
}

bool frmCrossSec::reloadCurrentForOutline() {
  if (!insideHull()) return false;
  // A range or the movie may have loaded another station since.
  SectionEnv e = env();
  LoadSectionDimensions(e, rCurPosition);
  // Loading fills in the dimensions but not the solved water angle, which may still be that of the
  // last range or movie station. The remembered angle is put back only if it was solved for this
  // same position.
  if (drawnPosition_ == ss.rPosition) ss.rWaterAng = drawnWaterAng_;
  return true;
}

// Draws the deck alone for a change that leaves the underwater part as it was, which saves solving
// the section again. The picture is not cleared, so the former outline stays visible for
// comparison.
void frmCrossSec::drawDeckOnly() {
  if (!reloadCurrentForOutline()) return;
  SectionEnv e = env();
  DrawDeck(e, ss.rSeamHt, ss.rSeamWidth, ss.rPeakHt, colour::kYellow);
  showSectionTexts();
}

// The counterpart for the sides. They run down to the waterline width, and like the deck they are
// drawn over what is already there.
void frmCrossSec::drawSidesOnly() {
  if (!reloadCurrentForOutline()) return;
  SectionEnv e = env();
  DrawSides(e, ss.rSeamHt, ss.rSeamWidth, ss.rWatWid, colour::kYellow);
  showSectionTexts();
}

// ---------------------------------------------------------------- range

RangeTexts frmCrossSec::rangeTexts() const {
  return {txtStart->string(), txtStop->string(), txtSkip->string(), txtAllWet->string()};
}

// Writes back only the boxes named by the bits, so a rule that settles one box leaves the text of
// the others alone.
void frmCrossSec::showRangeTexts(unsigned shown, const RangeTexts& t) {
  if (shown & kShowRangeStart) txtStart->setString(t.start);
  if (shown & kShowRangeStop) txtStop->setString(t.stop);
  if (shown & kShowRangeSkip) txtSkip->setString(t.skip);
  if (shown & kShowRangeAllWet) txtAllWet->setString(t.allWet);
}

void frmCrossSec::DrawSectionRange() {
  RangeTexts t = rangeTexts();
  SectionEnv e = env();
  // The rule may rewrite t while it runs. Since showRangeTexts takes t by reference, it sees the
  // rewritten texts even though both are arguments of one call.
  showRangeTexts(sw::DrawSectionRange(e, range, t), t);
  showSectionTexts();
}

void frmCrossSec::txtStart_LostFocus() {
  RangeTexts t = rangeTexts();
  // The commit handlers share this pattern: collect all the texts, let the rule adjust the range
  // and the texts, and show the boxes it names.
  showRangeTexts(CommitRangeStart(ds(), range, t), t);
}

void frmCrossSec::txtStop_LostFocus() {
  RangeTexts t = rangeTexts();
  showRangeTexts(CommitRangeStop(ds(), range, t), t);
}

void frmCrossSec::txtSkip_LostFocus() {
  RangeTexts t = rangeTexts();
  showRangeTexts(CommitRangeSkip(ds(), range, t), t);
}

void frmCrossSec::cmdRedraw_Click() { DrawSectionRange(); }

// The restored values must be in the range and the boxes before drawing, because DrawSectionRange
// collects the box texts again.
void frmCrossSec::cmdRestoreOld_Click() {
  RangeTexts t = rangeTexts();
  showRangeTexts(RestoreRange(ds(), range, t), t);
  DrawSectionRange();
}

void frmCrossSec::CmdClearMulXS_Click() {
  RangeTexts t = rangeTexts();
  // The boxes are emptied first, so the range drawing below starts from empty texts. The current
  // section is drawn last and ends up on top.
  showRangeTexts(EmptyRange(range, t), t);
  picXS->Cls();
  DrawWater();
  DrawSectionRange();
  reloadCurrent();
}

// Empties the range boxes but leaves the picture as it is, unlike the Clear button.
void frmCrossSec::lblStart_Click() {
  RangeTexts t = rangeTexts();
  showRangeTexts(EmptyRange(range, t), t);
}

// Clears the picture and draws the range alone. The water and the current section come back with
// the next full redraw, such as a click on the picture.
void frmCrossSec::redrawRangeOnly() {
  picXS->Cls();
  DrawSectionRange();
}

void frmCrossSec::chkDeck_MouseUp() { redrawRangeOnly(); }
void frmCrossSec::chkSide_MouseUp() { redrawRangeOnly(); }

// ---------------------------------------------------------------- movie

void frmCrossSec::whenStill(std::function<void()> action) {
  // A click can arrive while the movie runs, because playMovie processes events between frames.
  // Acting at once would draw into the middle of a frame sequence, so the action is stored and the
  // movie is told to stop. One action is held: a later click replaces an earlier one.
  if (!movie_.playing) {
    action();
    return;
  }
  movie_.after = std::move(action);
  movie_.stop = true;
}

void frmCrossSec::movieFrame(int16_t station) {
  txtPosition->setString(numText(static_cast<int>(station)));
  SectionEnv e = env();
  DrawMovieFrame(e, station, picXS->scaleWidth(), picXS->backColour());
  showSectionTexts();
}

// Plays the stations from 1 to the last one. True means the screen is still current, whether the
// movie ended, was stopped or is to restart. False means the screen was left or destroyed, and the
// caller must not touch its members.
bool frmCrossSec::playMovie() {
  QPointer<frmCrossSec> alive(this);
  picXS->Cls();
  const int32_t last = LastMovieStation(ds());
  FramePacer& pacer = ds().pacer();
  for (int32_t p = 1; p <= last; ++p) {
    pacer.startFrame();
    movieFrame(static_cast<int16_t>(p));
    // Events go through while the frame waits for the display's next
    // refresh; a navigation button may have left the screen meanwhile.
    do {
      QCoreApplication::processEvents();
      // The pointer is tested first: if the screen has been deleted, calling nav() would already
      // use a dead object.
      if (!alive || nav().current() != this) return false;
      if (movie_.stop || movie_.restart) return true;
    } while (!pacer.frameDue());
  }
  return true;
}

void frmCrossSec::cmdDrawBoat_Click() {
  // A second click arrives inside the running playMovie. Starting another one here would nest the
  // two, so a flag is set and the outer loop begins again from the bow.
  if (movie_.playing) {
    movie_.restart = true;
    return;
  }
  movie_.playing = true;
  movie_.after = nullptr;
  bool stayed;
  do {
    // Both flags are cleared before each run. A flag left from the previous run would end the new
    // one after its first frame.
    movie_.restart = false;
    movie_.stop = false;
    stayed = playMovie();
  } while (stayed && movie_.restart);
  // The screen was left: it is on its way out and is not drawn on again.
  if (!stayed) return;
  // The movie counts as ended before the still picture is rebuilt, so an action run below goes
  // straight through whenStill and is not stored again.
  movie_.playing = false;

  rCurPosition = PositionAfterMovie(ds(), rCurPosition);
  txtPosition->setString(numText(rCurPosition));
  picXS->Cls();
  DrawWater();
  reloadCurrent();
  // The slot is emptied before the action runs, so the action cannot be run a second time. It
  // comes last, once the current section is back on the picture.
  if (auto after = std::exchange(movie_.after, nullptr)) after();
}

// ---------------------------------------------------------------- families and depth

void frmCrossSec::showDeckControls() {
  DesignState& d = ds();
  const bool arched = d.iDeckShape == deckArched;
  if (arched) {
    hsbHowPeak->setVisible(true);
    hsbHowPeak->setValue(d.iHowPeak);
    // The section code reads the peak from ss, not from the record, so it is set here before a
    // deck is drawn: 15 becomes 1.5.
    ss.rHowPeak = sng(d.iHowPeak / 10.0);
    setNumber(lblHowPeaked, d.iHowPeak);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{hsbHowPeak, lblFlat, lblArch, lblHowPeaked})
    w->setVisible(arched);
  const bool bezier = d.iDeckShape == deckBezier;
  if (bezier) {
    hsbDeckPeakCP->setValue(d.iDeckPeakCP);
    hsbDeckSLcp->setValue(d.iDeckSLcp);
    setNumber(lblDeckPeakCP, d.iDeckPeakCP);
    setNumber(lblDeckSLcp, d.iDeckSLcp);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{hsbDeckPeakCP, hsbDeckSLcp, lblDeckPeakCP, lblDeckSLcp})
    w->setVisible(bezier);
}

// Does the same for the sides, where only the Bezier family has control points. Other families
// leave the stored control points untouched, so they return when Bezier is chosen again.
void frmCrossSec::showSideControls() {
  DesignState& d = ds();
  const bool bezier = d.iSideShape == sideBezier;
  if (bezier) {
    hsbSideWLcp->setValue(d.iSideWLcp);
    hsbSideSLcp->setValue(d.iSideSLcp);
    setNumber(lblSideWLcp, d.iSideWLcp);
    setNumber(lblSideSLcp, d.iSideSLcp);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{hsbSideWLcp, hsbSideSLcp, lblSideWLcp, lblSideSLcp})
    w->setVisible(bezier);
}

void frmCrossSec::CmboDeck_Click() {
  // The list index is stored as the family number, so the order of the entries added in Form_Load
  // must match the deck shape values.
  ds().iDeckShape = static_cast<int16_t>(cmboDeck->currentIndex());
  showDeckControls();
  // A change of family solves the whole section again, while the control point bars redraw just
  // their own part.
  if (reloadCurrentForOutline()) drawCurrentSection();
}

void frmCrossSec::cmboSide_Click() {
  ds().iSideShape = static_cast<int16_t>(cmboSide->currentIndex());
  if (reloadCurrentForOutline()) drawCurrentSection();
  showSideControls();
}

void frmCrossSec::hsbHowPeak_Change() {
  ds().iHowPeak = static_cast<int16_t>(hsbHowPeak->value());
  // Record and station are both updated: the record keeps the whole number, the station the tenth
  // used for drawing.
  ss.rHowPeak = sng(ds().iHowPeak / 10.0);
  setNumber(lblHowPeaked, ds().iHowPeak);
  drawDeckOnly();
}

void frmCrossSec::hsbDeckPeakCP_Change() {
  ds().iDeckPeakCP = static_cast<int16_t>(hsbDeckPeakCP->value());
  setNumber(lblDeckPeakCP, ds().iDeckPeakCP);
  drawDeckOnly();
}

void frmCrossSec::hsbDeckSLcp_Change() {
  ds().iDeckSLcp = static_cast<int16_t>(hsbDeckSLcp->value());
  setNumber(lblDeckSLcp, ds().iDeckSLcp);
  drawDeckOnly();
}

void frmCrossSec::hsbSideSLcp_Change() {
  ds().iSideSLcp = static_cast<int16_t>(hsbSideSLcp->value());
  setNumber(lblSideSLcp, ds().iSideSLcp);
  drawSidesOnly();
}

void frmCrossSec::hsbSideWLcp_Change() {
  ds().iSideWLcp = static_cast<int16_t>(hsbSideWLcp->value());
  setNumber(lblSideWLcp, ds().iSideWLcp);
  drawSidesOnly();
}

// The rule may change the text, and the box shows the result. Range and current section are then
// drawn at the new depth over the old ones, and the scale of the picture stays as it was.
void frmCrossSec::txtWaterline_LostFocus() {
  std::string t = txtWaterline->string();
  CommitWaterlineDepth(ds(), t);
  txtWaterline->setString(t);
  DrawSectionRange();
  reloadCurrent();
}

void frmCrossSec::Form_Load() {
  DesignState& d = ds();
  {
    SectionEnv e = env();
    // The anchors come before any section is drawn, as the search loads and solves stations of its
    // own and so overwrites ss. The current station is loaded further down.
    FindWaterAngleAnchors(e);
    showSectionTexts();
  }
  iScaleMargin = 1;
  d.iRockerBowAngle = -1;
  d.iRockerSternAngle = -1;

  // Opens at the remembered station, where 0 means none, or else at iLocMaxSeamWidth. A remembered
  // 480 in a hull since shortened to 450 falls back the same way.
  rCurPosition = d.iXSPosition != 0 ? d.iXSPosition : d.iLocMaxSeamWidth;
  if (rCurPosition >= d.iLength) rCurPosition = d.iLocMaxSeamWidth;
  txtPosition->setString(numText(rCurPosition));

  // A start and stop of -1 and a skip of 0 mark a range not yet entered. The range remembered in
  // the record is separate and is kept for Restore.
  range.iSkip = 0;
  range.iStart = -1;
  range.iStop = -1;
  // A design without a remembered range gets the whole length at every 20 cm, so Restore has
  // something to draw.
  if (d.iMultiStop == 0) d.iMultiStop = d.iLength;
  if (d.iMultiSkip == 0) d.iMultiSkip = 20;

  range.rWetSurRange = 0;
  for (EntryBox* b : {txtAllWet, txtStart, txtStop, txtSkip}) b->setString("");

  chkDeck->setValue(1);
  chkSide->setValue(1);
  chkIncStrPos->setValue(d.iIncStrPos);  // ticking runs its click handler

  txtWaterline->setString(numText(d.rMaxDepth));

  {
    SectionEnv e = env();
    LoadSectionDimensions(e, rCurPosition);
  }
  // The case number is worked out from the loaded station, so it has to follow the load above.
  ctx.lblWhichBottom = numText(static_cast<int>(iWhichBottom(ss.rWatWid, ss.rDepth, ss.rArea, d.rMinKeelWidth)));
  showSectionTexts();

  // Filling the lists runs no handler; choosing the design's family runs
  // the list's click handler.
  {
    const QSignalBlocker quietDeck(cmboDeck), quietSide(cmboSide);
    cmboDeck->clear();
    cmboDeck->addItems({"SemiEllipse", "Arched", "Bezier"});
    cmboSide->clear();
    cmboSide->addItems({"Hollow", "Straight", "Bezier", "Circle"});
    // Adding entries to an empty list selects the first one. Going back to -1 makes the later
    // choice of entry 0 a real change, which the handler needs in order to run.
    cmboDeck->setCurrentIndex(-1);
    cmboSide->setCurrentIndex(-1);
  }
  // A family number outside the list leaves nothing selected. The index then does not change, no
  // handler runs, and the number stays in the record.
  cmboDeck->setCurrentIndex(d.iDeckShape >= 0 && d.iDeckShape <= 2 ? d.iDeckShape : -1);
  cmboSide->setCurrentIndex(d.iSideShape >= 0 && d.iSideShape <= 3 ? d.iSideShape : -1);
  // Called once more for the case that no handler ran, so that controls of families not chosen are
  // hidden even then.
  showSideControls();
  showDeckControls();

  // The range first, then the value: the change handler fills the
  // readouts, draws and remembers the station.
  vsbPosition->setRangeQuietly(0, std::max<int>(0, d.iLength));
  vsbPosition->setSteps(1, d.iLength > 1000 ? 10 : 5);
  vsbPosition->setValue(static_cast<int>(cint(vbInt(rCurPosition))));

  txtWaterline->setTypingLimit(WaterlineDepthChars(d));
}

// Sets the scale and draws the picture the user first sees. It relies on the station loaded by
// Form_Load.
void frmCrossSec::Form_Activate() {
  DesignState& d = ds();
  ss.iNumDraw = 0;
  // The scale comes first: the waterline and centre below are measured in its units, and the
  // section code draws from them.
  SetSectionScale();
  // With y running down, a scale height of 60 puts the waterline at 40, leaving 40 above it for
  // the boat and 20 below.
  ss.rWaterlineY = sng(picXS->scaleHeight() * 2 / 3);
  ss.rCenterX = sng(picXS->scaleWidth() / 2);
  // What the opening drew before the picture had its scale is not to be
  // seen.
  picXS->Cls();
  DrawWater();
  drawCurrentSection();
  if (d.iMultiStop > d.iLength) d.iMultiStop = d.iLength;

  // The caption turns green when at least one constraint is active. The angle limits are compared
  // with a value slightly below pi/2, so a stored pi/2 with a small rounding error still counts as
  // no limit.
  const bool constrained = d.rMaxWaterAngle < kLimitCaptionBelow || d.iAlwaysAng == 1 ||
                           d.rMaxKeelAngle < kLimitCaptionBelow || d.iSideConstraint == 1;
  setTextColour(chkIncStrPos, constrained ? colour::kGreen : colour::kCyan);

  setCaption(d.sKayakName + ": Cross-Section");
  // The focus starts on the position bar: an untouched, empty range box
  // that had it would commit on the first button click and forget the
  // remembered range.
  vsbPosition->setFocus(Qt::OtherFocusReason);

  if (d.bGoingToPrint) {
    // The request is cleared before the screen hides, so it works once and the next opening stays
    // visible.
    d.bGoingToPrint = false;
    hide();
  }
}

// Finds one scale that holds the tallest and the widest part of the hull, so sections at different
// stations can be compared in the same picture.
void frmCrossSec::SetSectionScale() {
  DesignState& d = ds();
  float h = std::max(d.rSeamHtBow, d.rSeamHtStern);
  for (int i = 1; i <= d.iNumDeckPts; ++i) h = std::max(h, d.rDeckHt.get(i, h));
  h = std::max({h, d.rHatch1Ht, d.rHatch2Ht, d.rHatch3Ht});

  // Two thirds of the height lie above the waterline and one third below. Height 30 and depth 12
  // need 1.5 x 30 = 45, which leaves 15 for the depth. Height 20 and depth 12 need 3 x 12 = 36,
  // which leaves 24 for the height.
  const double needed = h > 2.0 * d.rMaxDepth ? 1.5 * h : 3.0 * d.rMaxDepth;
  const double pw = picXS->twipsWidth(), ph = picXS->twipsHeight();
  double scaleW, scaleH;
  // Sizes near the largest single (only a file holds them) keep a finite
  // scale.
  if (needed / ph >= d.rMaxSeamWidth / pw) {
    scaleH = FiniteSingle(needed + iScaleMargin);
    scaleW = FiniteSingle(pw * scaleH / ph);
  } else {
    scaleW = FiniteSingle(static_cast<double>(d.rMaxSeamWidth) + iScaleMargin);
    scaleH = FiniteSingle(ph * scaleW / pw);
  }
  picXS->setScale(scaleW, scaleH);
}

void frmCrossSec::DrawWater() {
  // Fills from the waterline to the lower edge and covers what is there, so it has to come before
  // the sections.
  picXS->filledBox(0, ss.rWaterlineY, picXS->scaleWidth(), picXS->scaleHeight(), kWater);
}

// Rebuilds the picture from the bottom up: water, range, then the current section in yellow on
// top.
void frmCrossSec::picXS_Click() {
  picXS->Cls();
  DrawWater();
  DrawSectionRange();
  reloadCurrent();
}

void frmCrossSec::readoutStep() {
  {
    SectionEnv e = env();
    // Loading may lower rCurPosition to the length of the hull, so the tests below see the
    // corrected position.
    LoadSectionDimensions(e, rCurPosition);
  }
  setText(lblAreaVal, readout(ss.rArea));
  setText(lblDepthVal, readout(ss.rDepth));
  setText(lblSeamHtVal, readout(ss.rSeamHt));
  setText(lblSeamWidthVal, readout(ss.rSeamWidth));
  setText(lblWatWidVal, readout(ss.rWatWid));
  setText(lblDeckHtVal, readout(ss.rPeakHt));
  // The half circumference of the half circle of the section's area.
  const float minWet = ss.rArea > 0 ? sng(kPi * squareRoot(2.0 * ss.rArea / kPi)) : 0.0f;
  setText(lblMinWetVal, readout(minWet));
  const float product = sng(static_cast<double>(ss.rWatWid) * ss.rDepth);
  // The coefficient is the area divided by the rectangle of width and depth: 350 / (50 x 10) =
  // 0.7. Near the ends that rectangle shrinks towards zero, so a product up to 0.1 reads NA.
  setText(lblSecCoefVal, product > 0.1f ? readout(sng(ss.rArea / product)) : std::string("NA"));

  if (insideHull()) {
    drawCurrentSection();
  } else {
    // No section is solved at the ends, so the wetted surface of the previous station is removed
    // instead of standing beside the new readouts.
    ctx.lblWetSurVal = "";
    showSectionTexts();
  }
}

// Changes of position come together here, whether the bar was dragged or set by code. The position
// follows the bar, so it is a whole number afterwards, and it is stored in the record for the next
// opening.
void frmCrossSec::vsbPosition_Change() {
  rCurPosition = static_cast<float>(vsbPosition->value());
  txtPosition->setString(numText(vsbPosition->value()));
  picXS->Cls();
  {
    SectionEnv e = env();
    DrawWaterlineLine(e, picXS->scaleWidth());
  }
  readoutStep();
  ds().iXSPosition = cint(vbInt(rCurPosition));
}

void frmCrossSec::txtPosition_LostFocus() {
  DesignState& d = ds();
  const std::string text = txtPosition->string();
  if (text.empty()) {
    // The mark for no position lasts only if the bar does not move. If it does, its change handler
    // sets the position to the bar's value.
    rCurPosition = -1;
    // When the bar already stands there nothing else happens.
    vsbPosition->setValue(d.iLocMaxSeamWidth);
    return;
  }
  double typed = val(text);
  // Input that is negative or too large for a number is read as 0, so no such value reaches the
  // bar.
  if (!std::isfinite(typed) || typed < 0) typed = 0;
  rCurPosition = sng(typed);
  if (rCurPosition > d.iLength) {
    rCurPosition = d.iLength;
    txtPosition->setString(numText(rCurPosition));
  }
  // The bar holds whole stations, so 123.5 would go to 124. If the bar moves, its handler already
  // loads and draws the new station.
  vsbPosition->setValue(static_cast<int>(cint(vbInt(rCurPosition + 0.5))));
  d.iXSPosition = static_cast<int16_t>(vsbPosition->value());
  // Covers the case where the bar already stood on this station and ran no handler.
  readoutStep();
}

// Sets the position to none and empties the readouts. The picture stays, and until a new position
// is chosen reloadCurrent returns at once, so redraws show the range without a current section.
void frmCrossSec::lblPosition_Click() {
  rCurPosition = -1;
  txtPosition->setString("");
  for (QLabel* l : {lblAreaVal, lblDepthVal, lblSeamHtVal, lblSeamWidthVal, lblWatWidVal, lblDeckHtVal,
                    lblMinWetVal, lblSecCoefVal}) {
    l->setText(QString());
  }
  ctx.lblWhichBottom = "";
  ctx.lblWetSurVal = "";
  showSectionTexts();
}

// Runs on a click and also when Form_Load sets the box, so it may draw before the scale is known.
// Form_Activate clears that away.
void frmCrossSec::chkIncStrPos_Click() {
  ds().iIncStrPos = static_cast<int16_t>(chkIncStrPos->value());
  picXS->Cls();
  DrawSectionRange();
  reloadCurrent();
}

void frmCrossSec::navigateTo(ScreenId target) {
  // Asking first makes a request for a screen that does not exist do nothing.
  if (nav().has(target)) nav().open(target);
}

void frmCrossSec::cmdHome_Click() { navigateTo(ScreenId::Home); }
void frmCrossSec::cmdXS_Bird_Click() { navigateTo(ScreenId::Bird); }
void frmCrossSec::cmdXS_CurveAreas_Click() { navigateTo(ScreenId::CurveAreas); }
void frmCrossSec::cmdXS_Side_Click() { navigateTo(ScreenId::Side); }
void frmCrossSec::cmdConstrain_Click() { navigateTo(ScreenId::Constraints); }

// The run over the hull is finished before the next screen opens. It draws through the same
// surface, and the callback lets it clear the picture without knowing the window.
void frmCrossSec::cmdWetSur_Click() {
  SectionEnv e = env();
  RunWettedSurface(e, [this] { picXS->Cls(); });
  showSectionTexts();
  navigateTo(ScreenId::WetSur);
}

void frmCrossSec::cmdDrag_Click() {
  SectionEnv e = env();
  // The drag screen shows the wetted surface from the record, so this run has to finish before
  // that screen opens and reads it.
  RunDragSum(e, [this] { picXS->Cls(); });
  showSectionTexts();
  navigateTo(ScreenId::Drag);
}

}  // namespace sw::ui
