/*
 * Runs the settings popup: it wires the controls, copies the stored options into them on each
 * showing and swaps the pages. Switch presses go to SoundMgr first, then SetSwitches redraws from
 * the stored options, so the buttons show what was kept and not what was asked for. SetButton
 * needs the pointers and `links` filled beforehand.
 */
#include "ui/option/option.h"

#include "core/data_mgr.h"
#include "core/game_mgr.h"
#include "mainscreen/scene_main.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/scene/scene.h"
#include "services/account/account_mgr.h"
#include "services/cloud/cloud.h"
#include "services/promo/more_games.h"
#include "services/promo/new_game_popup.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_mgr.h"
#include "ui/sound_mgr.h"
#include "ui/support_mail.h"

namespace {

void ShowSwitch(Button& button, bool on) {
    kit::LabelOf(button).Set(on ? Tr("SwitchOn") : Tr("SwitchOff"));
    kit::SetTone(button, on ? Tone::Primary : Tone::Dark);
}

}  // namespace

void Option::Init() {
    txt_version->Set("Version : " + Device::AppVersion());
    // Skipped for Korean, which leaves the badge on the more-games button hidden, as it was built.
    if (Languages::Instance().Current().code != "ko") moreGamesPopup->SetMarkOnOff();
}

void Option::SetButton() {
    SoundMgr& sound = SoundMgr::Instance();
    const DataOption& option = DataMgr::Instance().option;
    slider_bgSound->onChange.Add(*this, [&sound](float value) { sound.ChangeBGVolume(value); });
    slider_effectSound->onChange.Add(*this, [&sound](float value) { sound.ChangeEffectVolume(value); });
    // `option` refers to the live data, so a press flips the current value rather than the one at
    // wiring time.
    btn_bgSound->onClick.Add(*this, [this, &sound, &option] {
        sound.SetBGSound(!option.bgSoundOn);
        SetSwitches();
    });
    btn_effectSound->onClick.Add(*this, [this, &sound, &option] {
        sound.SetEffectSound(!option.effectSoundOn);
        SetSwitches();
    });

    for (const Link& link : links) {
        // Copies the Link, but its `setting` is only a view, so the text behind it must outlive
        // the button.
        link.button->onClick.Add(*this, [link] { Device::Instance().OpenUrl(Settings::Text(link.setting)); });
    }
    btn_question->onClick.Add(*this, SendEmail);
    btn_moreGames->onClick.Add(*this, [this] { PopupMgr::Instance().AddPopup(moreGamesPopup->GetNode()); });
    btn_banner->onClick.Add(*this, [] { NewGamePopup::OpenBannerPage("Banner_Quit_Christmas"); });
    btn_quit->onClick.Add(*this, [this] { ShowPage(quit, "SaveAndLeave"); });
    btn_quitSave->onClick.Add(*this, [this] { SaveAndLeave(); });
    btn_cloudSave->onClick.Add(*this, [this] { OnClickCloud(); });
    btn_quitCloudSave->onClick.Add(*this, [this] { CloudEvent(); });
}

void Option::OnShow() {
    const DataOption& option = DataMgr::Instance().option;
    ShowPage(optionParent, "Option");
    slider_bgSound->SetValue(option.bgVolume);
    slider_effectSound->SetValue(option.effectVolume);
    SetSwitches();
    DataMgr::Instance().Save();
}

void Option::SetLanguage() {
    ShowPage(langauge, "Language");
}

void Option::LanguageBack() {
    ShowPage(optionParent, "Option");
}

void Option::SelectLanguage(std::string_view lan) {
    const Language* language = FindLanguage(lan);
    // An unknown name changes nothing.
    if (!language) return;
    // The scene built anew would end a boost that is paid for.
    if (SceneMain::Instance().RefuseDuringBoost(LANGUAGE_PICTURE)) return;
    // Selected and saved before loading, because the layouts translate their captions while they
    // are built.
    Languages::Instance().Select(*language);
    DataMgr::Instance().Save();
    Scene::Instance().Load(GAME_SCENE);
}

void Option::ShowPage(const Node* page, std::string_view titleTerm) {
    // Pages are matched by address, so showing one hides the other three, whichever was open.
    for (Node* each : {optionParent, quit, langauge, &cloud->GetNode()}) each->SetShown(each == page);
    title->Set(Tr(titleTerm));
    iconImage->SetShown(page != quit);
}

void Option::SetSwitches() {
    ShowSwitch(*btn_bgSound, DataMgr::Instance().option.bgSoundOn);
    ShowSwitch(*btn_effectSound, DataMgr::Instance().option.effectSoundOn);
}

void Option::SaveAndLeave() {
    // The next start signs in only if the player leaves signed in.
    BaseData::SaveInt("TryLogin", AccountMgr::Instance().IsLogin() ? 1 : 0);
    DataMgr::Instance().Save();
    // Quits half a second after both saves have been called for, never before them.
    After(500ms, [] { Device::Instance().Quit(); });
}
