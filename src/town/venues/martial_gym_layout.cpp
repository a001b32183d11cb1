/*
 * Builds the gym's panel and fills the public pointers of SceneTown_MartialGym, which start out
 * null. BuildMartialGym makes the panel first, then hangs the belt shelf, the character, the
 * result plate, the buttons and the belt test on it. The shelf, the character, the two text blocks
 * and the test are also entered in the gym's contents list. Pieces nested in one of these, such as
 * the belts or the rank text, are reached through their parent and are not entered themselves.
 */
#include "minigames/martial_test/martial_test_layout.h"
#include "platform/base/strings.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "town/venues/martial_gym.h"
#include "town/venues/venue_layout.h"
#include "ui/kit/theme.h"

namespace {

// The belts hang above everyone's heads, and the count of visits beneath them.
constexpr float SHELF_Y = stage::PICTURE_TOP - 36;
constexpr float ATTENDANCE_Y = 262;
// A belt is 68 wide, so a step of 70 leaves a gap of 2 between neighbours.
constexpr float BELT_STEP = 70;
constexpr Vec2 BELT_SIZE{68, 48};
/// Pellwick stands on the same floor as the black belt, at his left.
constexpr float PELLWICK_FEET = stage::FLOOR + 26;

// Adds the belts to the shelf in index order and the rank plate after them, so a child's position
// on the shelf equals its belt number. A node added before or between them would shift that match.
void BuildBeltShelf(SceneTown_MartialGym& gym) {
    // A wooden rack for the belts earned, so that they read against the wall behind.
    Node& shelf =
        kit::Panel(gym.GetNode(), "beltCollectionParent",
                   {.at = {0, SHELF_Y}, .size = {676, 62}, .color = Color::Hex(0xC8935F), .radius = 14, .shown = false})
            .GetNode();
    gym.beltCollectionParent = &shelf;
    gym.contents.push_back(&shelf);
    // The row runs from -280 in steps of 70: belt 0 hangs at -280, belt 1 at -210 and belt 4 at 0.
    // The rank plate takes the next step after the last belt.
    const float left = -4 * BELT_STEP;
    for (int belt = 0; belt < MartialTest::BELTS; ++belt) {
        // Each belt starts hidden in its own right, and so does the plate below. Showing the shelf
        // alone reveals neither; each needs its own Show.
        kit::Picture(shelf, Indexed("belt", belt),
                     {.at = {left + belt * BELT_STEP, 0},
                      .size = BELT_SIZE,
                      .art = Indexed("minigames/gym#belt", belt),
                      .shown = false});
    }
    Image& plate = kit::Panel(shelf, "rankPlate",
                              {.at = {left + MartialTest::BELTS * BELT_STEP, 0},
                               .size = {84, 48},
                               .color = theme::INK,
                               .radius = 12,
                               .shown = false});
    gym.txt_rank = &kit::Label(plate.GetNode(), "txt_rank", {.size = {76, 40}, .fontSize = 24, .color = theme::GOLD});
    // Beneath the belts that hang on the dojo's wall.
    gym.txt_attendence =
        &kit::Label(gym.GetNode(), "txt_attendence",
                    {.at = {0, ATTENDANCE_Y}, .size = {560, 48}, .fontSize = 30, .outline = 3, .shown = false});
    gym.contents.push_back(&gym.txt_attendence->GetNode());
}

// The two lines of text are children of one panel, so showing or hiding that panel is enough for
// both. The upper line is 36 high around 16 and the lower one 32 high around -18; they meet at -2
// without overlapping and stay inside the panel's 72.
void BuildResult(SceneTown_MartialGym& gym) {
    Image& bg = kit::Panel(gym.GetNode(), "martialGymParent",
                           {.at = stage::PICTURE_AT, .size = {580, 72}, .color = theme::CREAM, .shown = false});
    gym.martialGymParent = &bg.GetNode();
    gym.contents.push_back(gym.martialGymParent);
    gym.txt_attendNum = &kit::Label(bg.GetNode(), "txt_attendNum",
                                    {.at = {0, 16}, .size = {540, 36}, .fontSize = 28, .color = theme::INK});
    gym.txt_remainNum = &kit::Label(bg.GetNode(), "txt_remainNum",
                                    {.at = {0, -18}, .size = {540, 32}, .fontSize = 24, .color = theme::VIOLET});
}

}  // namespace

void BuildMartialGym(SceneTown& town) {
    auto& gym = BuildVenuePanel<SceneTown_MartialGym>(town, eTOWN_MENU::martialGym);
    BuildBeltShelf(gym);
    // The animator and image_character below are two handles on one node: the first for playing
    // poses, the second for showing and hiding.
    gym.characterAnim =
        &kit::Character(gym.GetNode(), "image_character",
                        {.at = {-210, PELLWICK_FEET}, .scale = 1.25f, .machine = "gym#gym", .shown = false});
    gym.image_character = &gym.characterAnim->GetNode();
    gym.contents.push_back(gym.image_character);
    // The belt is a child of the character, so it moves and disappears with him, and its offset
    // counts from him. The character must therefore be built before it.
    gym.image_belt = &kit::Picture(*gym.image_character, "image_belt", {.at = {0, -48}, .size = {96, 66}});
    BuildResult(gym);
    // The place in the array is the pose number: the punch is 0 and carries MartialPose0, the kick
    // is 1 and carries MartialPose1. Keep array and terms in step when adding a pose, along with
    // POSES.
    gym.btn_Arr = {&ControlButton(gym, "btn_punch", -228, {.term = "MartialPose0", .icon = "icon/1f94a"}),
                   &ControlButton(gym, "btn_kick", 0, {.term = "MartialPose1", .icon = "icon/1f9b5"})};
    gym.btn_training =
        &ControlButton(gym, "btn_training", 228, {.term = "MartialPractice", .icon = "icon/1f94b", .tone = Tone::Info});
    gym.btn_test =
        &ControlButton(gym, "btn_test", -stage::PAIR_X,
                       {.term = "MartialTakeTest", .icon = "icon/1f3c5", .tone = Tone::Premium}, stage::PAIR_WIDTH);
    gym.btn_giveup =
        &ControlButton(gym, "btn_giveup", stage::PAIR_X,
                       {.term = "MartialSkipTest", .icon = "icon/1f6aa", .tone = Tone::Dark}, stage::PAIR_WIDTH);
    // This button takes the same middle place as btn_kick, so the two should not be shown
    // together.
    gym.btn_getItem =
        &ControlButton(gym, "btn_getItem", 0, {.term = "MartialGetItem", .icon = "icon/1f381", .tone = Tone::Premium});
    gym.martialTest = &BuildMartialTest(gym.GetNode());
    gym.contents.push_back(&gym.martialTest->GetNode());
}
