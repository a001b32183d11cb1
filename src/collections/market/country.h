#pragma once

#include "collections/market/asset.h"

/// A country. It is bought once and for good, and from then on pays tax every second.
class Country : public Asset {
public:
    explicit Country(int num);

    /// Its row, which fixes its price, its keys and its card's unlock flag.
    const int countryIndex;
    /// Per second.
    const double currentTax;

    Text* txt_startTax = nullptr;
    Node* worldmapPoint = nullptr;

    /// Whose name, flag, card and map point a row shows. The dearest row is the home of the player's language, which
    /// changes places with the country that is otherwise there.
    static int ShownIn(int row);

    void Buy();
    void ShowCard() const;
    void SetText() override;
};
