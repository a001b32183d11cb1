#pragma once

#include <string>

#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

/// The first item of each venue's range, and how many follow it.
struct BeggarItemRange {
    int first;
    int count;
};

struct BeggarItemData {
    static constexpr BeggarItemRange PARK{0, 6};
    static constexpr BeggarItemRange SUPERMARKET{6, 6};
    static constexpr BeggarItemRange CAFE{12, 6};
    static constexpr BeggarItemRange THEATER{18, 6};
    static constexpr BeggarItemRange HOSPITAL{24, 6};
    static constexpr BeggarItemRange MATIALGYM{30, 3};
    static constexpr BeggarItemRange LIBRARY{33, 6};
};

/// One collectible item in the house's list; its count is the house record's. Every copy is worth one point more
/// than the one before.
class BeggarItem : public Component {
public:
    static constexpr Color ITEM_COLOR{1, 1, 1, 1};
    static constexpr Color NO_COUNT_ITEM_COLOR{0.5f, 0.5f, 0.5f, 0.5f};

    Image* image_icon = nullptr;
    Text* txt_name = nullptr;
    Text* txt_count = nullptr;
    Text* txt_point = nullptr;

    std::string beggarItemName;

    static Sprite Picture(int index);
    int Count() const;

    /// Once the count has loaded.
    void Init(int index);
    void SetText();
    /// Gives the house as many spare points as the new copy is worth; an item at the cap takes no more.
    void AddCount(int addValue);

private:
    void Tint();
    int index = 0;
};
