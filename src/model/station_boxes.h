// The station boxes of the screens: the whole number a box holds, and the
// rule of a location-line box, shared by every screen with a location line.
#pragma once

#include <cstdint>
#include <string>

namespace sw {

// The whole number of a station or grid box (16-bit, clamped).
int16_t BoxWholeNumber(const std::string& text);

// The station a location box holds, capped at the length. False for an
// empty box (the station is left alone). `capped` says the box must show
// the capped station.
bool LocLineFromBox(const std::string& boxText, int16_t length, int16_t& station, bool& capped);

}  // namespace sw
