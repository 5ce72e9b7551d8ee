// The wetted-surface screen: the results of the whole-hull wetted-surface
// run of the cross-section screen, with the hull's main dimensions, the
// graphs of the girth and of its excess over the half circle along the
// hull, a location line with its two girths, the values file and "Return"
// to the cross-section screen.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <cstdint>
#include <vector>

#include "platform/controls.h"
#include "platform/navigator.h"
#include "platform/picture_box.h"
#include "platform/screen.h"
#include "workbench/wet_sur.h"

namespace sw::ui {

class frmWetSur : public Screen {
  Q_OBJECT

 public:
  frmWetSur(Navigator& nav, DesignState& ds);

  void Form_Load() override;
  void Form_Activate() override;

  void picWetSur_Click();
  void picWetDif_Click();
  void lblLocLine_Click();
  void txtLocLine_LostFocus();
  void cmdValuesAtPosition_Click();
  void cmdReturn_Click();

  // The station of the location line.
  int16_t iWetLocLine = 0;

  PictureBox* picWetSur;
  PictureBox* picWetDif;
  QLabel* lblBow;
  QLabel* lblStern;
  QLabel* lblWetSur;
  QLabel* lblHemSph;
  QLabel* Label1;
  QLabel* lblBeamWaterline;
  QLabel* lblPC;
  QLabel* lblLength;
  QLabel* lblWidth;
  QLabel* lblDraft;
  QLineEdit* PellaryValue[6];
  QLabel* lblFeet[5];
  QLabel* LblMaxWetSur;
  QLineEdit* txtMaxWetSur;
  QLabel* lblTotalWetSur;
  QLineEdit* txtTotalWetSur;
  QLabel* lblPercent;
  QLabel* lblWetSqrFt;
  QLabel* lblHemTotSur;
  QLineEdit* txtHemTotWet;
  QLabel* lblDifWetHem;
  QLabel* lblMaxWetSurDif;
  QLineEdit* txtMaxWetSurDif;
  ClickLabel* lblLocLine;
  EntryBox* txtLocLine;
  QLabel* lblLocWetSur;
  QLineEdit* txtLocWetSur;
  QLineEdit* txtLocHemi;
  CommandButton* cmdValuesAtPosition;
  CommandButton* cmdReturn;

 private:
  // Both graphs on the pictures as they are (nothing cleared).
  void DrawWettedSurfaceGraphs();
  // The rule of the location box and its line on both graphs; false for an
  // empty box.
  bool drawLocationLine();
  void showLocationReadout();
  static void paint(PictureBox* pic, const std::vector<GraphStroke>& strokes);
};

}  // namespace sw::ui
