/*
 * Builds the attendance popup and hands its parts to the AttendanceRecord component. Each day's
 * card gets a button, a prize, a stamp and a pass mark, together with a `show` function that
 * switches between them by state. The component calls `show` whenever the streak changes, and the
 * cards hear of a claim through onClaimed. The seven cards stand in two rows of three, with the
 * last day across the full width below.
 */
#include "collections/attendance/attendance_record.h"
#include "ui/kit/kit.h"
#include "ui/party_popper.h"

namespace {

using DayState = AttendanceRecord::DayState;

constexpr int COLUMNS = 3;
// The index of the seventh day, counted from 0. It has a wide card and its own arrangement of
// prize and amounts.
constexpr int LAST_DAY = DataAttendance::DAY_COUNT - 1;
constexpr Vec2 CARD{190, 190};
constexpr Vec2 PITCH{204, 204};
constexpr float FIRST_ROW = 180;
constexpr Color STAMP_INK = Color::Hex(0xE2402F);

void BuildAmount(Node& parent, Vec2 at, Sprite icon, int amount) {
    kit::Picture(parent, "currency", {.at = at - Vec2{46, 0}, .size = {72, 72}, .art = icon});
    kit::Label(parent, "txt_amount",
               {.at = at + Vec2{42, 0},
                .size = {96, 64},
                .text = Indexed("×", amount),
                .fontSize = 44,
                .color = theme::INK,
                .align = Align::Left});
}

/// Returns the picture of the reward, which bounces while it is due.
Node& BuildPrize(Node& prize, int index) {
    // The last day pays both currencies and the other days one each, which is why only the last
    // card needs two amounts.
    const AttendanceReward reward = AttendanceRecord::REWARDS[index];
    if (index == LAST_DAY) {
        // The stamp takes the place of the chest alone, so the amounts go on the card itself.
        BuildAmount(*prize.Parent(), {16, -22}, theme::MANA, reward.mana);
        // These two amounts are children of the card's face and not of `prize`, so they stay in
        // view when a claimed day hides its prize.
        BuildAmount(*prize.Parent(), {216, -22}, theme::GOLD_MANA, reward.goldmana);
        return kit::Picture(prize, "image_icon",
                            {.at = {-184, 0}, .size = {170, 170}, .art = "rewards/attendance#chest"})
            .GetNode();
    }
    // One of the two amounts is 0 on these days, so a day without mana must pay golden mana, and
    // the sum below is simply the amount that is paid: 5 + 0 or 0 + 1.
    const Sprite art = reward.mana > 0 ? "rewards/attendance#mana" : "rewards/attendance#goldMana";
    Node& icon = kit::Picture(prize, "image_icon", {.at = {0, -16}, .size = {128, 128}, .art = art}).GetNode();
    Node& tag = kit::Panel(prize, "tag", {.at = {54, -64}, .size = {66, 40}, .color = theme::PLUM}).GetNode();
    kit::Label(tag, "txt_amount", {.size = {58, 40}, .text = Indexed("×", reward.mana + reward.goldmana)});
    return icon;
}

Animator& BuildStamp(Node& face, int index) {
    // The stamp lands where the prize was: on the chest at the left of the wide card, or near the
    // middle of a small one.
    const Vec2 at = index == LAST_DAY ? Vec2{-184, 0} : Vec2{0, -20};
    Node& stamp = kit::Picture(face, "stamp", {at, {136, 136}, "rewards/attendance#stamp"}).GetNode();
    // No two land quite alike.
    stamp.rotation = index % 2 == 0 ? 12.f - index : -7.f - index;
    kit::Label(stamp, "txt",
               {.at = {0, -25}, .size = {84, 36}, .term = "AttendanceStamp", .fontSize = 25, .color = STAMP_INK});
    return stamp.Add<Animator>("rewards#stamp");
}

Node& BuildPassMark(Node& face) {
    // Measured from the card's own size, so the mark sits in the top right corner of either kind:
    // at (77, 79) on a small card of 190 by 190, and at (281, 79) on the wide one.
    const Vec2 corner = face.size / 2 - Vec2{18, 16};
    Node& mark = kit::Picture(face, "img_double", {corner, {62, 62}, "rewards/attendance#rosette"}).GetNode();
    mark.rotation = -12;
    kit::Label(mark, "txt", {.size = {44, 36}, .text = Indexed("×", AttendanceRecord::PASS_FACTOR), .fontSize = 24});
    return mark;
}

void BuildDay(AttendanceRecord& record, Node& parent, int index) {
    const bool last = index == LAST_DAY;
    // The division is between integers and gives the row. Index 4 is in column 1 of row 1, at x =
    // 0 and y = 180 - 204 = -24; the last day, index 6, falls in row 2 at y = -228 and is centred.
    const Vec2 at{last ? 0 : (index % COLUMNS - 1) * PITCH.x, FIRST_ROW - index / COLUMNS * PITCH.y};
    // The last card is as wide as a whole row with its gaps: 190 + 2 * 204 = 598.
    const Vec2 size{last ? CARD.x + 2 * PITCH.x : CARD.x, CARD.y};
    auto& button = kit::Button(parent, Indexed("btn_day", index), {.at = at, .size = size});
    Node& face = *button.face;

    Node& rays = kit::Picture(face, "rays", {{last ? -184.f : 0, last ? 0 : -12.f}, {160, 160}, "rewards/effects#rays"})
                     .GetNode();
    rays.Add<Animator>("rewards#turn");
    kit::Label(face, "txt_day",
               {.at = {last ? 104.f : 0, 64},
                .size = {170, 40},
                .text = Replace(Tr("AttendanceDay"), "{}", std::to_string(index + 1)),
                .fontSize = 26,
                .color = theme::PLUM});
    Node& prize = kit::Group(face, "prize");
    auto& bounce = BuildPrize(prize, index).Add<Animator>("rewards#prize");
    Animator& stamp = BuildStamp(face, index);

    // The captured references are bound to the nodes and components themselves, not to this
    // function's local names, so the function can be called long after BuildDay has returned, for
    // as long as the card exists.
    const auto show = [&button, &rays, &prize, &bounce, &stamp](DayState state) {
        kit::SetTone(button, state == DayState::due ? Tone::Premium : Tone::Plain);
        rays.SetShown(state == DayState::due);
        bounce.SetBool("Due", state == DayState::due);
        prize.SetShown(state != DayState::claimed);
        stamp.GetNode().SetShown(state == DayState::claimed);
    };
    // Every slot has to be filled before the record redraws, since it follows the button pointer
    // and calls `show` for all seven days without a test.
    record.btn_arr[index] = {&button, &BuildPassMark(face), show};
    // Each card hears of every claim and answers only to its own day. The listener is tied to the
    // stamp that it animates.
    record.onClaimed.Add(stamp, [&stamp, index](int day) {
        if (day == index) stamp.SetTrigger("Slam");
    });
}

Text& BuildPurse(Node& box, std::string name, float x, Sprite icon) {
    Node& pill = kit::Panel(box, "purse", {.at = {x, -366}, .size = {292, 52}, .color = theme::INK}).GetNode();
    kit::Picture(pill, "icon", {.at = {-118, 0}, .size = {38, 38}, .art = icon});
    return kit::Label(pill, std::move(name), {.at = {22, 0}, .size = {226, 44}, .fontSize = 25, .align = Align::Left});
}

}  // namespace

AttendanceRecord& BuildAttendanceRecord(Node& overlays) {
    const auto dialog =
        kit::Dialog(overlays, "attendanceRecord", {.size = {660, 1020}, .icon = "rewards/attendance#calendar"});
    auto& record = dialog.node.Add<AttendanceRecord>();
    Node& box = dialog.box;
    kit::Picture(box, "bunting", {.at = {0, 448}, .size = {660, 80}, .art = "rewards/attendance#bunting"});
    kit::Label(box, "txt_title",
               {.at = {0, 384}, .size = {560, 60}, .term = "AttendanceTitle", .fontSize = 42, .color = theme::GOLD});
    record.txt_hint = &kit::Label(box, "txt_hint", {.at = {0, 320}, .size = {600, 68}, .fontSize = 25, .wrap = true});

    Node& buttonParent = kit::Group(box, "buttonParent");
    for (int i = 0; i <= LAST_DAY; ++i) BuildDay(record, buttonParent, i);

    // The two pills are 292 wide with their centres 306 apart, which leaves a gap of 14 between
    // them.
    record.txt_mana = &BuildPurse(box, "txt_mana", -153, theme::MANA);
    record.txt_goldMana = &BuildPurse(box, "txt_goldMana", 153, theme::GOLD_MANA);
    kit::Closes(kit::Button(box, "btn_goMain", {.at = {0, -448}, .size = {280, 84}, .term = "Close"}));
    // Added once for the whole popup, so a claim is celebrated once and not seven times.
    record.onClaimed.Add(record, [](int) { Celebrate(); });
    return record;
}
