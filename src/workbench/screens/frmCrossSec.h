// The cross-section workbench: the picture of the current station's section
// on the left; on the right the range frame, the current position with its
// readouts, the deck and topside families, the waterline depth and the
// buttons to the other screens.
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <functional>
#include <memory>

#include "platform/controls.h"
#include "platform/navigator.h"
#include "platform/picture_box.h"
#include "platform/picture_surface.h"
#include "platform/screen.h"
#include "section/section_context.h"
#include "section/station_section.h"
#include "workbench/section_range.h"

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

  void txtStart_LostFocus();
  void txtStop_LostFocus();
  void txtSkip_LostFocus();
  void cmdRedraw_Click();
  void cmdRestoreOld_Click();
  void CmdClearMulXS_Click();
  void lblStart_Click();
  void chkDeck_MouseUp();
  void chkSide_MouseUp();
  // The movie: every station from bow to stern, one frame per display
  // refresh, with the three latest left on the picture.
  void cmdDrawBoat_Click();
  // One frame of it, without the wait (the benchmark times this).
  void movieFrame(int16_t station);
  bool moviePlaying() const { return movie_.playing; }

  void CmboDeck_Click();
  void cmboSide_Click();
  void hsbHowPeak_Change();
  void hsbDeckPeakCP_Change();
  void hsbDeckSLcp_Change();
  void hsbSideSLcp_Change();
  void hsbSideWLcp_Change();
  void txtWaterline_LostFocus();

  // Draws the live range over the picture and shows its wetted surface.
  void DrawSectionRange();

  void cmdHome_Click();
  void cmdXS_Bird_Click();
  void cmdXS_CurveAreas_Click();
  void cmdXS_Side_Click();
  void cmdConstrain_Click();
  void cmdWetSur_Click();
  void cmdDrag_Click();

  // ---- form-level values
  float rCurPosition = -1;  // -1: no current station
  LiveRange range;  // iStart, iStop, iSkip and rWetSurRange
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
  // Loads the current station, if there is one, and draws it when it is
  // inside the hull.
  void reloadCurrent();
  // Loads the current station again for a drawing that takes the loaded
  // one, with the water angle its section was last drawn with; false when
  // there is no current station inside the hull.
  bool reloadCurrentForOutline();
  void drawDeckOnly();
  void drawSidesOnly();
  // The range over a cleared picture, as the two check boxes redraw it.
  void redrawRangeOnly();
  RangeTexts rangeTexts() const;
  void showRangeTexts(unsigned shown, const RangeTexts& t);
  // The family controls as the record says: the arch bar and its labels,
  // the Bezier deck bars, the Bezier topside bars.
  void showDeckControls();
  void showSideControls();
  // Runs the action now or, while the movie plays, stops the movie at its
  // next frame and runs the action once the movie has ended.
  void whenStill(std::function<void()> action);
  // Plays the frames once; false when the screen was left meanwhile.
  bool playMovie();
  // Copies the section code's label texts into the real labels.
  void showSectionTexts();
  void navigateTo(ScreenId target);

  std::unique_ptr<PictureSurface> surf_;
  // The current station and the water angle its section was last drawn
  // with (a handle bar draws only the deck or the sides, which start from
  // it).
  float drawnPosition_ = -1;
  float drawnWaterAng_ = 0;
  struct Movie {
    bool playing = false;
    bool restart = false;  // "|>" again
    bool stop = false;
    std::function<void()> after;  // what was asked for meanwhile
  } movie_;
};

}  // namespace sw::ui
