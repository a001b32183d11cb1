#pragma once

#include "platform/scene/node.h"

class ShopItem;

/// Fills in a mall or showroom row on a new row of `list`; the panel gives it its picture.
void BuildShopItem(ShopItem& item, Node& row, Vec2 pictureSize);
