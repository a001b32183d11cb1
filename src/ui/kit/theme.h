/*
 * Gives the interface its shared palette, layout measures and picture names as inline constants,
 * which several source files can include without clashing definitions.
 */
#pragma once

#include "platform/base/geometry.h"

/// What a button means.
enum class Tone { Primary, Premium, Danger, Info, Dark, Plain };

namespace theme {

inline constexpr Color INK = Color::Hex(0x2B2140);
inline constexpr Color PLUM = Color::Hex(0x3D2F5C);
inline constexpr Color VIOLET = Color::Hex(0x574480);
inline constexpr Color LILAC = Color::Hex(0xCDBFEA);
inline constexpr Color CREAM = Color::Hex(0xFFF6E3);
inline constexpr Color SAND = Color::Hex(0xE0CDA8);
inline constexpr Color GOLD = Color::Hex(0xFFC233);
inline constexpr Color MINT = Color::Hex(0x3CC68A);
inline constexpr Color CORAL = Color::Hex(0xFF6B5E);
inline constexpr Color BLUE = Color::Hex(0x4FA8FF);
inline constexpr Color SKY = Color::Hex(0x8FD3F4);
// The default Color is what serves as white here, so changing that default changes this too.
inline constexpr Color WHITE{};

// The heights at which the main screen's bands meet.
inline constexpr float TOP_BAR_BOTTOM = 504;
// Heights count upwards from the middle of the canvas, so the band from here down to
// BOTTOM_BAR_TOP is 530 - 136 = 394 units tall.
inline constexpr float MENU_TOP = -136;
inline constexpr float BOTTOM_BAR_TOP = -530;
inline constexpr float TITLE_BAR_HEIGHT = 76;

inline constexpr float ROW_WIDTH = 692;

// The pictures that many features show.
inline constexpr const char* CASH = "ui/icons#cash";
inline constexpr const char* MANA = "ui/icons#mana";
inline constexpr const char* GOLD_MANA = "ui/icons#goldMana";
inline constexpr const char* AD = "icon/1f4fa";
inline constexpr const char* LOCK = "icon/1f512";

}  // namespace theme
