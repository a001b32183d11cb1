#include "mainscreen/buffs/stage_button.h"
#include "ui/kit/kit.h"

StageButton BuildStageButton(Node& parent, std::string name, int row, Sprite art) {
    const float y = 448 - row * 90.f;
    auto& button = kit::Button(parent, std::move(name), {.at = {304, y}, .size = {84, 82}, .tone = Tone::Plain});
    return {button, kit::Picture(*button.face, "art", {.at = {0, 8}, .size = {54, 54}, .art = art}),
            kit::Label(*button.face, "txt_caption", {.at = {0, -22}, .size = {78, 30}, .fontSize = 21, .outline = 3}),
            kit::Label(parent, "txt_time", {.at = {220, y}, .size = {76, 34}, .fontSize = 23, .outline = 4})};
}
