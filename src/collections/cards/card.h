#pragma once

#include "collections/cartoons/cartoon_mgr.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "ui/base_ui.h"

class TitleBar;

/// One card of the album. Once its story or purchase has been seen, it shows its own picture and opens it again.
class AlbumCard : public Component {
public:
    AlbumCard(eCARTOON kind, int index) : kind(kind), index(index) {}

    const eCARTOON kind;
    const int index;
    /// What `image` shows once it is unlocked.
    Sprite picture;
    Button* button = nullptr;
    Image* image = nullptr;
    /// For a story, who stands on its picture.
    Image* image_figure = nullptr;

    /// "Country", "Company" or "Island" for the card of a purchase, and null for a story.
    const char* CardType() const;
    bool IsUnlocked() const { return CartoonMgr::Instance().IsUnlocked(kind, index); }
    /// Shows its picture, or `lockCard` while it is locked.
    void CheckLock(Sprite lockCard);
    /// Opens it in the story viewer; a locked card does nothing.
    void Open() const;
};

/// Every story and card that the game can unlock, a tab for each family. The bottom bar opens it.
class Card : public BaseUI {
public:
    TitleBar* _titleBar = nullptr;
    Sprite titleIcon;
    Sprite lockCard;
    std::vector<AlbumCard*> cards;

    void Init() override { CheckAllCardLock(); }
    void SetButton() override;
    /// The flags change only while the album is closed, so this runs as it opens.
    void CheckAllCardLock();
    void SetTitle();
};

Card& BuildCardAlbum(Node& parent);
