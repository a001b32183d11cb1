/*
 * Runs a round in which the cars of a shuffled order must each reach the lit slot before the
 * countdown ends. Init starts the round. OnSlot leads through ShowNextPopup to NextGame, which
 * brings the next car or ends in GameSuccess, while losing the last heart or running out of time
 * ends in GameLose; both ends go through ShowResult. _succeedCarCount is the number of cars parked
 * and also the index of the next one in the order.
 */
#include "minigames/parking/parking_game.h"

#include <chrono>

#include "core/data_mgr.h"
#include "minigames/parking/alpha_box.h"
#include "minigames/parking/finish_popup.h"
#include "minigames/parking/parking_car.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "town/parking_lot/cooltime.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_mgr.h"
#include "ui/sound_mgr.h"

using namespace std::chrono_literals;

namespace {

// As long as the red flash, which has four beats of 500 ms.
constexpr auto THAW_TIME = 2s;
constexpr auto FLASH_STEP = 500ms;
constexpr float FLASH_ALPHA = 0.5f;

DataCar& Cars() {
    return DataMgr::Instance().town.dataCar;
}

DataGameCar& Record() {
    return DataMgr::Instance().town.datagameCar;
}

}  // namespace

// The old countdown must stop first, or two would take seconds off the same CheckTime.
void ParkingTimer::Restart() {
    StopRoutines();
    CheckTime = CAR_SECONDS;
    Start(CountDown());
}

// Only the label goes back to the full time. CheckTime keeps its value, which ShowNextPopup reads
// after it has hidden the timer.
void ParkingTimer::OnHide() {
    txt_timer->Set(std::to_string(static_cast<int>(CAR_SECONDS)) + " " + Tr("Sec"));
}

void ParkingTimer::Draw() {
    const int whole = CheckTime < 1 ? 0 : static_cast<int>(CheckTime);
    txt_timer->Set(std::to_string(whole) + " " + Tr("Sec"));
}

Routine ParkingTimer::CountDown() {
    while (true) {
        Draw();
        if (CheckTime <= 0) {
            if (onTimeUp) onTimeUp();
            co_return;
        }
        // Taken off before the wait, so during a second CheckTime is one less than the label: a
        // car parked while it reads 12 earns 11.
        CheckTime -= 1;
        co_await Wait(1s);
    }
}

void ShowRedBG::GameOn() {
    flash.Stop();
    GetNode().Show();
    flash = Start(Flash());
}

void ShowRedBG::Stop() {
    flash.Stop();
    // A flash stopped in a lit beat would otherwise leave the red tint on.
    Img->color.a = 0;
}

Routine ShowRedBG::Flash() {
    for (int beat = 0; beat < 4; ++beat) {
        Img->color.a = beat % 2 == 0 ? FLASH_ALPHA : 0;
        co_await Wait(FLASH_STEP);
    }
    Img->color.a = 0;
}

void ParkingGameUI::SetButton() {
    using Handler = void (ParkingCarCtrl::*)();
    // The car is looked up at each press and release, not when the button is bound, so the same
    // four buttons drive whichever car is current.
    const auto bind = [this](Button& button, Handler press, Handler release) {
        button.onPress.Add(*this, [this, press] { (m_parkingcar[_CurrentCarIndex]->*press)(); });
        button.onRelease.Add(*this, [this, release] { (m_parkingcar[_CurrentCarIndex]->*release)(); });
    };
    bind(*btn_forward, &ParkingCarCtrl::OnForwardDown, &ParkingCarCtrl::OnPedalUp);
    bind(*btn_backward, &ParkingCarCtrl::OnBackDown, &ParkingCarCtrl::OnPedalUp);
    bind(*btn_left, &ParkingCarCtrl::OnLeftDown, &ParkingCarCtrl::OnWheelUp);
    bind(*btn_right, &ParkingCarCtrl::OnRightDown, &ParkingCarCtrl::OnWheelUp);
    m_timer->onTimeUp = [this] { GameLose(); };
}

void ParkingGameUI::Init() {
    thaw.Stop();
    score = 0;
    timeScore = {};
    ScoreStr.clear();
    SoundMgr::Instance().PlayBg(eBG_SOUND::Parking);
    m_timer->GetNode().Show();
    m_timer->Restart();
    m_alphaBox->GetNode().Show();
    m_alphaBox->c_idx.clear();
    m_alphaBox->GameOn();
    m_BGColider->Stop();
    _succeedCarCount = 0;
    parkingHp = MAXHP;
    ShowHeart();
    _FreezeRt = false;
    SetActiveButton(true);
    MyCarUI->Show();
    for (int id = 0; id < CarLength; ++id) m_myCar[id]->SetShown(Cars().IsOwned(id));
    Cars().parkingCarIdArr.clear();
    Cars().ParkingShuffle();
    // ParkingShuffle has to leave at least one id in the list, as front() of an empty vector is
    // undefined.
    _CurrentCarIndex = Cars().parkingCarIdArr.front();
    _FinishCarIndex = -1;
    for (int id = 0; id < CarLength; ++id) {
        ParkingCarCtrl& car = *m_parkingcar[id];
        // ShowNextPopup and GameLose switch cars off, so a new round has to switch them back on.
        car.controllerEnabled = true;
        car.GetNode().SetShown(id == _CurrentCarIndex);
        car.PosReset();
    }
    SetKeys(true);
}

void ParkingGameUI::GameReset() {
    thaw.Stop();
    _succeedCarCount = 0;
    parkingHp = MAXHP;
    ShowHeart();
    _FreezeRt = false;
    SetActiveButton(false);
    MyCarUI->Hide();
    score = 0;
    timeScore = {};
}

void ParkingGameUI::OnHide() {
    thaw.Stop();
    m_timer->GetNode().Hide();
    m_alphaBox->GetNode().Hide();
    m_BGColider->Stop();
    MyCarUI->Hide();
    _succeedCarCount = 0;
    _FreezeRt = false;
    parkingHp = MAXHP;
    Record().SaveRemainTime(CooltimeStamp());
    // A wait that a power cut could take back would be a free replay.
    DataMgr::Instance().Save();
}

void ParkingGameUI::SetActiveButton(bool active) {
    controls->SetShown(active);
    // A button hidden under a finger may not report its release, so whatever was held is let go
    // here.
    for (ParkingCarCtrl* car : m_parkingcar) car->Release();
}

void ParkingGameUI::SetKeys(bool live) {
    for (ParkingCarCtrl* car : m_parkingcar) car->readsKeys = live;
}

void ParkingGameUI::ShowHeart() {
    txt_heart->Set(std::to_string(parkingHp));
}

void ParkingGameUI::OnCrash(ParkingCarCtrl& car) {
    // Further contacts during the freeze cost no heart, and neither does a contact reported for a
    // car already parked.
    if (_FreezeRt || !car.controllerEnabled) return;
    car.Release();
    DecreseHp();
}

void ParkingGameUI::DecreseHp() {
    --parkingHp;
    // CheckTime can already be 0 in the last second, before the countdown itself ends the game; a
    // crash then loses whatever hearts are left.
    if (parkingHp <= 0 || m_timer->CheckTime <= 0) {
        parkingHp = 0;
        ShowHeart();
        m_timer->CheckTime = 0;
        SoundMgr::Instance().CarCrashPlay();
        return GameLose();
    }
    ShowHeart();
    m_BGColider->GameOn();
    SoundMgr::Instance().CarCrashPlay();
    _FreezeRt = true;
    SetActiveButton(false);
    SetKeys(false);
    // Nothing pauses the countdown in the meantime, so a crash also costs about two seconds.
    thaw = After(THAW_TIME, [this] { UnFreeze(); });
}

void ParkingGameUI::UnFreeze() {
    if (!_FreezeRt) return;
    m_parkingcar[_CurrentCarIndex]->Release();
    SetActiveButton(true);
    SetKeys(true);
    _FreezeRt = false;
}

void ParkingGameUI::OnSlot(ParkingCarCtrl& car, int slot) {
    // The parked car stays on its slot, but ShowNextPopup switches it off, so it cannot count
    // twice.
    if (!car.controllerEnabled || m_alphaBox->_currentidx != slot) return;
    SoundMgr::Instance().PauseBG();
    SoundMgr::Instance().ParkingSucessPlay();
    ShowNextPopup();
}

void ParkingGameUI::ShowNextPopup() {
    // A car can still roll into its slot while frozen; a thaw left running would then bring the
    // controls back behind the popup.
    thaw.Stop();
    m_timer->GetNode().Hide();
    m_alphaBox->GetNode().Hide();
    m_BGColider->Stop();
    ++_succeedCarCount;
    _FinishCarIndex = _CurrentCarIndex;
    ParkingCarCtrl& car = *m_parkingcar[_CurrentCarIndex];
    car.Halt();
    car.controllerEnabled = false;
    SetActiveButton(false);
    SetKeys(false);
    _FreezeRt = true;
    const int earned = static_cast<int>(m_timer->CheckTime);
    timeScore[_CurrentCarIndex] = earned;
    score += earned;
    if (!ScoreStr.empty()) ScoreStr += " + ";
    ScoreStr += std::to_string(earned);
    if (_succeedCarCount >= static_cast<int>(Cars().parkingCarIdArr.size())) return NextGame();
    std::string text = Tr("TimeScore:") + std::to_string(earned) + "\n" + Tr("Score:") + std::to_string(score) +
                       "\n<color=yellow>" + Tr("CurrentTotalScore:") + ScoreStr;
    // With 12 and then 8 earned, the first popup shows 12 and the second 12 + 8 = 20. The last car
    // never gets here, as GameSuccess shows its sum.
    if (_succeedCarCount > 1) text += " = " + std::to_string(score);
    Popup::Instance().ShowDefaultPopup_2(Indexed("town/cars#", _CurrentCarIndex), text + "</color>",
                                         "<size=40>" + std::to_string(_succeedCarCount) + Tr("Success") + "</size>");
    Popup::AddOnTouchEvent(*this, [this] { NextGame(); });
}

void ParkingGameUI::NextGame() {
    _FreezeRt = false;
    if (_succeedCarCount >= static_cast<int>(Cars().parkingCarIdArr.size())) return GameSuccess();
    SoundMgr::Instance().PlayBg(eBG_SOUND::Parking);
    // With the order 4, 0, 2, one parked car makes the count 1 and brings car 0. Parked cars are
    // not hidden.
    _CurrentCarIndex = Cars().parkingCarIdArr[_succeedCarCount];
    ParkingCarCtrl& car = *m_parkingcar[_CurrentCarIndex];
    car.GetNode().Show();
    car.PosReset();
    parkingHp = MAXHP;
    ShowHeart();
    SetActiveButton(true);
    SetKeys(true);
    m_timer->GetNode().Show();
    m_timer->Restart();
    m_alphaBox->GetNode().Show();
    m_alphaBox->GameReStart();
}

void ParkingGameUI::KeepBest() const {
    if (Record().Bestscore >= score) return;
    Record().LastScoreSave(score);
    DataMgr::Instance().Save();
}

// Leaves the colour tag open for the caller to close. After a loss the current car has not parked,
// so its entry still holds the zero from Init.
std::string ParkingGameUI::Summary(std::string_view firstTerm) const {
    return Tr(firstTerm) + std::to_string(timeScore[_CurrentCarIndex]) + "\n" + Tr("Score:") + std::to_string(score) +
           "\n<color=yellow>";
}

void ParkingGameUI::GameSuccess() {
    m_timer->GetNode().Hide();
    m_alphaBox->GetNode().Hide();
    KeepBest();
    std::string text = Summary("TimeScore:") + Tr("CurrentTotalScore:") + ScoreStr;
    if (!ScoreStr.empty()) text += " = " + std::to_string(score);
    ShowResult(IngameBeggar[1], text + "</color>", "AllSuccess");
}

void ParkingGameUI::GameLose() {
    thaw.Stop();
    _FreezeRt = true;
    SetActiveButton(false);
    SetKeys(false);
    // The car is out of the game: it takes no more input and parks nothing.
    for (ParkingCarCtrl* car : m_parkingcar) {
        car->Halt();
        car->controllerEnabled = false;
    }
    m_timer->GetNode().Hide();
    m_alphaBox->GetNode().Hide();
    m_BGColider->Stop();
    KeepBest();
    std::string text = Summary("TimeScore") + ScoreStr;
    // With no car parked, ScoreStr is empty and gets no total.
    if (_succeedCarCount > 0) text += " = " + std::to_string(score);
    ShowResult(IngameBeggar[0], text + "</color>", "Fail");
}

void ParkingGameUI::ShowResult(Sprite picture, std::string text, std::string_view title) {
    ParkingGameFinishPopup& popup = *GameFinishPopup;
    popup.image_GameFinishPopup_3->sprite = picture;
    popup.txt_GameFinishPopup_3->Set(std::move(text));
    popup.txt_GameFinishPopup_title_3->Set("<size=40>" + Tr(title) + "</size>");
    PopupMgr::Instance().AddPopup(popup.GetNode());
    // The callers have already copied it into the text, so clearing it here loses nothing.
    ScoreStr.clear();
}
