/*
 * Checks the card album against the cartoon data: the picture, lock and story of the cards, and
 * what the shared viewer shows when one is pressed. The helpers derive script paths from a card's
 * place in the node tree, so a test can loop over the live cards and still press them as a player
 * does. Cards are unlocked through save flags, the debug call or a first look in the viewer, and
 * each way must show in the album.
 */
#include "collections/cards/card.h"

#include <algorithm>
#include <set>

#include "collections/cartoons/popup_cartoon.h"
#include "collections/market/country.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "support/game_test.h"
#include "ui/bottom_bar.h"
#include "ui/ui_mgr.h"

class CardTest : public GameTest {
protected:
    static const std::vector<AlbumCard*>& Cards() { return UIMgr::Instance().bottomBar->card->cards; }

    static std::string PathOf(const AlbumCard& card) {
        // The grid's name and the card's own name make the path, as in "card/alba/17".
        const Node& grid = *card.GetNode().Parent();
        return "card/" + grid.name + "/" + card.GetNode().name;
    }

    /// Turns to the card's tab, and presses the card.
    void Press(const AlbumCard& card) {
        // The node above the grid carries the name that follows btn_ on the tab's button.
        Play("tap btn_" + card.GetNode().Parent()->Parent()->name);
        Play("tap " + PathOf(card));
    }

    static std::string ShownPicture() { return ShownNode("popupCartoon/image_bg").Get<Image>()->sprite.Name(); }

    /// The viewer shows the card's own story at its first page, or its own purchase card; returns what it showed.
    std::string ExpectOwnStory(const AlbumCard& card) {
        SCOPED_TRACE(PathOf(card));
        Press(card);
        const auto& viewer = *CartoonMgr::Instance().popupCartoon;
        // A card type marks a purchase card, which has one picture and one text; null marks a
        // story with pages.
        if (const char* type = card.CardType()) {
            EXPECT_EQ(ShownPicture(), card.picture.Name());
            // The home country trades places with the last row, so the text number goes through
            // ShownIn. Other kinds use their index as it is.
            const int shown = card.kind == eCARTOON::country ? Country::ShownIn(card.index) : card.index;
            EXPECT_EQ(viewer.txt_dialog->Get(), Tr(std::string("Card") + type + "Info", shown));
        } else {
            const CartoonData& story = CartoonMgr::Instance().Cartoon(card.kind, card.index);
            EXPECT_EQ(viewer.txt_cartoonName->Get(), Tr(story.cartoonName));
            EXPECT_EQ(viewer.txt_dialog->Get(), Tr(story.pageList[0].dialog));
        }
        // Name and text are joined, so the caller can tell two stories apart even if one of the
        // two parts is the same.
        std::string shown = viewer.txt_cartoonName->Get() + "\n" + viewer.txt_dialog->Get();
        // The viewer must close onto the open album, or the next card in the caller's loop could
        // not be pressed.
        Play("tap btn_skip\nexpect hidden popupCartoon\nexpect shown card");
        return shown;
    }
};

TEST_F(CardTest, EveryUnlockedCardHasItsOwnPictureAndOpensItsOwnStory) {
    StartAfterIntro();
    Play("tap btn_card");
    CartoonMgr::Instance().DebugAllCardOpen();
    Play("key back\ntap btn_card");

    std::set<std::pair<std::string, std::string>> looks;
    for (const AlbumCard* card : Cards()) {
        ASSERT_TRUE(card->picture.Load()) << PathOf(*card);
        EXPECT_EQ(card->image->sprite, card->picture) << PathOf(*card);
        // Cards may share a background if their figures differ, so a look is the pair of both. A
        // card without a figure counts with an empty name.
        const Sprite figure = card->image_figure->sprite;
        looks.emplace(card->picture.Name(), figure ? figure.Name() : "");
    }
    // The set drops duplicates, so equal sizes prove that no two cards look alike.
    EXPECT_EQ(looks.size(), Cards().size());
    EXPECT_GE(Cards().size(), 2u + 18 + 60 + 10 + 10 + 100);
    // The town's shelf: a card for each donation story and for each building's entry events.
    const auto inTown = [](const AlbumCard* card) {
        return card->kind >= eCARTOON::townEventTodayAcademy && card->kind <= eCARTOON::townDonate;
    };
    EXPECT_GE(std::ranges::count_if(Cards(), inTown), 11 + 13 * 2);

    std::set<std::string> stories;
    for (const AlbumCard* card : Cards()) stories.insert(ExpectOwnStory(*card));
    EXPECT_EQ(stories.size(), Cards().size());
    // Cards that are already unlocked are not reported again.
    EXPECT_EQ(Logged("Wealth20_got") + Logged("Country99_got") + Logged("Company0_got"), 0);
}

TEST_F(CardTest, ACardUnlocksWithItsOwnFlagAloneAndDoesNothingWhileLocked) {
    // A flag holds the kind and then the index: 20_0 opens intro/0, 1_20 opens wealth1/20 and 0_17
    // opens alba/17. Neighbours such as intro/1 and alba/16 must stay locked.
    StartAfterIntro(
        "set isUnlockCartoon20_0 bool true\nset isUnlockCartoon1_20 bool true\nset isUnlockCartoon0_17 bool true");
    Play(R"(
        tap btn_card
        tap card/intro/0
        expect shown popupCartoon
        tap btn_skip
        tap card/intro/1
        expect hidden popupCartoon
        expect shown card/alba/17/image
        expect hidden card/alba/16/image_figure
        expect shown card/alba/17/image_figure
        tap btn_assets
        tap card/wealth0/0
        expect hidden popupCartoon
        tap card/wealth1/20
        expect shown popupCartoon
    )");
    const std::set<std::string> unlocked{"card/intro/0", "card/alba/17", "card/wealth1/20"};
    for (const AlbumCard* card : Cards()) {
        // Compares two truth values, so a card that is open without its flag fails just as one
        // that is locked in spite of it.
        EXPECT_EQ(card->image->sprite == Sprite("cards/locked"), !unlocked.contains(PathOf(*card))) << PathOf(*card);
    }
}

TEST_F(CardTest, TheDearestCountryShowsTheHomeOfTheLanguage) {
    StartAfterIntro("set isUnlockCartoon21_99 bool true");
    Languages::Instance().Select(*FindLanguage("ja"));
    // The language is picked in a running game, and the restart lets the album be built in it.
    Play("quit\nstart\ntap btn_card\ntap btn_countries");
    EXPECT_EQ(ShownNode("card/country/99/image").Get<Image>()->sprite.Name(), "cards/country#96");
    // The card in Japan's own place keeps its own lock.
    EXPECT_EQ(ShownNode("card/country/96/image").Get<Image>()->sprite.Name(), "cards/locked");
    // The trade goes both ways: place 96 holds picture 99 even while it shows the lock.
    EXPECT_EQ(ShownNode("card/country/96").Get<AlbumCard>()->picture.Name(), "cards/country#99");
    Play("tap card/country/99");
    EXPECT_EQ(ShownPicture(), "cards/country#96");
}

TEST_F(CardTest, TheAlbumClosesWhatIsOpenAndTheBackKeyClosesIt) {
    StartAfterIntro();
    // A menu is opened first so that the album has something to close.
    Play(R"(
        tap tab_beggar
        tap btn_card
        expect hidden menuParent/beggar
        expect shown card/titleBar
        expect text card/titleBar Cards
        key back
        expect hidden card
    )");
}

TEST_F(CardTest, TheFirstLookAtACardUnlocksItAndIsReportedOnce) {
    StartAfterIntro();
    // The viewer is called directly, because pressing a locked card opens nothing.
    auto& viewer = *CartoonMgr::Instance().popupCartoon;
    for (const auto& [type, kind] :
         {std::pair{"Country", eCARTOON::country}, {"Company", eCARTOON::company}, {"Island", eCARTOON::island}}) {
        SCOPED_TRACE(type);
        // The second look finds the card unlocked already, so the event count must stay at 1.
        for (int look = 0; look < 2; ++look) {
            viewer.ShowCartoon(type, 5);
            Play("tap btn_skip");
        }
        EXPECT_EQ(Logged(std::string(type) + "5_got"), 1);
        EXPECT_TRUE(CartoonMgr::Instance().IsUnlocked(kind, 5));
    }
    // The three flags at the end are for country, company and island, in that order, and are read
    // from the save after quitting.
    Play(R"(
        tap btn_card
        tap btn_countries
        tap card/country/5
        expect shown popupCartoon
        quit
        expect key isUnlockCartoon21_5 true
        expect key isUnlockCartoon22_5 true
        expect key isUnlockCartoon23_5 true
    )");
}
