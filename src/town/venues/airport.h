#pragma once

#include "town/venues/venue.h"

class Image;

/// A trip, and a photo of the place that may go on the house's wall.
class SceneTown_Airport : public Venue {
public:
    static constexpr double travelCost = 1'000'000;
    /// Of eight photos, this many are good enough for the wall.
    static constexpr int GOOD_PHOTOS = 3;

    Button* btn_travel = nullptr;
    /// The framed photo: a snapshot of each part of the trip, then the place
    /// itself, dim in the camera's frame until the picture is taken.
    Node* photo = nullptr;
    Image* image_travel = nullptr;
    Node* viewfinder = nullptr;

    SceneTown_Airport() : Venue(eTOWN_MENU::airport, "AirportDialog0") {}
    void Init() override;
    void SetButton() override;

private:
    void SetCartoon() override;
    void GoTravel();
    void ShowLeg(int index);
    void TakePicture();

    int pageIndex = 0;
    /// The wallpaper of the trip's place, and whether the trip added it to the
    /// house.
    int wallIndex = 0;
    bool newWall = false;
};
