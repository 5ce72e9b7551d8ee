// The program's colour table: every colour the screens, pictures and prints
// use, by name, as &HBBGGRR integers (red in the low byte). Look a colour up
// here instead of writing its number; the platform layer turns it into a
// screen colour (ui::fromBgr).
#pragma once

#include <cstdint>

namespace sw::colour {

inline constexpr int32_t kBlack = 0x000000;        // RGB 0, 0, 0
inline constexpr int32_t kWhite = 0xFFFFFF;        // RGB 255, 255, 255
inline constexpr int32_t kRed = 0x0000FF;          // RGB 255, 0, 0
inline constexpr int32_t kGreen = 0x00FF00;        // RGB 0, 255, 0
inline constexpr int32_t kBlue = 0xFF0000;         // RGB 0, 0, 255
inline constexpr int32_t kYellow = 0x00FFFF;       // RGB 255, 255, 0
inline constexpr int32_t kCyan = 0xFFFF00;         // RGB 0, 255, 255
inline constexpr int32_t kMagenta = 0xFF00FF;      // RGB 255, 0, 255
inline constexpr int32_t kGrey = 0x808080;         // RGB 128, 128, 128
inline constexpr int32_t kSilver = 0xC0C0C0;       // RGB 192, 192, 192: the classic button face
inline constexpr int32_t kLightGrey = 0xE0E0E0;    // RGB 224, 224, 224
inline constexpr int32_t kDarkGreen = 0x008000;    // RGB 0, 128, 0
inline constexpr int32_t kLightGreen = 0xC0FFC0;   // RGB 192, 255, 192
inline constexpr int32_t kLightRed = 0xC0C0FF;     // RGB 255, 192, 192
inline constexpr int32_t kTeal = 0x808000;         // RGB 0, 128, 128
inline constexpr int32_t kLightTeal = 0xAAAA00;    // RGB 0, 170, 170
inline constexpr int32_t kOlive = 0x008080;        // RGB 128, 128, 0
inline constexpr int32_t kLightYellow = 0xC0FFFF;  // RGB 255, 255, 192
inline constexpr int32_t kSoftYellow = 0x80FFFF;   // RGB 255, 255, 128
inline constexpr int32_t kPalePink = 0xFFEEFF;     // RGB 255, 238, 255
inline constexpr int32_t kOrange = 0x0080FF;       // RGB 255, 128, 0
inline constexpr int32_t kDarkBlue = 0xC00000;     // RGB 0, 0, 192
inline constexpr int32_t kCharcoal = 0x303030;     // RGB 48, 48, 48: behind captions that read poorly on silver
inline constexpr int32_t kRust = 0x0040C0;         // RGB 192, 64, 0

}  // namespace sw::colour
