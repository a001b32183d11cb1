/*
 * Decides what each card of the album shows and what a tap on it opens. The unlock flags belong to
 * CartoonMgr; a card only asks for its own by kind and index.
 */
#include "collections/cards/card.h"

#include "collections/cartoons/popup_cartoon.h"
#include "ui/title_bar.h"

const char* AlbumCard::CardType() const {
    switch (kind) {
        case eCARTOON::country: return "Country";
        case eCARTOON::company: return "Company";
        case eCARTOON::island: return "Island";
        // Other kinds, wealth among them, count as stories and are opened by kind and index.
        default: return nullptr;
    }
}

void AlbumCard::CheckLock(Sprite lockCard) {
    const bool unlocked = IsUnlocked();
    image->sprite = unlocked ? picture : lockCard;
    // The card of a purchase has no figure sprite, so its figure stays hidden even when it is
    // unlocked.
    image_figure->GetNode().SetShown(unlocked && image_figure->sprite);
}

void AlbumCard::Open() const {
    if (!IsUnlocked()) return;
    PopupCartoon& viewer = *CartoonMgr::Instance().popupCartoon;
    if (const char* type = CardType()) return viewer.ShowCartoon(type, index);
    viewer.ShowCartoon(kind, index);
}

void Card::SetButton() {
    for (AlbumCard* card : cards) card->button->onClick.Add(*card, [card] { card->Open(); });
}

void Card::CheckAllCardLock() {
    for (AlbumCard* card : cards) card->CheckLock(lockCard);
}

void Card::SetTitle() {
    _titleBar->SetAndActiveTitleBar("Card", titleIcon);
}
