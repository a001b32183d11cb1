#include "mainscreen/buffs/stage_button.h"
#include "ui/kit/kit.h"

namespace {

constexpr float BUTTON_X = 304;
constexpr Vec2 BUTTON_SIZE{84, 82};
constexpr Vec2 TAG_SIZE{90, 38};
/// Between the tag and the button, so that the digits never seem to run into its face.
constexpr float TAG_GAP = 14;

/// The dark tag behind a countdown, shown while the countdown has something to say. It watches from the row's own
/// node, which stays shown while the countdown itself is hidden.
class TimeTag : public Component {
public:
    TimeTag(Node& tag, const Text& time) : tag(tag), time(time) {}

    void LateUpdate() override { tag.SetShown(time.GetNode().IsShownItself() && !time.Get().empty()); }

private:
    Node& tag;
    const Text& time;
};

}  // namespace

StageButton BuildStageButton(Node& parent, std::string name, int row, Sprite art) {
    const float y = 448 - row * 90.f;
    const Vec2 tagAt{BUTTON_X - (BUTTON_SIZE.x + TAG_SIZE.x) / 2 - TAG_GAP, y};
    Node& tag = kit::Panel(parent, "timeTag",
                           {.at = tagAt, .size = TAG_SIZE, .color = theme::INK.WithAlpha(0.78f), .radius = 19})
                    .GetNode();
    auto& button =
        kit::Button(parent, std::move(name), {.at = {BUTTON_X, y}, .size = BUTTON_SIZE, .tone = Tone::Plain});
    Text& time =
        kit::Label(parent, "txt_time", {.at = tagAt, .size = TAG_SIZE - Vec2{12, 4}, .fontSize = 23, .outline = 3});
    parent.Add<TimeTag>(tag, time);
    return {button, kit::Picture(*button.face, "art", {.at = {0, 8}, .size = {54, 54}, .art = art}),
            kit::Label(*button.face, "txt_caption", {.at = {0, -22}, .size = {78, 30}, .fontSize = 21, .outline = 3}),
            time};
}
