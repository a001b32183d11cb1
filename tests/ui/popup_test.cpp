/*
 * Checks the stack of open popups and the handlers that wait for an answer. A test shows a popup,
 * attaches a handler that adds a word to a shared string, closes the popup in some way and
 * compares the string. The order matters: a handler is attached after its popup is shown and
 * belongs to that showing alone, so a leftover one betrays itself as an extra word.
 */
#include <algorithm>

#include "ui/popups/popup.h"

#include "core/game_mgr.h"
#include "support/game_test.h"
#include "ui/kit/theme.h"
#include "ui/popups/popup_mgr.h"

namespace {

class PopupTest : public GameTest {
protected:
    // The game has to be past its intro before a test body can show a popup.
    PopupTest() { StartAfterIntro(); }

    void Await(const std::string& name) {
        // The name is captured by value because the handler runs long after this call has
        // returned.
        Popup::AddOnTouchEvent(owner, [this, name] { ran += name; });
    }
    static void ShowMessage() { Popup::Instance().ShowDefaultPopup(theme::MANA, "message"); }

    Owner owner;
    std::string ran;
};

}  // namespace

TEST_F(PopupTest, TheStackIgnoresItsTopAndRunsThePopEventWhileStillShown) {
    auto& stack = PopupMgr::Instance();
    Node& a = Scene::Instance().Root().AddChild("a", false);
    Node& b = Scene::Instance().Root().AddChild("b", false);
    a.Add<CallEvent>().Event.Add(owner, [&] { ran += a.IsShown() ? "shown " : "hidden "; });
    // Of four adds three count: the second `a` is already on top and is ignored, while the last
    // one lands on `b` and is a new entry.
    for (Node* node : {&a, &a, &b, &a}) stack.AddPopup(*node);
    EXPECT_EQ(stack.popupsCount(), 3);
    stack.PopupClean();
    stack.RemovePopup();
    stack.AddPopup(a);
    stack.RemovePopup(false);
    // Only two pop events are expected from the four calls above, the first with the node still
    // shown and the second with it hidden.
    EXPECT_EQ(ran, "shown hidden ");
    EXPECT_FALSE(a.IsShown() || b.IsShown());
}

TEST_F(PopupTest, ADeclinedConfirmationIsNeverCarriedOut) {
    auto& popup = Popup::Instance();
    const std::pair<Action, const char*> declines[] = {
        {[&] { popup.ShowUsePopup("?"); }, "tap btn_usePopupNo"},
        {[&] { popup.ShowUsePopup("?"); }, "key back"},
        {[&] { popup.ShowPurchasePopup(theme::MANA, "?"); }, "tap btn_purchasePopupNo"},
        {[&] { popup.ShowFarmPopup(theme::MANA, "?"); }, "key back"},
    };
    for (const auto& [ask, decline] : declines) {
        ask();
        Await("declined");
        Play(decline);
        // A message is confirmed next, then the same question is asked again and confirmed with no
        // handler attached. If the declined handler had stayed behind, one of the two would run
        // it.
        ShowMessage();
        Play("tap btn_defaultPopupYes");
        ask();
        PopupMgr::Instance().IsPeek()->Get<BasePopup>()->Confirm();
    }
    EXPECT_EQ(ran, "");
}

TEST_F(PopupTest, AMessageAboveAConfirmationNeitherConfirmsNorCancelsIt) {
    Popup::Instance().ShowPurchasePopup(theme::MANA, "?");
    Await("replaced ");
    // A second handler on the same popup takes the place of the first, so "replaced " must never
    // turn up.
    Await("bought ");
    ShowMessage();
    Await("read ");
    // The message covers the button, so the tap cannot be played and throws; the purchase is
    // neither made nor dropped.
    EXPECT_THROW(Play("tap btn_purchasePopupYes"), PlayError);
    Play("tap btn_defaultPopupYes");
    EXPECT_EQ(ran, "read ");
    Play("tap btn_purchasePopupYes\nexpect hidden purchasePopup");
    EXPECT_EQ(ran, "read bought ");
}

TEST_F(PopupTest, AMessageRunsItsHandlerExactlyOnceHoweverItIsClosed) {
    auto& popup = Popup::Instance();
    const std::pair<Action, std::string> messages[] = {
        {ShowMessage, "tap btn_defaultPopupYes"},
        {[&] { popup.ShowDefaultPopup_2(theme::MANA, "text", "title"); }, "tap btn_defaultPopup_2Yes"},
        {[&] { popup.ShowTextPopup("text"); }, "tap btn_textPopupYes"},
    };
    for (const auto& [show, yes] : messages) {
        for (const std::string& close : {yes, std::string("key back")}) {
            show();
            Await("x");
            Play(close);
            // Shown again without a handler: one that was kept from the first closing would make
            // the result "xx".
            show();
            Play(close);
            EXPECT_EQ(std::exchange(ran, ""), "x") << close;
        }
    }
}

TEST_F(PopupTest, AHandlerMayShowTheNextMessageButNoneSurvivesASceneLoad) {
    ShowMessage();
    Popup::AddOnTouchEvent(owner, [this] {
        // The handler attached here must survive the end of the handler that is still running, and
        // wait for the second tap.
        ShowMessage();
        Await("next ");
    });
    Play("tap btn_defaultPopupYes\ntap btn_defaultPopupYes");
    EXPECT_EQ(ran, "next ");

    ShowMessage();
    Await("stale");
    // The load happens with a message still open. Its handler must go with the old scene and not
    // answer for the message shown afterwards.
    Scene::Instance().Load(GAME_SCENE);
    player.Wait(FRAME);
    ShowMessage();
    Play("key back");
    EXPECT_EQ(ran, "next ");
}

TEST_F(PopupTest, AMessageGrowsWithItsTextAndKeepsItAtFullSize) {
    Popup& popup = Popup::Instance();
    Node& box = *popup.textPopup->box;
    const auto smallestGlyph = [&popup] {
        // Starts from the style's own size and can only go down, so the result equals that size
        // exactly when no glyph was shrunk to fit.
        float smallest = popup.textPopup->txt->Style().size;
        for (const auto& glyph : popup.textPopup->txt->Layout().glyphs) smallest = std::min(smallest, glyph.size);
        return smallest;
    };
    const struct {
        std::string text;
        bool grows;
    } cases[] = {{"short", false}, {"one\ntwo\nthree\nfour\nfive\nsix\nseven\neight\nnine", true}, {"short", false}};
    for (const auto& [text, grows] : cases) {
        popup.ShowTextPopup(text);
        EXPECT_EQ(box.size.y > popup.textPopup->leastHeight, grows) << text;
        EXPECT_EQ(smallestGlyph(), popup.textPopup->txt->Style().size) << text;
        popup.textPopup->Close();
    }
}
