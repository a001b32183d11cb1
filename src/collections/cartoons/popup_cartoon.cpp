/*
 * Drives the full-screen viewer, which shows a story or a single card through the same widgets. A
 * story is held as a pointer and a page index, and each turn rewrites the widgets from that page;
 * a card is one screen with both paging buttons hidden. Either is written into the widgets first
 * and then handed to `PopupMgr`. The skip button closes the viewer and runs the stored follow-up
 * once.
 */
#include "collections/cartoons/popup_cartoon.h"

#include "collections/market/country.h"
#include "platform/analytics/analytics.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "ui/popups/popup_mgr.h"

void PopupCartoon::OnCreate() {
    btn_skip->onClick.Add(*this, [this] { Skip(); });
    btn_back->onClick.Add(*this, [this] { TurnPage(-1); });
    btn_next->onClick.Add(*this, [this] { TurnPage(1); });
}

void PopupCartoon::ShowCartoon(eCARTOON cartoon, int cartoonTypeIndex, Action afterSkip) {
    auto& cartoons = CartoonMgr::Instance();
    onSkipped = std::move(afterSkip);
    pageIndex = 0;
    currentCartoon = &cartoons.Cartoon(cartoon, cartoonTypeIndex);
    // `Unlock` stands first so that it runs for every kind; the other way round, only wealth
    // stories would be unlocked. It is true only for a story still locked, so seeing one again
    // logs nothing.
    if (cartoons.Unlock(cartoon, cartoonTypeIndex) && cartoon == eCARTOON::wealth) {
        Analytics::LogEvent(Indexed("Wealth", cartoonTypeIndex) + "_got");
    }
    SetCartoon();
    PopupMgr::Instance().AddPopup(GetNode());
}

void PopupCartoon::ShowCartoon(const std::string& type, int index) {
    const eCARTOON kind = type == "Country"   ? eCARTOON::country
                          : type == "Company" ? eCARTOON::company
                                              : eCARTOON::island;
    // Drops a follow-up left by a story that was closed without the skip button; it would
    // otherwise run after this card.
    onSkipped = nullptr;
    // For a country, the picture and the texts go by the index from `Country::ShownIn`, while the
    // flag and the event keep the index passed in.
    SetCartoon(type, kind == eCARTOON::country ? Country::ShownIn(index) : index);
    if (CartoonMgr::Instance().Unlock(kind, index)) Analytics::LogEvent(Indexed(type, index) + "_got");
    PopupMgr::Instance().AddPopup(GetNode());
}

void PopupCartoon::SetCartoon() {
    const Page& page = currentCartoon->pageList[pageIndex];
    image_bg->sprite = CartoonMgr::GetSprite(page.spriteBG);
    txt_cartoonName->Set(Tr(currentCartoon->cartoonName));
    SetCharacter(CartoonMgr::GetSprite(page.spriteCharacter), page.isLeft);
    txt_characterName->Set(Tr(page.characterName));
    txt_dialog->Set(Tr(page.dialog));
    // Of three pages, the first shows only next, the second both buttons, and the last only back.
    btn_back->GetNode().SetShown(pageIndex > 0);
    btn_next->GetNode().SetShown(pageIndex + 1 < std::ssize(currentCartoon->pageList));
}

void PopupCartoon::SetCartoon(const std::string& type, int index) {
    const bool company = type == "Company";
    image_bg->sprite = CartoonMgr::GetSprite(type, index);
    txt_cartoonName->Set(Tr(type, index) + " " + Tr("PurchaseComplete"));
    SetCharacter(company ? Sprite() : CartoonMgr::GetSprite("Beggar", 0), true);
    txt_characterName->Set(Tr(company ? "Ruriviridu" : Indexed(type, index)));
    txt_dialog->Set(Tr("Card" + type + "Info", index));
    btn_back->GetNode().Hide();
    btn_next->GetNode().Hide();
}

// An empty sprite hides both sides. The side not chosen keeps its old picture, which is not seen.
void PopupCartoon::SetCharacter(Sprite sprite, bool isLeft) {
    (isLeft ? image_characterLeft : image_characterRight)->sprite = sprite;
    image_characterLeft->GetNode().SetShown(sprite && isLeft);
    image_characterRight->GetNode().SetShown(sprite && !isLeft);
}

void PopupCartoon::TurnPage(int step) {
    // A step past either end stays on the same page and writes it again.
    pageIndex = std::clamp(pageIndex + step, 0, static_cast<int>(currentCartoon->pageList.size()) - 1);
    SetCartoon();
}

void PopupCartoon::Skip() {
    PopupMgr::Instance().Close(GetNode());
    // The follow-up is taken out before it runs, so if it opens another story, the one stored for
    // that story is not wiped.
    if (const Action next = std::exchange(onSkipped, nullptr)) next();
}
