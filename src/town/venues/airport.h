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
    /// The framed photo: the place's silhouette on the way, the place itself once
    /// there.
    Node* photo = nullptr;
    Image* image_travel = nullptr;

    SceneTown_Airport() : Venue(eTOWN_MENU::airport) {}
    void Init() override;
    void SetButton() override;

private:
    void SetCartoon() override;
    void GoTravel();
    void TakePicture();

    int pageIndex = 0;
    /// The wallpaper of the trip's place, and whether the trip added it to the
    /// house.
    int wallIndex = 0;
    bool newWall = false;
};
