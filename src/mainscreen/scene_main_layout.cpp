/*
 * Assembles the main screen from the parts that other builders make, and stores the pointers
 * through which they reach one another. The order counts twice: later nodes are drawn over earlier
 * ones, and some builders need what earlier ones left in the screen.
 */
#include "collections/can_power/can_power_tab.h"
#include "collections/market/company_tab.h"
#include "collections/market/country_tab.h"
#include "collections/market/wealth_tab.h"
#include "mainscreen/alba/alba_tab.h"
#include "mainscreen/beggar/beggar_tab.h"
#include "mainscreen/buffs/auto_touch.h"
#include "mainscreen/buffs/gold_buff.h"
#include "mainscreen/dance/dance_tab.h"
#include "mainscreen/doll/doll_tab.h"
#include "mainscreen/fever/fever.h"
#include "mainscreen/scene_main.h"
#include "mainscreen/shop/boost_effects.h"
#include "mainscreen/shop/quick_item.h"
#include "mainscreen/shop/shop_tab.h"
#include "mainscreen/stage/kids.h"
#include "mainscreen/stage/stage.h"
#include "platform/scene/scene.h"
#include "ui/kit/kit.h"
#include "ui/ui_mgr.h"

SceneMain& BuildSceneMain(UIMgr& ui, Node& parent) {
    Node& node = kit::Group(parent, "sceneMain");
    auto& screen = node.Add<SceneMain>();
    BuildStage(screen, ui, node);
    // Needs the kids, which BuildStage has to have set: the fever's lights go behind them.
    screen.fever = &BuildFever(node, screen.kids->GetNode());
    // Made before the tabs' parent, so the skill effects of the beggar's tab appear behind any
    // open tab.
    Node& skillEfectParent = kit::Group(node, "skillEfectParent");
    screen.buffBarParent = &BuildBuffBar(node);
    GoldBuff& goldBuff = BuildGoldBuff(node);
    BuildAutoTouch(node);

    Node& menuParent = kit::Group(node, "menuParent");
    screen.Tab(eMENU::beggar) = &BuildBeggarTab(menuParent, skillEfectParent);
    screen.Tab(eMENU::alba) = &BuildAlbaTab(menuParent);
    screen.Tab(eMENU::canPower) = &BuildCanPowerTab(menuParent);
    screen.Tab(eMENU::wealth) = &BuildWealthTab(menuParent);
    screen.Tab(eMENU::company) = &BuildCompanyTab(menuParent);
    screen.Tab(eMENU::country) = &BuildCountryTab(menuParent);
    screen.Tab(eMENU::doll) = &BuildDollTab(menuParent);
    screen.Tab(eMENU::danceskin) = &BuildDanceTab(menuParent);

    SceneMain_Item& shop = BuildShopTab(menuParent);
    screen.Tab(eMENU::item) = &shop;
    // Built from the shop but placed on the screen's own node, so it can be seen while the shop is
    // closed.
    screen.quickItem = &BuildQuickItem(shop, node);
    // Made at their first showing, a tab's pictures would hold that frame up for several.
    for (const auto& tab : menuParent.Children()) Scene::Instance().RasteriseAhead(*tab);

    // Comes after all the tabs, because a menu whose tab is still null gets no button.
    screen.mainMenu = &BuildMainPanel(screen, node);
    // The small bar sits at the menu's top, for tabs that leave the stage in view; the big one
    // sits right under the top bar.
    screen._titleBarSmall = &kit::TitleBar(node, "titleBarSmall", theme::MENU_TOP);
    screen._titleBarBig = &kit::TitleBar(node, "titleBarBig", theme::TOP_BAR_BOTTOM);
    // The tag goes on the top bar, which is built last, so goldBuff is kept from above until now.
    BuildGoldBuffTag(goldBuff, BuildTopBar(ui, node));
    return screen;
}
