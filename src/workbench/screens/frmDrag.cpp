/*
 * Builds a page of captions and disabled value boxes and fills it from the one set of texts that
 * DragSpreadsheet returns for the design. The constructor has to run first, because Form_Load
 * writes through the control pointers it sets. Form_Load in turn comes before Form_Activate, which
 * selects whatever line the paste box holds by then. No handler here reads a control back into the
 * design; the button only navigates.
 */
#include "workbench/screens/frmDrag.h"

#include <string>
#include <utility>

#include "model/colours.h"
#include "platform/style.h"
#include "workbench/drag.h"

namespace sw::ui {

namespace {

// Shared left edge of the value boxes, in the same units as the setTwipSize call. The captions
// made by `label` end at 2415, for example 465 + 1950, which leaves a gap of 75 before the boxes.
constexpr int kValueLeft = 2490;
// White captions keep their colour on a dark ground of their own.
constexpr int32_t kWhiteCaptionBack = colour::kCharcoal;

void setText(QLineEdit* box, const std::string& s) { box->setText(QString::fromStdString(s)); }
void setText(QLabel* label, const std::string& s) { label->setText(QString::fromStdString(s)); }

}  // namespace

frmDrag::frmDrag(Navigator& nav, DesignState& ds) : Screen(nav, ds) {
  setCaption("Drag Spreadsheet");
  setTwipSize(11025, 7290);

  // Only captions taller than 330 wrap. The center of buoyancy caption, 435 high, is the one that
  // does; the waterline caption, 315 high, stays on one line.
  auto label = [this](int left, int top, int width, int height, const char* caption, const char* tip = nullptr) {
    QLabel* l = place<QLabel>(left, top, width, height, QString(caption));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setWordWrap(height > 330);
    if (tip) l->setToolTip(tip);
    return l;
  };
  // Disabled, so the user can neither type here nor focus the box; the text changes only through
  // Form_Load.
  auto valueBox = [this](int top, int width, int height) {
    QLineEdit* b = place<QLineEdit>(kValueLeft, top, width, height);
    b->setEnabled(false);
    b->setAlignment(Qt::AlignCenter);
    setBoxColours(b, colour::kYellow, colour::kBlack);
    return b;
  };
  auto whiteCaption = [this](int left, int top, int width, const char* caption) {
    QLabel* l = place<QLabel>(left, top, width, 225, QString(caption));
    l->setAlignment(Qt::AlignCenter);
    setTextColour(l, colour::kWhite);
    setBackColour(l, kWhiteCaptionBack);
    return l;
  };

  lblDecimalFeet = whiteCaption(2205, 105, 960, "Decimal Feet");
  fitCaption(lblDecimalFeet, lblDecimalFeet->text());

  lblLWL = label(465, 420, 1950, 315, "Waterline Length (LWL)",
                 "The length of the boat that is in the water (Exit - Entry)");
  // The indices follow the order of the `pellary` texts, not the order on the page: 0 waterline
  // length, 1 beam at the waterline, 2 prismatic coefficient, 3 length, 4 width, 5 draft.
  // Form_Load copies by index, so a box created under another index would show the wrong value
  // beside its caption.
  PellaryValue[0] = valueBox(420, 435, 285);
  lblFeet[0] = whiteCaption(2310, 735, 855, "");
  lblBeamWaterline = label(405, 1050, 2010, 225, "Beam At Waterline (BWL)");
  PellaryValue[1] = valueBox(1050, 435, 285);
  lblFeet[1] = whiteCaption(2310, 1365, 855, "");
  lblDraft = label(1245, 1680, 1170, 225, "Draft (H)");
  PellaryValue[5] = valueBox(1680, 435, 285);
  // The feet captions have no entry for the prismatic coefficient, so from there on they run one
  // behind the value boxes: draft is PellaryValue[5] but lblFeet[4].
  lblFeet[4] = whiteCaption(2310, 1995, 855, "");

  // Right-aligned: its place reaches past the window's left edge, so the
  // label is held inside the window with its right edge where it was.
  lblTotalWetSur = label(0, 2310, 2415, 225, "Total Wetted Surface  (WS) cm2 ");
  txtTotalWetSur = valueBox(2310, 750, 285);
  lblWetSqrFt = place<QLabel>(2415, 2625, 960, 225, QString("SqrFeet"));
  lblWetSqrFt->setAlignment(Qt::AlignCenter);
  lblPC = label(615, 2940, 1800, 225, "Prismatic Coefficient (Cp)");
  PellaryValue[2] = valueBox(2940, 540, 285);
  lblDisplacement = label(735, 3465, 1680, 210, "Displacement (Disp lb)", "Calculated using the density of FRESH water");
  txtDisplacement = valueBox(3465, 570, 285);
  lblHalfAngleEntry = label(720, 3990, 1695, 225, "Half Angle of Entry (le)",
                            "Angle formed by the waterline with the mid-line at the bow (click to display on graphic)");
  txtHalfAngleEntry = valueBox(3990, 435, 285);
  lblHalfAngleLeave = label(930, 4515, 1485, 225, "Half Angle of Exit (lx)",
                            "Angle formed by the waterline with the mid-line at the stern (click to display on graphic)");
  txtHalfAngleEntryLeave = valueBox(4515, 435, 285);
  lblCOB_percent = label(510, 4935, 1905, 435, "Center of Buoyancy % of Waterline Length (LCB)");
  txtCOB_Percent = valueBox(5040, 435, 270);

  lblLength = label(1455, 5565, 960, 225, "Length (LOA)");
  PellaryValue[3] = valueBox(5565, 435, 285);
  lblFeet[2] = whiteCaption(2310, 5880, 855, "");
  lblWidth = label(1350, 6195, 1065, 225, "Width (BOA)");
  PellaryValue[4] = valueBox(6195, 495, 270);
  lblFeet[3] = whiteCaption(2310, 6510, 855, "");

  framePaste = place<Frame>(3990, 420, 6945, 1170, QString("Paste into Drag Spreadsheet"));
  framePaste->setFont(fontOf(framePaste, 12, true));
  // The position is given in the screen's coordinates although the frame is the parent: 4200 +
  // 6630 = 10830 lies just inside the frame's right edge at 3990 + 6945 = 10935.
  txtGlue = place<EntryBox>(framePaste, 4200, 945, 6630, 435);
  // The large caption is the frame's own; the line keeps the screen's font.
  txtGlue->setFont(font());
  // Placeholder only; Form_Load replaces it with the real line.
  txtGlue->setString("Text1");

  cmdReturn = place<CommandButton>(9765, 6615, 1170, 645, QString("Return"));
  cmdReturn->onClick = [this] { cmdReturn_Click(); };

  // One size for the column of captions, the largest at which all fit.
  fitCaptionsAlike({lblLWL, lblBeamWaterline, lblDraft, lblTotalWetSur, lblPC, lblDisplacement, lblHalfAngleEntry,
                    lblHalfAngleLeave, lblCOB_percent, lblLength, lblWidth});

  // The array copies the pointers, so it has to stand after the last of these controls has been
  // created. A new value box needs a row here as well as its text in Form_Load.
  const std::pair<QLineEdit*, QLabel*> named[] = {
      {PellaryValue[0], lblLWL},         {PellaryValue[1], lblBeamWaterline},
      {PellaryValue[5], lblDraft},       {txtTotalWetSur, lblTotalWetSur},
      {PellaryValue[2], lblPC},          {txtDisplacement, lblDisplacement},
      {txtHalfAngleEntry, lblHalfAngleEntry}, {txtHalfAngleEntryLeave, lblHalfAngleLeave},
      {txtCOB_Percent, lblCOB_percent},  {PellaryValue[3], lblLength},
      {PellaryValue[4], lblWidth},
  };
  for (auto [box, caption] : named) nameAfter(box, caption);
  nameAfter(txtGlue, framePaste->caption());
}

void frmDrag::Form_Load() {
  // Computed once per load. Later changes to the design do not reach the boxes until Form_Load
  // runs again.
  const DragTexts t = DragSpreadsheet(ds());
  setText(txtTotalWetSur, t.totalWetSur);
  setText(lblWetSqrFt, t.wetSqrFt);
  for (int i = 0; i < 6; ++i) setText(PellaryValue[i], t.pellary[i]);
  for (int i = 0; i < 5; ++i) setText(lblFeet[i], t.feet[i]);
  setText(txtDisplacement, t.displacement);
  setText(txtHalfAngleEntryLeave, t.halfAngleExit);
  setText(txtHalfAngleEntry, t.halfAngleEntry);
  setText(txtCOB_Percent, t.cobPercent);
  txtGlue->setString(t.glue);
}

// The line is ready to be copied: focus in it, all of it selected, its
// beginning in view.
void frmDrag::Form_Activate() {
  txtGlue->setFocus(Qt::OtherFocusReason);
  const int n = static_cast<int>(txtGlue->text().size());
  // The negative length selects backwards: with 40 characters the anchor is at 40 and the cursor
  // ends at 0, and the box scrolls to the cursor. A selection from 0 to 40 would cover the same
  // text but leave the end of the line in view.
  txtGlue->setSelection(n, -n);
}

void frmDrag::cmdReturn_Click() { nav().open(ScreenId::CrossSec); }

}  // namespace sw::ui
