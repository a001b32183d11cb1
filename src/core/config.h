#pragma once

#include "platform/base/geometry.h"

/// The colours by which rules show a state.
struct Config {
    static constexpr Color COLOR_DONATE_BLUE = Color::Hex(0x2196FE);
    static constexpr Color COLOR_ORANGE{1, 0.7f, 0, 1};
    /// A butter shade: pure lemon glares behind dark text.
    static constexpr Color COLOR_LEMON = Color::Hex(0xFFEFB8);
    static constexpr Color COLOR_GRAY{0.5f, 0.5f, 0.5f, 0.2f};
    static constexpr Color COLOR_YELLOW{1, 1, 0, 1};
    static constexpr Color COLOR_NONALPHA{1, 1, 1, 1};
    static constexpr Color COLOR_DARK{0.3f, 0.3f, 0.3f, 1};
    static constexpr Color COLOR_GOLD = Color::Hex(0xDFCB9A);
    static constexpr Color COLOR_WHITE{1, 1, 1, 1};

    /// A row is gold while what it sells is affordable.
    static constexpr Color RowColor(bool affordable) { return affordable ? COLOR_GOLD : COLOR_WHITE; }
};
