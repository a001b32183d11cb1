#include "mainscreen/fever/fever.h"

#include "core/config.h"
#include "core/data_mgr.h"
#include "ui/ui_mgr.h"

namespace {

constexpr float feverMaxNum = 100;

}  // namespace

void Fever::AddFeverNumber() {
    if (isFever) return;
    SetFeverNum(feverNum + 1);
    if (feverNum >= feverMaxNum) UIMgr::Instance().Start(DoFeverTime());
}

void Fever::SetFeverNum(float points) {
    feverNum = points;
    image_feverBar->fill = feverNum / feverMaxNum;
}

Routine Fever::DecreaseFeverBar() {
    while (true) {
        co_await Wait(100ms);
        if (feverNum > 0 && !isFever) SetFeverNum(feverNum - 0.6f);
    }
}

Routine Fever::DoFeverTime() {
    isFever = true;
    feverNum = 0;
    image_feverBar->color = Config::COLOR_ORANGE;
    const Ticks length = DataMgr::Instance().main.dataDoll.FeverSeconds() * 1s;
    for (Ticks left = length; left > 0s; left -= FRAME) {
        image_feverBar->fill = static_cast<float>(ToSeconds(left) / ToSeconds(length));
        co_await NextFrame();
    }
    image_feverBar->fill = 0;
    image_feverBar->color = Config::COLOR_YELLOW;
    isFever = false;
}
