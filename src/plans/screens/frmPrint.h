// The print screen: which stations go on paper or into a file, at what
// scale, and the layout and X interval of the table of offsets. It is
// reached only through the home screen's print pass and returns only home.
#pragma once

#include <QFrame>
#include <QLabel>

#include "model/range_boxes.h"
#include "platform/controls.h"
#include "platform/navigator.h"
#include "platform/screen.h"
#include "plans/print_plans.h"

namespace sw::ui {

class frmPrint : public Screen {
  Q_OBJECT

 public:
  frmPrint(Navigator& nav, DesignState& ds);

  void Form_Load() override;

  void txtStart_LostFocus();
  void txtStop_LostFocus();
  void txtSkip_LostFocus();
  void txtScale_LostFocus();
  void cmdEqual_Click();
  void CmdClearMulXS_Click();
  void cmdLifeSize_Click();
  void optDefault_Click();
  void optSimpleGrid_Click();
  void optTolvern_Click();
  void vsbGridSize_Change();
  void cmdPrintXS_Click();
  void cmdValueX_Sec_Click();
  void CmdTableValues_Click();
  void cmdHome_Click();

  // The screen's working values (selection, scale, table layout, the
  // station record of the outputs).
  PrintScreenState ps;

  Frame* frmMulSec;
  QLabel* lblStart;
  QLabel* lblEnd;
  QLabel* lblSkip;
  EntryBox* txtStart;
  EntryBox* txtStop;
  EntryBox* txtSkip;
  CommandButton* cmdEqual;
  CommandButton* CmdClearMulXS;
  Frame* fraSize;
  QLabel* lblOneOver;
  QFrame* linOneOver;
  EntryBox* txtScale;
  CommandButton* cmdLifeSize;
  CommandButton* cmdPrintXS;
  CommandButton* cmdValueX_Sec;
  Frame* frmTableOffsets;
  QLabel* lblExcel;
  OptionButton* optDefault;
  OptionButton* optSimpleGrid;
  OptionButton* optTolvern;
  ScrollBar* vsbGridSize;
  EntryBox* txtGridSize;
  QLabel* lblX_Interval;
  QLabel* lblGridSize;
  CommandButton* CmdTableValues;
  CommandButton* cmdHome;

 private:
  // The range boxes' texts, and writing back those a rule rewrote.
  RangeBoxTexts rangeTexts() const;
  void showRangeTexts(unsigned shown, const RangeBoxTexts& t);
};

}  // namespace sw::ui
