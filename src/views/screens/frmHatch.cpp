/*
 * Lays out three alike groups of hatch boxes and draws the hatches as circles over the seam
 * outline in plan. The values live in the shared design state: a box that loses focus passes its
 * text to a commit rule, shows the text as the call leaves it and has the circle of its hatch
 * drawn. Form_Load fills the boxes and sets the picture scale that the drawing in Form_Activate
 * relies on. Once the screen is up, a click on the picture or a clear wipes it, while a commit
 * draws over what is there. Both ways out run ValidateHatches before the next screen opens.
 */
#include "views/screens/frmHatch.h"

#include <QPalette>
#include <string>
#include <utility>

#include "model/colours.h"
#include "platform/style.h"
#include "views/hatches.h"

namespace sw::ui {

namespace {

// Rows of a hatch group, top of the box in twips.
constexpr int kRowDia = 780, kRowPos = 1230, kRowHt = 1680, kRowAng = 2130;

}  // namespace

// The groups are built first, because the named members set below them are second pointers to
// controls that buildHatch creates. Handlers may use either name for the same box, and neither may
// be used before buildHatch has run for that hatch.
frmHatch::frmHatch(Navigator& nav, DesignState& ds) : Screen(nav, ds) {
  setCaption("Hatches");
  setTwipSize(9660, 7080);

  Label1 = place<QLabel>(150, 90, 9360, 255, QString("Hatch function will not work with Arched Deck family"));
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  // The left edges lie 3180 twips apart and each frame is 3000 wide, which leaves gaps of 180. The
  // third frame ends at 6510 + 3000 = 9510, level with the right edge of the picture below (150 +
  // 9360).
  buildHatch(1, 150);
  buildHatch(2, 3330);
  buildHatch(3, 6510);
  fraHatch1 = hatch(1).frame;
  FraHatch2 = hatch(2).frame;
  FraHatch3 = hatch(3).frame;
  fraHatch1->setCaption("Hatch1");
  FraHatch2->setCaption("Hatch2");
  FraHatch3->setCaption("Hatch3");
  // A colour that reads poorly on the face gets its chip from the style layer.
  fraHatch1->setCaptionColours(fromBgr(HatchColour(1)));
  FraHatch2->setCaptionColours(fromBgr(HatchColour(2)));
  FraHatch3->setCaptionColours(fromBgr(HatchColour(3)));
  lblDia1 = hatch(1).lblDia;
  lblDia2 = hatch(2).lblDia;
  lblDia3 = hatch(3).lblDia;
  txtDia1 = hatch(1).dia;
  txtDia2 = hatch(2).dia;
  txtDia3 = hatch(3).dia;
  lblDiaCm = hatch(1).feet;
  lblInch2 = hatch(2).feet;
  lblInch3 = hatch(3).feet;
  lblPos1 = hatch(1).lblPos;
  lblPos2 = hatch(2).lblPos;
  lblPos3 = hatch(3).lblPos;
  txtPos1 = hatch(1).pos;
  txtPos2 = hatch(2).pos;
  txtPos3 = hatch(3).pos;
  lblHeight = hatch(1).lblHt;
  lblHt2 = hatch(2).lblHt;
  lblHt3 = hatch(3).lblHt;
  txtHt1 = hatch(1).ht;
  txtHt2 = hatch(2).ht;
  txtHt3 = hatch(3).ht;
  lblAng1 = hatch(1).lblAng;
  lblAng2 = hatch(2).lblAng;
  lblAng3 = hatch(3).lblAng;
  txtAng1 = hatch(1).ang;
  txtAng2 = hatch(2).ang;
  txtAng3 = hatch(3).ang;
  cmdClear1 = hatch(1).clear;
  cmdClear2 = hatch(2).clear;
  cmdClear3 = hatch(3).clear;
  lblAng1->setToolTip(
      "Angle at which the flat hatch surface extends at its edges to join the normal contour of the deck");

  txtDia1->onLostFocus = [this] { txtDia1_LostFocus(); };
  txtDia2->onLostFocus = [this] { txtDia2_LostFocus(); };
  txtDia3->onLostFocus = [this] { txtDia3_LostFocus(); };
  txtPos1->onLostFocus = [this] { txtPos1_LostFocus(); };
  txtPos2->onLostFocus = [this] { txtPos2_LostFocus(); };
  txtPos3->onLostFocus = [this] { txtPos3_LostFocus(); };
  txtHt1->onLostFocus = [this] { txtHt1_LostFocus(); };
  txtHt2->onLostFocus = [this] { txtHt2_LostFocus(); };
  txtHt3->onLostFocus = [this] { txtHt3_LostFocus(); };
  txtAng1->onLostFocus = [this] { txtAng1_LostFocus(); };
  txtAng2->onLostFocus = [this] { txtAng2_LostFocus(); };
  txtAng3->onLostFocus = [this] { txtAng3_LostFocus(); };
  cmdClear1->onClick = [this] { cmdClear1_Click(); };
  cmdClear2->onClick = [this] { cmdClear2_Click(); };
  cmdClear3->onClick = [this] { cmdClear3_Click(); };

  // ---- the plan picture; this view ignores "Bow Right"
  lblBow = place<QLabel>(150, 3165, 630, 225, QString("BOW"));
  lblStern = place<QLabel>(8880, 3165, 630, 225, QString("STERN"));
  lblStern->setAlignment(Qt::AlignRight | Qt::AlignTop);
  PicBird = place<PictureBox>(150, 3420, 9360, 2880);
  PicBird->Cls();
  PicBird->onClick = [this] { PicBird_Click(); };

  // ---- leaving
  cmdBirdView = place<CommandButton>(6930, 6480, 1200, 435, QString("Birdview"));
  cmdReturn = place<CommandButton>(8310, 6480, 1200, 435, QString("Home"));
  cmdBirdView->onClick = [this] { cmdBirdView_Click(); };
  cmdReturn->onClick = [this] { cmdReturn_Click(); };
  // The plan view's button works only once that screen exists.
  cmdBirdView->setEnabled(nav.has(ScreenId::Bird));
}

// Positions inside the frame are counted from the corner of the screen, not of the frame, so the
// frame's left is added to each of them: the boxes of hatch 2 start at 3330 + 1050 = 4380. The
// number k runs from 1 to 3, as hatch() subtracts one to index its array.
void frmHatch::buildHatch(int k, int left) {
  HatchControls& c = hatch(k);
  c.frame = place<Frame>(left, 405, 3000, 2655, QString());
  auto label = [&](int top, const char* caption) {
    return place<QLabel>(c.frame, left + 150, top + 30, 870, 225, QString(caption));
  };
  // The filter and the limit shape what can be typed, not what is accepted: "12.5" fills the four
  // characters of a diameter, and the commit rules still decide on the value.
  auto box = [&](int top, EntryBox::Filter filter, int limit) {
    EntryBox* b = place<EntryBox>(c.frame, left + 1050, top, 675, 285);
    b->setFilter(filter);
    b->setTypingLimit(limit);
    return b;
  };
  c.lblDia = label(kRowDia, "Diameter");
  c.dia = box(kRowDia, EntryBox::Filter::DigitsAndPoint, 4);
  c.feet = place<QLabel>(c.frame, left + 1830, kRowDia + 30, 1020, 225, QString());
  setTextColour(c.feet, colour::kWhite);
  c.lblPos = label(kRowPos, "Position");
  c.pos = box(kRowPos, EntryBox::Filter::Digits, 3);
  c.lblHt = label(kRowHt, "Height");
  c.ht = box(kRowHt, EntryBox::Filter::DigitsAndPoint, 4);
  c.lblAng = label(kRowAng, "Angle");
  c.ang = box(kRowAng, EntryBox::Filter::Digits, 2);
  c.ang->setAlignment(Qt::AlignCenter);
  c.clear = place<CommandButton>(c.frame, left + 1830, 2520, 975, 375, QString("Clear"));
  // Three hatches with the same rows: each box is named with its hatch.
  const std::pair<EntryBox*, QLabel*> rows[] = {
      {c.dia, c.lblDia}, {c.pos, c.lblPos}, {c.ht, c.lblHt}, {c.ang, c.lblAng}};
  // For hatch 2 the second row is named "Hatch2 Position". The loop's box hides the lambda of the
  // same name, so no further boxes can be made in here.
  for (auto [box, caption] : rows) {
    nameAfter(box, QString("Hatch%1 %2").arg(k).arg(caption->text()));
    caption->setBuddy(box);
  }
}

// ---------------------------------------------------------------- opening

void frmHatch::Form_Load() {
  for (int k = 1; k <= 3; ++k) {
    const HatchTexts t = HatchOpeningTexts(ds(), k);
    HatchControls& c = hatch(k);
    c.dia->setString(t.dia);
    setFeet(c.feet, t.feet);
    c.pos->setString(t.pos);
    c.ht->setString(t.ht);
    c.ang->setString(t.ang);
  }
  // One unit is one centimetre both ways.
  const double w = HatchPictureWidth(ds());
  // The height follows from the width and the proportions of the control, which keeps circles
  // round. With a width of 520, a control of 9360 by 2880 twips gets a height of 2880 * 520 / 9360
  // = 160.
  PicBird->setScale(w, PicBird->twipsHeight() * w / PicBird->twipsWidth());
}

void frmHatch::Form_Activate() {
  drawOutline();
  drawCircles();
}

// ---------------------------------------------------------------- drawing

void frmHatch::DrawHatchOutline(float width, float station, int32_t colour) {
  // Half the scale height is the centre line of the hull, so the outline needs the picture scale
  // from Form_Load before it can be laid out.
  for (const PlanLine& l : HatchOutlineLines(ds(), PicBird->scaleHeight() / 2, width, station, colour))
    PicBird->line(l.x1, l.y1, l.x2, l.y2, l.colour);
}

void frmHatch::DrawHatchCircle(int16_t station, float radius, int32_t colour) {
  // A hatch has a station but no sideways offset: its centre is put on the centre line.
  // HatchCircleShown decides first, and a hatch it turns down leaves no mark.
  if (HatchCircleShown(ds(), station, radius)) PicBird->circle(station, PicBird->scaleHeight() / 2, radius, colour);
}

void frmHatch::drawOutline() { DrawHatchOutline(ds().rMaxSeamWidth, ds().iLocMaxSeamWidth, colour::kBlack); }

void frmHatch::drawCircle(int k) {
  // The circle comes from the stored record, not from the texts in the boxes, so a commit has to
  // reach the design before this is called.
  const HatchFields h = HatchRecord(ds(), k);
  DrawHatchCircle(h.pos, h.radius, HatchColour(k));
}

void frmHatch::drawCircles() {
  for (int k = 1; k <= 3; ++k) drawCircle(k);
}

void frmHatch::PicBird_Click() {
  PicBird->Cls();
  drawOutline();
  drawCircles();
}

// ---------------------------------------------------------------- boxes

void frmHatch::setFeet(QLabel* label, const std::string& text) {
  label->setText(QString::fromStdString(text));
}

// Both texts are passed in as they stand on the screen and written back after the call. The feet
// label goes in too, so it keeps its present text when the rule leaves that string alone.
void frmHatch::commitDiameter(int k) {
  HatchControls& c = hatch(k);
  std::string box = c.dia->string();
  std::string feet = c.feet->text().toStdString();
  CommitHatchDiameter(ds(), k, box, feet);
  c.dia->setString(box);
  setFeet(c.feet, feet);
  drawCircle(k);
}

// Position, height and angle share this path, since their rules have the same signature. The rule
// works on a local copy of the text, and the box shows the result before the circle is drawn.
void frmHatch::commitBox(EntryBox* box, int k, void (*rule)(DesignState&, int, std::string&)) {
  std::string text = box->string();
  rule(ds(), k, text);
  box->setString(text);
  drawCircle(k);
}

// ClearHatch changes the design and returns the texts to show, so the boxes are filled from its
// answer and not simply emptied here.
void frmHatch::clearHatch(int k) {
  const HatchTexts t = ClearHatch(ds(), k);
  HatchControls& c = hatch(k);
  c.ang->setString(t.ang);
  c.dia->setString(t.dia);
  c.ht->setString(t.ht);
  c.pos->setString(t.pos);
  setFeet(c.feet, t.feet);
  // The other hatches go from the picture until it is redrawn.
  PicBird->Cls();
  drawOutline();
}

void frmHatch::txtDia1_LostFocus() { commitDiameter(1); }
void frmHatch::txtDia2_LostFocus() { commitDiameter(2); }
void frmHatch::txtDia3_LostFocus() { commitDiameter(3); }
void frmHatch::txtPos1_LostFocus() { commitBox(txtPos1, 1, CommitHatchPosition); }
void frmHatch::txtPos2_LostFocus() { commitBox(txtPos2, 2, CommitHatchPosition); }
void frmHatch::txtPos3_LostFocus() { commitBox(txtPos3, 3, CommitHatchPosition); }
void frmHatch::txtHt1_LostFocus() { commitBox(txtHt1, 1, CommitHatchHeight); }
void frmHatch::txtHt2_LostFocus() { commitBox(txtHt2, 2, CommitHatchHeight); }
void frmHatch::txtHt3_LostFocus() { commitBox(txtHt3, 3, CommitHatchHeight); }
void frmHatch::txtAng1_LostFocus() { commitBox(txtAng1, 1, CommitHatchAngle); }
void frmHatch::txtAng2_LostFocus() { commitBox(txtAng2, 2, CommitHatchAngle); }
void frmHatch::txtAng3_LostFocus() { commitBox(txtAng3, 3, CommitHatchAngle); }
void frmHatch::cmdClear1_Click() { clearHatch(1); }
void frmHatch::cmdClear2_Click() { clearHatch(2); }
void frmHatch::cmdClear3_Click() { clearHatch(3); }

// ---------------------------------------------------------------- leaving

// The button has already committed the box being edited.
void frmHatch::leaveFor(ScreenId target) {
  // The check comes before open because the next screen works on the same design state and must
  // find the hatches already settled.
  ValidateHatches(ds());
  nav().open(target);
}

void frmHatch::cmdBirdView_Click() { leaveFor(ScreenId::Bird); }
void frmHatch::cmdReturn_Click() { leaveFor(ScreenId::Home); }

}  // namespace sw::ui
