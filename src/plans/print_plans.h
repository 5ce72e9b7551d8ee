// Building plans: the print screen's working values, the station list its
// outputs visit, one station loaded at 1/N, and the tiled print of one
// cross-section (one document per page through the printer service).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/design_state.h"
#include "section/side_angle.h"
#include "section/station_section.h"

namespace sw {

// Layouts of the table of offsets.
enum TableFormat : int16_t { tfDefault = 0, tfSimpleGrid = 1, tfXYZ = 2 };

// Answers to "Color Printer?".
inline constexpr int16_t kAnswerYes = 6;
inline constexpr int16_t kAnswerNo = 7;
inline constexpr int16_t kAnswerCancel = 2;

// The print screen's own values; they start afresh at each opening
// (OpenPrintScreen) and are read by the three outputs.
struct PrintScreenState {
  int16_t iStart = -1;  // -1: no selection
  int16_t iStop = -1;
  int16_t iSkip = 0;    // 0: the start and the stop only
  int16_t iScale = 1;   // N of the drawings, 1..99
  float rCurPosition = 0;
  int16_t iGridSize = 10;  // mm
  float rGridStep = 1.0f;  // cm
  int16_t iTableFormat = tfDefault;
  float rEndPointX = 0.1f;
  float rPageOriginX = 1.0f, rPageOriginY = 1.0f;
  int16_t iColorAnswer = 0;
  bool bColor = false;
  // The station being printed or written, at 1/N (table: at full size).
  StationSection ss;
};

// The opening values of the print screen (selection at the station of the
// largest seam width, life size, grid 10 mm, "Default"); also sets the
// design's page offsets to 1 cm.
void OpenPrintScreen(DesignState& ds, PrintScreenState& ps);

// The stations an output visits for the selection as it stands. With
// `addStop` (prints and values) the stop is visited as well when the
// counting ends short of it; the table of offsets passes false. Empty when
// there is no selection. A stop of -1 (left by "Clear" until the stop box
// is next left) is read as the start, and a skip of -1 as 0, so such a
// selection is the start station alone.
std::vector<float> PositionList(const PrintScreenState& ps, bool addStop);

// Page tiling of a frame in drawing cm: each page shows 19 x 26 cm, the
// pages overlapping by 3 cm.
int PageColumns(float frameWidth);
int PageRows(float frameHeight);

// Loads the station at `position` (capped at the length, in the caller's
// variable) into `ss` at scale 1/N, and lays out its print frame: LoadStation
// with the print record. The frame top is the deck peak or, where hatches
// reach the station, the tallest of their flat tops when that is higher.
void GetSectionPrintDims(DesignState& ds, StationSection& ss, float& position, int16_t N);

// The print side angle and its water-angle limit (PrintSideAngle,
// PrintWaterAngleLimit) are in section/side_angle.h.

// "Lifesize", or "1/" and N in the Str form ("1/ 10").
std::string PrintScaleText(int16_t N);
// The text line at the top of every page of a station.
std::string PrintHeaderLine(DesignState& ds, const PrintScreenState& ps);

enum class PrintOutcome { Printed, Skipped, Failed };

// Prints the station ps.rCurPosition at 1/ps.iScale, one document per page.
// Skipped after Cancel on the colour question and for a station not
// strictly inside the hull. Failed when there is no printer or a document
// could not be started or finished (the caller reports it).
PrintOutcome PrintCrossSection(DesignState& ds, PrintScreenState& ps);

// The "Print Graphic Cross-Sections" button: the selection check, the
// colour question, then every station of the list, all as one print
// command of the printer service. A printer failure is reported once and
// ends the run.
void PrintGraphicCrossSections(DesignState& ds, PrintScreenState& ps);

inline constexpr const char* kNoSelectionMessage = "No cross-section has been selected for printing";

}  // namespace sw
