#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/records/data_car.h"
#include "platform/draw/sprite.h"
#include "platform/scene/component.h"

class AlphaBox;
class Button;
class Image;
class ParkingCarCtrl;
class ParkingGameFinishPopup;
class Text;

/// The car's clock: a minute from the car's start. Hidden, it stops and shows the full minute.
class ParkingTimer : public Component {
public:
    static constexpr float CAR_SECONDS = 60;

    Text* txt_timer = nullptr;
    float CheckTime = CAR_SECONDS;
    /// When the minute is up.
    std::function<void()> onTimeUp;

    /// From a full minute.
    void Restart();

    void OnHide() override;

private:
    Routine CountDown();
    void Draw();
};

/// The red flash of a crash over the whole lot.
class ShowRedBG : public Component {
public:
    Image* Img = nullptr;

    void GameOn();
    void Stop();

private:
    Routine Flash();

    Task flash;
};

/// The parking game: every owned car once, in a random order, into the one lit slot of ten, each within a minute and
/// with three hearts. A car's score is the whole seconds left on its clock. It pays nothing and keeps a best score.
class ParkingGameUI : public Component {
public:
    static constexpr int MAXHP = 3;
    static constexpr int CarLength = DataCar::carLength;

    std::array<ParkingCarCtrl*, CarLength> m_parkingcar{};
    /// The owned cars' icons in the game's bar.
    std::array<Node*, CarLength> m_myCar{};
    Node* MyCarUI = nullptr;
    /// The four driving buttons.
    Node* controls = nullptr;
    Button* btn_forward = nullptr;
    Button* btn_backward = nullptr;
    Button* btn_left = nullptr;
    Button* btn_right = nullptr;
    Text* txt_heart = nullptr;
    ParkingTimer* m_timer = nullptr;
    AlphaBox* m_alphaBox = nullptr;
    ShowRedBG* m_BGColider = nullptr;
    ParkingGameFinishPopup* GameFinishPopup = nullptr;
    /// Pellwick after a lost and a won game.
    std::array<Sprite, 2> IngameBeggar{};

    int parkingHp = MAXHP;
    int score = 0;
    std::string ScoreStr;
    int _succeedCarCount = 0;
    int _CurrentCarIndex = 0;
    int _FinishCarIndex = -1;
    /// Controls frozen after a crash or at the end; crashes do not count meanwhile.
    bool _FreezeRt = false;
    /// By car: its time score in this game.
    std::array<int, CarLength> timeScore{};

    /// Binds the controls and the contacts.
    void SetButton();
    /// A new game.
    void Init();
    /// After the result popup.
    void GameReset();

    /// An obstacle met the car.
    void OnCrash(ParkingCarCtrl& car);
    /// A car came into a slot.
    void OnSlot(ParkingCarCtrl& car, int slot);

    void OnHide() override;

private:
    void SetActiveButton(bool active);
    void SetKeys(bool live);
    void DecreseHp();
    void UnFreeze();
    void ShowNextPopup();
    void NextGame();
    void GameSuccess();
    void GameLose();
    void ShowHeart();
    void StartCar();
    void KeepBest() const;
    std::string Summary(std::string_view firstTerm) const;
    void ShowResult(Sprite picture, std::string text, std::string_view title);

    Task thaw;
};

/// On each of the ten slots.
struct ParkingSucessCol : Component {
    explicit ParkingSucessCol(int index) : SuceessIdx(index) {}
    int SuceessIdx;
};
