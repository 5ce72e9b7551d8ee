// The side view: the hull in profile (water, seam, rocker with its stems,
// deck line, hatch rims), the boxes of the profile's parameters, marker
// lines, a location line with its readouts, and navigation.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <cstdint>
#include <memory>

#include "platform/controls.h"
#include "platform/navigator.h"
#include "platform/picture_box.h"
#include "platform/picture_surface.h"
#include "platform/screen.h"
#include "views/deck_points.h"
#include "views/lengthwise.h"
#include "views/screens/lengthwise_controls.h"
#include "views/side_view.h"

namespace sw::ui {

// Holds the controls of the screen and the few values its drawing needs, while the geometry and
// the entry rules are free functions in side_view.h. rSideWaterlineY and rVertScale together form
// the frame those drawings take, so both must be current before a curve is drawn. The commit rules
// return a mask of SideBoxes bits, the kind of value showBoxes takes, because one entry can move
// several other stations or heights. Deck points pass from deckList_ to the design through
// StoreDeckPoints.
class frmSide : public Screen {
  Q_OBJECT

 public:
  frmSide(Navigator& nav, DesignState& ds);

  void Form_Load() override;
  void Form_Activate() override;

  // The drawing pipeline.
  void DrawSideView();
  // This member hides the free function of the same name in sw, so code inside the class must
  // write sw::DrawSeam to reach the drawing itself. The same holds for the rocker, deck line and
  // hatch drawings.
  void DrawSeam();
  void DrawRocker();
  void DrawDeckLine();
  void DrawSideHatches();
  void DrawLocLine();
  void ShowLocLineValues();
  void StoreDeckPoints();

  // Handlers.
  void picSide_Click();
  void chkExagerate_Click();
  void chkSeaSma_MouseUp();
  void chkRocSma_MouseUp();
  void chkDeck_MouseUp();
  void lblCenterOfBuoy_Click();
  void lblLocLowSeam_Click();
  void lblLocMaxSeamWidth_Click();
  void lblMaxDepth_Click();
  void lblMaxWatW_Click();
  void lblWaterline_Click();
  void lblLocLine_Click();
  void lblMea_Click();
  void txtLocLine_LostFocus();
  void vsbLocLine_Change();
  void txtLength_LostFocus();
  void txtEnter_LostFocus();
  void txtLeave_LostFocus();
  void txtBowSeamHt_LostFocus();
  void txtLowSeamHt_LostFocus();
  void txtSternSeamHt_LostFocus();
  void txtLowSeamLoc_LostFocus();
  void txtWaterline_LostFocus();
  void txtMaxDepthLoc_LostFocus();
  void hsbDeckSoft_Change();
  void chkMultiColor_Click();
  void cmdAddDeck_Click();
  void cmdDeckDelete_Click();
  void cmdClearDeck_Click();
  void cmdPrint_Click();
  void cmdSideBird_Click();
  void cmdSideCurveAreas_Click();
  void CmdSideXS_Click();
  void cmdHome_Click();

  // Screen-level values, alive while the screen is open.
  int16_t iMargin = 0;
  float rSideWaterlineY = 0;
  // Exactly 1 means true scale. The hatch rims are drawn at no other value, so a rounded near-1
  // would make them vanish.
  float rVertScale = 1;
  // CommitSideLength takes the location line by reference and lowers it when the hull becomes
  // shorter than this station.
  int16_t iLocLine = 0;

  // The control pointers from here on have no initial value, so each must be assigned before any
  // handler or drawing reads it.
  PictureBox* picSide;
  QLabel* lblBow;
  QLabel* lblStern;
  QLabel* lblLength;
  EntryBox* txtLength;
  QLabel* lblEnter;
  EntryBox* txtEnter;
  QLabel* lblLeave;
  EntryBox* txtLeave;
  QLabel* lblBowSeamHt;
  EntryBox* txtBowSeamHt;
  QLabel* lblLowSeamHt;
  EntryBox* txtLowSeamHt;
  QLabel* lblSternSeamHt;
  EntryBox* txtSternSeamHt;
  ClickLabel* lblLocLowSeam;
  EntryBox* txtLowSeamLoc;
  ClickLabel* lblWaterline;
  EntryBox* txtWaterline;
  QLabel* lblDepthInch;
  ClickLabel* lblMaxDepth;
  EntryBox* txtMaxDepthLoc;
  Frame* fraBow;
  Frame* fraMidBow;
  Frame* fraMidStern;
  Frame* fraStern;
  EntryBox* txtSb;
  EntryBox* txtSmb;
  EntryBox* txtSms;
  EntryBox* txtSs;
  EntryBox* txtRb;
  EntryBox* txtRmb;
  EntryBox* txtRms;
  EntryBox* txtRs;
  Spinner* UpDown1;
  Spinner* UpDown2;
  Spinner* UpDown3;
  Spinner* UpDown4;
  Spinner* UpDown5;
  Spinner* UpDown6;
  Spinner* UpDown7;
  Spinner* UpDown8;
  CheckBox* chkSeaSma;
  CheckBox* chkRocSma;
  CheckBox* chkDeck;
  CheckBox* chkExagerate;
  Frame* fraDeckHeight;
  QListWidget* lstDeck;
  QLabel* lblDeckPosition;
  EntryBox* txtDeckPosition;
  QLabel* lblDeckHeight;
  EntryBox* txtDeckHeight;
  CommandButton* cmdAddDeck;
  CommandButton* cmdDeckDelete;
  CommandButton* cmdClearDeck;
  QLabel* lblSoft1;
  ScrollBar* hsbDeckSoft;
  QLabel* LblAngular1;
  QLabel* LblDeckSoft;
  CheckBox* chkMultiColor;
  ClickLabel* lblCenterOfBuoy;
  QLineEdit* txtCenterOfBuoy;
  ClickLabel* lblLocMaxSeamWidth;
  QLineEdit* txtMaxSeamWidthLoc;
  ClickLabel* lblMaxWatW;
  QLineEdit* txtMaxWatLoc;
  ClickLabel* lblLocLine;
  EntryBox* txtLocLine;
  ScrollBar* vsbLocLine;
  // Its pointers are null until place() has run, so show() and hide() must come after it.
  LocLineReadoutBoxes mea;
  CommandButton* cmdPrint;
  CommandButton* cmdSideCurveAreas;
  CommandButton* cmdSideBird;
  CommandButton* CmdSideSide;
  CommandButton* CmdSideXS;
  CommandButton* cmdHome;

 private:
  // Returns a snapshot: a frame taken before the waterline or scale changes keeps the old values.
  SideFrame frame() const { return SideFrame{rSideWaterlineY, rVertScale}; }
  StationPen& pen();
  void setPictureScale();
  void marker(double station, int32_t colour);

  // Rewrites the boxes a commit names.
  void showBoxes(unsigned shown);
  // The exponent comes by reference, so one routine can serve different exponent fields, with
  // `rocker` telling the two curves apart.
  void commitExponent(EntryBox* box, float& exponent, bool rocker);
  void spinExponent(EntryBox* box, float& exponent, bool rocker);
  void drawExponentCurve(bool rocker);
  // The rocker end search may have scaled rRb or rRs: their boxes follow.
  void showRelaxedExponents();
  void curveBoxReleased(CurveBox which);
  void leaveFor(ScreenId target);
  // The list box shows the working list.
  void showDeckList();

  // The deck points while the screen is open.
  DeckList deckList_;

  // A StationPen is built on a surface, so surface_ is declared before pen_: members are destroyed
  // in reverse order, and the pen goes first.
  std::unique_ptr<PictureSurface> surface_;
  std::unique_ptr<StationPen> pen_;
  // The end exponents their boxes show.
  float rbShown_ = 0, rsShown_ = 0;
};

}  // namespace sw::ui
