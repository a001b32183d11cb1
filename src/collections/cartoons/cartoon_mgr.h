#pragma once

#include <array>

#include "platform/base/singleton.h"
#include "platform/draw/sprite.h"
#include "platform/scene/component.h"

class PopupCartoon;
class TownCartoon;

/// The last three are cards, which have no file. The numbers are part of the save's keys.
enum class eCARTOON {
    alba,
    wealth,
    townEventTodayAcademy,
    townEventTodayLottery,
    townEventFortune,
    townEventBank,
    townEventPcCafe,
    townEventPark,
    townEventAirport,
    townEventSuperMarket,
    townEventCafe,
    townEventTheater,
    townEventHosptial,
    townEventMartialGym,
    townEventLibrary,
    townDonate,
    townEnter,
    townTodayAcademyExecute,
    townEventBankDeposit,
    townEventBankThief,
    intro,
    country,
    company,
    island,
};

/// Names and lines are terms; pictures are named as `CartoonMgr::GetSprite` reads them.
struct Page {
    std::string characterName;
    std::string spriteCharacter;
    bool isLeft = true;
    std::string spriteBG;
    std::string dialog;
};

struct CartoonData {
    std::string cartoonName;
    std::vector<Page> pageList;
};

struct AllCartoon {
    std::vector<CartoonData> cartoonList;
};

/// The picture stories, and which of them and of the cards the player has seen. The main record stores the flags.
class CartoonMgr : public Component, public Singleton<CartoonMgr> {
public:
    static constexpr int cartoonTypeLength = 24;

    /// Both by `eCARTOON`.
    std::array<AllCartoon, static_cast<int>(eCARTOON::country)> cartoonDataFileArr;
    std::array<std::vector<bool>, cartoonTypeLength> isUnlockCartoonArr;
    PopupCartoon* popupCartoon = nullptr;
    TownCartoon* townCartoon = nullptr;

    /// Reads the files, so that layouts can count the stories.
    CartoonMgr();
    /// Locks everything; the records load after this.
    void Init();
    /// How many stories or cards of a kind there are.
    int Count(eCARTOON kind) const { return static_cast<int>(isUnlockCartoonArr[static_cast<int>(kind)].size()); }
    bool IsUnlocked(eCARTOON kind, int index) const { return isUnlockCartoonArr[static_cast<int>(kind)].at(index); }
    const CartoonData& Cartoon(eCARTOON kind, int index) const;
    int CartoonCount(eCARTOON kind) const;
    void CloseTownCartoon() const;
    /// True when it was locked until now.
    bool Unlock(eCARTOON kind, int index);
    void DebugAllCardOpen();

    /// A page's picture: "alba_3" is the symbol 3 of cartoon/alba.svg, and "wealth_1_4" item 4 of the second kind.
    /// No picture for a name of any other form.
    static Sprite GetSprite(std::string_view spriteName);
    /// The picture of a "Beggar", or of a "Country", "Company" or "Island" card.
    static Sprite GetSprite(std::string_view type, int index);
};
