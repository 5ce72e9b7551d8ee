/*
 * Shows the results of a wetted-surface run as texts, two graphs and a movable location line,
 * while the computing is left to the functions of workbench/wet_sur.h. Form_Load fills the boxes
 * and resets the location station; Form_Activate then scales both pictures and paints the graphs.
 * The location line is painted on top of them and needs the scales set by then. The station in
 * iWetLocLine is shared by the line and its readout, and the text in the location box changes it
 * only through WetLocLineRule. Painting never clears anything, so lines pile up until a click on
 * either picture wipes both and draws the graphs again.
 */
#include "workbench/screens/frmWetSur.h"

#include <string>
#include <utility>

#include "model/colours.h"
#include "platform/style.h"

namespace sw::ui {

namespace {

// The two backgrounds at the location line tell the hull's girth from the half circle's. kLocation
// colours only the captions there; the line's own colour comes with its stroke.
constexpr int32_t kValueBack = colour::kYellow;
constexpr int32_t kLocWetBack = colour::kLightGreen;
constexpr int32_t kLocHemiBack = colour::kLightRed;
constexpr int32_t kLocation = colour::kDarkGreen;

void setText(QLineEdit* box, const std::string& s) { box->setText(QString::fromStdString(s)); }
void setText(QLabel* label, const std::string& s) { label->setText(QString::fromStdString(s)); }

}  // namespace

frmWetSur::frmWetSur(Navigator& nav, DesignState& ds) : Screen(nav, ds) {
  setCaption("Wetted Surface by Position");
  setTwipSize(11025, 7290);

  auto label = [this](int left, int top, int width, int height, const char* caption) {
    QLabel* l = place<QLabel>(left, top, width, height, QString(caption));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
  };
  auto valueBox = [this](int left, int top, int width, int height, int32_t back) {
    QLineEdit* b = place<QLineEdit>(left, top, width, height);
    b->setEnabled(false);
    b->setAlignment(Qt::AlignCenter);
    setBoxColours(b, back, colour::kBlack);
    return b;
  };
  auto whiteCaption = [this](int left, int top, int width, int height, const char* caption) {
    QLabel* l = place<QLabel>(left, top, width, height, QString(caption));
    l->setAlignment(Qt::AlignCenter);
    setTextColour(l, colour::kWhite);
    return l;
  };

  // ---- the graphs and their legends
  picWetSur = place<PictureBox>(105, 210, 10830, 3375);
  picWetDif = place<PictureBox>(105, 4935, 10830, 1590);
  for (PictureBox* p : {picWetSur, picWetDif}) p->Cls();
  picWetSur->onClick = [this] { picWetSur_Click(); };
  picWetDif->onClick = [this] { picWetDif_Click(); };
  lblBow = label(0, 0, 645, 225, "BOW");
  lblStern = label(10185, 0, 750, 225, "STERN");
  // Replaces the left alignment that `label` gives. The caption's right edge, 10185 + 750 = 10935,
  // is also that of the picture, 105 + 10830, so the shorter "BOW" that Form_Load may put here
  // still ends at the edge.
  lblStern->setAlignment(Qt::AlignRight | Qt::AlignTop);
  lblWetSur = label(4095, 0, 2010, 225, "Wetted Surface by Position");
  setTextColour(lblWetSur, colour::kBlack);
  lblHemSph = label(6615, 0, 2220, 225, "Hemisphere (minimum surface)");
  setTextColour(lblHemSph, colour::kRed);

  // ---- the hull's dimensions
  Label1 = label(105, 3675, 1215, 315, "Waterline Length");
  Label1->setToolTip("The length of the boat that is in the water (Exit - Entry)");
  lblBeamWaterline = label(2205, 3675, 1380, 225, "Beam At Waterline");
  lblPC = label(4725, 3675, 1485, 225, "Prismatic Coefficient");
  lblLength = label(840, 4305, 540, 225, "Length");
  lblWidth = label(3150, 4305, 435, 225, "Width");
  lblDraft = label(5775, 4305, 435, 225, "Draft");
  // Left and top of each box, in the order of WetSurTexts::pellary, because Form_Load fills the
  // boxes by index. Reordering the rows would put values under the wrong captions.
  const int pellary[6][2] = {{1440, 3675}, {3675, 3675}, {6300, 3675},
                             {1470, 4305}, {3675, 4305}, {6300, 4305}};
  for (int i = 0; i < 6; ++i) PellaryValue[i] = valueBox(pellary[i][0], pellary[i][1], 495, 315, kValueBack);
  // Same order without the prismatic coefficient, so the last row, the draft in feet, belongs
  // under PellaryValue[5] and not under PellaryValue[4].
  const int feet[5][2] = {{1260, 3990}, {3465, 3990}, {1260, 4620}, {3465, 4620}, {6090, 4620}};
  for (int i = 0; i < 5; ++i) lblFeet[i] = whiteCaption(feet[i][0], feet[i][1], 855, 225, "");

  // ---- the totals
  LblMaxWetSur = label(7140, 3675, 2220, 225, "Maximum Wetted Surface (cm)");
  LblMaxWetSur->setToolTip("Largest individual section underwater area");
  txtMaxWetSur = valueBox(9450, 3675, 645, 285, kValueBack);
  lblTotalWetSur = label(7350, 4095, 2010, 225, "Total Wetted Surface (cm2)");
  lblTotalWetSur->setToolTip("Underwater surface area of the kayak being designed");
  txtTotalWetSur = valueBox(9450, 4095, 855, 285, kValueBack);
  setBold(txtTotalWetSur);
  lblPercent = whiteCaption(10395, 4095, 540, 225, "Percent");
  lblPercent->setToolTip("Percentage relative to \"ideal\" kayak with all hemisphere underwater sections");
  lblWetSqrFt = whiteCaption(9450, 4410, 960, 225, "SqrFeet");
  lblHemTotSur = label(7245, 4620, 2535, 225, "Total Wetted Surface (Hemisphere)");
  setTextColour(lblHemTotSur, colour::kRed);
  lblHemTotSur->setToolTip(
      "Underwater wetted area of \"ideal\" kayak with all hemisphere underwater sections");
  txtHemTotWet = valueBox(9870, 4620, 750, 285, kValueBack);

  // ---- under the lower graph
  lblDifWetHem = label(105, 6615, 2955, 225, "Difference: Wetted Surface - Hemisphere");
  setTextColour(lblDifWetHem, colour::kMagenta);
  lblMaxWetSurDif = label(3255, 6615, 3585, 225, "Maximum Difference: Wetted Surface-Hemisphere");
  txtMaxWetSurDif = valueBox(6930, 6615, 435, 285, kValueBack);
  lblLocLine = place<ClickLabel>(7770, 6615, 960, 225, QString("Location Line"));
  setTextColour(lblLocLine, kLocation);
  lblLocLine->onClick = [this] { lblLocLine_Click(); };
  txtLocLine = place<EntryBox>(8820, 6615, 540, 315);
  txtLocLine->setFilter(EntryBox::Filter::Digits);
  // Three digits allow up to 999, which can exceed the hull's length; that bound is applied later,
  // by WetLocLineRule, when the line is drawn.
  txtLocLine->setTypingLimit(3);
  txtLocLine->setAlignment(Qt::AlignHCenter);
  txtLocLine->onLostFocus = [this] { txtLocLine_LostFocus(); };
  lblLocWetSur = label(7245, 6930, 1485, 225, "Wetted Surface (cm)");
  setTextColour(lblLocWetSur, kLocation);
  txtLocWetSur = valueBox(8820, 6930, 540, 315, kLocWetBack);
  txtLocHemi = valueBox(9450, 6930, 540, 315, kLocHemiBack);
  cmdValuesAtPosition = place<CommandButton>(105, 6930, 4005, 330,
                                             QString("Print Values of Cross-Sections (and Wetted Surface)"));
  cmdValuesAtPosition->onClick = [this] { cmdValuesAtPosition_Click(); };
  cmdReturn = place<CommandButton>(10185, 6720, 750, 540, QString("Return"));
  cmdReturn->onClick = [this] { cmdReturn_Click(); };

  const std::pair<QWidget*, QLabel*> named[] = {
      {PellaryValue[0], Label1},         {PellaryValue[1], lblBeamWaterline},
      {PellaryValue[2], lblPC},          {PellaryValue[3], lblLength},
      {PellaryValue[4], lblWidth},       {PellaryValue[5], lblDraft},
      {txtMaxWetSur, LblMaxWetSur},      {txtTotalWetSur, lblTotalWetSur},
      {txtHemTotWet, lblHemTotSur},      {txtMaxWetSurDif, lblMaxWetSurDif},
      {txtLocLine, lblLocLine},          {txtLocWetSur, lblLocWetSur},
  };
  for (auto [control, caption] : named) nameAfter(control, caption);
  // The second box at the location line holds the half-circle girth.
  nameAfter(txtLocHemi, QString("Wetted Surface (cm) Hemisphere"));

  // The cast is needed because a braced list in a range-for must have a single element type, and
  // lblLocLine is a ClickLabel. Captions whose text arrives in Form_Load, such as lblPercent and
  // the feet captions, are not fitted here.
  for (QLabel* l : {lblBow, lblStern, lblWetSur, Label1, lblHemSph, lblBeamWaterline, lblPC, lblLength, lblWidth,
                    lblDraft, LblMaxWetSur, lblTotalWetSur, lblHemTotSur, lblDifWetHem, lblMaxWetSurDif,
                    static_cast<QLabel*>(lblLocLine), lblLocWetSur}) {
    fitCaption(l, l->text());
  }
}

void frmWetSur::Form_Load() {
  DesignState& d = ds();
  const WetSurTexts t = WetSurReadouts(d);
  setText(txtMaxWetSur, t.maxWetSur);
  setText(txtMaxWetSurDif, t.maxWetSurDif);
  setText(txtTotalWetSur, t.totalWetSur);
  setText(txtHemTotWet, t.hemTotWet);
  setText(lblPercent, t.percent);
  // The constructor's captions suit a bow on the left. The strokes of the graphs arrive already
  // mirrored, so the captions are all that has to be swapped here.
  if (d.bBowRight) {
    lblBow->setText("STERN");
    lblStern->setText("BOW");
  }
  setText(lblWetSqrFt, t.sqrFeet);
  for (int i = 0; i < 6; ++i) setText(PellaryValue[i], t.pellary[i]);
  for (int i = 0; i < 5; ++i) setText(lblFeet[i], t.feet[i]);
  iWetLocLine = 0;
  showLocationReadout();
}

void frmWetSur::Form_Activate() { DrawWettedSurfaceGraphs(); }

// The order of the strokes matters: one with fromPen starts where the stroke before it ended and
// ignores its own x1 and y1. Sorting or skipping strokes would bend the curves.
void frmWetSur::paint(PictureBox* pic, const std::vector<GraphStroke>& strokes) {
  for (const GraphStroke& s : strokes) {
    if (s.fromPen) {
      pic->lineTo(s.x2, s.y2, s.colour);
    } else {
      pic->line(s.x1, s.y1, s.x2, s.y2, s.colour);
    }
  }
}

void frmWetSur::DrawWettedSurfaceGraphs() {
  const WetSurGraphs g = WettedSurfaceGraphs(ds());
  // The scales come before the strokes, whose coordinates are in graph units: stations across,
  // centimetres of girth up. Each picture has its own height but the same width, so a station lies
  // at the same x on both.
  picWetSur->setScale(g.scaleWidth, g.girthHeight);
  picWetDif->setScale(g.scaleWidth, g.diffHeight);
  paint(picWetSur, g.girth);
  paint(picWetDif, g.diff);
}

void frmWetSur::picWetSur_Click() {
  // Wipes the location lines along with the graphs, and only the graphs are drawn again. The
  // location box, its station and the readout keep their values.
  picWetSur->Cls();
  picWetDif->Cls();
  DrawWettedSurfaceGraphs();
}

void frmWetSur::picWetDif_Click() { picWetSur_Click(); }

// Works on a copy of the box's text, which the rule may rewrite. On a hull of length 500, a typed
// 600 gives station 500 and the box then reads "500". An empty box returns before anything is
// painted and leaves the station as it was.
bool frmWetSur::drawLocationLine() {
  std::string box = txtLocLine->string();
  if (!WetLocLineRule(ds(), box, iWetLocLine)) return false;
  if (box != txtLocLine->string()) txtLocLine->setString(box);
  // Each picture needs a stroke of its own, because the line spans the full height and the two
  // scales differ in height.
  paint(picWetSur, {LocationLineStroke(ds(), iWetLocLine, picWetSur->scaleHeight())});
  paint(picWetDif, {LocationLineStroke(ds(), iWetLocLine, picWetDif->scaleHeight())});
  return true;
}

void frmWetSur::showLocationReadout() {
  const WetLocReadout r = WetLocLineReadout(ds(), iWetLocLine);
  setText(txtLocWetSur, r.girth);
  setText(txtLocHemi, r.hemi);
  // The element type is spelled out because the list mixes line edits with a label. The location
  // box and its caption are not in it, so they stay visible for another station to be typed.
  for (QWidget* w : std::initializer_list<QWidget*>{txtLocWetSur, txtLocHemi, lblLocWetSur})
    w->setVisible(r.shown);
}

void frmWetSur::lblLocLine_Click() { drawLocationLine(); }

// The readout is refreshed even when the box is empty; it then describes the station kept from
// before. The line has to come first, since it is what updates iWetLocLine.
void frmWetSur::txtLocLine_LostFocus() {
  drawLocationLine();
  showLocationReadout();
}

// The result can be dropped, because WriteWetSurValues itself reports both success and failure to
// the user.
void frmWetSur::cmdValuesAtPosition_Click() { WriteWetSurValues(ds()); }

void frmWetSur::cmdReturn_Click() { nav().open(ScreenId::CrossSec); }

}  // namespace sw::ui
