/*
 * Checks the country market: its prices, the tax that builds up, the marker on the world map, and
 * the trade of places that puts the home of the chosen language in the last row. ExpectRowToShow
 * takes the row and the country apart, since the two numbers differ for a traded row, and compares
 * the row's name, flag, card and map point with that country's data.
 */
#include "collections/market/country.h"

#include "core/data_mgr.h"
#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "platform/json/json.h"
#include "platform/lang/languages.h"
#include "support/game_test.h"

class CountryTest : public GameTest {
protected:
    static DataCountry& Record() { return DataMgr::Instance().main.dataCountry; }

    /// Looks at a row that is owned and has its card.
    void ExpectRowToShow(int row, int country) {
        const std::string path = Indexed("country/", row);
        EXPECT_EQ(Read(path + "/txt_name"), Tr("Country", country));
        EXPECT_EQ(ShownNode(path + "/image_profile").Get<Image>()->sprite.Name(), Indexed("market/flags#", country));
        Play("tap " + path + "/image_buy");
        EXPECT_EQ(ShownNode("popupCartoon/image_bg").Get<Image>()->sprite.Name(), Indexed("cards/country#", country));
        EXPECT_EQ(Read("popupCartoon/txt_dialog"), Tr("CardCountryInfo", country));
        Play("tap btn_skip");

        // The points are listed by country, so the index is the country and not the row.
        const Json point = Json::Load(AssetPath("data/countries.json"))["points"].Items()[country];
        const Vec2 share = ShownNode("happyMapPoint").position / ShownNode("worldmap").size;
        // The marker's place is a share of the map's size, measured from its centre. On a grid of
        // 1000 by 500 the centre is (500, 250), and y runs downwards, so a share of (0.1, 0.2)
        // gives (600, 150).
        EXPECT_NEAR(500 + share.x * 1000, point["x"].Float(), 0.01);
        EXPECT_NEAR(250 - share.y * 500, point["y"].Float(), 0.01);
    }
};

TEST_F(CountryTest, PricesAreExactAtTheEndsOfEveryRun) {
    StartAfterIntro();
    const std::pair<int, double> prices[] = {{0, 4e15},    {3, 1e16},  {4, 3e16},    {6, 1e17},  {24, 1e18},
                                             {25, 1.1e18}, {44, 3e18}, {45, 3.5e18}, {58, 1e19}, {78, 3e19},
                                             {90, 9e19},   {91, 1e20}, {95, 5e20},   {97, 2e21}, {99, 1e22}};
    // Compared without tolerance, so a price that is off by a rounding error fails.
    for (const auto& [row, price] : prices) EXPECT_EQ(Record().countryArr[row]->startCost, price) << row;
}

TEST_F(CountryTest, TaxFollowsThePricesAndIsPaidAsItStandsAtTheYes) {
    // The planted tax of 5 and total of -1 must not count, since the tax comes from the price:
    // 4e15 yields 8B a second.
    StartAfterIntro("set countryState0 int 1\nset countryCurrentTax0 double 5\nset totalTax double -1");
    // The popup shows 8B after one second and 24B after three. It keeps counting while open, and
    // the Yes pays the amount of that moment.
    Play(R"(
        tap tab_country
        tap btn_getTax
        expect hidden countryPopup
        wait 1
        tap btn_getTax
        expect text txt_countryPopup 8B$
        key back
        tap btn_getTax
        wait 2
        expect text txt_countryPopup 24B$
        tap btn_countryPopupYes1
        expect text defaultPopup 24B$
        tap btn_defaultPopupYes
        expect shown btn_getTax
    )");
    EXPECT_EQ(DataMgr::Instance().cash, 24e9);
    EXPECT_EQ(Record().totalTax, 0);
}

TEST_F(CountryTest, TheMarkerMovesOnlyToAnOwnedCountry) {
    // Country 0 is not owned and cannot be afforded, so pressing it must leave the marker hidden.
    StartAfterIntro("set countryState1 int 1");
    Play(R"(
        tap tab_country
        tap country/0/image_buy
        expect hidden happyMapPoint
        expect hidden worldmap/point0
        expect shown worldmap/point1
        tap country/1/image_buy
        expect shown happyMapPoint
        expect hidden popupCartoon   # its card was never unlocked
    )");
}

TEST_F(CountryTest, TheDearestRowIsHomeWithNameFlagCardAndPointAlike) {
    // The keys are written before the first start and cover each row that can be a home, so the
    // same save serves all the languages.
    for (int row = 96; row <= 99; ++row) {
        Play(Indexed("set countryState", row) + " int 1\n" + Indexed("set isUnlockCartoon", 21, row) + " bool true");
    }
    // For Korean the home is row 99 itself, so nothing is traded and both checks below look at the
    // same row. Both Chinese scripts share 97.
    for (const auto& [code, home] : {std::pair{"ko", 99}, {"ja", 96}, {"zh-Hans", 97}, {"zh-Hant", 97}, {"en", 98}}) {
        SCOPED_TRACE(code);
        StartAfterIntro();
        Languages::Instance().Select(*FindLanguage(code));
        Play("quit\nstart\ntap tab_country");
        ExpectRowToShow(99, home);
        ExpectRowToShow(home, 99);
        Play("quit");
    }
}
