// The hatch screen: up to three flat circular hatches on the deck, each with
// its diameter, station, height and edge angle, shown as circles over the
// plan outline of the seam. Leaving it checks the hatches against the hull.
#pragma once

#include <QLabel>
#include <cstdint>
#include <string>

#include "platform/controls.h"
#include "platform/navigator.h"
#include "platform/picture_box.h"
#include "platform/screen.h"

namespace sw::ui {

class frmHatch : public Screen {
  Q_OBJECT

 public:
  frmHatch(Navigator& nav, DesignState& ds);

  void Form_Load() override;
  void Form_Activate() override;

  void PicBird_Click();
  void txtDia1_LostFocus();
  void txtDia2_LostFocus();
  void txtDia3_LostFocus();
  void txtPos1_LostFocus();
  void txtPos2_LostFocus();
  void txtPos3_LostFocus();
  void txtHt1_LostFocus();
  void txtHt2_LostFocus();
  void txtHt3_LostFocus();
  void txtAng1_LostFocus();
  void txtAng2_LostFocus();
  void txtAng3_LostFocus();
  void cmdClear1_Click();
  void cmdClear2_Click();
  void cmdClear3_Click();
  void cmdBirdView_Click();
  void cmdReturn_Click();

  // The seam outline in plan (width, station of the widest point, colour)
  // and one hatch circle (station, radius, colour).
  void DrawHatchOutline(float width, float station, int32_t colour);
  void DrawHatchCircle(int16_t station, float radius, int32_t colour);

  Frame* fraHatch1;
  Frame* FraHatch2;
  Frame* FraHatch3;
  QLabel* lblDia1;
  QLabel* lblDia2;
  QLabel* lblDia3;
  EntryBox* txtDia1;
  EntryBox* txtDia2;
  EntryBox* txtDia3;
  QLabel* lblDiaCm;
  QLabel* lblInch2;
  QLabel* lblInch3;
  QLabel* lblPos1;
  QLabel* lblPos2;
  QLabel* lblPos3;
  EntryBox* txtPos1;
  EntryBox* txtPos2;
  EntryBox* txtPos3;
  QLabel* lblHeight;
  QLabel* lblHt2;
  QLabel* lblHt3;
  EntryBox* txtHt1;
  EntryBox* txtHt2;
  EntryBox* txtHt3;
  QLabel* lblAng1;
  QLabel* lblAng2;
  QLabel* lblAng3;
  EntryBox* txtAng1;
  EntryBox* txtAng2;
  EntryBox* txtAng3;
  CommandButton* cmdClear1;
  CommandButton* cmdClear2;
  CommandButton* cmdClear3;
  PictureBox* PicBird;
  QLabel* lblBow;
  QLabel* lblStern;
  QLabel* Label1;
  CommandButton* cmdBirdView;
  CommandButton* cmdReturn;

 private:
  // The controls of one hatch, index 0..2 for hatch 1..3.
  struct HatchControls {
    Frame* frame;
    QLabel *lblDia, *feet, *lblPos, *lblHt, *lblAng;
    EntryBox *dia, *pos, *ht, *ang;
    CommandButton* clear;
  };
  HatchControls& hatch(int k) { return hatches_[k - 1]; }
  void buildHatch(int k, int left);
  void setFeet(QLabel* label, const std::string& text);
  void commitDiameter(int k);
  // A box whose rule changes only its own text.
  void commitBox(EntryBox* box, int k, void (*rule)(DesignState&, int, std::string&));
  void clearHatch(int k);
  void drawOutline();
  void drawCircle(int k);
  void drawCircles();
  void leaveFor(ScreenId target);

  HatchControls hatches_[3];
};

}  // namespace sw::ui
