/*
 * Turns a tree of nodes into a flat list of quads in pixels, back to front, then draws that list
 * through SDL. Compose walks the tree and passes down a Placement that gathers transform, density,
 * tint and clip; graphics add to the list through Blit and Fill. Submit comes after it, while the
 * textures still exist, since the quads only point at them. The next Compose empties the list.
 */
#include "platform/draw/painter.h"

#include <SDL.h>

#include <algorithm>

#include "platform/scene/scene.h"

namespace {

/// A picture this close to its raster's size, in pixels, is copied as it is: sharper, and far quicker in software.
constexpr float SNAP = 1.01f;

// Halves go up on both sides of zero: 2.5 gives 3, and -0.5 gives 0.
float Snap(float pixels) {
    return std::floor(pixels + 0.5f);
}

// Rounds the size apart from the corner, so a picture keeps its size as it moves: 10.4 wide is 10
// wherever it lies.
SDL_Rect ToSdl(const Rect& rect) {
    return {int(Snap(rect.min.x)), int(Snap(rect.min.y)), int(Snap(rect.Size().x)), int(Snap(rect.Size().y))};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, size_t budgetBytes) : renderer(renderer), textures(renderer, budgetBytes) {}

Rect Painter::Viewport(Vec2 outputSize) {
    // The extra pixel keeps the full width when the output is barely too low. Were the canvas 1080
    // by 1920, an output of 720 by 1279 would still get a width of 720, with the height of 1280
    // cut to 1279.
    const float fit = std::min(outputSize.x / CANVAS.x, (outputSize.y + 1) / CANVAS.y);
    // The 0.01 keeps a product such as 719.9999 from losing a whole pixel.
    const float width = std::min(std::floor(CANVAS.x * fit + 0.01f), outputSize.x);
    const Vec2 size{width, std::min(Snap(width * CANVAS.y / CANVAS.x), outputSize.y)};
    const Vec2 corner{std::floor((outputSize.x - size.x) / 2), std::floor((outputSize.y - size.y) / 2)};
    return {corner, corner + size};
}

void Painter::Compose(Scene& scene) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    outputSize = {float(width), float(height)};
    const Rect viewport = Viewport(outputSize);
    const Vec2 density = viewport.Size() / CANVAS;
    // Puts the origin in the middle of the viewport and turns y from up to down.
    const Placement canvas{{{density.x, 0}, {0, -density.y}, viewport.Centre()}, density, {}, viewport};

    for (const Node* node : scene.TakeAhead()) PrepareWithin(*node, PlacementOfParent(*node, canvas));
    // What has just appeared, such as a whole new screen, would otherwise be rasterised one picture after another
    // while the frame waits: started together, it takes about as long as the largest of them.
    for (const Node* node : scene.TakeAppeared()) Visit(*node, PlacementOfParent(*node, canvas), Pass::Prepare);
    quads.clear();
    Visit(scene.Root(), canvas, Pass::Draw);
    Visit(scene.Kept(), canvas, Pass::Draw);
    textures.EndFrame();
}

void Painter::Visit(const Node& node, const Placement& parent, Pass pass) {
    if (!node.IsShown()) return;
    Placement placement{parent.toPixels * node.ToParent(),
                        parent.density * Vec2{std::abs(node.scale.x), std::abs(node.scale.y)}, parent.tint * node.tint,
                        parent.clip};
    placement.tint.a *= node.pose.alpha;
    if (placement.tint.a <= 0) return;

    const Rect inView = placement.toPixels.Bounds(node.LocalRect()).Intersect(placement.clip);
    // Other nodes may have children outside their own rectangle, so those are still visited.
    if (inView.IsEmpty() && (node.masks || node.selfContained)) return;
    if (node.graphic && !inView.IsEmpty()) {
        pass == Pass::Draw ? node.graphic->Draw(*this, placement) : node.graphic->Prepare(*this, placement.density);
    }
    // Comes after the node's own graphic, which is clipped only as its parent is.
    if (node.masks) placement.clip = inView;
    for (const auto& child : node.Children()) Visit(*child, placement, pass);
}

Placement Painter::PlacementOfParent(const Node& node, const Placement& canvas) {
    std::vector<const Node*> above;
    for (const Node* step = node.Parent(); step; step = step->Parent()) above.push_back(step);
    // Each transform and clip builds on those above it, so the steps have to run from the root
    // down.
    std::reverse(above.begin(), above.end());
    Placement placement = canvas;
    for (const Node* step : above) {
        placement.toPixels = placement.toPixels * step->ToParent();
        placement.density = placement.density * Vec2{std::abs(step->scale.x), std::abs(step->scale.y)};
        if (step->masks) placement.clip = placement.toPixels.Bounds(step->LocalRect()).Intersect(placement.clip);
    }
    return placement;
}

// Unlike Visit, tests neither this node's own visibility nor its alpha, so that a node still
// hidden or faded out can be made ready.
void Painter::PrepareWithin(const Node& node, const Placement& parent) {
    Placement placement{parent.toPixels * node.ToParent(),
                        parent.density * Vec2{std::abs(node.scale.x), std::abs(node.scale.y)}, parent.tint,
                        parent.clip};
    const Rect inView = placement.toPixels.Bounds(node.LocalRect()).Intersect(placement.clip);
    if (inView.IsEmpty() && (node.masks || node.selfContained)) return;
    if (node.graphic && !inView.IsEmpty()) node.graphic->Prepare(*this, placement.density);
    if (node.masks) placement.clip = inView;
    for (const auto& child : node.Children()) {
        if (child->IsShownItself()) PrepareWithin(*child, placement);
    }
}

void Painter::Blit(const Texture& texture, const Rect& part, const Rect& area, const Placement& placement,
                   Color color) {
    // The texture holds only the inked box of its bitmap, so clear margins are cut off and the
    // source is counted from ink.min.
    const Rect inked = part.Intersect(texture.ink);
    if (!texture.handle || inked.IsEmpty()) return;

    const Transform& toPixels = placement.toPixels;
    // With ink only in the left half of a 100 by 100 part this is (0.25, 0.5). The y is turned
    // over next, as bitmaps run down and node space runs up.
    const Vec2 fraction = (inked.Centre() - part.min) / part.Size();
    const Vec2 centre = toPixels(area.At({fraction.x, 1 - fraction.y}));
    const Vec2 size = inked.Size() / part.Size() * area.Size() * Vec2{toPixels.xAxis.Length(), toPixels.yAxis.Length()};

    Quad quad{&texture,
              {inked.min - texture.ink.min, inked.max - texture.ink.min},
              {},
              placement.clip,
              color * placement.tint};
    // The canvas itself turns y over, which makes the determinant negative, so a positive one
    // means a mirrored node.
    quad.flipped = toPixels.Determinant() > 0;
    // The flip is sideways and comes before the turn, so it is taken out of the axis first. A node
    // mirrored top to bottom thus becomes a flip and half a turn.
    const Vec2 right = toPixels.xAxis * (quad.flipped ? -1.f : 1.f);
    // An axis pointing straight right leaves exactly 0, which Submit compares with.
    if (right.y != 0 || right.x < 0) quad.degrees = std::atan2(right.y, right.x) / RADIANS_PER_DEGREE;

    const Vec2 excess = size - inked.Size();
    const bool unscaled = std::abs(excess.x) < SNAP && std::abs(excess.y) < SNAP;
    quad.target = Rect::Around(centre, unscaled ? inked.Size() : size);
    // Anything under half a pixel would round to nothing.
    if (size.x >= 0.5f && size.y >= 0.5f) quads.push_back(quad);
}

void Painter::Fill(const Rect& area, const Placement& placement, Color color) {
    // A turned area is filled as its upright bounding box.
    quads.push_back({nullptr, {}, placement.toPixels.Bounds(area), placement.clip, color * placement.tint});
}

void Painter::Submit() {
    const Rect output{{}, outputSize};
    const Quad* first = quads.empty() ? nullptr : &quads.front();
    // An opaque first picture over the whole output hides what clearing would do.
    const bool covered = first && first->texture && first->texture->opaque && first->color.a >= 1 &&
                         first->degrees == 0 && first->target.Intersect(first->clip) == output;
    if (!covered) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    Rect clip = output;
    for (const Quad& quad : quads) {
        // Sets the renderer's clip only when it differs from the quad before.
        if (std::exchange(clip, quad.clip) != quad.clip) {
            const SDL_Rect box = ToSdl(clip);
            SDL_RenderSetClipRect(renderer, &box);
        }
        Submit(quad);
    }
    // The next list assumes that it starts unclipped.
    SDL_RenderSetClipRect(renderer, nullptr);
}

void Painter::Submit(const Quad& quad) {
    const uint32_t argb = quad.color.Argb();
    const Uint8 a = argb >> 24, r = argb >> 16 & 255, g = argb >> 8 & 255, b = argb & 255;
    const SDL_Rect target = ToSdl(quad.target);
    if (!quad.texture) {
        SDL_SetRenderDrawBlendMode(renderer, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, r, g, b, a);
        SDL_RenderFillRect(renderer, &target);
        return;
    }

    SDL_Texture* texture = quad.texture->handle;
    const bool upright = quad.degrees == 0 && !quad.flipped;
    const bool replaces = quad.texture->opaque && a == 255 && upright;
    // SDL keeps these three on the texture, which several quads may share, so each quad sets them
    // anew.
    SDL_SetTextureBlendMode(texture, replaces ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    const SDL_Rect source = ToSdl(quad.source);
    if (upright) {
        SDL_RenderCopy(renderer, texture, &source, &target);
    } else {
        // Keeps the fractions, as whole pixels would make a turning picture jump. The null centre
        // below means the middle of this box.
        const SDL_FRect exact{quad.target.min.x, quad.target.min.y, quad.target.Size().x, quad.target.Size().y};
        SDL_RenderCopyExF(renderer, texture, &source, &exact, quad.degrees, nullptr,
                          quad.flipped ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
}
