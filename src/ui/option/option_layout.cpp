/*
 * Builds the settings dialog and stores its controls in an Option component, whose SetButton and
 * other methods use them later. The main and language pages are lists laid out by PlaceInList,
 * while the quit page is placed by hand; all hang under the title and start hidden. The component
 * has to exist before the pages, since their builders write into it and attach handlers to it, and
 * the dialog gets its height last, from the finished main page.
 */
#include "platform/device/settings.h"
#include "platform/widgets/placement.h"
#include "services/cloud/cloud.h"
#include "services/promo/more_games.h"
#include "services/promo/new_game_popup.h"
#include "ui/kit/kit.h"
#include "ui/option/option.h"
#include "ui/support_mail.h"

namespace {

constexpr float WIDTH = 620;
constexpr float TITLE_ROOM = 100;
constexpr float MIN_PAGE_HEIGHT = 620;
constexpr Vec2 WIDE_BUTTON{552, 88};

struct LinkEntry {
    const char* name;
    const char* term;
    const char* icon;
    const char* setting;
};

// The buttons are made in the order of this table. The strings are literals, so the views of
// `setting` kept in Option::links stay valid.
constexpr LinkEntry LINKS[] = {
    {"btn_evaluation", "RateGame", "icon/2b50", "rateUrl"},
    {"btn_facebook", "LinkCommunity", "icon/1f465", "communityUrl"},
    {"btn_youtube", "LinkVideos", "icon/1f3ac", "videosUrl"},
    {"btn_twitter", "LinkNews", "icon/1f4e3", "newsUrl"},
};

Node& AddPage(Node& box, std::string name) {
    Node& page =
        kit::Group(box, std::move(name), {.at = {0, -TITLE_ROOM}, .size = {WIDTH, MIN_PAGE_HEIGHT}, .shown = false});
    // Hung by its top edge, so that it stays just below the title room when the page or the dialog
    // changes height.
    page.anchor = page.pivot = {0.5f, 1};
    return page;
}

// Returns the two controls for the caller to tie to its fields. The row spans -276 to 276: the
// slider ends at -68 + 195 = 127 and the switch begins at 198 - 60 = 138, leaving 11 units between
// them. The switch has no caption here, as Option::SetSwitches gives it both text and tone.
std::pair<Slider*, Button*> BuildVolume(Node& page, const std::string& name, std::string_view term, Sprite icon) {
    Node& row =
        kit::Panel(page, name, {.size = {WIDE_BUTTON.x, 140}, .color = theme::VIOLET.WithAlpha(0.55f)}).GetNode();
    kit::Picture(row, "icon", {.at = {-232, 34}, .size = {44, 44}, .art = icon});
    kit::Label(row, "txt", {.at = {-40, 34}, .size = {320, 44}, .term = term, .align = Align::Left});
    return {&kit::Slider(row, "slider_" + name, {.at = {-68, -28}, .size = {390, 64}}),
            &kit::Button(row, "btn_" + name, {.at = {198, 0}, .size = {120, 80}, .fontSize = 26})};
}

void BuildLinks(Option& option, Node& page, Node& overlays) {
    Node& grid = kit::Group(page, "links", {.size = WIDE_BUTTON});
    const auto add = [&](const char* name, const char* term, const char* icon, bool shown) {
        return &kit::Button(
            grid, name,
            {.size = {270, 76}, .term = term, .icon = icon, .tone = Tone::Plain, .fontSize = 26, .shown = shown});
    };
    for (const LinkEntry& link : LINKS) {
        // A link whose setting is empty is still made and listed, only hidden, so SetButton can
        // wire all entries alike.
        option.links.push_back(
            {add(link.name, link.term, link.icon, !Settings::Text(link.setting).empty()), link.setting});
    }
    option.btn_question = add("btn_question", "ContactSupport", "icon/1f4e7", CanSendEmail());
    // Built ahead of its button, whose visibility depends on whether the popup has any games.
    option.moreGamesPopup = &BuildMoreGamesPopup(overlays);
    option.btn_moreGames = add("btn_moreGames", "MoreGames", "icon/1f3ae", !option.moreGamesPopup->gameButtons.empty());
    option.moreGamesPopup->markImages.push_back(&kit::Badge(*option.btn_moreGames->face, "mark_moreGames", {118, 22}));
    option.btn_banner = add("btn_banner", "NewGameBanner", "icon/1f381", NewGamePopup::HasBanner());
    // Two columns of 270 and a gap of 12 make 552, the width of the other rows.
    PlaceInGrid(grid, 2, {12, 10}, 0);
    // The group starts 88 high, so this relies on PlaceInGrid setting the height to zero when no
    // button is shown.
    grid.SetShown(grid.size.y > 0);
}

Node& BuildMainPage(Option& option, Node& box, Node& overlays) {
    Node& page = AddPage(box, "optionParent");
    std::tie(option.slider_bgSound, option.btn_bgSound) = BuildVolume(page, "bgSound", "Music", "ui/icons#music");
    std::tie(option.slider_effectSound, option.btn_effectSound) =
        BuildVolume(page, "effectSound", "SoundEffects", "icon/1f514");
    kit::Button(page, "btn_language",
                {.size = WIDE_BUTTON, .term = "Language", .icon = Option::LANGUAGE_PICTURE, .tone = Tone::Plain})
        .onClick.Add(option, [&option] { option.SetLanguage(); });
    option.btn_cloudSave = &kit::Button(
        page, "btn_cloudSave", {.size = WIDE_BUTTON, .term = "Cloud", .icon = "ui/icons#cloud", .tone = Tone::Plain});
    BuildLinks(option, page, overlays);
    option.btn_quit = &kit::Button(
        page, "btn_quit", {.size = WIDE_BUTTON, .term = "SaveAndLeave", .icon = "icon/1f6aa", .tone = Tone::Premium});
    option.txt_version = &kit::Label(page, "txt_version", {.size = {400, 56}, .fontSize = 22, .color = theme::LILAC});
    PlaceInList(page, 18, 16);
    return page;
}

Node& BuildLanguagePage(Option& option, Node& box) {
    Node& page = AddPage(box, "langauge");
    kit::Picture(page, "globe", {.size = {150, 150}, .art = Option::LANGUAGE_PICTURE});
    for (const Language& language : LANGUAGES) {
        // Compares addresses, so Current() has to give the very entry of LANGUAGES. The mark needs
        // no update later, because choosing a language builds the scene anew.
        const Tone tone = &language == &Languages::Instance().Current() ? Tone::Premium : Tone::Plain;
        kit::Button(page, "btn_" + std::string(language.code),
                    {.size = {WIDE_BUTTON.x, 84}, .text = std::string(language.ownName), .tone = tone})
            .onClick.Add(option, [&language] { Option::SelectLanguage(language.name); });
    }
    kit::Button(page, "btn_languageBack", {.size = {260, 84}, .term = "Back", .tone = Tone::Dark})
        .onClick.Add(option, [&option] { option.LanguageBack(); });
    PlaceInList(page, 16, 12);
    return page;
}

// The offsets count from the middle of a page 620 high, so its edges lie at -310 and 310. The
// cloud button reaches down to -266 - 40 = -306, and the pair above it spans -276 to 276 with 16
// units between.
Node& BuildQuitPage(Option& option, Node& box) {
    Node& page = AddPage(box, "quit");
    kit::Picture(page, "spotlight", {.at = {0, 180}, .size = {300, 300}, .art = "ui/icons#medallion"});
    kit::Character(page, "hero", {.at = {0, 86}, .scale = 0.74f, .machine = "beggar#farewell"});
    kit::Label(page, "txt", {.at = {0, -50}, .size = {550, 120}, .term = "LeaveMsg", .wrap = true});
    option.btn_quitSave = &kit::Button(
        page, "btn_quitSave",
        {.at = {-142, -168}, .size = {268, 98}, .term = "SaveAndLeave", .tone = Tone::Premium, .fontSize = 28});
    kit::Closes(
        kit::Button(page, "btn_goMain", {.at = {142, -168}, .size = {268, 98}, .term = "KeepPlaying", .fontSize = 28}));
    option.btn_quitCloudSave = &kit::Button(page, "btn_quitCloudSave",
                                            {.at = {0, -266},
                                             .size = {552, 80},
                                             .term = "SaveToCloudFirst",
                                             .icon = "ui/icons#cloud",
                                             .tone = Tone::Plain,
                                             .fontSize = 26});
    return page;
}

}  // namespace

Option& BuildOption(Node& overlays) {
    const auto dialog =
        kit::Dialog(overlays, "option", {.size = {WIDTH, TITLE_ROOM + MIN_PAGE_HEIGHT}, .title = "Option"});
    auto& option = dialog.node.Add<Option>();
    option.title = dialog.title;
    option.iconImage = &kit::Picture(dialog.box, "iconImage",
                                     {.at = {58 - WIDTH / 2, -56}, .size = {52, 52}, .art = "ui/icons#settings"})
                            .GetNode();
    // Measured from the top edge, so the icon keeps its place beside the title when the height is
    // set below.
    option.iconImage->anchor = {0.5f, 1};
    option.optionParent = &BuildMainPage(option, dialog.box, overlays);
    option.langauge = &BuildLanguagePage(option, dialog.box);
    option.quit = &BuildQuitPage(option, dialog.box);
    option.cloud = &BuildCloudPage(AddPage(dialog.box, "cloud"));
    // A main page of 700 makes the dialog 800 high, and one of 500 still gives 100 + 620 = 720.
    kit::SetDialogHeight(dialog, TITLE_ROOM + std::max(option.optionParent->size.y, MIN_PAGE_HEIGHT));
    return option;
}
