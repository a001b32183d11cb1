#include "mainscreen/alba/alba_tab.h"
#include "mainscreen/beggar/beggar_tab.h"
#include "mainscreen/dance/dance_tab.h"
#include "mainscreen/doll/doll_tab.h"
#include "mainscreen/fever/fever.h"
#include "mainscreen/scene_main.h"
#include "mainscreen/stage/kids.h"
#include "mainscreen/stage/stage.h"
#include "ui/kit/kit.h"
#include "ui/ui_mgr.h"

SceneMain& BuildSceneMain(UIMgr& ui, Node& parent) {
    Node& node = kit::Group(parent, "sceneMain");
    auto& screen = node.Add<SceneMain>();
    BuildStage(screen, ui, node);
    screen.fever = &BuildFever(node, screen.kids->GetNode());
    Node& skillEfectParent = kit::Group(node, "skillEfectParent");

    Node& menuParent = kit::Group(node, "menuParent");
    screen.Tab(eMENU::beggar) = &BuildBeggarTab(menuParent, skillEfectParent);
    screen.Tab(eMENU::alba) = &BuildAlbaTab(menuParent);
    screen.Tab(eMENU::doll) = &BuildDollTab(menuParent);
    screen.Tab(eMENU::danceskin) = &BuildDanceTab(menuParent);

    screen.mainMenu = &BuildMainPanel(screen, node);
    screen._titleBarSmall = &kit::TitleBar(node, "titleBarSmall", theme::MENU_TOP);
    screen._titleBarBig = &kit::TitleBar(node, "titleBarBig", theme::TOP_BAR_BOTTOM);
    BuildTopBar(ui, node);
    return screen;
}
