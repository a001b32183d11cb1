#pragma once

#include <optional>
#include <string>

#include "platform/draw/bitmap.h"

/// A picture as self-contained SVG markup, with everything it refers to put in its place.
///
/// Names:
///   "town/bank"           data/art/town/bank.svg
///   "ui/icons#mana"       the <symbol>, which has a viewBox of its own, or the <g> with that id in the file
///   "icon/1f96b"          a stock icon
/// Layering:
///   <image href="NAME" x y width height/>    a whole picture, fitted into the box
///   <use href="NAME"/>                       the content of a picture or group, in the coordinates of the place of use
struct Svg {
    /// With y down, as in the file.
    Rect viewBox;
    /// Where a group's own origin lies in the view box: a rig part's joint.
    Vec2 origin;
    std::string markup;

    /// Nothing when it, or anything it refers to, is missing or faulty; `error` then says what.
    static std::optional<Svg> Load(const std::string& name, std::string& error);

    /// Scaled evenly to cover the size, and cut to it.
    Bitmap Rasterise(int width, int height) const;
};

/// The ids of the symbols and groups at the top of a picture's file.
std::vector<std::string> SvgMembers(const std::string& name);
