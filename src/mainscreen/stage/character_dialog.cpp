/*
 * Puts a character's line into a free bubble of a small shared set, sizes and places it, and hides
 * it four seconds later. CharacterDialog picks the bubble and the line, SpeechBubble fits itself
 * to the text, and only then can overlaps with the others be judged.
 */
#include "mainscreen/stage/character_dialog.h"

#include "mainscreen/stage/change_position.h"
#include "platform/base/random.h"
#include "platform/lang/languages.h"
#include "ui/kit/theme.h"

namespace {

constexpr int LINES_PER_CHARACTER = 3;
constexpr Vec2 BUBBLE_PADDING{44, 22};
constexpr float BUBBLE_MARGIN = 8;
/// Below the fever gauge.
constexpr float BUBBLE_CEILING = theme::TOP_BAR_BOTTOM - 54;
/// Between the quick bar and the gold-buff and auto-touch buttons, which stand in a column at each side.
constexpr float BUBBLE_REACH = 262;

}  // namespace

void SpeechBubble::Say(std::string line, Vec2 point) {
    txt_dialog->Set(std::move(line));
    body->size = txt_dialog->Layout().extent + BUBBLE_PADDING;

    // The body slides sideways while the tail stays on the speaker. A body 360 wide has a reach of
    // 262 - 180 - 8 = 74, so for a speaker at x = 200 it is shifted by -126 and centred on 74. One
    // too wide for the space gets a reach of 0 and stands in the middle.
    const float reach = std::max(BUBBLE_REACH - body->size.x / 2 - BUBBLE_MARGIN, 0.f);
    body->position.x = std::clamp(point.x, -reach, reach) - point.x;
    // Lowers the whole bubble, tail included, until the body's upper edge is no higher than the
    // ceiling.
    point.y = std::min(point.y, BUBBLE_CEILING - body->position.y - body->size.y);
    GetNode().SetWorldPosition(point);
    GetNode().Show();
    // A bubble that was hidden early by an overlap still has its old timer running, which would
    // cut the new line short.
    closing.Stop();
    closing = After(4s, [this] { GetNode().Hide(); });
}

Rect SpeechBubble::Area() const {
    return Rect::Around(GetNode().position + body->position + Vec2{0, body->size.y / 2}, body->size);
}

void CharacterDialog::Show(const std::string& termStem, Vec2 point) {
    if (ChangePosition::Instance().active) return;
    const auto free = std::ranges::find_if(dialogArr, [](auto* bubble) { return !bubble->GetNode().IsShownItself(); });
    if (free == dialogArr.end()) return;

    SpeechBubble* bubble = *free;
    bubble->Say(Tr(termStem, Random::Range(0, LINES_PER_CHARACTER)), point);
    // This has to follow Say, since Area depends on the size and position set there.
    for (SpeechBubble* other : dialogArr) {
        if (other != bubble && !other->Area().Intersect(bubble->Area()).IsEmpty()) other->GetNode().Hide();
    }
}
