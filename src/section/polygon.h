// Circular arcs drawn as chains of straight segments, for arcs whose radius
// is too large for the device's circle primitive. Written once on top of a
// surface's Line and LineTo so that every surface (and the tests) share the
// same vertices.
#pragma once

#include <cstdint>

#include "model/design_state.h"
#include "section/section_surface.h"

namespace sw {

// The screen form: 80 segments in `colour`, each inner vertex marked by a
// zero-length stroke in blue. A span end - start of 0.0001 or less (a
// reversed arc included) shows "EndAngle=StartAngle in DrawPolygon" and
// draws nothing.
void DrawPolygonOnPicture(DesignState& ds, SectionSurface& surf, double cx, double cy, double r,
                          int32_t colour, double start, double end);

// The printer form: 15 segments, always black, no marks; a reversed arc is
// stepped backwards. A span of 0.0001 or less in magnitude ends at once
// (the start point and the end point only).
void DrawPolygonOnPrinter(SectionSurface& surf, double cx, double cy, double r, double start,
                          double end);

}  // namespace sw
