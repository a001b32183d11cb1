/*
 * Builds the banner's dialog out of the `newGameBanner` settings, which supply the picture and the
 * name, while the title, the message and the button's caption are fixed terms. Both click handlers
 * end in NewGamePopup::OnClickPopup.
 */
#include "platform/device/settings.h"
#include "services/promo/new_game_popup.h"
#include "ui/kit/kit.h"

NewGamePopup& BuildNewGamePopup(Node& overlays) {
    const Json& banner = Settings::Get("newGameBanner");
    const auto dialog = kit::Dialog(overlays, "newGamePopup", {.size = {600, 800}, .title = "NewGameTitle"});
    auto& popup = dialog.node.Add<NewGamePopup>();

    // The banner itself follows the link, as does the button under it.
    auto& picture =
        kit::Button(dialog.box, "btn_newGameBanner", {.at = {0, 130}, .size = {540, 310}, .tone = Tone::Info});
    kit::Picture(*picture.face, "image_game", {.size = {524, 292}, .art = banner["picture"].String()});
    // Capturing `popup` by reference binds to the component itself, not to a local of this
    // function, so the handler still works after the return, for as long as the component lives.
    picture.onClick.Add(popup, [&popup] { popup.OnClickPopup(); });

    kit::Label(
        dialog.box, "txt_name",
        {.at = {0, -62}, .size = {540, 60}, .term = banner["name"].String(), .fontSize = 40, .color = theme::GOLD});
    kit::Label(dialog.box, "txt_newGame",
               {.at = {0, -160}, .size = {530, 110}, .term = "NewGameMsg", .fontSize = 28, .wrap = true});
    kit::DialogButton(dialog, "btn_newGame", 0, {.term = "GoToGame", .tone = Tone::Premium})
        .onClick.Add(popup, [&popup] { popup.OnClickPopup(); });
    return popup;
}
