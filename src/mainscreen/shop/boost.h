#pragma once

#include <array>

#include "ui/kit/theme.h"

enum class eITEM_BUFF { boostCashPerTab, boostCashPerSeconds };

/// One of the shop's four boosts. A normal one costs a mana and a big one a gold mana.
struct Boost {
    /// Its place in the buff bar and among the covers.
    int index;
    eITEM_BUFF kind;
    bool big;
    /// Its button is "btn_" and this.
    const char* name;
    const char* term;
    const char* art;

    bool IsPerTab() const { return kind == eITEM_BUFF::boostCashPerTab; }
    const char* Currency() const { return big ? theme::GOLD_MANA : theme::MANA; }
    const char* FactorText() const { return big ? "x100" : "x10"; }
};

inline constexpr int BOOST_COUNT = 4;
inline constexpr std::array<Boost, BOOST_COUNT> BOOSTS{{
    {0, eITEM_BUFF::boostCashPerTab, false, "boostTab", "BoostTab", "shop/boosts#tap"},
    {1, eITEM_BUFF::boostCashPerSeconds, false, "boostSeconds", "BoostSeconds", "shop/boosts#seconds"},
    {2, eITEM_BUFF::boostCashPerTab, true, "boostBigTab", "BoostBigTab", "shop/boosts#bigTap"},
    {3, eITEM_BUFF::boostCashPerSeconds, true, "boostBigSeconds", "BoostBigSeconds", "shop/boosts#bigSeconds"},
}};
