#pragma once

#include <array>

#include "core/records/data_car.h"
#include "platform/draw/sprite.h"
#include "platform/scene/node.h"

class Button;

/// What the parking lot hands the driving game once, when the scene is built.
struct DriveArea {
    static constexpr int CARS = DataCar::carLength;

    /// The driving area: empty, and shown above the car list from the driving entry until the lot's back action or
    /// its closing. Build the game's screens in it.
    Node* DriveGame = nullptr;
    /// `_btn_carSelect`, by car: the choice button on each car slot. The lot shows it only in the car choice and only
    /// for an owned car; the driving game binds its click.
    std::array<Button*, CARS> carSelect{};

    /// The car seen from above, nose up, as the player drives it.
    static Sprite CarTop(int car);
};

/// The driving game as the parking lot calls it. The lot works without one: the car choice shows and the back action
/// returns to the lot.
class DriveGamePlug {
public:
    virtual ~DriveGamePlug() = default;

    /// One of the car choice's popups (location, mission) is open.
    virtual bool IsSelectPopupOpen() const = 0;
    /// Closes them and waits for a car to be chosen again; the car list stays.
    virtual void CloseSelectPopups() = 0;
    /// A run or its result is up.
    virtual bool IsRunUp() const = 0;
    /// Ends the run or the result that is up and clears the input manager's mini-game flag. The lot calls it when the
    /// player leaves the driving area by any way while `IsRunUp`.
    virtual void PressBackBtn() = 0;
};
