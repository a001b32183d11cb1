#pragma once

#include <array>

#include "platform/draw/sprite.h"
#include "platform/widgets/button.h"
#include "town/town_panel.h"

class ClothItem;

/// The mall: a front page, and behind its button the ten outfits. The last four are locked by Pellwick's level,
/// which is looked at again every time the mall opens.
class SceneTown_Mall : public TownPanel {
public:
    static constexpr int CLOTH_LENGTH = 10;
    /// The entry of `spriteIconArr` that covers a locked outfit.
    static constexpr int LOCKED_PICTURE = 11;

    Node* clothMain = nullptr;
    Button* btn_cloth = nullptr;
    Node* clothParent = nullptr;
    std::array<ClothItem*, CLOTH_LENGTH> clothArr{};

    /// Entry 0 is his own clothes, k + 1 outfit k, and `LOCKED_PICTURE` a lock.
    static Sprite spriteIconArr(int entry);
    /// Pellwick wearing outfit k.
    static Sprite beggarSpriteArr(int k);

    void Init() override;
    void SetText() override;
    void SetButton() override;
    void OnShow() override;

    void OpenCheck();

private:
    void ShowFrontPage();
    bool initialised = false;
};

SceneTown_Mall& BuildMall(Node& menuParent);
