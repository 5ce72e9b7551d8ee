/*
 * Runs the print form and keeps its boxes in step with `ps`, the record the outputs read. The
 * constructor lays out the controls and attaches the handlers; Form_Load then starts `ps` afresh
 * and fills the boxes from it. What is typed counts once its box commits, on leaving it or when a
 * button is pressed, and the LostFocus handlers carry it into `ps`. Text set in code runs no
 * LostFocus handler, so code that changes a selection or scale box must set the matching value in
 * `ps` too. The three output buttons hand the design and `ps` to functions that do the work and
 * show their own messages.
 */
#include "plans/screens/frmPrint.h"

#include "model/numeric.h"
#include "plans/offsets_table.h"
#include "plans/values_at_positions.h"
#include "platform/style.h"

namespace sw::ui {

namespace {

constexpr int32_t kGreyBackground = colour::kSilver;
constexpr int32_t kExcelCaption = colour::kSoftYellow;
constexpr int32_t kGridBox = colour::kYellow;

// Spaces alone count as blank too.
bool isBlank(const EntryBox* box) { return box->text().trimmed().isEmpty(); }

// The whole number in a box (digits only, so it fits 16 bits).
int16_t numberIn(const EntryBox* box) { return cint(val(box->string())); }

std::string digitsOf(int v) { return numText(v); }

// Filter and limit act on what the user types or pastes, not on text set in code. The limit also
// bounds the number: 4 digits give at most 9999, which fits the 16-bit value numberIn returns.
EntryBox* digitBox(EntryBox* box, int limit, bool centred) {
  box->setFilter(EntryBox::Filter::Digits);
  box->setTypingLimit(limit);
  if (centred) box->setAlignment(Qt::AlignHCenter);
  return box;
}

}  // namespace

frmPrint::frmPrint(Navigator& nav, DesignState& ds) : Screen(nav, ds) {
  setCaption("Print Building Plans");
  // Sizes and places are in twips, 1440 to the inch; at 96 dpi, 15 twips make a pixel and the form
  // is 608 by 416 pixels.
  setTwipSize(9120, 6240);

  // ---- selection
  frmMulSec = place<Frame>(240, 240, 4320, 1680, QString("Multiple Sections - Position from Bow (cm)"));
  fillRole(frmMulSec, QPalette::Window, kGreyBackground);
  // Controls inside a frame are still given in the form's coordinates, not the frame's. In the
  // Size frame, for example, which starts at 4800 and is 1680 wide, a label at 5340 sits 540 in
  // from the left edge.
  lblStart = place<QLabel>(frmMulSec, 480, 720, 900, 255, QString("Start"));
  lblEnd = place<QLabel>(frmMulSec, 1560, 720, 900, 255, QString("End"));
  lblSkip = place<QLabel>(frmMulSec, 2640, 720, 900, 255, QString("Skip"));
  for (QLabel* l : {lblStart, lblEnd, lblSkip}) l->setAlignment(Qt::AlignHCenter);
  txtStart = digitBox(place<EntryBox>(frmMulSec, 480, 1020, 900, 330), 4, true);
  txtStop = digitBox(place<EntryBox>(frmMulSec, 1560, 1020, 900, 330), 4, true);
  txtSkip = digitBox(place<EntryBox>(frmMulSec, 2640, 1020, 900, 330), 3, false);
  txtStart->onLostFocus = [this] { txtStart_LostFocus(); };
  txtStop->onLostFocus = [this] { txtStop_LostFocus(); };
  txtSkip->onLostFocus = [this] { txtSkip_LostFocus(); };
  nameAfter(txtStart, lblStart);
  nameAfter(txtStop, lblEnd);
  nameAfter(txtSkip, lblSkip);
  cmdEqual = place<CommandButton>(frmMulSec, 3720, 1020, 720, 330, QString("Equal"));
  cmdEqual->onClick = [this] { cmdEqual_Click(); };

  CmdClearMulXS = place<CommandButton>(240, 2040, 1095, 375, QString("Clear"));
  CmdClearMulXS->onClick = [this] { CmdClearMulXS_Click(); };

  // ---- scale 1/N
  fraSize = place<Frame>(4800, 240, 1680, 1680, QString("Size"));
  lblOneOver = place<QLabel>(fraSize, 5340, 540, 600, 255, QString("1"));
  lblOneOver->setAlignment(Qt::AlignHCenter);
  // The bar of the fraction: the "1" stands above it and the box for N just below.
  linOneOver = place<QFrame>(fraSize, 5340, 810, 600, 30);
  linOneOver->setFrameShape(QFrame::HLine);
  linOneOver->setFrameShadow(QFrame::Plain);
  txtScale = digitBox(place<EntryBox>(fraSize, 5340, 870, 600, 330), 2, true);
  txtScale->setString("1");
  // Named by its own words, since the label above it says just "1".
  nameAfter(txtScale, QString("Size 1 over"));
  txtScale->onLostFocus = [this] { txtScale_LostFocus(); };
  cmdLifeSize = place<CommandButton>(fraSize, 5040, 1350, 1200, 375, QString("Lifesize"));
  cmdLifeSize->onClick = [this] { cmdLifeSize_Click(); };

  // ---- outputs
  cmdPrintXS = place<CommandButton>(6720, 360, 2160, 615, QString("Print Graphic Cross-Sections"));
  cmdPrintXS->setToolTip("Prints out drawings of the cross-sections specified");
  cmdPrintXS->onClick = [this] { cmdPrintXS_Click(); };
  cmdValueX_Sec = place<CommandButton>(6720, 1140, 2160, 615, QString("Print Values of Cross-Sections"));
  cmdValueX_Sec->setToolTip("Just rudimentary stuff (Height, Width etc at the positions requested)");
  cmdValueX_Sec->onClick = [this] { cmdValueX_Sec_Click(); };

  // ---- table of offsets
  frmTableOffsets = place<Frame>(240, 2640, 8640, 2640, QString("Table of Offsets (Experimental)"));
  frmTableOffsets->setToolTip(
      "Produces a grid of values for every cross-section specifying the cross-section numerically "
      "(Only with Hollow or Bezier sides and Semi- Elliptical or Bezier decks currently)");
  lblExcel = place<QLabel>(frmTableOffsets, 480, 2940, 8160, 255,
                           QString("Produces comma-delimited file which can be opened with Excel"));
  lblExcel->setAlignment(Qt::AlignHCenter);
  setTextColour(lblExcel, kExcelCaption);
  optDefault = place<OptionButton>(frmTableOffsets, 480, 3360, 3240, 285, QString("Default"));
  optDefault->setToolTip(
      "Produces XY values for all the specified cross-sections. May be opened with Excel or "
      "similar program");
  optSimpleGrid = place<OptionButton>(frmTableOffsets, 480, 3780, 3240, 285, QString("Simple Grid"));
  optSimpleGrid->setToolTip(
      "Produces a simple grid of XY values for all the specified cross-sections. May be opened "
      "with Excel or similar program");
  optTolvern = place<OptionButton>(frmTableOffsets, 480, 4200, 3240, 285,
                                   QString("X Y Z Coordinates In Space"));
  optTolvern->setToolTip(
      "Produces a comma delimited ASCII output with each line of text being one point: X Y Z. "
      "Useful for importing kayak into other programs.");
  // These run whenever a button becomes the chosen one, by a click or by setChecked in code, and
  // not when it is turned off.
  optDefault->onClick = [this] { optDefault_Click(); };
  optSimpleGrid->onClick = [this] { optSimpleGrid_Click(); };
  optTolvern->onClick = [this] { optTolvern_Click(); };

  lblX_Interval = place<QLabel>(frmTableOffsets, 4080, 3240, 1500, 255, QString("X Interval"));
  lblX_Interval->setToolTip("Y values are calculated for X intervals of this size");
  vsbGridSize = place<ScrollBar>(frmTableOffsets, 4080, 3540, 255, 1320, Qt::Vertical);
  // 1 to 20 mm, which vsbGridSize_Change turns into steps of 0.1 to 2.0 cm.
  vsbGridSize->setRangeQuietly(1, 20);
  vsbGridSize->setSteps(1, 5);
  vsbGridSize->setValue(10);  // before its handler is attached: the opening runs no Change
  vsbGridSize->onChange = [this] { vsbGridSize_Change(); };
  txtGridSize = place<EntryBox>(frmTableOffsets, 4440, 3900, 600, 330);
  txtGridSize->setAlignment(Qt::AlignHCenter);
  txtGridSize->setEnabled(false);
  fillRole(txtGridSize, QPalette::Base, kGridBox);
  nameAfter(txtGridSize, lblX_Interval);
  nameAfter(vsbGridSize, QString("X Interval Size"));
  {
    // Disabled only so it cannot be typed in: keep its number readable.
    QPalette p = txtGridSize->palette();
    p.setColor(QPalette::Disabled, QPalette::Base, fromBgr(kGridBox));
    p.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    txtGridSize->setPalette(p);
  }
  lblGridSize = place<QLabel>(frmTableOffsets, 4440, 4320, 1500, 255, QString("Grid Size (mm)"));
  lblGridSize->setToolTip(
      "A grid size of 10mm (1 cm) will provide the height of the deck and the depth of the hull "
      "at 10 mm intervals from the midline out to the full width of the cross-section");

  CmdTableValues = place<CommandButton>(frmTableOffsets, 6240, 3480, 2400, 735,
                                        QString("Print Table of Numerical Values"));
  CmdTableValues->setToolTip(
      "Prints to disk a comma-delimited file that can be examined with Excel. This provides "
      "complete values of the X and Y at the cross-section positions");
  CmdTableValues->onClick = [this] { CmdTableValues_Click(); };
  // With a default button on the screen, an EntryBox leaves Enter to the window instead of
  // committing by itself. The press of the table button then commits the focused box before its
  // handler runs, so the number just typed is used.
  setDefaultButton(CmdTableValues);

  cmdHome = place<CommandButton>(8040, 5580, 840, 435, QString("Home"));
  cmdHome->onClick = [this] { cmdHome_Click(); };

  // Enter on a button that has the focus presses that button; elsewhere it
  // presses the table button.
  for (CommandButton* b : {cmdEqual, CmdClearMulXS, cmdLifeSize, cmdPrintXS, cmdValueX_Sec, cmdHome})
    b->setAutoDefault(true);
}

// OpenPrintScreen must come first, because the boxes are filled from the start it chooses. Both
// position boxes show that one station.
void frmPrint::Form_Load() {
  OpenPrintScreen(ds(), ps);
  txtStart->setString(digitsOf(ps.iStart));
  txtStop->setString(digitsOf(ps.iStart));
  txtSkip->setString("");
  txtGridSize->setString("10");
  optDefault->setChecked(true);
  txtScale->setString("1");
}

// ---------------------------------------------------------------- boxes

RangeBoxTexts frmPrint::rangeTexts() const { return {txtStart->string(), txtStop->string(), txtSkip->string()}; }

// `shown` is a set of bits, one per box. A box whose bit is clear keeps its text as the user left
// it.
void frmPrint::showRangeTexts(unsigned shown, const RangeBoxTexts& t) {
  if (shown & kShowRangeStart) txtStart->setString(t.start);
  if (shown & kShowRangeStop) txtStop->setString(t.stop);
  if (shown & kShowRangeSkip) txtSkip->setString(t.skip);
}

void frmPrint::txtStart_LostFocus() {
  RangeBoxTexts t = rangeTexts();
  // The commit rule may rewrite the texts in `t` and returns the bits of the boxes to refresh.
  // showRangeTexts takes `t` by reference, so it sees the rewritten texts whichever argument is
  // evaluated first; a copy could hold the old ones.
  showRangeTexts(CommitStartBox(ds().iLength, {ps.iStart, ps.iStop, ps.iSkip}, t), t);
}

void frmPrint::txtStop_LostFocus() {
  RangeBoxTexts t = rangeTexts();
  showRangeTexts(CommitStopBox(ds().iLength, {ps.iStart, ps.iStop, ps.iSkip}, t), t);
}

void frmPrint::txtSkip_LostFocus() {
  RangeBoxTexts t = rangeTexts();
  showRangeTexts(CommitSkipBox(ds().iLength, {ps.iStart, ps.iStop, ps.iSkip}, t), t);
}

// Takes N from the box. Blank, "0" and "00" are refused, and the two-digit limit keeps typed
// values within 1 to 99. "05" is taken as 5 and stays in the box as typed.
void frmPrint::txtScale_LostFocus() {
  const int16_t n = isBlank(txtScale) ? 0 : numberIn(txtScale);
  if (n != 0) {
    ps.iScale = n;
  } else {
    // Put back the scale still in force, so that the box does not show a value the drawings won't
    // use.
    txtScale->setString(digitsOf(ps.iScale));
  }
}

// ---------------------------------------------------------------- buttons

void frmPrint::cmdEqual_Click() {
  // The start as leaving its box takes it, then the stop on it.
  txtStart_LostFocus();
  // No start, so there is nothing to copy and the stop stays as it was.
  if (ps.iStart < 0) return;
  ps.iStop = ps.iStart;
  // Copied after the start was committed, so any rewriting of the start text shows in both boxes.
  txtStop->setString(txtStart->string());
}

// Sets the numbers as well as the texts, since emptying a box in code commits nothing. The button
// has already committed a box that still had the focus, so that commit cannot bring a selection
// back afterwards.
void frmPrint::CmdClearMulXS_Click() {
  ps.iStart = -1;
  ps.iStop = -1;
  ps.iSkip = -1;
  txtStart->setString("");
  txtStop->setString("");
  txtSkip->setString("");
}

// Box and value are set together; the new text alone would leave `ps.iScale` at the old N.
void frmPrint::cmdLifeSize_Click() {
  txtScale->setString("1");
  ps.iScale = 1;
}

void frmPrint::optDefault_Click() { ps.iTableFormat = tfDefault; }
void frmPrint::optSimpleGrid_Click() { ps.iTableFormat = tfSimpleGrid; }
void frmPrint::optTolvern_Click() { ps.iTableFormat = tfXYZ; }

// Keeps the size in mm for display and the step in cm for the table: 15 on the bar shows "15" and
// gives a step of 1.5. Dragging the thumb brings one call, when it is released.
void frmPrint::vsbGridSize_Change() {
  ps.iGridSize = static_cast<int16_t>(vsbGridSize->value());
  txtGridSize->setString(digitsOf(ps.iGridSize));
  ps.rGridStep = sng(ps.iGridSize / 10.0);
}

void frmPrint::cmdPrintXS_Click() { PrintGraphicCrossSections(ds(), ps); }

// The result can be dropped: the function itself tells the user about a missing selection, a
// failed write or success.
void frmPrint::cmdValueX_Sec_Click() { WriteValuesAtPositions(ds(), ps); }

void frmPrint::CmdTableValues_Click() { WriteTableOfOffsets(ds(), ps); }

void frmPrint::cmdHome_Click() { nav().open(ScreenId::Home); }

}  // namespace sw::ui
