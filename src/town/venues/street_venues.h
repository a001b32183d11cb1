#pragma once

#include <array>

#include "town/venues/venue.h"

class Image;
class RunningGame;
class Text;

/// Three foods, each with its own line; the visit's item is drawn as it begins and comes with the purchase.
class SceneTown_SuperMarket : public Venue {
public:
    static constexpr std::array<double, 3> costFoodArr{1000, 1500, 2000};
    static constexpr int ITEM_ODDS = 4;

    /// Rice roll, noodles and fish cake bar.
    std::array<Button*, 3> btn_buyFoodArr{};

    SceneTown_SuperMarket() : Venue(eTOWN_MENU::superMarket, "ConvenienceDialog") {}
    void Init() override;
    void SetButton() override;

private:
    void SetCartoon() override;
    void BuyFood(int index);

    int itemIndex = 0;
    bool itemDrawn = false;
};

/// Three treatments at one price, then the nurse and Pellwick talk it over.
class SceneTown_Hospital : public Venue {
public:
    static constexpr double COST = 10000;
    static constexpr int ITEM_ODDS = 3;

    std::array<Button*, 3> btn_hospitalArr{};

    SceneTown_Hospital() : Venue(eTOWN_MENU::hospital, "HospitalDialog") {}
    void Init() override;
    void SetButton() override;

private:
    void SetCartoon() override;
    void OnClickHospital();
    void SetScriptPage();

    int pageIndex = 0;
};

/// A film of three captioned scenes, or an ad for one mana.
class SceneTown_Theater : public Venue {
public:
    static constexpr double costMovie = 10000;
    static constexpr int ITEM_ODDS = 5;

    Button* btn_showMovie = nullptr;
    Button* btn_showAds = nullptr;
    /// The screen, showing the still of the scene that plays.
    Image* image_theater = nullptr;
    Text* txt_theater = nullptr;

    SceneTown_Theater() : Venue(eTOWN_MENU::theater, "TheaterDialog0") {}
    void Init() override;
    void SetButton() override;
    /// The ad's reward: the visit ends, and the mana comes when its popup closes.
    void finishedAds();

private:
    void SetCartoon() override;
    void ShowMovie();
    void SetScriptPage();

    int pageIndex = 0;
};

/// A book at random, free; the story is on the book's right-hand page.
class SceneTown_Library : public Venue {
public:
    static constexpr int BOOK_MAX = 11;
    static constexpr int ITEM_ODDS = 3;

    Button* btn_readBook = nullptr;
    Node* image_library = nullptr;
    Text* txt_title = nullptr;
    Text* txt_page1 = nullptr;
    Text* txt_page2 = nullptr;

    SceneTown_Library() : Venue(eTOWN_MENU::library, "LibraryDialog0") {}
    void SetButton() override;

private:
    void SetCartoon() override;
    void ReadBook();
};

/// A stretch on the grass, free, or a run on the track, which ends the visit.
class SceneTown_Park : public Venue {
public:
    static constexpr int ITEM_ODDS = 2;

    Button* btn_doExercise = nullptr;
    Button* btn_startRunning = nullptr;
    RunningGame* runningGame = nullptr;

    SceneTown_Park() : Venue(eTOWN_MENU::park, "ParkDialog0") {}
    void Init() override;
    void SetButton() override;
    /// A run in progress stops before the map returns.
    void OnHide() override;

private:
    void SetCartoon() override;
};
