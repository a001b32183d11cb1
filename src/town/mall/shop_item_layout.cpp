#include "town/mall/shop_item_layout.h"

#include "town/mall/shop_item.h"
#include "ui/kit/kit.h"

namespace {

constexpr Vec2 PRICE_BUTTON{214, 84};

Button& PriceButton(Node& row, std::string name, float x, Sprite icon, Tone tone) {
    // A label from the start puts the icon beside it; the row writes the price.
    return kit::Button(row, std::move(name),
                       {.at = {x, -46}, .size = PRICE_BUTTON, .text = " ", .icon = icon, .tone = tone});
}

}  // namespace

void BuildShopItem(ShopItem& item, Node& row, Vec2 pictureSize) {
    const float left = -row.size.x / 2;
    const float pictureX = left + 24 + pictureSize.x / 2;
    item.image_icon = &kit::Portrait(row, "image_icon", {.at = {pictureX, 4}, .size = pictureSize});
    const float textLeft = pictureX + pictureSize.x / 2 + 20;
    const float textWidth = row.size.x / 2 - 24 - textLeft;
    item.txt_name = &kit::Label(row, "txt_name",
                                {.at = {textLeft + textWidth / 2, 50},
                                 .size = {textWidth, 56},
                                 .fontSize = 34,
                                 .color = theme::INK,
                                 .align = Align::Left});
    const float right = row.size.x / 2 - 24;
    item.btn_buyMana = &PriceButton(row, "btn_buyMana", right - PRICE_BUTTON.x / 2, theme::MANA, Tone::Dark);
    item.btn_buyGold = &PriceButton(row, "btn_buyGold", right - PRICE_BUTTON.x * 1.5f - 12, theme::CASH, Tone::Premium);
    item.txt_btnGold = &kit::LabelOf(*item.btn_buyGold);
    item.txt_btnMana = &kit::LabelOf(*item.btn_buyMana);

    // The cover shows what is bought, or the lock, as large as the row's own picture and in its place.
    const kit::CoverParts cover = kit::Cover(row, "image_lock", theme::LOCK, 30);
    item.image_lock = cover.node.Get<Image>();
    // Opaque, so that the name of an outfit still locked stays a secret.
    item.image_lock->color = theme::INK;
    item.txt_lock = &cover.text;
    Node& coverIcon = *cover.node.Find("icon");
    coverIcon.position = {pictureX, 4};
    coverIcon.size = pictureSize;
    item.image_lockIcon = coverIcon.Get<Image>();
    Node& coverText = cover.text.GetNode();
    coverText.position.x = (textLeft + right) / 2;
    coverText.size.x = right - textLeft;
}
