/*
 * Makes the basic nodes that the rest of the kit is built from. Group creates the node itself;
 * pictures, labels and characters go through it, and panels, badges and gauges are built on
 * pictures in turn.
 */
#include "platform/animation/rig.h"
#include "ui/kit/kit.h"

namespace kit {

Node& Group(Node& parent, std::string name, const Box& box) {
    Node& node = parent.AddChild(std::move(name), box.shown);
    node.position = box.at;
    node.size = box.size;
    return node;
}

Box Band(float top, float bottom) {
    // Band(300, 100) gives a box centred at 200 and 200 high.
    return {{0, (top + bottom) / 2}, {CANVAS.x, top - bottom}};
}

Image& Picture(Node& parent, std::string name, const PictureSpec& spec) {
    return Group(parent, std::move(name), {spec.at, spec.size, spec.shown}).Add<Image>(spec.art, spec.fit);
}

Image& Panel(Node& parent, std::string name, const PanelSpec& spec) {
    Image& image =
        Picture(parent, std::move(name), {spec.at, spec.size, "ui/round", Image::Fit::NineSlice, spec.shown});
    image.color = spec.color;
    // A radius over half the shorter side is cut down: 20 asked on a panel 16 high becomes 8.
    image.cornerSize = std::min({spec.radius, spec.size.x / 2, spec.size.y / 2});
    image.GetNode().hittable = spec.blocks;
    return image;
}

Text& Label(Node& parent, std::string name, const LabelSpec& spec) {
    const float zoom = spec.tagZoom;
    // Size, font and outline are divided by the zoom that the node's scale multiplies back, so
    // font 30 at zoom 2 is laid out at 15 and drawn at 30.
    Node& node = Group(parent, std::move(name), {spec.at, spec.size / zoom, spec.shown});
    node.scale = {zoom, zoom};
    TextStyle style{spec.fontSize / zoom, spec.color, spec.align, spec.top, spec.wrap, spec.outline / zoom, theme::INK};
    style.minSize /= zoom;
    style.balance = spec.balance;
    return node.Add<Text>(style, spec.term.empty() ? spec.text : Tr(spec.term));
}

Animator& Character(Node& parent, std::string name, const CharacterSpec& spec) {
    Node& node = Group(parent, std::move(name), {spec.at, {142, 256}, spec.shown});
    // The position marks the bottom centre, so a change of scale keeps the feet in place.
    node.pivot = {0.5f, 0};
    node.scale = {spec.scale, spec.scale};
    node.Add<Rig>(node);
    Animator& animator = node.Add<Animator>(spec.machine);
    // Dressed from the start, and as its parameters change, so that its pictures can be made before it first shows.
    animator.Restart();
    return animator;
}

Node& Badge(Node& parent, std::string name, Vec2 at) {
    Node& node = Picture(parent, std::move(name), {.at = at, .size = {32, 32}, .art = "ui/icons#badge", .shown = false})
                     .GetNode();
    node.Add<Animator>("ui#pulse");
    return node;
}

Image& Gauge(Node& parent, std::string name, const Box& box, Color color) {
    Node& track =
        Panel(parent, name, {.at = box.at, .size = box.size, .color = theme::INK.WithAlpha(0.8f), .shown = box.shown})
            .GetNode();
    // Leaves a rim of 4 on each side of the track.
    Image& bar = Panel(track, "image_" + name, {.size = box.size - Vec2{8, 8}, .color = color});
    bar.fill = 0;
    return bar;
}

}  // namespace kit
