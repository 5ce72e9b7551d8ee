// The curve-of-areas screen: the underwater sectional area against the
// station from the entry to the exit, the boxes of its controls, reference
// overlays, the hydrostatics of the hull, the largest area driven by a
// displacement and the shading of areas the sections cannot have.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "platform/controls.h"
#include "platform/navigator.h"
#include "platform/picture_box.h"
#include "platform/picture_surface.h"
#include "platform/screen.h"
#include "views/lengthwise.h"

namespace sw::ui {

class frmCurveAreas : public Screen {
  Q_OBJECT

 public:
  frmCurveAreas(Navigator& nav, DesignState& ds);

  void Form_Load() override;
  void Form_Activate() override;

  // The screen's copies of the exponent helpers (single results).
  static float rCosExp(double degrees, float exponent);
  static float rSinExp(double degrees, float exponent);

  // Handlers.
  void picArdwen_Click();
  void cbMaxBoundary_Click();
  void OldCurve_Click();
  void CmdStraight_Click();
  void lblGrid_Click();
  void lblLocLine_Click();
  void txtLocLine_LostFocus();
  void lblCenterOfBuoy_Click();
  void lblLocMaxArea_Click();
  void Entry_LostFocus();
  void Leave_LostFocus();
  void txtLength_LostFocus();
  void txtLocMaxArea_LostFocus();
  void txtMaxArea_LostFocus();
  void txtAb_LostFocus();
  void txtAmb_LostFocus();
  void txtAms_LostFocus();
  void txtAs_LostFocus();
  void UpDown1_Change();
  void UpDown2_Change();
  void UpDown3_Change();
  void UpDown4_Change();
  void txtGrid_LostFocus();
  void txtDisplacement_LostFocus();
  void cmdCurveAreasBird_Click();
  void cmdCurveAreasSide_Click();
  void cmdCurveAreasXS_Click();
  void cmdHome_Click();

  // Screen-level values, alive while the screen is open.
  int16_t iLocLine = 0;
  int16_t iGrid = 0;

  PictureBox* picArdwen;
  QLabel* lblBow;
  QLabel* lblStern;
  QLabel* Label2;
  EntryBox* Entry;
  QLabel* Label3;
  EntryBox* Leave;
  QLabel* lblLength;
  EntryBox* txtLength;
  ClickLabel* lblLocMaxArea;
  EntryBox* txtLocMaxArea;
  QLabel* lblMaxArea;
  EntryBox* txtMaxArea;
  QLabel* lblLengthInch[6];
  QLabel* lblMaxAreaSqrFt;
  Frame* Frame1;
  Frame* Frame3;
  Frame* Frame4;
  Frame* Frame2;
  EntryBox* txtAb;
  EntryBox* txtAmb;
  EntryBox* txtAms;
  EntryBox* txtAs;
  Spinner* UpDown1;
  Spinner* UpDown2;
  Spinner* UpDown3;
  Spinner* UpDown4;
  QLineEdit* TxtOldAb;
  QLineEdit* TxtOldAmb;
  QLineEdit* TxtOldAms;
  QLineEdit* TxtOldAs;
  ClickLabel* lblLocLine;
  EntryBox* txtLocLine;
  ClickLabel* lblGrid;
  EntryBox* txtGrid;
  CommandButton* CmdStraight;
  CheckBox* cbMaxBoundary;
  CommandButton* OldCurve;
  QWidget* Line1;
  QLabel* Label1;
  QLineEdit* LengthWaterLine;
  QLabel* lblSectionCoef;
  QLineEdit* txtSecCoef;
  Frame* FraPriCoefficient;
  QLabel* LblPrisCoef;
  QLabel* LblPrisCoefBow;
  QLabel* LblPrisCoefStern;
  QLineEdit* txtPriCoe[3];
  ClickLabel* lblCenterOfBuoy;
  QLineEdit* txtCenterOfBuoy;
  QLabel* lblCOB_percent;
  QLineEdit* txtCOB_Percent;
  QLabel* lblDispLen;
  QLineEdit* txtDispLen;
  QLabel* lblVolume;
  QLineEdit* txtVolume;
  QLabel* lblDisplacement;
  EntryBox* txtDisplacement;
  CommandButton* cmdCurveAreasCurveAreas;
  CommandButton* cmdCurveAreasBird;
  CommandButton* cmdCurveAreasSide;
  CommandButton* cmdCurveAreasXS;
  CommandButton* cmdHome;

 private:
  void MirrorLine(double x1, double y1, double x2, double y2, int32_t colour);
  void MirrorLineTo(double x, double y, int32_t colour);
  void MirrorFilledBox(double x1, double y1, double x2, double y2, int32_t colour);
  void clearPicture();
  void setPictureScale();

  void DrawAreaCurve();
  void DrawOldAreaCurve();
  void drawCurve(float ab, float amb, float ams, float as, int32_t colour);
  void drawGrid();
  void drawLocationLine();
  void DrawMaxAreaLimit();
  void ShowHydrostatics();
  void ShowImperialLabels();

  // Shows the stations a commit changed.
  void showStations(unsigned shown);
  void commitExponent(EntryBox* box, float& exponent);
  void spinExponent(EntryBox* box, float& exponent);
  void leaveFor(ScreenId target);

  // The stations of the picture, mirrored with "Bow Right".
  StationPen& pen();
  std::unique_ptr<PictureSurface> surface_;
  std::unique_ptr<StationPen> pen_;
  // True once the designer has typed into the displacement box since the
  // screen last wrote it.
  bool displacementEdited_ = false;
};

}  // namespace sw::ui
