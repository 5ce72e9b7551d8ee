// The drag-spreadsheet screen: the hull values a drag-estimating spreadsheet
// asks for, computed once on opening after the cross-section screen's drag
// run, and the tab-separated line to paste into it, selected so that a copy
// takes it at once. "Return" goes back to the cross-section screen.
#pragma once

#include <QLabel>
#include <QLineEdit>

#include "platform/controls.h"
#include "platform/navigator.h"
#include "platform/screen.h"

namespace sw::ui {

class frmDrag : public Screen {
  Q_OBJECT

 public:
  frmDrag(Navigator& nav, DesignState& ds);

  void Form_Load() override;
  void Form_Activate() override;
  void cmdReturn_Click();

  QLabel* lblDecimalFeet;
  QLineEdit* PellaryValue[6];
  QLabel* lblFeet[5];
  QLabel* lblLWL;
  QLabel* lblBeamWaterline;
  QLabel* lblDraft;
  QLineEdit* txtTotalWetSur;
  QLabel* lblWetSqrFt;
  QLabel* lblTotalWetSur;
  QLabel* lblPC;
  QLineEdit* txtDisplacement;
  QLabel* lblDisplacement;
  QLineEdit* txtHalfAngleEntry;
  QLabel* lblHalfAngleEntry;
  QLineEdit* txtHalfAngleEntryLeave;
  QLabel* lblHalfAngleLeave;
  QLineEdit* txtCOB_Percent;
  QLabel* lblCOB_percent;
  QLabel* lblLength;
  QLabel* lblWidth;
  Frame* framePaste;
  EntryBox* txtGlue;
  CommandButton* cmdReturn;
};

}  // namespace sw::ui
