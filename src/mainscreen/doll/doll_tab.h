#pragma once

#include "core/records/data_doll.h"
#include "mainscreen/main_tab.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "ui/mana_price.h"

class Capsule;

/// The claw machine, which sells draws, and the dolls won so far.
class SceneMain_Doll : public MainTab {
public:
    static constexpr ManaPrice MANA_PRICE{20};
    static constexpr ManaPrice GOLD_MANA_PRICE{2, true};

    struct DollLine {
        Text* number = nullptr;
        Text* txt_info = nullptr;
    };
    std::array<DollLine, DataDoll::DOLL_MAX_NUM> dollList;
    std::array<Sprite, DataDoll::DOLL_MAX_NUM> dollsSprite;
    Sprite machine;
    Button* btn_buyMana = nullptr;
    Button* btn_buyGoldMana = nullptr;
    Capsule* capsule = nullptr;

    void SetButton() override;
    void OnShow() override;

private:
    void SetDollList();
    void Offer(ManaPrice price);
    void BuyDoll(ManaPrice price);
    /// Counts a doll that is not full yet, and gives its number.
    static int GetDoll();
    Routine Reveal(int doll);
};

SceneMain_Doll& BuildDollTab(Node& menuParent);
