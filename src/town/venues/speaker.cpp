#include "town/venues/speaker.h"

#include <algorithm>
#include <array>

namespace {

struct OwnLine {
    std::string_view line;
    /// Empty where the building shows something else in his place.
    std::string_view pose;
};

/// What Pellwick says on his visits.
constexpr std::array PELLWICK_LINES{
    OwnLine{"Yeah!", "beggar_4"},
    OwnLine{"HospitalDialog", "beggar_1"},
    OwnLine{"HospitalDialog_Beggar0", "beggar_6"},
    OwnLine{"HospitalDialog_Beggar1", "beggar_5"},
    OwnLine{"LibraryDialog0", "beggar_0"},
    OwnLine{"LibraryDialog1", ""},
    OwnLine{"TheaterDialog2", "beggar_5"},
    OwnLine{"TheaterDialog4", "beggar_3"},
    OwnLine{"TheaterDialog6", "beggar_6"},
    OwnLine{"AirportDialog1", "beggar_2"},
    OwnLine{"AirportDialog2", "beggar_5"},
};

}  // namespace

Page SpokenPage(eTOWN_MENU building, std::string_view line) {
    Page page = CartoonMgr::Instance().Cartoon(eCARTOON::townEnter, static_cast<int>(building)).pageList.at(0);
    page.dialog = line;
    // Any other line, the farewell too, is the keeper's, whoever spoke the page before.
    const auto own = std::ranges::find(PELLWICK_LINES, line, &OwnLine::line);
    if (own == PELLWICK_LINES.end()) return page;
    page.characterName = "BossBeggar";
    page.spriteCharacter = own->pose;
    return page;
}
