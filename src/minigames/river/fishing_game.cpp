/*
 * Runs the fishing round: ready screen, timed play, then the tally with its ways to play again.
 * Two repeating timers drive the play, one for the clock and one that lowers and raises the line
 * during a cast. SetLine moves rod, hook and catch together and is where a fish gets hooked; the
 * fish counts only once the line is back at rest. The member hooked is -1 or the index of a filled
 * slot, so it must be cleared before the pool empties its slots.
 */
#include "minigames/river/fishing_game.h"

#include <cmath>

#include "core/data_mgr.h"
#include "minigames/river/fish_kinds.h"
#include "minigames/river/fish_pool.h"
#include "platform/base/random.h"
#include "platform/lang/languages.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "services/ads/admob_ads.h"
#include "ui/kit/theme.h"
#include "ui/popups/popup_mgr.h"
#include "ui/sound_mgr.h"

namespace {

constexpr Ticks CAST_STEP{30};
constexpr Ticks CLOCK_STEP{150};
/// Where a fish hangs from the hook.
constexpr Vec2 ON_HOOK{5, -10};
// The rise is per frame but the fade is per second: at 1.25 a mark is gone in 1 / 1.25 = 0.8 s.
constexpr float MARK_RISE = 1;
constexpr float MARK_SPEED = 1.25f;
constexpr Ticks SPEECH_TIME = 1200ms;

}  // namespace

void FishingGameMgr::SetButton() {
    btn_PlayFishing->onClick.Add(*this, [this] { GamePlay(); });
    btn_Cast->onPress.Add(*this, [this] { TouchFishing(); });
    btn_RestartWithMana->onClick.Add(*this, [this] { GameRestartWithMana(); });
    // Only asks for the ad. The restart itself comes through the reward callback registered below.
    btn_RestartWithAds->onClick.Add(*this, [] { AdmobAds::Instance().ShowAd(eAD_TYPE::town_fishing); });
    btn_GameSet->onClick.Add(*this, [this] { RemovePopup(); });
    btn_CloseLackMana->onClick.Add(*this, [this] { CloseLackMana(); });
    AdmobAds::Instance().OnRetryReward(eAD_TYPE::town_fishing, *this, [this] { FinishedAdsForFishingRestart(); });
}

void FishingGameMgr::OnShow() {
    SoundMgr::Instance().PlayBg(eBG_SOUND::RiverFishing);
    bGameOver = false;
    m_CatchedFishes = {};
    ShowReady();
    CountReset();
}

void FishingGameMgr::OnHide() {
    clock.Stop();
    // Lets go of the hooked fish first: ResetRod moves the line, which would drag that fish along,
    // and AllStopFunc then empties its slot.
    GameOverSet();
    ResetRod();
    m_FishPool->AllStopFunc();
    for (Node* node : {m_Tutorial, m_GetTotal, m_LackMana, m_Clock, m_Speech}) node->Hide();
    // Left before the time was up: the catch is dropped, and the river is left for the map.
    if (!bGameOver) PopupMgr::Instance().Close(*GetNode().Parent());
}

void FishingGameMgr::ShowReady() {
    m_Tutorial->Show();
    m_GetTotal->Hide();
    m_Clock->Hide();
    btn_Cast->GetNode().Hide();
    btn_PlayFishing->GetNode().Show();
}

void FishingGameMgr::GamePlay() {
    m_Clock->Show();
    btn_Cast->GetNode().Show();
    m_FishPool->FishGenerate();
    timeLeft = GAME_TIME;
    m_GageX->fill = 1;
    clock = Every(Ticks{0}, CLOCK_STEP, [this] { ClockStep(); });
    m_Tutorial->Hide();
    btn_PlayFishing->GetNode().Hide();
}

void FishingGameMgr::TouchFishing() {
    // One cast at a time; presses are ignored until the line is back at rest.
    if (m_State == RodsState::Throwing) return;
    m_State = RodsState::Throwing;
    lineGoingDown = true;
    SoundMgr::Instance().PlayEffect(eEFFECT_SOUND::miniGame_buttonPress);
    casting = Every(CAST_STEP, CAST_STEP, [this] { CastStep(); });
}

void FishingGameMgr::CastStep() {
    if (lineGoingDown) {
        lineLength += LINE_STEP;
        // Half a step of slack absorbs rounding in the repeated additions, so the line turns at
        // its deepest point instead of taking one step more.
        if (lineLength >= LINE_DEEPEST - LINE_STEP / 2) {
            lineLength = LINE_DEEPEST;
            lineGoingDown = false;
        }
    } else {
        lineLength -= LINE_STEP;
        if (lineLength <= LINE_REST) {
            casting.Stop();
            // Set while the state is still Throwing, so a fish within reach can be hooked even on
            // the last step. Only then is the rod idle and the catch counted.
            SetLine(LINE_REST);
            m_State = RodsState::Idle;
            return IsCatched();
        }
    }
    SetLine(lineLength);
}

// Places everything that follows from the line's length. The line is positioned by its middle,
// hence half the length below the rod tip, while the hook sits at its full length.
void FishingGameMgr::SetLine(float length) {
    lineLength = length;
    m_Line->size.y = length;
    m_Line->position.y = ROD_TIP.y - length / 2;
    m_Hook->position = {ROD_TIP.x, ROD_TIP.y - length};
    const auto& slots = m_FishPool->Swimming();
    // With a fish on, the hook only carries it and looks for no other, so a cast brings in one
    // fish at most.
    if (hooked >= 0) {
        slots[hooked]->GetNode().position = m_Hook->position + ON_HOOK;
        return;
    }
    // Keeps a resting hook, as when ResetRod sets the line, from catching a passing fish.
    if (m_State == RodsState::Idle) return;
    for (int slot = 0; slot < FishPool::SLOTS; ++slot) {
        Fish* fish = slots[slot];
        if (!fish || !fish->GetNode().IsShown()) continue;
        const Vec2 apart = fish->GetNode().position - m_Hook->position;
        // The first slot within reach wins, not the nearest fish.
        if (std::hypot(apart.x, apart.y) >= HOOK_REACH) continue;
        hooked = slot;
        fish->Catched();
        fish->GetNode().position = m_Hook->position + ON_HOOK;
        return;
    }
}

const Node* FishingGameMgr::HookedFish() const {
    return hooked < 0 ? nullptr : &m_FishPool->Swimming()[hooked]->GetNode();
}

void FishingGameMgr::IsCatched() {
    if (hooked < 0) return;
    // Read before the reset, which puts another fish in the slot. The exchange clears hooked
    // before ResetFish runs, so the newcomer is not taken for the catch.
    const int kind = m_FishPool->Swimming()[hooked]->kind;
    m_FishPool->ResetFish(std::exchange(hooked, -1));
    ShowSpeech();
    increaseCount();
    SoundMgr::Instance().FishingGetPlay();
    ++m_CatchedFishes[kind];
}

void FishingGameMgr::GameOverSet() {
    if (hooked >= 0) m_FishPool->Swimming()[hooked]->GetNode().rotation = 0;
    hooked = -1;
}

void FishingGameMgr::ResetRod() {
    casting.Stop();
    m_State = RodsState::Idle;
    SetLine(LINE_REST);
}

void FishingGameMgr::ShowSpeech() {
    m_SpeechText->Set(Tr("FishingCheer", Random::Range(0, SPEECHES)));
    m_Speech->Show();
    // Drops the timer of an earlier cheer, which would otherwise hide this one too soon.
    speech.Stop();
    speech = After(SPEECH_TIME, [this] { m_Speech->Hide(); });
}

void FishingGameMgr::ClockStep() {
    if (timeLeft > 0) {
        ShowTime(timeLeft);
        // The gauge runs down beside timeLeft in steps of its own, so it is held at 0 here and set
        // to 0 outright when time is up.
        m_GageX->fill = std::max(0.f, m_GageX->fill - GAUGE_STEP / GAUGE_WIDTH);
        timeLeft -= TIME_STEP;
        return;
    }
    ShowTime(0);
    m_GageX->fill = 0;
    clock.Stop();
    GameOver();
}

void FishingGameMgr::ShowTime(float seconds) {
    // Anything under a second reads 0, where rounding would show 0.9 as 1; above that, 1.4 reads 1
    // and 1.5 reads 2.
    const long whole = seconds < 1 ? 0 : std::lround(seconds);
    m_Timertxt->Set(std::to_string(whole) + " " + Tr("Sec"));
}

void FishingGameMgr::GameOver() {
    // A fish still on the hook at the end is let go uncounted. A cast under way is left to wind
    // itself in, and finds the slots emptied.
    GameOverSet();
    m_FishPool->AllStopFunc();
    m_Clock->Hide();
    btn_Cast->GetNode().Hide();
    SaveCatchedFish();
    m_GetTotal->Show();
    bGameOver = true;
}

void FishingGameMgr::SaveCatchedFish() {
    DataMgr::Instance().m_DataFish.AddFish(m_CatchedFishes);
    DataMgr::Instance().Save();
    for (int kind = 0; kind < DataFish::FishesCount; ++kind) {
        m_FishCountTxt[kind]->Set(std::to_string(m_CatchedFishes[kind]));
    }
    // Emptied only after the labels are set. A restart does not pass through OnShow, so without
    // this the next round would add these fish a second time.
    m_CatchedFishes = {};
}

void FishingGameMgr::GameRestartWithMana() {
    auto& data = DataMgr::Instance();
    // Without mana the tally stays up behind the notice and nothing is reset.
    if (data.mana <= 0) return m_LackMana->Show();
    ShowReady();
    data.SubtractMana(1);
    CountReset();
}

void FishingGameMgr::CloseLackMana() {
    m_LackMana->Hide();
}

void FishingGameMgr::FinishedAdsForFishingRestart() {
    ShowReady();
    CountReset();
}

void FishingGameMgr::CountReset() {
    TotalGetFishes = 0;
    TotalGetFishesText->Set("0");
}

void FishingGameMgr::increaseCount() {
    TotalGetFishesText->Set(std::to_string(++TotalGetFishes));
    // Takes the first mark not in use; if all are still fading, mark 0 is started over.
    int mark = 0;
    for (int i = 0; i < MARKS; ++i) {
        if (!CountImage[i]->IsShownItself()) {
            mark = i;
            break;
        }
    }
    Start(FadeMark(mark));
}

Routine FishingGameMgr::FadeMark(int mark) {
    Node& node = *CountImage[mark];
    // Numbers the runs of a mark so that a newer one ends the older: if run 4 starts while run 3
    // fades, run 3 sees the change and returns without hiding the mark that run 4 now uses.
    const int run = ++markRuns[mark];
    node.position = MARK_HOME;
    node.Show();
    for (float t = 0; t < 1 && markRuns[mark] == run; t += FRAME_SECONDS * MARK_SPEED) {
        node.tint = theme::WHITE.WithAlpha(1 - t);
        node.position.y += MARK_RISE;
        co_await NextFrame();
    }
    if (markRuns[mark] != run) co_return;
    node.Hide();
}
