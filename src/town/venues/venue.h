#pragma once

#include <string_view>
#include <vector>

#include "collections/cartoons/cartoon_mgr.h"
#include "town/house/beggar_item.h"
#include "town/town_menu.h"
#include "town/town_panel.h"

class Button;

/// Where a venue's visit stands.
enum class eTOWN_STATE { enter, getItem, doing, done };

/// A building visited as a few dialog pages over its interior, with its own controls laid above the dialog.
///
/// What is said is written on the venue's own copy of its building's page, taken afresh at every visit. Whatever a
/// visit grants is granted with its payment, or its free action, and saved with it: the store never holds one without
/// the other. The pages that follow only tell of it.
class Venue : public TownPanel {
public:
    /// Shown by the visit's own steps; the building's next page, where it has pages to turn.
    Button* btn_goNextPage = nullptr;
    /// Hidden whenever a step begins, and when the building opens.
    std::vector<Node*> contents;

    /// `greeting` is the line that the visit opens with; without one it opens on the building's page as the file has
    /// it.
    explicit Venue(eTOWN_MENU menu, std::string_view greeting = {}) : menu(menu), greeting(greeting) {}

    void SetButton() override;
    void ShowMenu() override;
    std::optional<Page> OpeningPage() const override;
    void OnShow() override { SetActiveFalseContents(); }

protected:
    /// One step of the visit, by its state, ending with the page shown.
    virtual void SetCartoon() = 0;
    virtual void OnClickNext() { SetCartoon(); }
    void SetActiveFalseContents();
    /// The item of one visit in n, granted at once; the visit tells of it after its script.
    void RollItem(BeggarItemRange range, int n);
    /// The state after the script: the item's step when the visit won one.
    eTOWN_STATE AfterScript() const { return randomNum < 0 ? eTOWN_STATE::done : eTOWN_STATE::getItem; }
    /// The step that tells of the item won, and the state of the step after it.
    void ShowItemStep(eTOWN_STATE next = eTOWN_STATE::done);

    /// The page of that number of the building's venue cartoon, as the file has it.
    void TakePage(int index = 0);
    /// The building's page with this line, under whoever says it.
    void ShowPage(std::string_view dialog);
    /// The page as it stands.
    void ShowPage() const;
    /// Takes the price when the player has more than it, or else says there is not enough. Saves nothing: the caller
    /// saves once what was bought is in the records too.
    bool Pay(double price) const;
    /// The building's picture, for its refusals.
    Sprite Icon() const;

    const eTOWN_MENU menu;
    const std::string_view greeting;
    eTOWN_STATE curState = eTOWN_STATE::enter;
    Page page;
    /// The item won this visit, or -1.
    int randomNum = -1;
};

/// True one time in n.
bool Roll(int n);
/// One more copy of a random item of the range, with the house's points for it; none past the cap. Its index.
int GiveItem(BeggarItemRange range);
/// The popup of an item just got.
void ShowNewItem(int index);
/// A button's label: its name, and beneath it what it costs.
std::string PriceLabel(std::string_view term, double price, std::string_view costTerm = "Cost:");
