/*
 * Builds the home screen and keeps its controls in step with the shared DesignState. The
 * constructor places the controls and wires up the handlers; activation then copies the design
 * into the controls, and the handlers write changes back. Filling a tick box or hump box from code
 * also runs its handler, so the design must hold its new values before the controls are filled.
 * Opening and saving are left to the design-file functions, and the controls follow their outcome.
 * bConfirmQuit governs leaving: moving to another screen clears it, while a plain close asks
 * first.
 */
#include "home/frmHome.h"

#include "model/design_file.h"
#include "model/design_state.h"
#include "model/hump_dent.h"
#include "model/text_record.h"
#include "platform/style.h"

namespace sw::ui {

namespace {

// Doubles as the test for the built-in design: a design with exactly this name cannot be saved
// with the Save button.
const char* const kGeneric = "Generic";
// The author label's contact lines.
const char* const kAuthorLines = "Osprenn Strakewright\ncomments@strakewright.example";

}  // namespace

// The three version parts are run together without separators, so their fixed widths of 2, 2 and 4
// are what keeps them apart: the version always takes eight places while each part fits its width.
std::string HomeCaption() {
  return "Osprenn Strakewright: Home Screen - Version " + paddedDigits(STRAKEWRIGHT_VERSION_MAJOR, 2) +
         paddedDigits(STRAKEWRIGHT_VERSION_MINOR, 2) + paddedDigits(STRAKEWRIGHT_VERSION_PATCH, 4);
}

// Handlers are wired here, but no design value is read into the controls yet; that waits for
// Form_Activate. The screens must already be registered with the navigator, because the working
// buttons are enabled or disabled once, at the end.
frmHome::frmHome(Navigator& nav, DesignState& ds) : Screen(nav, ds, /*closeBox=*/true) {
  setCaption(HomeCaption());
  setTwipSize(11025, 7290);

  lblTitle = place<ClickLabel>(0, 105, 4215, 645, QString("Strakewright"));
  lblTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lblTitle->setFont(fontOf(lblTitle, 24, true));
  setTextColour(lblTitle, colour::kBlack);
  lblTitle->onClick = [this] { lblTitle_Click(); };

  lblName = place<QLabel>(105, 1470, 5265, 540, QString());
  lblName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lblName->setFont(fontOf(lblName, 18, true));
  setTextColour(lblName, colour::kBlue);
  lblName->setToolTip("Name of the kayak presently being designed");

  cmdGeneric = place<CommandButton>(1470, 2415, 1800, 540, QString("Restore Generic Kayak Defaults"));
  setRoleColour(cmdGeneric, QPalette::Button, colour::kLightGrey);
  cmdGeneric->setToolTip(
      "This will replace all the parameters of the kayak with the defaults that come with the program");
  cmdGeneric->onClick = [this] { cmdGeneric_Click(); };

  Frame1 = place<Frame>(210, 3150, 4320, 2850, QString());
  // A control inside a frame is still placed in the form's coordinates, not the frame's. FraFile
  // starts at 3570 and its first button at 3990, which puts the button 420 twips below the frame's
  // top edge. Moving a frame therefore means moving its contents by the same amount.
  FraFile = place<Frame>(Frame1, 1470, 3570, 1800, 1695, QString("Open and Save"));
  cmdOpenKayak = place<CommandButton>(FraFile, 1680, 3990, 1380, 330, QString("Open Kayak"));
  cmdOpenKayak->setToolTip(
      "Open a dialogue box to allow you to choose a kayak design that you have previously saved");
  cmdOpenKayak->onClick = [this] { cmdOpenKayak_Click(); };
  cmdSaveKayak = place<CommandButton>(FraFile, 1680, 4410, 1380, 330, QString("Save"));
  cmdSaveKayak->setToolTip("Saves to disk  the kayak design you are currently working on");
  cmdSaveKayak->onClick = [this] { cmdSaveKayak_Click(); };
  cmdNewKayak = place<CommandButton>(FraFile, 1680, 4830, 1380, 330, QString("Save as..."));
  cmdNewKayak->setToolTip(
      "Allows you to save the current kayak configuration as a kayak design with a name of your choice");
  cmdNewKayak->onClick = [this] { cmdNewKayak_Click(); };
  cmdSaveRecord = place<CommandButton>(Frame1, 525, 5460, 3690, 435,
                                       QString("Save Text Record of Boat Defining Parameters"));
  cmdSaveRecord->setToolTip(
      "Saves as a text file the parameters of the boat that you have specified. This can be examined by "
      "opening the file with Word or Excel.");
  cmdSaveRecord->onClick = [this] { cmdSaveRecord_Click(); };

  cmdPrint = place<CommandButton>(1680, 6510, 1380, 435, QString("Print Plans..."));
  cmdPrint->setToolTip("Allows you to print out specified individual cross-sections of the boat being designed");
  cmdPrint->onClick = [this] { cmdPrint_Click(); };

  lblAuthor = place<QLabel>(6015, 6300, 570, 195, QString());
  lblAuthor->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lblAuthor->setFont(fontOf(lblAuthor, 8.25, false, "Verdana"));
  lblAuthor->setToolTip("Send comments to this e-mail address");

  const char* humpTip = "Puts elbow dent in Mallowby big humps";
  lblStartHump[0] = place<QLabel>(8820, 105, 1485, 225, QString("Start Hump Dent"));
  txtStartHump = place<EntryBox>(10395, 105, 540, 330);
  // The two labels share one array: index 0 belongs to the start box and index 1 to the end box.
  lblStartHump[1] = place<QLabel>(8820, 525, 1485, 225, QString("End Hump Dent"));
  txtEndHump = place<EntryBox>(10395, 525, 540, 330);
  for (QLabel* l : lblStartHump) {
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    l->setToolTip(humpTip);
  }
  // The change handlers parse the text after every edit, not just on leaving the box, so typing is
  // held to digits.
  for (EntryBox* b : {txtStartHump, txtEndHump}) b->setFilter(EntryBox::Filter::Digits);
  txtStartHump->onChange = [this] { txtStartHump_Change(); };
  txtEndHump->onChange = [this] { txtEndHump_Change(); };
  txtStartHump->onLostFocus = [this] { txtStartHump_LostFocus(); };
  txtEndHump->onLostFocus = [this] { txtEndHump_LostFocus(); };
  nameAfter(txtStartHump, lblStartHump[0]);
  nameAfter(txtEndHump, lblStartHump[1]);
  // Starts hidden; activation shows the boxes for a design with both stations set, and a click on
  // the title toggles them.
  setHumpBoxesVisible(false);

  fraPref = place<Frame>(8820, 1050, 1800, 1590, QString("Preferences"));
  chkMirror = place<CheckBox>(fraPref, 9030, 1365, 1065, 225, QString("Bow Right"));
  chkMirror->setToolTip("Displays the kayak with the bow to the right which is preferred by some designers");
  chkMirror->onClick = [this] { chkMirror_Click(); };
  chkJumbo = place<CheckBox>(fraPref, 9030, 1785, 1170, 225, QString("Jumbo Boat"));
  chkJumbo->setToolTip(
      "Allows you to design a \"kayak\" of unusually large proportions which otherwise would not be "
      "permitted by the program");
  chkJumbo->onClick = [this] { chkJumbo_Click(); };
  chkDecimalFt = place<CheckBox>(fraPref, 9030, 2205, 1275, 225, QString("Decimal Feet"));
  chkDecimalFt->setToolTip(
      "When program display foot/inches data, decimal feet is used (7.5 '  instead of 7' 6\")");
  chkDecimalFt->onClick = [this] { chkDecimalFt_Click(); };

  cmdHatch = place<CommandButton>(9030, 2730, 1485, 435, QString("Hatches"));
  cmdHatch->setToolTip("Specify flat circle shapes on deck to allow placement of hatches");
  cmdHatch->onClick = [this] { cmdHatch_Click(); };

  FraConstruct = place<Frame>(8505, 4095, 2115, 2325, QString("Construction"));
  cmdCurveAreas = place<CommandButton>(FraConstruct, 8820, 4515, 1485, 435, QString("Curve of Areas"));
  cmdCurveAreas->setToolTip("Specify the underwater cross-sectional area of the kayak along its entire length");
  cmdCurveAreas->onClick = [this] { cmdCurveAreas_Click(); };
  cmdBirdView = place<CommandButton>(FraConstruct, 8820, 4935, 1485, 435, QString("Birdview"));
  cmdBirdView->setToolTip("View kayak from above and design those profiles");
  cmdBirdView->onClick = [this] { cmdBirdView_Click(); };
  cmdSideview = place<CommandButton>(FraConstruct, 8820, 5355, 1485, 435, QString("Sideview"));
  cmdSideview->setToolTip("View the kayak as seen from the side and design those profiles");
  cmdSideview->onClick = [this] { cmdSideview_Click(); };
  cmdCrossSec = place<CommandButton>(FraConstruct, 8820, 5775, 1485, 435, QString("Cross Section"));
  cmdCrossSec->setToolTip("View any or all the the cross-sections of the kayak");
  cmdCrossSec->onClick = [this] { cmdCrossSec_Click(); };

  cmdQuit = place<CommandButton>(9975, 6930, 855, 330, QString("Quit"));
  cmdQuit->onClick = [this] { cmdQuit_Click(); };

  cmdDebug = place<CommandButton>(0, 7035, 750, 225, QString("Debug"));
  cmdDebug->onClick = [this] { cmdDebug_Click(); };
  cmdDebug->hide();

  // A working screen's button works only once that screen exists.
  cmdCurveAreas->setEnabled(nav.has(ScreenId::CurveAreas));
  cmdBirdView->setEnabled(nav.has(ScreenId::Bird));
  cmdSideview->setEnabled(nav.has(ScreenId::Side));
  cmdCrossSec->setEnabled(nav.has(ScreenId::CrossSec));
  cmdHatch->setEnabled(nav.has(ScreenId::Hatch));
  cmdPrint->setEnabled(nav.has(ScreenId::Print));
}

// Arms the quit question. navigateTo and cmdPrint_Click disarm it before they open another screen.
void frmHome::Form_Load() { bConfirmQuit = true; }

void frmHome::Form_Activate() {
  DesignState& d = ds();
  lblName->setText(QString::fromStdString(d.sKayakName));
  if (d.sKayakName != kGeneric) {
    cmdSaveKayak->setEnabled(true);
    cmdGeneric->setEnabled(true);
  } else {
    // cmdGeneric is deliberately not touched in this branch and keeps the state it had.
    cmdSaveKayak->setEnabled(false);
  }
  lblAuthor->setText(kAuthorLines);
  lblAuthor->adjustSize();
  // Ticking a box from code runs its click handler, which sets the flag.
  chkMirror->setChecked(d.bBowRight);
  chkJumbo->setChecked(d.bJumbo);
  chkDecimalFt->setChecked(d.bDecimalFeet);
  showHumpStations();
  // Both stations must be set for the boxes to show: 40 and 90 show them, 0 and 90 leave them
  // hidden. The test comes after showHumpStations, whose handlers write the stations back from the
  // text.
  setHumpBoxesVisible(d.iStartHump != 0 && d.iEndHump != 0);
  d.bGoingToPrint = false;
}

// Leaving cancel alone lets the close go on. The flag is tested first, so navigation never raises
// the question.
void frmHome::Form_Unload(bool& cancel) {
  if (!bConfirmQuit) return;
  MessageRequest q;
  q.text = "Are you sure you wish to quit?";
  q.buttons = MsgButtons::OkCancel;
  q.icon = MsgIcon::Question;
  // The second button, Cancel, is the default, so a stray Enter does not end the program.
  q.defaultButton = 2;
  q.title = "Quitting Design Program";
  // Anything but an explicit Ok keeps the screen open, and bConfirmQuit stays set, so the next
  // attempt asks again.
  if (ds().ask(q) != MsgResult::Ok) cancel = true;
}

// These three run for a user's click and for setChecked from code alike, so they just copy the
// box's state into the design and must stay free of other effects.
void frmHome::chkMirror_Click() { ds().bBowRight = chkMirror->isChecked(); }
void frmHome::chkJumbo_Click() { ds().bJumbo = chkJumbo->isChecked(); }
void frmHome::chkDecimalFt_Click() { ds().bDecimalFeet = chkDecimalFt->isChecked(); }

// Replaces the current design at once, without asking. The design is reset first and the controls
// afterwards, because the controls' handlers write into the design.
void frmHome::cmdGeneric_Click() {
  DesignState& d = ds();
  SetGenericDefaults(d);
  lblName->setText(kGeneric);
  // Unticking runs each box's click handler; this is what clears
  // bDecimalFeet, which SetGenericDefaults leaves alone.
  chkJumbo->setChecked(false);
  chkMirror->setChecked(false);
  chkDecimalFt->setChecked(false);
  cmdSaveKayak->setEnabled(false);
  // Both stations have to be zero before showHumpStations, which copies them from the design into
  // the boxes.
  d.iStartHump = 0;
  d.iEndHump = 0;
  // Cleared directly as well, since the handlers that recompute it run only when a box's text
  // changes.
  d.bHumpDent = false;
  // The boxes never show the old design's stations over the new one's.
  showHumpStations();
  // Comes last, once the flags and stations have settled, so nothing is derived from a half-reset
  // design.
  RefreshDerivedValues(d);
}

// An outcome other than Opened or NotAKayak still sets the two buttons from the present name, but
// leaves the label and boxes alone. The hump boxes get their new text here, while their visibility
// waits for the next activation or a click on the title.
void frmHome::cmdOpenKayak_Click() {
  DesignState& d = ds();
  const OpenOutcome outcome = OpenKayak(d);
  // A file that is not a design changes nothing at all.
  if (outcome == OpenOutcome::NotAKayak) return;
  if (outcome == OpenOutcome::Opened) lblName->setText(QString::fromStdString(d.sKayakName));
  // Unlike activation, both buttons follow the name both ways here.
  const bool named = d.sKayakName != kGeneric;
  cmdSaveKayak->setEnabled(named);
  cmdGeneric->setEnabled(named);
  if (outcome == OpenOutcome::Opened) {
    chkMirror->setChecked(d.bBowRight);
    chkJumbo->setChecked(d.bJumbo);
    chkDecimalFt->setChecked(d.bDecimalFeet);
    showHumpStations();
  }
}

void frmHome::cmdSaveKayak_Click() { SaveKayak(ds()); }

// The label is rewritten just for the two outcomes tested below; after any other it keeps the name
// it shows.
void frmHome::cmdNewKayak_Click() {
  const SaveAsOutcome outcome = SaveKayakAs(ds());
  // The buttons and the preference boxes follow at the next activation.
  if (outcome == SaveAsOutcome::Saved || outcome == SaveAsOutcome::GenericRestored)
    lblName->setText(QString::fromStdString(ds().sKayakName));
}

void frmHome::cmdSaveRecord_Click() { SaveTextRecord(ds()); }

void frmHome::navigateTo(ScreenId target) {
  // Must come before open: if this screen is closed on the way, Form_Unload would otherwise ask
  // whether to quit the program.
  bConfirmQuit = false;
  nav().open(target);
}

void frmHome::cmdCurveAreas_Click() { navigateTo(ScreenId::CurveAreas); }
void frmHome::cmdBirdView_Click() { navigateTo(ScreenId::Bird); }
void frmHome::cmdSideview_Click() { navigateTo(ScreenId::Side); }
void frmHome::cmdCrossSec_Click() { navigateTo(ScreenId::CrossSec); }
void frmHome::cmdHatch_Click() { navigateTo(ScreenId::Hatch); }

// Does not go through navigateTo, because the cross-section screen has to be loaded and discarded
// before the quit question is disarmed and the print screen opens.
void frmHome::cmdPrint_Click() {
  DesignState& d = ds();
  // Stays true just while the hidden screen is created and deleted, so code run by that screen can
  // tell this load from a normal visit. It is false again before the print screen opens.
  d.bGoingToPrint = true;
  // Loading the cross-section screen computes the small-area water-angle
  // anchors that printing needs; it is never shown.
  if (Screen* xs = nav().createHidden(ScreenId::CrossSec)) delete xs;
  d.bGoingToPrint = false;
  bConfirmQuit = false;
  // Both angles are set before the open call, so the print screen already finds -1 when it loads.
  d.iRockerBowAngle = -1;
  d.iRockerSternAngle = -1;
  nav().open(ScreenId::Print);
}

// bConfirmQuit is still set here, so this button leads to the same question as the close box.
void frmHome::cmdQuit_Click() { close(); }

// The start box stands for all four hump controls: if it is hidden they are all shown, otherwise
// all hidden. The stations themselves do not change.
void frmHome::lblTitle_Click() { setHumpBoxesVisible(txtStartHump->isHidden()); }

// Works from both stored stations every time, so it does not matter which box was edited last.
void frmHome::applyHumpDentRule() { ds().bHumpDent = HumpDentRule(ds().iStartHump, ds().iEndHump); }

// Typing 120 parses "1", "12" and "120" in turn, and the dent flag is recomputed at each step.
void frmHome::txtStartHump_Change() {
  ds().iStartHump = HumpStationFromText(txtStartHump->string());
  applyHumpDentRule();
}

void frmHome::txtEndHump_Change() {
  ds().iEndHump = HumpStationFromText(txtEndHump->string());
  applyHumpDentRule();
}

void frmHome::txtStartHump_LostFocus() { leaveHumpBox(txtStartHump); }
void frmHome::txtEndHump_LostFocus() { leaveHumpBox(txtEndHump); }

// Setting the text from code clears the box's typed mark, so each typing
// is shown once.
void frmHome::leaveHumpBox(EntryBox* box) {
  // The text and its typed mark are both read before setString clears the mark. If the text
  // changes, the change handler runs and the stored station follows what the box now shows.
  box->setString(HumpBoxTextOnLeaving(box->string(), box->isModified()));
}

// Each text change runs the box's change handler: the dent is recomputed.
void frmHome::showHumpStations() {
  // The start box's handler combines the new start with the end station already in the design, so
  // callers must store both stations before calling. That handler writes only iStartHump, which
  // leaves iEndHump intact for the next line.
  txtStartHump->setString(HumpStationText(ds().iStartHump));
  txtEndHump->setString(HumpStationText(ds().iEndHump));
}

void frmHome::cmdDebug_Click() { ds().msg("debugging code put here"); }

// Switches the four controls together; lblTitle_Click relies on this, as it looks at the start box
// alone.
void frmHome::setHumpBoxesVisible(bool visible) {
  txtEndHump->setVisible(visible);
  txtStartHump->setVisible(visible);
  lblStartHump[0]->setVisible(visible);
  lblStartHump[1]->setVisible(visible);
}

}  // namespace sw::ui
