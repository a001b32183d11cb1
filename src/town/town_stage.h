#pragma once

#include "platform/base/geometry.h"

/// How a building's inside is laid out from the top down: its backdrop hangs from the title bars, a picture it
/// shows sits above the speaker's head, the speaker stands on the floor line, the choices stand in a row on the
/// floor beneath, and the dialog fills the bottom of the screen.
namespace stage {

/// The bottom of the town's two title bars, where the backdrop's top edge hangs.
inline constexpr float TOP = 454;
/// Where the backdrop's middle goes, a full canvas tall from `TOP` down; the dialog covers its floor.
inline constexpr float BACKDROP_Y = TOP - 640;

/// The dialog box, ten units off the bottom edge.
inline constexpr Vec2 DIALOG_SIZE{680, 226};
inline constexpr float DIALOG_Y = -630 + DIALOG_SIZE.y / 2;
/// The row of the dialog's own buttons, from the middle of its box.
inline constexpr float DIALOG_BUTTONS_Y = -72;

/// The speaker's picture: its figure's feet stand a little above `FLOOR`, its head a little below `PICTURE_BOTTOM`.
inline constexpr Vec2 SPEAKER_SIZE{360, 450};
inline constexpr float SPEAKER_X = 120;
inline constexpr float FLOOR = -240;
inline constexpr float SPEAKER_Y = FLOOR + SPEAKER_SIZE.y / 2;

/// The choices: one row of cards, between the speaker's shadow and the dialog's name tag.
inline constexpr float CARDS_Y = -300;
inline constexpr Vec2 CARD_SIZE{212, 132};
/// Where the cards of a venue that has two stand, and how wide they are.
inline constexpr float PAIR_X = 160;
inline constexpr float PAIR_WIDTH = 300;

/// A picture the building shows, over the backdrop and clear of the speaker's head.
inline constexpr float PICTURE_TOP = TOP - 10;
inline constexpr float PICTURE_BOTTOM = 168;
inline constexpr Vec2 PICTURE_SIZE{680, PICTURE_TOP - PICTURE_BOTTOM};
inline constexpr Vec2 PICTURE_AT{0, (PICTURE_TOP + PICTURE_BOTTOM) / 2};

}  // namespace stage
