// The constraints screen: the limits the underwater section solver keeps
// (maximum water and keel angles, minimum seam and keel widths, the side
// constraint with its added angle, the area too small for a water angle),
// two diagrams that explain the angles, and "Return" to the cross-section
// screen, which solves with the new settings when it opens.
#pragma once

#include <QFrame>
#include <QLabel>

#include "platform/controls.h"
#include "platform/navigator.h"
#include "platform/picture_box.h"
#include "platform/screen.h"

namespace sw::ui {

class frmConstraints : public Screen {
  Q_OBJECT

 public:
  frmConstraints(Navigator& nav, DesignState& ds);

  void Form_Load() override;
  void Form_Activate() override;

  void chkAlwaysAng_Click();
  void chkSideConstraint_Click();
  void hsbAddAngle_Change();
  void lblMaxWat_Click();
  void lblMaxKeelAng_Click();
  void txtMaxWat_LostFocus();
  void txtMaxKeel_LostFocus();
  void txtMinSeamWid_LostFocus();
  void txtMinKeel_LostFocus();
  void txtAreaTooSmallForWatAng_LostFocus();
  void cmdReturn_Click();

  QLabel* lblMinSeam;
  EntryBox* txtMinSeamWid;
  QLabel* lblMinKeel;
  EntryBox* txtMinKeel;
  CheckBox* chkAlwaysAng;
  QFrame* Line1;
  PictureBox* picMaxAng;
  QFrame* boxAddAngle;
  CheckBox* chkSideConstraint;
  ScrollBar* hsbAddAngle;
  QLabel* lblAddAngle;
  QLabel* lblDegrees;
  PictureBox* picAddAngle;
  Frame* fraMaxAng;
  ClickLabel* lblMaxWat;
  EntryBox* txtMaxWat;
  ClickLabel* lblMaxKeelAng;
  EntryBox* txtMaxKeel;
  QLabel* lblAreaTooSmallForWatAng;
  EntryBox* txtAreaTooSmallForWatAng;
  CommandButton* cmdReturn;

 private:
  void DrawMaxAngleDiagram();
  void DrawAddAngleDiagram();
  void showAddAngleGroup(bool shown);
  void commitAngle(EntryBox* box, float& angle);
  // Rewrites the width boxes a commit names.
  void showWidths(unsigned shown);
};

}  // namespace sw::ui
