#pragma once

#include "collections/cartoons/cartoon_mgr.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

/// Shows a story page by page, or one card, over the whole screen, and unlocks what it shows.
class PopupCartoon : public Component {
public:
    Text* txt_cartoonName = nullptr;
    Text* txt_characterName = nullptr;
    Text* txt_dialog = nullptr;
    Image* image_bg = nullptr;
    Image* image_characterLeft = nullptr;
    Image* image_characterRight = nullptr;
    Button* btn_skip = nullptr;
    Button* btn_back = nullptr;
    Button* btn_next = nullptr;

    /// `afterSkip` runs when the story is closed by its own button, and not by the back key.
    void ShowCartoon(eCARTOON cartoon, int cartoonTypeIndex, Action afterSkip = {});
    /// `type` is "Country", "Company" or "Island".
    void ShowCartoon(const std::string& type, int index);

    void OnCreate() override;

private:
    void SetCartoon();
    void SetCartoon(const std::string& type, int index);
    void SetCharacter(Sprite sprite, bool isLeft);
    void TurnPage(int step);
    void Skip();

    const CartoonData* currentCartoon = nullptr;
    int pageIndex = 0;
    Action onSkipped;
};

PopupCartoon& BuildPopupCartoon(Node& overlays);
