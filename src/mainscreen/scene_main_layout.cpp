#include "collections/market/company_tab.h"
#include "collections/market/country_tab.h"
#include "collections/market/wealth_tab.h"
#include "mainscreen/alba/alba_tab.h"
#include "mainscreen/beggar/beggar_tab.h"
#include "mainscreen/fever/fever.h"
#include "mainscreen/scene_main.h"
#include "mainscreen/stage/stage.h"
#include "ui/kit/kit.h"
#include "ui/ui_mgr.h"

SceneMain& BuildSceneMain(UIMgr& ui, Node& parent) {
    Node& node = kit::Group(parent, "sceneMain");
    auto& screen = node.Add<SceneMain>();
    BuildStage(screen, ui, node);
    screen.fever = &BuildFever(node);

    Node& menuParent = kit::Group(node, "menuParent");
    screen.Tab(eMENU::beggar) = &BuildBeggarTab(menuParent);
    screen.Tab(eMENU::alba) = &BuildAlbaTab(menuParent);
    screen.Tab(eMENU::wealth) = &BuildWealthTab(menuParent);
    screen.Tab(eMENU::company) = &BuildCompanyTab(menuParent);
    screen.Tab(eMENU::country) = &BuildCountryTab(menuParent);

    screen.mainMenu = &BuildMainPanel(screen, node);
    screen._titleBarSmall = &kit::TitleBar(node, "titleBarSmall", theme::MENU_TOP);
    screen._titleBarBig = &kit::TitleBar(node, "titleBarBig", theme::TOP_BAR_BOTTOM);
    BuildTopBar(ui, node);
    return screen;
}
