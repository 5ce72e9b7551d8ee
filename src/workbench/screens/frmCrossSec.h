// The cross-section workbench: the picture of the current station's section
// on the left; on the right the range frame, the current position with its
// readouts, the deck and topside families, the waterline depth and the
// buttons to the other screens.
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <memory>

#include "platform/controls.h"
#include "platform/navigator.h"
#include "platform/picture_box.h"
#include "platform/picture_surface.h"
#include "platform/screen.h"
#include "section/section_context.h"
#include "section/station_section.h"

namespace sw::ui {

class frmCrossSec : public Screen {
  Q_OBJECT

 public:
  frmCrossSec(Navigator& nav, DesignState& ds);
  ~frmCrossSec() override;

  void Form_Load() override;
  void Form_Activate() override;

  void SetSectionScale();
  void DrawWater();
  void picXS_Click();

  void vsbPosition_Change();
  void txtPosition_LostFocus();
  void lblPosition_Click();
  void chkIncStrPos_Click();

  void cmdHome_Click();
  void cmdXS_Bird_Click();
  void cmdXS_CurveAreas_Click();
  void cmdXS_Side_Click();
  void cmdConstrain_Click();
  void cmdWetSur_Click();
  void cmdDrag_Click();

  // ---- form-level values
  float rCurPosition = -1;  // -1: no current station
  int16_t iStart = -1, iStop = -1, iSkip = 0;
  float rWetSurRange = 0;
  int16_t iScaleMargin = 1;
  StationSection ss;
  // The texts the section code writes and the check boxes it reads; copied
  // to and from the real controls around every drawing.
  SectionContext ctx;

  // ---- controls
  PictureBox* picXS;
  QLabel* lblWaterAng;
  QLabel* lblNumDraw;
  QLabel* lblWhichBottom;

  Frame* frmMulSec;
  ClickLabel* lblStart;
  QLabel* lblEnd;
  QLabel* lblSkip;
  EntryBox* txtStart;
  EntryBox* txtStop;
  EntryBox* txtSkip;
  CheckBox* chkDeck;
  CheckBox* chkSide;
  CommandButton* cmdRestoreOld;
  CommandButton* cmdRedraw;
  CommandButton* CmdClearMulXS;
  QLabel* lblWetSurStaSto;
  EntryBox* txtAllWet;
  CommandButton* cmdWetSur;

  ClickLabel* lblPosition;
  EntryBox* txtPosition;
  CommandButton* cmdDrawBoat;
  CheckBox* chkIncStrPos;
  ScrollBar* vsbPosition;
  QLabel* lblBow;
  QLabel* lblStern;

  QLabel* lblArea;
  QLabel* lblAreaVal;
  QLabel* lblDepth;
  QLabel* lblDepthVal;
  QLabel* lblSeamHt;
  QLabel* lblSeamHtVal;
  QLabel* lblSeamWidth;
  QLabel* lblSeamWidthVal;
  QLabel* lblWatWid;
  QLabel* lblWatWidVal;
  QLabel* lblDeckHt;
  QLabel* lblDeckHtVal;
  QLabel* lblWetSur;
  QLabel* lblWetSurVal;
  QLabel* lblMinWet;
  QLabel* lblMinWetVal;
  QLabel* lblSectionCoef;
  QLabel* lblSecCoefVal;

  QLabel* lblDeckShape;
  QComboBox* cmboDeck;
  QLabel* lblSideShape;
  QComboBox* cmboSide;
  QLabel* lblArch;
  ScrollBar* hsbHowPeak;
  QLabel* lblHowPeaked;
  QLabel* lblFlat;
  ScrollBar* hsbDeckPeakCP;
  QLabel* lblDeckPeakCP;
  ScrollBar* hsbDeckSLcp;
  QLabel* lblDeckSLcp;
  ScrollBar* hsbSideSLcp;
  QLabel* lblSideSLcp;
  ScrollBar* hsbSideWLcp;
  QLabel* lblSideWLcp;
  QLabel* lblWaterline;
  EntryBox* txtWaterline;

  CommandButton* cmdConstrain;
  CommandButton* cmdDrag;
  CommandButton* cmdXS_CurveAreas;
  CommandButton* cmdXS_Bird;
  CommandButton* cmdXS_Side;
  CommandButton* cmdXsecXsec;
  CommandButton* cmdHome;

  QFrame* rules[4];

 private:
  SectionEnv env();
  // The position is a station strictly inside the hull.
  bool insideHull();
  // Loads rCurPosition, fills the eight readouts and draws the current
  // section when it is inside the hull.
  void readoutStep();
  // The current station in yellow as the current section.
  void drawCurrentSection();
  // The laid-over range of stations (empty until the range boxes work).
  void DrawSectionRange();
  // Copies the section code's label texts into the real labels.
  void showSectionTexts();
  void navigateTo(ScreenId target);

  std::unique_ptr<PictureSurface> surf_;
};

}  // namespace sw::ui
