#include "platform/widgets/placement.h"

namespace {

/// Puts the middle of the child's top edge at a point measured from the middle of its parent's top edge.
void Hang(Node& child, Vec2 point) {
    child.anchor = {0.5f, 1};
    child.position = point + (child.pivot - Vec2{0.5f, 1}) * child.size;
    child.selfContained = true;
}

}  // namespace

void PlaceInList(Node& list, float gap, float padding) {
    PlaceInGrid(list, 1, {0, gap}, padding);
}

void PlaceInGrid(Node& grid, int columns, Vec2 gap, float padding) {
    float top = padding;
    float bottom = padding;
    int column = 0;
    for (const auto& child : grid.Children()) {
        if (!child->IsShownItself()) continue;
        const float pitch = grid.Child(0).size.x + gap.x;
        Hang(*child, {(column - (columns - 1) / 2.f) * pitch, -top});
        bottom = std::max(bottom, top + child->size.y);
        column = (column + 1) % columns;
        if (column == 0) top = bottom + gap.y;
    }
    grid.size.y = bottom + padding;
}
