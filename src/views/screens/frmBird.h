// The plan view: the hull seen from above, the seam and waterline
// half-breadths on both sides of the mid-line, the half angles of entry and
// exit, the values of the lengthwise curves at a location line, the boxes
// of the plan-view parameters and the one-page plan print.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <cstdint>
#include <memory>

#include "platform/controls.h"
#include "platform/navigator.h"
#include "platform/picture_box.h"
#include "platform/picture_surface.h"
#include "platform/screen.h"
#include "views/half_angles.h"
#include "views/lengthwise.h"
#include "views/plan_view.h"
#include "views/screens/lengthwise_controls.h"

namespace sw::ui {

// The control pointers below have no initial values; the constructor places each control before a
// handler can run. Form_Load has to come before Form_Activate, which draws with the margin and
// scale set there.
class frmBird : public Screen {
  Q_OBJECT

 public:
  frmBird(Navigator& nav, DesignState& ds);

  void Form_Load() override;
  void Form_Activate() override;

  // Handlers.
  void PicBird_Click();
  void chkSeaSma_MouseUp();
  void chkWatSma_MouseUp();
  void chkSeaBig_Click();
  void chkWatBig_Click();
  void cmdLines_Click();
  void lblCenterOfBuoy_Click();
  void lblLocMaxSeamWidth_Click();
  void lblMaxWatW_Click();
  void lblLocLine_Click();
  void txtLocLine_LostFocus();
  void vsbLocLine_Change();
  void txtLocHalfAngMea_LostFocus();
  void lblHalfAngleEntry_Click();
  void lblHalfAngleLeave_Click();
  void txtLength_LostFocus();
  void Entry_LostFocus();
  void Leave_LostFocus();
  void txtMaxW_LostFocus();
  void txtMaxSeamWidthLoc_LostFocus();
  void txtMaxWatWidth_LostFocus();
  void txtMaxWatLoc_LostFocus();
  void txtMinSeamWid_LostFocus();
  void txtMinKeel_LostFocus();
  void cmdPrint_Click();
  void cmdBirdCurveAreas_Click();
  void cmdBirdSide_Click();
  void CmdBirdXS_Click();
  void cmdHome_Click();
  void cmdHatch_Click();

  // Procedures.
  void SetBirdScale();
  // Draws over the present picture; call clearPicture first when old curves have to go.
  void DrawBirdView();
  void DrawBirdSeam();
  void DrawBirdWater();
  void DrawMidLine();
  void DrawLocLine();
  void ShowLocLineValues();
  // With draw false only the angle's box is refreshed.
  void ShowHalfAngleEntry(bool draw);
  void ShowHalfAngleExit(bool draw);

  // Working values, alive while the screen is open.
  int16_t iLocLine = 0;
  // Distance from the entry to where the half angle is measured; set afresh on each load.
  float rLocHalfAngMea = 0;
  // The same for the exit, measured from there towards the bow.
  float rLocHalfAngMeaLeave = 0;
  // Has to be recomputed when the length changes, before the scale and the pen use it: 600 gives
  // 3.
  int16_t iMargin = 0;

  PictureBox* picBird;
  QLabel* lblBow;
  QLabel* lblStern;
  CheckBox* chkSeaSma;
  CheckBox* chkSeaBig;
  CheckBox* chkWatSma;
  CheckBox* chkWatBig;
  CommandButton* cmdLines;
  ClickLabel* lblCenterOfBuoy;
  QLineEdit* txtCenterOfBuoy;
  ClickLabel* lblLocLine;
  EntryBox* txtLocLine;
  ScrollBar* vsbLocLine;
  LocLineReadoutBoxes mea;

  QLabel* lblLength;
  EntryBox* txtLength;
  QLabel* lblLengthInch;
  QLabel* lblMaxW;
  EntryBox* txtMaxW;
  QLabel* lblWidthInch;
  ClickLabel* lblLocMaxSeamWidth;
  EntryBox* txtMaxSeamWidthLoc;
  QLabel* lblEntry;
  EntryBox* Entry;
  QLabel* lblLeave;
  EntryBox* Leave;
  QLabel* lblMaxWatWidth;
  EntryBox* txtMaxWatWidth;
  QLabel* lblWatWidInch;
  ClickLabel* lblMaxWatW;
  EntryBox* txtMaxWatLoc;
  QLabel* lblMinSeamWid;
  EntryBox* txtMinSeamWid;
  QLabel* lblMinKeel;
  EntryBox* txtMinKeel;

  Frame* fraBow;
  Frame* fraMidBow;
  Frame* fraMidStern;
  Frame* fraStern;
  EntryBox* txtPb;
  EntryBox* txtPmb;
  EntryBox* txtPms;
  EntryBox* txtPs;
  EntryBox* txtWb;
  EntryBox* txtWmb;
  EntryBox* txtWms;
  EntryBox* txtWs;
  // The numbers run round the frames: 1 to 4 are the seam exponents from bow to stern, 5 to 8 the
  // waterline exponents from stern back to bow.
  Spinner* UpDown1;
  Spinner* UpDown2;
  Spinner* UpDown3;
  Spinner* UpDown4;
  Spinner* UpDown5;
  Spinner* UpDown6;
  Spinner* UpDown7;
  Spinner* UpDown8;

  ClickLabel* lblHalfAngleEntry;
  QLineEdit* txtHalfAngleEntry;
  ClickLabel* lblLocHalfAngMea;
  EntryBox* txtLocHalfAngMea;
  ClickLabel* lblHalfAngleLeave;
  QLineEdit* txtHalfAngleEntryLeave;
  ClickLabel* lblLocHalfAngMeaLeave;
  EntryBox* txtLocHalfAngMeaLeave;

  CommandButton* cmdPrint;
  CommandButton* cmdBirdCurveAreas;
  CommandButton* cmBirdBird;
  CommandButton* cmdBirdSide;
  CommandButton* CmdBirdXS;
  CommandButton* cmdHome;
  CommandButton* cmdHatch;

 private:
  // Use this in place of pen_, as it renews the mapping first.
  StationPen& pen();
  void clearPicture();
  // Read from the picture each time, because the scale changes while the screen is open.
  double scaleHeight() const { return picBird->scaleHeight(); }
  // CB: the volumes and the centre of buoyancy box.
  void computeBuoyancy();
  // Takes a combination of PlanBoxes bits; kPlanShowOwn has to be translated by the caller.
  void showBoxes(unsigned shown);
  // The exponent has to be the design's own field, not a copy, or the commit is lost.
  void commitExponent(EntryBox* box, float& exponent, bool seam);
  void spinExponent(EntryBox* box, float& exponent);
  void commitEntryDistance();
  void commitExitDistance();
  void leaveFor(ScreenId target);
  BirdCurveChoice curveChoice() const;

  // Declared before pen_, which is built on it: members are destroyed in reverse order, so the pen
  // goes first.
  std::unique_ptr<PictureSurface> surface_;
  std::unique_ptr<StationPen> pen_;
};

}  // namespace sw::ui
