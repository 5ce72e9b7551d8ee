// The home screen: the design's name, the file commands, "Restore Generic
// Kayak Defaults", the three preferences, the buttons to the working
// screens and the print pass, "Quit", and two hidden hump-dent boxes.
#pragma once

#include <QLabel>
#include <string>

#include "platform/controls.h"
#include "platform/navigator.h"
#include "platform/screen.h"

namespace sw::ui {

// "Osprenn Strakewright: Home Screen - Version " and eight digits.
std::string HomeCaption();

class frmHome : public Screen {
  Q_OBJECT

 public:
  frmHome(Navigator& nav, DesignState& ds);

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(bool& cancel) override;

  void chkMirror_Click();
  void chkJumbo_Click();
  void chkDecimalFt_Click();
  void cmdGeneric_Click();
  void cmdOpenKayak_Click();
  void cmdSaveKayak_Click();
  void cmdNewKayak_Click();
  void cmdSaveRecord_Click();
  void cmdCurveAreas_Click();
  void cmdBirdView_Click();
  void cmdSideview_Click();
  void cmdCrossSec_Click();
  void cmdHatch_Click();
  void cmdPrint_Click();
  void cmdQuit_Click();
  void lblTitle_Click();
  void txtStartHump_Change();
  void txtEndHump_Change();
  // Leaving a hump-dent box typed in (or Enter in it) shows the station it
  // stored.
  void txtStartHump_LostFocus();
  void txtEndHump_LostFocus();
  void cmdDebug_Click();

  // True while closing the screen must ask the quit question.
  bool bConfirmQuit = false;

  ClickLabel* lblTitle;
  QLabel* lblName;
  CommandButton* cmdGeneric;
  Frame* Frame1;
  Frame* FraFile;
  CommandButton* cmdOpenKayak;
  CommandButton* cmdSaveKayak;
  CommandButton* cmdNewKayak;
  CommandButton* cmdSaveRecord;
  CommandButton* cmdPrint;
  QLabel* lblAuthor;
  QLabel* lblStartHump[2];
  EntryBox* txtStartHump;
  EntryBox* txtEndHump;
  Frame* fraPref;
  CheckBox* chkMirror;
  CheckBox* chkJumbo;
  CheckBox* chkDecimalFt;
  CommandButton* cmdHatch;
  Frame* FraConstruct;
  CommandButton* cmdCurveAreas;
  CommandButton* cmdBirdView;
  CommandButton* cmdSideview;
  CommandButton* cmdCrossSec;
  CommandButton* cmdQuit;
  CommandButton* cmdDebug;

 private:
  // Leaves home for a working screen: no quit question.
  void navigateTo(ScreenId target);
  void applyHumpDentRule();
  void setHumpBoxesVisible(bool visible);
  // The stored stations in the hump-dent boxes.
  void showHumpStations();
  void leaveHumpBox(EntryBox* box);
};

}  // namespace sw::ui
