/*
 * Turns an underwater case code into its display text, either bare or behind the case label. The
 * label form builds on the bare one, so a code without text gives an empty string from both.
 */
#include "section/which_bottom.h"

#include "section/station_section.h"

namespace sw {

std::string WhichBottomDisplayText(int16_t code, bool angleLimits) {
  // The numbers in the texts pair up about 6: LESS code n and MORE code 12 - n concern the same
  // diagonal, as 2 and 10 do. They are typed into the strings, so changing a code's value means
  // editing its text too.
  switch (code) {
    case wbWaterAngleTooSmall: return "-5 Water angle too small to reach depth";
    case wbKeelAreaMatches: return "-1 Keel area matches underwater area";
    case wbNoArea: return "0 No underwater area";
    case wbSmallCornerLess: return "1 Chord: small corner diagonal LESS";
    case wbMaxCornerLess: return "2 Chord: maximum corner diagonal LESS";
    case wbLesserDiagLess: return "3 Chord: lesser diagonal LESS";
    case wbTrueDiagMaxCurveLess: return "4 Chord: true diagonal, maximum curve LESS";
    case wbTrueDiagLess: return "5 Chord: true diagonal LESS";
    case wbStraightTrueDiag: return "6 Straight true diagonal =";
    case wbTrueDiagMore: return "7 Chord: true diagonal MORE";
    case wbTrueDiagMaxCurveMore: return "8 Chord: true diagonal, maximum curve MORE";
    case wbLesserDiagMore: return "9 Chord: lesser diagonal MORE";
    case wbMaxCornerMore: return "10 Chord: maximum corner diagonal MORE";
    case wbSmallCornerMore: return "11 Chord: small corner diagonal MORE";
    case wbPerfectRect: return angleLimits ? "12 Perfect quadrangle" : "12 Perfect rectangle";
    case wbAreaTooLarge: return "13 Area too large";
    default: return "";  // -4, -2 and anything outside the scale
  }
}

std::string sWhichBottomText(const SectionContext& ctx, int16_t code) {
  const std::string text = WhichBottomDisplayText(code, true);
  // Without this test a code lacking text would show the bare label and a blank.
  if (text.empty()) return "";
  return ctx.lblWhichBottom + " " + text;
}

}  // namespace sw
