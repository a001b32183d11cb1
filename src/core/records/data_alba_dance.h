#pragma once

#include <array>

#include "core/base_data.h"

/// The dances of the eighteen part-timers and, last, the kid: 0 is the basic dance, 1 and 2 are the skins.
class DataAlbaDance : public BaseData {
public:
    static constexpr int ALBADANCE_COUNT = 19;
    static constexpr int KID = 18;
    /// The stems of the entries' keys.
    static constexpr std::array<std::string_view, ALBADANCE_COUNT> Albadance_name{
        "backsu",   "chwijunseng", "gosisengg", "officeworker", "girlstudent", "mom",  "daddy",
        "police",   "land",        "model",     "taekwondo",    "boxing",      "alba", "takbae",
        "reporter", "principal",   "sing",      "dancegasu",    "children"};

    std::array<bool, ALBADANCE_COUNT> CheckItBuyDance1{};
    std::array<bool, ALBADANCE_COUNT> CheckItBuyDance2{};
    std::array<int, ALBADANCE_COUNT> CheckItUsedDance{};
    bool CheckItBuyGroupDance = false;
    bool CheckItApplyGroupDance = false;

    void Save() override;
    void Load() override;

    bool Owns(int index, int num) const;
    /// Both write the record without flushing. A skin counts for the income at once.
    void SaveBuyDanceData(int index, int num);
    void SaveApplyDanceData(int index, int num);
    /// Has every character perform its chosen dance.
    void SetDance();
    /// What the bought skins multiply a part-timer's income by.
    float GetDanceSkinApplyBuff(int albanum) const;
    /// The same in percent.
    std::string GetDanceSkinTextBuff(int albanum) const;

private:
    int SkinCount(int index) const { return CheckItBuyDance1[index] + CheckItBuyDance2[index]; }
};
