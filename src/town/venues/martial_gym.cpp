/*
 * Runs a gym visit, which offers either a lesson with poses or a belt test, depending on
 * attendance and belt. SetCartoon is driven by currentState: 0 greets and offers the choice, 1
 * performs the chosen pose, 3 hands over an item, and 2 ends the visit. A pose adds to the
 * attendance, while starting a game goes straight to 2 and leaves the playing to martialTest.
 */
#include "town/venues/martial_gym.h"

#include "core/data_mgr.h"
#include "minigames/martial_test/martial_test.h"
#include "platform/animation/animator.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/input_mgr.h"

namespace {

DataTown& Town() {
    return DataMgr::Instance().town;
}

}  // namespace

bool SceneTown_MartialGym::IsTestDay(int attendance, int belt) {
    // Zero is ruled out by name because it divides evenly too, and would make the first visit a
    // test day.
    return attendance != 0 && attendance % TEST_EVERY == 0 && belt <= LAST_TEST_BELT;
}

void SceneTown_MartialGym::Init() {
    martialTest->Init();
    for (const auto& child : beltCollectionParent->Children()) child->Hide();
}

void SceneTown_MartialGym::SetText() {
    const int attendance = Town().martialGymAttendNum;
    txt_attendNum->Set(Replace(Tr("TaekwondoAttendence"), "{}", std::to_string(attendance)));
    const int left = attendance % TEST_EVERY;
    txt_remainNum->Set(left ? Replace(Tr("({}ForTaekwondoTest)"), "{}", std::to_string(TEST_EVERY - left))
                            : Tr("ReadyForTaekwondoTest"));
}

void SceneTown_MartialGym::SetButton() {
    Venue::SetButton();
    for (int i = 0; i < POSES; ++i) btn_Arr[i]->onClick.Add(*this, [this, i] { Choose(i); });
    // Giving up the test performs the first pose instead. That counts as attendance, so the number
    // moves on from the test day.
    btn_giveup->onClick.Add(*this, [this] { Choose(0); });
    btn_getItem->onClick.Add(*this, [this] {
        currentState = 3;
        SetCartoon();
    });
    btn_test->onClick.Add(*this, [this] { StartGame(true); });
    btn_training->onClick.Add(*this, [this] { StartGame(false); });
}

void SceneTown_MartialGym::OnShow() {
    currentState = 0;
    pressButtonIndex = 0;
    Venue::OnShow();
}

void SceneTown_MartialGym::OnHide() {
    // A game still running is ended before the panel is hidden.
    if (InputMgr::Instance().isMiniGame) martialTest->ExitGame();
    Venue::OnHide();
}

void SceneTown_MartialGym::ShowMenu() {
    currentState = 0;
    SetCartoon();
}

void SceneTown_MartialGym::Choose(int pose) {
    pressButtonIndex = pose;
    SetCartoon();
}

void SceneTown_MartialGym::StartGame(bool test) {
    // State 2 makes SetCartoon clear the choices and show the closing line before the game is
    // created, so no second lesson can follow it.
    currentState = 2;
    SetCartoon();
    test ? martialTest->CreateGame() : martialTest->CreateTrainingGame();
}

void SceneTown_MartialGym::SetCartoon() {
    SetActiveFalseContents();
    switch (currentState) {
        case 0:
            CheckCollection();
            image_character->Show();
            characterAnim->SetInt("pose", 0);
            SetActiveButtonForEnter();
            currentState = 1;
            return ShowPage(greeting);
        case 1:
            currentState = 2;
            ShowPose();
            btn_goNextPage->GetNode().Show();
            return ShowPage("yap!yap!");
        case 3:
            GetNewItem();
            martialGymParent->Show();
            btn_goNextPage->GetNode().Show();
            currentState = 2;
            return ShowPage("Yeah!");
        default: return ShowPage("NotTodayAgain");
    }
}

void SceneTown_MartialGym::CheckCollection() {
    const int belt = Town().martialBelt;
    beltCollectionParent->Show();
    txt_attendence->GetNode().Show();
    txt_attendence->Set(Replace(Tr("GymAttendLine"), "{}", std::to_string(Town().martialGymAttendNum)));
    image_belt->sprite = martialTest->BeltPicture(belt);
    const int belts = MartialTest::BELTS;
    // Belts count from 0: with belt 2, children 0, 1 and 2 are shown. The child after the last
    // belt is the rank plate.
    for (int i = 0; i < belts; ++i) beltCollectionParent->Child(i).SetShown(i <= belt);
    Node& plate = beltCollectionParent->Child(belts);
    plate.SetShown(belt >= belts);
    // The plate starts at 2: a belt equal to belts reads 2, and the one after it 3.
    if (belt >= belts) txt_rank->Set(Replace(Tr("DanPlate"), "{}", std::to_string(belt - belts + 2)));
}

void SceneTown_MartialGym::SetActiveButtonForEnter() {
    const bool test = IsTestDay(Town().martialGymAttendNum, Town().martialBelt);
    btn_test->GetNode().SetShown(test);
    btn_giveup->GetNode().SetShown(test);
    // The poses and the training give way to the test and its refusal, so the two sets are never
    // offered together.
    for (Button* pose : btn_Arr) pose->GetNode().SetShown(!test);
    btn_training->GetNode().SetShown(!test);
}

void SceneTown_MartialGym::ShowPose() {
    martialGymParent->Show();
    image_character->Show();
    // Pose 0 is the one set for the greeting, so button 0 plays pose 1.
    characterAnim->SetInt("pose", pressButtonIndex + 1);
    ++Town().martialGymAttendNum;
    SetText();
    // A lucky roll only brings up the button. The item is given when it is pressed, through state
    // 3.
    if (Roll(ITEM_ODDS)) btn_getItem->GetNode().Show();
    DataMgr::Instance().Save();
}

void SceneTown_MartialGym::GetNewItem() {
    // The button goes before the item is given, so one roll yields one item.
    btn_getItem->GetNode().Hide();
    const int item = GiveItem(BeggarItemData::MATIALGYM);
    DataMgr::Instance().Save();
    ShowNewItem(item);
}
