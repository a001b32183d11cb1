/*
 * Keeps the fever gauge and runs the fever when it is full. Outside a fever the bar shows points,
 * which taps raise and a routine drains; during one, points stand still at zero and the bar shows
 * the time left. SetFever makes both changes of state.
 */
#include "mainscreen/fever/fever.h"

#include "core/config.h"
#include "core/data_mgr.h"
#include "mainscreen/alba/alba.h"
#include "mainscreen/scene_main.h"
#include "platform/base/strings.h"
#include "ui/sound_mgr.h"
#include "ui/ui_mgr.h"

namespace {

constexpr float feverMaxNum = 100;

}  // namespace

void Fever::AddFeverNumber() {
    if (isFever) return;
    SetFeverNum(feverNum + 1);
    // Started on the root, so that a fever reaches its end even if the main screen is hidden
    // meanwhile.
    if (feverNum >= feverMaxNum) UIMgr::Instance().Start(DoFeverTime());
}

void Fever::SetFeverNum(float points) {
    feverNum = points;
    image_feverBar->fill = feverNum / feverMaxNum;
}

Routine Fever::DecreaseFeverBar() {
    while (true) {
        co_await Wait(100ms);
        // This drains 6 points a second, so only faster tapping fills the gauge: 10 taps a second
        // gain 4 and need about 25 seconds.
        if (feverNum > 0 && !isFever) SetFeverNum(feverNum - 0.6f);
    }
}

Routine Fever::DoFeverTime() {
    SetFever(true);
    // Read once, so a doll won during a fever lengthens only the next one.
    const Ticks length = DataMgr::Instance().main.dataDoll.FeverSeconds() * 1s;
    for (Ticks left = length; left > 0s; left -= FRAME) {
        image_feverBar->fill = static_cast<float>(ToSeconds(left) / ToSeconds(length));
        // A boost may start or end, and the group dance be bought, at any moment.
        SetMultiplierText();
        co_await NextFrame();
    }
    SetFever(false);
}

void Fever::SetFever(bool on) {
    isFever = on;
    SetFeverNum(0);
    image_feverBar->color = on ? Config::COLOR_ORANGE : Config::COLOR_YELLOW;
    feverEffect->SetShown(on);
    feverLights->SetShown(on);
    // Comes after isFever is set, because PlayGroupDance reads it.
    PlayGroupDance(on);

    // A boost's music and the town's both go before the fever's.
    const SceneMain& screen = SceneMain::Instance();
    if (screen.onItem || !screen.GetNode().IsShown()) return;
    SoundMgr::Instance().PlayBg(on ? eBG_SOUND::fever : eBG_SOUND::main);
}

void Fever::SetMultiplierText() {
    const double multiplier = DataMgr::Instance().TabMultiplier();
    const bool boosted = SceneMain::Instance().onBoostCashPerTab;
    txt_feverEffect->Set(boosted ? "<size=50>X " + NumberText(multiplier) + "</size>" : "X " + F1(multiplier));
}

void Fever::PlayGroupDance(bool play) const {
    const DataMain& main = DataMgr::Instance().main;
    const bool dancing = play && isFever && main.dataAlbaDance.CheckItApplyGroupDance;
    for (Alba* alba : main.dataAlba.albaArr) alba->m_Animator->SetBool("GroupDance", dancing);
}
