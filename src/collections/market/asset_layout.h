#pragma once

#include "collections/market/asset.h"
#include "ui/kit/kit.h"

inline constexpr float ASSET_HEAD_HEIGHT = 128;

/// Fills the top of the asset's row with its picture, name, price and button. Returns that part of the row.
Node& BuildAssetHead(Asset& asset, const kit::RowParts& row, Sprite picture, std::string name);
/// The same, with the current price and its change.
Node& BuildTradedHead(TradedAsset& asset, const kit::RowParts& row, Sprite picture, std::string name);
/// The line below the price.
Text& AssetDetail(Node& head, std::string name);

/// The part of a page between two depths below its top edge, as wide as a row.
kit::Box PageSlot(const Node& page, float from, float to);
/// From a depth down to the page's bottom edge, as wide as the page.
kit::Box PageRest(const Node& page, float from);
