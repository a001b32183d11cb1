#pragma once

#include "platform/widgets/button.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"

class Cloud;
class MoreGamesPopup;

/// The settings popup. Its pages are shown and hidden inside it, without the stack.
class Option : public Component {
public:
    /// The language page's globe, which also stands beside a language change refused.
    static constexpr const char* LANGUAGE_PICTURE = "icon/1f30f";

    /// A button that opens the link in a setting.
    struct Link {
        Button* button;
        std::string_view setting;
    };

    Text* title = nullptr;
    Node* iconImage = nullptr;
    Text* txt_version = nullptr;
    Node* optionParent = nullptr;
    Node* quit = nullptr;
    Node* langauge = nullptr;
    Cloud* cloud = nullptr;
    Slider* slider_bgSound = nullptr;
    Slider* slider_effectSound = nullptr;
    Button* btn_bgSound = nullptr;
    Button* btn_effectSound = nullptr;
    Button* btn_question = nullptr;
    Button* btn_quit = nullptr;
    Button* btn_quitSave = nullptr;
    Button* btn_moreGames = nullptr;
    Button* btn_banner = nullptr;
    MoreGamesPopup* moreGamesPopup = nullptr;
    Button* btn_cloudSave = nullptr;
    Button* btn_quitCloudSave = nullptr;
    std::vector<Link> links;

    void Init();
    void SetButton();
    void OnShow() override;

    // option_cloud.cpp
    /// Online only; signs in first when need be.
    void OnClickCloud();
    void CloudEvent();
    void SetActiveCloud();

    void SetLanguage();
    void LanguageBack();
    /// Saves, and builds the game scene anew in that language.
    static void SelectLanguage(std::string_view lan);

private:
    void ShowPage(const Node* page, std::string_view titleTerm);
    void SetSwitches();
    void SaveAndLeave();
};

Option& BuildOption(Node& overlays);
