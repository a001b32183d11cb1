#pragma once

#include "collections/cartoons/cartoon_mgr.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "town/town_menu.h"

/// The town's story viewer. It plays a building's entry story, then stays in view without its buttons while the
/// building is open, as the page on which the building says what it has to say. It is shown and hidden, never pushed.
class TownCartoon : public Component {
public:
    Text* txt_characterName = nullptr;
    Text* txt_dialog = nullptr;
    Image* image_bg = nullptr;
    Image* image_characterLeft = nullptr;
    Image* image_characterRight = nullptr;
    Button* btn_next = nullptr;
    Button* btn_skip = nullptr;

    /// A building's story of that number, whose kind equals the building's number.
    void ShowCartoon(eTOWN_MENU townMenu, int cartoonTypeIndex);
    /// Ends the story, and lets the building chosen last begin.
    void CallTownShowMenu();
    /// One page, leaving the buttons as they are.
    void SetCartoonToTown(const Page& page);
    /// Sets up the page that the viewer, hidden now, shows first, so that its pictures are made before then.
    void MakeReady(const Page& page);

    void OnCreate() override;

private:
    void SetCartoon();
    void GoNextPage();

    const CartoonData* currentCartoon = nullptr;
    int pageIndex = 0;
};

/// Hidden; above the town's map, beneath the buildings' controls.
TownCartoon& BuildTownCartoon(Node& parent);
