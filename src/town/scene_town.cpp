/*
 * Runs the town map: which buildings may be entered, what a visit costs in time, and when night
 * falls. A press on a building is refused, or draws a welcome and opens the door; ChangeMenu then
 * shows the panel, moves the clock on and marks the building done for the day. CheckSleep turns a
 * late clock into night, and ResetDay sells the next morning for a mana. The clock and the done
 * marks live in DataMgr's town data, while the drawn welcome is held here between the door and the
 * entry.
 */
#include "town/scene_town.h"

#include "collections/cartoons/cartoon_mgr.h"
#include "collections/cartoons/popup_cartoon.h"
#include "collections/cartoons/town_cartoon.h"
#include "core/config.h"
#include "core/convert_unit.h"
#include "core/data_mgr.h"
#include "mainscreen/beggar/beggar.h"
#include "mainscreen/fever/fever.h"
#include "mainscreen/scene_main.h"
#include "platform/analytics/analytics.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/scene/scene.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text.h"
#include "services/ads/cooltime_object.h"
#include "town/enter_menu.h"
#include "town/scene_town_sky.h"
#include "town/scene_town_sleep.h"
#include "town/town_panel.h"
#include "ui/bottom_bar.h"
#include "ui/kit/theme.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_mgr.h"
#include "ui/sound_mgr.h"
#include "ui/title_bar.h"
#include "ui/ui_mgr.h"

namespace {

/// The icon of the map's refusals.
constexpr const char* MENU_DONE_SPRITE = "icon/1f6ab";
/// The donation hall on the map before it has opened.
constexpr const char* DONATE_SHUT_SPRITE = "town/buildings/donate_closed";

DataTown& Town() {
    return DataMgr::Instance().town;
}

Sprite PictureOf(eTOWN_MENU menu) {
    return Sprite(std::string("town/buildings/") + std::string(NameOf(menu)));
}

}  // namespace

// Skips the menus that have no panel, so a step may use its argument without a check.
template <class Step>
void SceneTown::ForEachPanel(Step step) {
    for (TownPanel* panel : menuArr) {
        if (panel) step(*panel);
    }
}

// Needs the building's picture in btn_mainArr already. Buildings that never come through here get
// no button from it, so pressing them does nothing on this path.
void SceneTown::SetPanel(eTOWN_MENU menu, TownPanel& panel) {
    menuArr[static_cast<int>(menu)] = &panel;
    Node& picture = *btn_mainArr[static_cast<int>(menu)];
    picture.Add<Button>().onClick.Add(*this, [this, menu] { OnClickBuilding(menu); });
}

// All the panels are initialised before their texts and buttons are set. The sleep check comes
// last, since it may show the night panel over the finished map.
void SceneTown::Init() {
    menuSleep->Init();
    ForEachPanel([](BaseUI& panel) { panel.Init(); });
    for (int i = 0; i < TOWN_MENU_COUNT; ++i) TintBuilding(eTOWN_MENU(i));
    ShowDonatePicture();
    SetText();
    SetButton();
    CheckSleep();
}

void SceneTown::SetButton() {
    menuSleep->SetButton();
    ForEachPanel([](BaseUI& panel) { panel.SetButton(); });
    btn_goSceneMain->onClick.Add(*this, [this] {
        CheckSleep();
        PopupMgr::Instance().Close(GetNode());
    });
    btn_nextDay->onClick.Add(*this, [this] { OnClickNextDay(); });
}

// Refreshes the whole town, the panels and the purse included, and not just the date line. On day
// 12 the placeholder in the date's term becomes 12, followed by the weekday in red and the time.
void SceneTown::SetText() {
    const auto& data = DataMgr::Instance();
    const DataTown& town = data.town;
    // The day's number has its own term: the quests' word for days reads wrongly before a weekday in English.
    std::string date = Replace(Tr("TownDay{}"), "{}", std::to_string(town.townTotalDay)) + "<color=red>" +
                       ConvertUnit::SetTownCurrentDay(town.townCurrentDay) + "</color> " +
                       ConvertUnit::SetTownCurrentTime(town.townCurrentTime);
    if (data.main.dataItem.townvip) date += "<color=yellow> [VIP]</color>";
    txt_townTotalDay->Set(std::move(date));
    SetPurse();
    menuSleep->SetText();
    ForEachPanel([](BaseUI& panel) { panel.SetText(); });
}

void SceneTown::SetPurse() {
    const auto& data = DataMgr::Instance();
    txt_mana->Set(std::to_string(data.mana) + Tr("Cnt"));
    txt_goldMana->Set(std::to_string(data.goldmana) + Tr("Cnt"));
}

void SceneTown::OnShow() {
    CheckSleep();
    // The map's frame by night as well: a town first shown asleep would keep a building's empty title bar.
    SetChangeMain();
    // Asleep, the night panel that CheckSleep has just shown must stay, and CheckSleep has already
    // written the texts.
    if (Town().dataSleep.isSleep) return;
    menuSleep->GetNode().Hide();
    if (SceneTown_Sky::Exists()) SceneTown_Sky::Instance().ChangeSound();
    SetText();
}

void SceneTown::OnHide() {
    GoSceneMain();
}

void SceneTown::GoSceneMain() {
    auto& sound = SoundMgr::Instance();
    auto& screen = SceneMain::Instance();
    sound.PlayBg(screen.fever->isFever ? eBG_SOUND::fever : eBG_SOUND::main);
    // Only the town: what lies beneath it on the stack is none of its business.
    PopupMgr::Instance().Close(GetNode());
    screen.GetNode().Show();
    UIMgr::Instance().bottomBar->GetNode().Show();
    // The beggar's animations are numbered one above the mall's ids: selected id 0 plays animation
    // 1.
    screen.beggar->ChangeAnim(Town().dataMall.selectedId + 1);
}

void SceneTown::SetChangeMain() {
    menuTitleBar->GetNode().Hide();
    btn_goSceneMain->GetNode().Show();
    _bottomBtns->Show();
    menuScroll->SetContent(main);
}

// With scrollActive the panel becomes the scroll view's content; without it the content is
// cleared. The panel is dereferenced only in the first case, so it must exist then.
void SceneTown::SetChangeMenu(eTOWN_MENU menu, bool scrollActive) {
    menuTitleBar->SetAndActiveTitleBar(Indexed("TownName", static_cast<int>(menu)), PictureOf(menu));
    btn_goSceneMain->GetNode().Hide();
    _bottomBtns->Hide();
    menuScroll->SetContent(scrollActive ? &Panel(menu)->GetNode() : nullptr);
}

void SceneTown::ChangeMenu(eTOWN_MENU menu) {
    using enum eTOWN_MENU;
    TownPanel* panel = Panel(menu);
    // Returns before the map is hidden, so a menu without a panel leaves the player on the map.
    if (!panel) return;
    main->Hide();
    PopupMgr::Instance().AddPopup(panel->GetNode());
    // Three kinds of visit: house, donate and ParkingLot take no time and are not marked done;
    // mall, CarShowroom and Ssah do both but have no welcome; the rest go through EnterBuilding,
    // which adds the welcome.
    switch (menu) {
        case house:
            SetChangeMenu(menu, false);
            menuSleep->GetNode().Hide();
            break;
        case donate: SetChangeMenu(menu, true); break;
        case ParkingLot: SetChangeMenu(menu, false); break;
        case mall:
        case CarShowroom:
        case Ssah:
            // The stacking game drags its things, so the hall does not scroll.
            SetChangeMenu(menu, menu != Ssah);
            AddTownTime();
            SetActiveMenuDone(menu);
            break;
        default: EnterBuilding(menu); break;
    }
    if (SceneTown_Sky::Exists() && GetNode().IsShown()) SceneTown_Sky::Instance().ChangeSound();
    SetText();
    Analytics::LogEvent("Town_" + std::string(NameOf(menu)));
    // Saved last, so that the new time and the done mark are stored together.
    DataMgr::Instance().Save();
}

void SceneTown::EnterBuilding(eTOWN_MENU menu) {
    // The lucky can's and the theatre's ads count down while the player is away from the shop.
    CooltimeObject::RefreshAll();
    SetChangeMenu(menu, false);
    AddTownTime();
    SetActiveMenuDone(menu);
    ShowTownEnterEvent(menu);
}

void SceneTown::ChangeMenu() {
    main->Show();
    SetChangeMain();
}

void SceneTown::GoMain() {
    CheckSleep();
    ChangeMenu();
    CartoonMgr::Instance().CloseTownCartoon();
}

// Only moves the clock. Passing NIGHT_HOUR during a visit does not bring the night at once; that
// waits for the next CheckSleep, such as the one in GoMain.
void SceneTown::AddTownTime() {
    Town().townCurrentTime += DataMgr::Instance().main.dataItem.townvip ? ADD_TIME_VALUE_HALF : ADD_TIME_VALUE;
    SetText();
}

void SceneTown::SetActiveMenuDone(eTOWN_MENU menu) {
    Town().isMenuDoneArr[static_cast<int>(menu)] = true;
    TintBuilding(menu);
}

void SceneTown::ResetAllMenuDone() {
    // Starts at 1: entry 0 keeps both its mark and its tint.
    for (int i = 1; i < TOWN_MENU_COUNT; ++i) {
        Town().isMenuDoneArr[i] = false;
        TintBuilding(eTOWN_MENU(i));
    }
}

void SceneTown::TintBuilding(eTOWN_MENU menu) {
    btn_mainArr[static_cast<int>(menu)]->tint = Town().IsMenuDone(menu) ? Config::COLOR_DARK : Config::COLOR_WHITE;
}

void SceneTown::ShowDonatePicture() {
    const eTOWN_MENU donate = eTOWN_MENU::donate;
    btn_mainArr[static_cast<int>(donate)]->Get<Image>()->sprite =
        Town().dataDonate.buyFood ? PictureOf(donate) : Sprite(DONATE_SHUT_SPRITE);
}

void SceneTown::DrawWelcome(eTOWN_MENU menu) {
    using enum eTOWN_MENU;
    // The buildings with entry stories are those whose numbers are the stories' kinds.
    const bool hasEvents = menu >= todayAcademy && menu <= library;
    const int stories = hasEvents ? CartoonMgr::Instance().CartoonCount(eCARTOON(menu)) : 0;
    // A welcome without a story means "drawn, and there is none"; an empty welcome means "not
    // drawn yet". ShowTownEnterEvent relies on the difference.
    welcome = {menu, std::nullopt};
    // About half of the draws give no story. With three stories, each comes up about one time in
    // six.
    if (stories > 0 && Random::Range(0, 100) < 50) welcome->story = Random::Range(0, stories);
}

// Needs DrawWelcome first, since it reads welcome unchecked. It gets ready the page that will be
// seen first: the story's first page, or the panel's opening page when no story was drawn.
void SceneTown::PrepareWelcome(eTOWN_MENU menu) {
    TownPanel* panel = Panel(menu);
    if (!panel) return;
    Scene::Instance().RasteriseAhead(panel->GetNode());
    const std::optional<int> story = welcome->story;
    const std::optional<Page> page =
        story ? CartoonMgr::Instance().Cartoon(eCARTOON(menu), *story).pageList.at(0) : panel->OpeningPage();
    if (page) CartoonMgr::Instance().townCartoon->MakeReady(*page);
}

void SceneTown::ShowTownEnterEvent(eTOWN_MENU menu) {
    // A building entered without its door draws its welcome now.
    if (!welcome || welcome->menu != menu) DrawWelcome(menu);
    // Taking the welcome empties it, so each draw is used once and the next entry gets a new one.
    const std::optional<int> story = std::exchange(welcome, std::nullopt)->story;
    TownCartoon& viewer = *CartoonMgr::Instance().townCartoon;
    if (!story) return viewer.CallTownShowMenu();
    viewer.ShowCartoon(menu, *story);
}

void SceneTown::CheckSleep() {
    if (Town().townCurrentTime < NIGHT_HOUR) {
        UIMgr::Instance().ChangeTitleIconSetSleep(false);
    } else {
        menuSleep->SetSleep();
        // The night may have been over already, when it began long ago.
        if (Town().dataSleep.isSleep) {
            menuSleep->GetNode().Show();
            btn_goSceneMain->GetNode().Show();
        }
    }
    SetText();
}

void SceneTown::OnClickBuilding(eTOWN_MENU menu) {
    using enum eTOWN_MENU;
    auto& data = DataMgr::Instance();
    auto& popup = Popup::Instance();
    // Set before the refusals, so it names the last building pressed even when the player was not
    // let in.
    currentEnterMenu = menu;
    // The order decides which answer wins: a building already done says so before fish or money
    // are looked at. The house skips the door and its welcome.
    if (data.town.IsMenuDone(menu)) return popup.ShowDefaultPopup(MENU_DONE_SPRITE, Tr("NotTodayAgain"));
    if (menu == Aquarium && !DataMgr::CheckHaveFish()) {
        return popup.ShowDefaultPopup(MENU_DONE_SPRITE, Tr("MsgLackOfFish"));
    }
    if (menu == donate && !data.town.dataDonate.buyFood) return UnlockDonate();
    if (menu == house) return ChangeMenu(house);
    // While the player reads the door, its welcome is chosen and the pictures of what it leads to are made.
    DrawWelcome(menu);
    PrepareWelcome(menu);
    EnterMenu::Instance().Open(menu);
}

void SceneTown::UnlockDonate() {
    auto& data = DataMgr::Instance();
    // The cash must exceed the price; having exactly DONATE_UNLOCK_COST is refused.
    if (data.cash <= DONATE_UNLOCK_COST) return Popup::Instance().ShowDefaultPopup(theme::CASH, Tr("LackOfMoney"));
    data.town.dataDonate.buyFood = true;
    data.SubtractCash(DONATE_UNLOCK_COST);
    // Saved after both the flag and the cash have changed, so the hall and its payment are stored
    // together.
    data.Save();
    ShowDonatePicture();
    CartoonMgr::Instance().popupCartoon->ShowCartoon(eCARTOON::intro, 1);
}

// Only asks the question. The mana is taken in ResetDay, once the player agrees.
void SceneTown::OnClickNextDay() {
    if (Town().townCurrentTime == MORNING_HOUR) return Popup::Instance().ShowTextPopup(Tr("AlreadyMorning"));
    if (DataMgr::Instance().mana <= 0) return Popup::Instance().ShowDefaultPopup(theme::MANA, Tr("MsgLackOfMana"));
    Popup::Instance().ShowUsePopup(Tr("WakeUpRightNowInfo"));
    Popup::AddOnTouchEvent(*this, [this] { ResetDay(); });
}

void SceneTown::ResetDay() {
    // Closed first, so that it is gone before a refusal below shows its own popup.
    Popup::Instance().usePopup->Close();
    // The night may have ended while the question was open: the new morning is not for sale.
    if (Town().townCurrentTime == MORNING_HOUR) return;
    // Checked again, because the mana may have been spent since the question was asked.
    if (DataMgr::Instance().mana <= 0) return Popup::Instance().ShowDefaultPopup(theme::MANA, Tr("MsgLackOfMana"));
    menuSleep->StartNextDay();
    DataMgr::Instance().SubtractMana(1);
    SetText();
}
