/*
 * Plays visits to the town's buildings and checks what they cost, store, say and show. A visit
 * goes through the door by Enter, which also skips an entry story, then presses an action and
 * turns pages until no button is left. Tests that come back to a building clear its mark in
 * isMenuDoneArr first, since a visited building refuses until the next day. Where chance decides,
 * the random generator is seeded before the door is opened, so a run can be repeated. The helpers
 * in the second half read the current page from the shared cartoon viewer.
 */
#include <algorithm>
#include <numeric>

#include "collections/cartoons/town_cartoon.h"
#include "core/data_mgr.h"
#include "platform/base/files.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "town/scene_town.h"
#include "town/town_visit.h"
#include "town/venues/academy.h"
#include "town/venues/fortune.h"
#include "town/venues/street_venues.h"

using VenueTest = TownVisitTest;

// One button that costs cash. The price is used as the balance that must just fail, and price plus
// one as the smallest that must succeed.
struct Purchase {
    eTOWN_MENU building;
    const char* button;
    double price;
};

// Exactly the price is refused and changes nothing; a coin more buys, and the store then holds the payment with what
// it bought: the cafe's stamp, and for the others whatever item the visit won, with its points.
TEST_F(VenueTest, APurchaseNeedsMoreThanItsPriceAndIsStoredWithWhatItBought) {
    using enum eTOWN_MENU;
    // The fortune house stands twice, as its two buttons have different prices. The cafe must stay
    // last: rounds share one store, and those before it expect cafeRepeatNum to be 0.
    for (const Purchase& purchase :
         {Purchase{superMarket, "btn_buyHotba", 2000}, Purchase{hospital, "btn_hospital2", 10000},
          Purchase{theater, "btn_showMovie", 10000}, Purchase{fortune, "btn_purchaseFortune", 50000},
          Purchase{fortune, "btn_choiceMenu", 100}, Purchase{cafe, "btn_latte", 10000}}) {
        SCOPED_TRACE(purchase.button);
        // Each round is another day in the same town.
        StartAfterIntro("set cash double " + std::to_string(purchase.price) + "\nset townCurrentTime int 8\nset " +
                        Indexed("isMenuDones", static_cast<int>(purchase.building)) + " bool false");
        Enter(NameOf(purchase.building));
        Play(std::string("tap ") + purchase.button + "\nexpect text defaultPopup " + Tr("LackOfMoney"));
        // A refusal keeps the button on the screen, so the same visit can try again once the
        // balance is raised.
        Play("tap btn_defaultPopupYes\nexpect shown " + std::string(purchase.button));
        EXPECT_EQ(DataMgr::Instance().cash, purchase.price);

        DataMgr::Instance().cash = purchase.price + 1;
        Play(std::string("tap ") + purchase.button + "\nexpect hidden " + purchase.button);
        const DataHouse& house = DataMgr::Instance().town.dataHouse;
        const int points = house.extraPoint;
        // No point has been spent in this town, so extraPoint must equal the ten of the start plus
        // what the items held so far are worth, including those of earlier rounds.
        EXPECT_EQ(points, DataHouse::START_POINTS + house.GetTotalItemPointCount());
        // The balance was the price plus one, so a single coin remains.
        Play("kill\nexpect key cash 1\nexpect key extraPoint " + std::to_string(points));
        Play(std::string("expect key cafeRepeatNum ") + (purchase.building == cafe ? "1" : "0"));
    }
}

TEST_F(VenueTest, TheTenthStampOffersTheItemAndAFullCardStaysFullUntilSwapped) {
    StartAfterIntro("set cash double 100000\nset cafeRepeatNum int 9");
    Enter("cafe");
    // The ninth stamp is loaded and the cocoa adds the tenth, which fills the card and brings up
    // the swap.
    Play("tap btn_cocoa\ntap btn_goNextPage\ntap btn_goNextPage\nexpect text txt_couponinfo 10 / 10");
    EXPECT_EQ(DataMgr::Instance().town.cafeRepeatNum, 10);
    Play("tap btn_getItem\nexpect shown defaultPopup\nexpect text txt_couponinfo 0 / 10");
    const DataHouse& house = DataMgr::Instance().town.dataHouse;
    // The end is exclusive, so this sums slots 12 to 17, the cafe's items. Starting from none, the
    // swap must have added exactly one.
    EXPECT_EQ(std::reduce(house.beggarItemCount.begin() + 12, house.beggarItemCount.begin() + 18), 1);
    // One new item is worth one point on top of the ten of the start, hence 11.
    Play("kill\nexpect key cafeRepeatNum 0\nexpect key extraPoint 11");

    // The first half has already visited the cafe, so its mark is cleared. With the card at 10,
    // another drink must not count an eleventh stamp and the swap must still be offered.
    StartAfterIntro("set cafeRepeatNum int 10\nset isMenuDones10 bool false");
    Enter("cafe");
    Play("tap btn_lemonTea\ntap btn_goNextPage\ntap btn_goNextPage\nexpect shown btn_getItem");
    EXPECT_EQ(DataMgr::Instance().town.cafeRepeatNum, 10);
}

TEST_F(VenueTest, OnlyKoreanOffersTheGagAndTheConversation) {
    StartAfterIntro();
    Enter("todayAcademy");
    Play("expect hidden btn_gag\nexpect hidden btn_conversation\ntap btn_wiseSaying\nexpect hidden btn_wiseSaying");
    Play("expect shown txt_question\nexpect hidden txt_answer\ntap btn_goNextPage\nexpect hidden btn_goNextPage");

    // Chosen before the restart, so the second start and visit run in Korean.
    Languages::Instance().Select(*FindLanguage("ko"));
    Play("quit");
    StartAfterIntro("set isMenuDones2 bool false");
    Enter("todayAcademy");
    // A gag shows its answer at once, while the wise saying above leaves the answer hidden.
    Play("tap btn_gag\nexpect shown txt_answer\nexpect hidden btn_conversation");
}

TEST_F(VenueTest, TheTheaterAdEndsTheVisitAndItsManaComesOnceWithThePopup) {
    StartAfterIntro();
    // The set-up gives no mana, so the starting amount is read and the reward is checked against
    // it.
    const int mana = DataMgr::Instance().mana;
    Enter("theater");
    Play("tap btn_showAds\nwait 5.2\nexpect text defaultPopup 1 mana\nexpect hidden btn_showMovie");
    // The popup already names the reward, but the balance must not move until the popup is closed.
    EXPECT_EQ(DataMgr::Instance().mana, mana);
    Play("tap btn_defaultPopupYes\nexpect text townCartoon That's all for today");
    Play("expect key mana " + std::to_string(mana + 1));
}

TEST_F(VenueTest, EachCaptionOfTheFilmHasAStillThatShowsIt) {
    // One coin above the film's price of 10000, the least that buys a showing.
    StartAfterIntro("set cash double 10001");
    Enter("theater");
    Play("tap btn_showMovie");
    const Image& screen = *ShownNode("image_theater").Get<Image>();
    // The rows follow the order of the film, because each tap on the next page moves on by one
    // scene.
    const struct {
        const char* caption;
        const char* still;
    } scenes[] = {{"field of sunflowers", "town/film#sunflowers"},
                  {"crosses a whole desert", "town/film#desert"},
                  {"It starts to rain", "town/film#rain"}};
    for (const auto& scene : scenes) {
        SCOPED_TRACE(scene.caption);
        Play(std::string("expect text image_theater/txt_theater ") + scene.caption);
        EXPECT_EQ(screen.sprite.Name(), scene.still);
        Play("tap btn_goNextPage");
    }
}

TEST_F(VenueTest, AnItemAtTheCapIsStillAnnouncedAndStaysAtTheCap) {
    std::string setUp;
    // All six items that the park can give are filled to 300, so whichever one is drawn is at its
    // cap.
    for (int i = 0; i < 6; ++i) setUp += Indexed("set beggarItemCount", i) + " int 300\n";
    StartAfterIntro(setUp);
    const DataHouse& house = DataMgr::Instance().town.dataHouse;
    const int points = house.extraPoint;
    const int item = GiveItem(BeggarItemData::PARK);
    ShowNewItem(item);
    Play("expect text defaultPopup " + Tr("BeggarItem", item));
    EXPECT_EQ(std::reduce(house.beggarItemCount.begin(), house.beggarItemCount.begin() + 6), 6 * 300);
    // Points follow the number of items held, so a gift that adds no item must add no point.
    EXPECT_EQ(house.extraPoint, points);
}

TEST_F(VenueTest, TheSchoolShowsItsClassroomAndLeavingItReturnsToTheMap) {
    StartAfterIntro();
    Enter("School");
    Play("expect text townCartoon/txt_dialog Class is in session\ntap menuTitleBar/btn_close");
    Play("expect shown map_School\nexpect hidden townCartoon\nexpect hidden menuTitleBar");
    // Opens the school again on the same day, so that the back key can be tried after the close
    // button.
    DataMgr::Instance().town.isMenuDoneArr[static_cast<int>(eTOWN_MENU::School)] = false;
    Enter("School");
    Play("key back\nexpect shown map_School\nexpect hidden townCartoon");
}

// Any of them may be drawn, in any language: each must fit where it is shown.
TEST_F(VenueTest, EveryFortuneLunchSayingStoryAndLessonFitsItsBox) {
    StartAfterIntro();
    SceneTown& town = SceneTown::Instance();
    // These casts are not checked at run time, so each must name the class that the building's
    // panel really has.
    auto& fortune = *static_cast<SceneTown_Fortune*>(town.Panel(eTOWN_MENU::fortune));
    auto& library = *static_cast<SceneTown_Library*>(town.Panel(eTOWN_MENU::library));
    auto& academy = *static_cast<SceneTown_TodayAcademy*>(town.Panel(eTOWN_MENU::todayAcademy));
    const auto expectFit = [](Text& box, const std::string& text) {
        // The text goes into the game's own box, so its real size and font settings decide whether
        // it fits.
        box.Set(text);
        EXPECT_TRUE(box.Layout().fits) << text;
    };
    for (const Language& language : LANGUAGES) {
        Languages::Instance().Select(language);
        const bool korean = language.code == "ko";
        // Korean has its own number of fortunes, and of wise sayings below. The other languages
        // are read up to 10.
        for (int i = 0; i < (korean ? SceneTown_Fortune::KOREAN_FORTUNES : 10); ++i)
            expectFit(*fortune.txt_dialog, Tr("FortuneEvent", i));
        for (int i = 0; i < 10; ++i) expectFit(*fortune.txt_dialog, Tr("FortuneMenu", i));
        for (int i = 0; i < (korean ? SceneTown_TodayAcademy::KOREAN_WISE_SAYINGS : 10); ++i)
            expectFit(*academy.txt_question, Tr("WiseSaying", i));
        for (int i = 0; i < SceneTown_Library::BOOK_MAX; ++i) {
            expectFit(*library.txt_title, Tr("Library", i));
            expectFit(*library.txt_page1, Tr("LibraryStory", i));
        }
    }
    // The loop ends in whichever language is listed last. Korean is chosen again because only
    // Korean offers the gags and conversations, which come straight from their files and not
    // through Tr.
    Languages::Instance().Select(*FindLanguage("ko"));
    for (const char* file : {"gags", "conversations"}) {
        for (const Element& element : jsonData::Load(AssetPath("data/academy/") + file + ".json").elementList) {
            expectFit(*academy.txt_question, element.dialog);
            expectFit(*academy.txt_answer, element.answer);
        }
    }
}

namespace {

/// One page of a visit as the player sees it: the line, and who says it.
struct Spoken {
    std::string line;
    std::string name;
    std::string picture;
};

Spoken ShownPage() {
    const TownCartoon& viewer = *CartoonMgr::Instance().townCartoon;
    // One of the two pictures is the speaker's. The right one is taken whenever the left is
    // hidden, so this makes sense only while a page is on the screen.
    const Image& picture =
        viewer.image_characterLeft->GetNode().IsShown() ? *viewer.image_characterLeft : *viewer.image_characterRight;
    return {viewer.txt_dialog->Get(), viewer.txt_characterName->Get(), picture.sprite.Name()};
}

// False when nothing matches, so a button that is absent counts the same as a hidden one.
bool AnyShown(std::string_view query) {
    return std::ranges::any_of(Matches(query), [](const Node* node) { return node->IsShown(); });
}

// Name and picture must both be his, so a page with his name over another speaker's picture fails.
// The part after the # may differ from page to page.
bool IsPellwick(const Spoken& page) {
    return page.name == Tr("BossBeggar") && page.picture.starts_with("cartoon/beggar#");
}

struct Visit {
    eTOWN_MENU building;
    // A script, not just one tap: the lottery's also waits 5.5 seconds for its ad to end.
    const char* action;
    /// The name that the building's keeper goes by.
    const char* keeper;
};

}  // namespace

// Pellwick's delight at a gift shows him, and the farewell that closes a visit shows the building's keeper, whoever
// spoke the page before it. Each building is visited day after day, with its draws, until its item comes.
TEST_F(VenueTest, TheGiftIsPellwicksLineAndTheFarewellIsTheKeepers) {
    using enum eTOWN_MENU;
    StartAfterIntro("set cash double 1e9");
    DataTown& town = DataMgr::Instance().town;
    for (const Visit& visit :
         {Visit{superMarket, "tap btn_buyNoodle", "Alba12"}, Visit{hospital, "tap btn_hospital1", "Nurse"},
          Visit{theater, "tap btn_showMovie", "Alba14"}, Visit{library, "tap btn_readBook", "CastLibrarian"},
          Visit{park, "tap btn_doExercise", "Alba6"}, Visit{martialGym, "tap btn_punch", "Alba10"},
          Visit{todayLottery, "tap btn_buyLotteryWithMana\nwait 5.5", "CastCanKeeper"}}) {
        SCOPED_TRACE(NameOf(visit.building));
        bool gift = false;
        // Gifts come by chance. Each day has its own seed, so the draws are the same on every run,
        // and twelve days without a gift fail the building.
        for (uint32_t day = 1; day <= 12 && !gift; ++day) {
            town.isMenuDoneArr[static_cast<int>(visit.building)] = false;
            // Without this reset, visits would push the clock on to the night and the map would be
            // covered by the sleep screen.
            town.townCurrentTime = 8;
            town.townCurrentDay = 1;
            town.martialGymAttendNum = 1;
            // Seeded before Enter, because the door already draws the welcome or story.
            Random::Seed(day);
            Enter(NameOf(visit.building));
            Play(visit.action);
            // Declared outside the loop so that the last page read is still there for the farewell
            // checks.
            Spoken page;
            for (;;) {
                // Time for a show or a popup to arrive. An open popup is closed first, as it would
                // stand in the way of the page buttons.
                Play("wait 1.5\nif shown btn_defaultPopupYes tap btn_defaultPopupYes");
                page = ShownPage();
                if (page.line == Tr("Yeah!")) {
                    gift = true;
                    EXPECT_TRUE(IsPellwick(page)) << page.name << " " << page.picture;
                }
                // The item is taken before the page is turned. When neither button shows, the
                // visit is over and the page just read is the farewell.
                if (AnyShown("btn_getItem")) {
                    Play("tap btn_getItem");
                } else if (AnyShown("btn_goNextPage")) {
                    Play("tap btn_goNextPage");
                } else {
                    break;
                }
            }
            EXPECT_EQ(page.name, Tr(visit.keeper)) << page.line;
            // The prefix shows that a character picture is set at all, and the second half that it
            // is not left over from Pellwick's page.
            EXPECT_TRUE(page.picture.starts_with("cartoon/") && !page.picture.starts_with("cartoon/beggar#"))
                << page.picture;
            Play("key back\nwait 0.5");
        }
        EXPECT_TRUE(gift);
    }
}

// The door draws the welcome and readies the page it leads to, hidden: the story's first or the building's own is the
// page that shows on going in, backdrop, speaker and line. A story is unlocked only once it shows.
TEST_F(VenueTest, TheDoorReadiesThePageThatShowsOnGoingInAndOnlyAShownStoryUnlocks) {
    using enum eTOWN_MENU;
    StartInTown("set cash double 1e9");
    CartoonMgr& cartoons = CartoonMgr::Instance();
    const TownCartoon& viewer = *cartoons.townCartoon;
    const auto page = [&viewer] {
        // The readied page is still hidden as a whole, so the picture's own flag is asked.
        // IsShown, as ShownPage uses it, would also depend on the hidden parents.
        const bool left = viewer.image_characterLeft->GetNode().IsShownItself();
        const Image& speaker = left ? *viewer.image_characterLeft : *viewer.image_characterRight;
        return std::tuple{viewer.image_bg->sprite.Name(), speaker.sprite.Name(), viewer.txt_dialog->Get()};
    };
    DataTown& town = DataMgr::Instance().town;
    int storiesShown = 0;
    for (const eTOWN_MENU building : {todayAcademy, todayLottery, fortune, bank, pcCafe, park, airport, superMarket,
                                      cafe, theater, hospital, martialGym, library, School}) {
        // Different seeds let the door draw different pages, a story on some and the building's
        // own on others.
        for (uint32_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(std::string(NameOf(building)) + " " + std::to_string(seed));
            town.isMenuDoneArr[static_cast<int>(building)] = false;
            town.townCurrentTime = 10;
            Random::Seed(seed);
            // A copy from before the tap on the map, to compare with once at the door and once
            // inside.
            const auto unlocked = cartoons.isUnlockCartoonArr;
            Play("tap map_" + std::string(NameOf(building)) + "\nwait 0.2");
            const auto readied = page();
            EXPECT_EQ(cartoons.isUnlockCartoonArr, unlocked);

            Play("tap enterMenu/btn_yes");
            EXPECT_EQ(page(), readied);
            // The skip button belongs to entry stories, so it tells a story from the building's
            // own page.
            if (viewer.btn_skip->GetNode().IsShown()) {
                ++storiesShown;
                // The array changes only if this story was still locked, so the seeds must not
                // bring the same story twice.
                EXPECT_NE(cartoons.isUnlockCartoonArr, unlocked);
            }
            Play("tap menuTitleBar/btn_close\nwait 0.2");
        }
    }
    // Without a single story drawn, the unlock check above would not have run and the test would
    // pass for nothing.
    EXPECT_GT(storiesShown, 0);
}
