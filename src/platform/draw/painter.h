#pragma once

#include "platform/draw/texture_cache.h"
#include "platform/scene/node.h"

class Painter;
class Scene;

/// Where and how a node lands on the screen.
struct Placement {
    /// From the node's space to pixels, with y down.
    Transform toPixels;
    /// Pixels per unit to rasterise at, which leaves poses out.
    Vec2 density;
    Color tint;
    /// In pixels.
    Rect clip;
};

/// A component that draws its node, within the node's rectangle.
class Graphic : public Component {
public:
    virtual void Draw(Painter& painter, const Placement& placement) = 0;
    /// Starts making ready, in the background, what drawing at this density will take.
    virtual void Prepare(Painter& /*painter*/, Vec2 /*density*/) {}
};

/// Draws the scene in two steps, so that the game's own work can be told from the rasteriser's.
class Painter {
public:
    static constexpr size_t DEFAULT_BUDGET_BYTES = 16 << 20;

    explicit Painter(SDL_Renderer* renderer, size_t budgetBytes = DEFAULT_BUDGET_BYTES);

    /// Lists what is in view. The canvas is fitted into the middle of the renderer's output.
    void Compose(Scene& scene);
    /// Hands the list to the renderer.
    void Submit();
    size_t QuadCount() const { return quads.size(); }
    /// The canvas within an output of this size, in pixels.
    static Rect Viewport(Vec2 outputSize);

    // For graphics.
    TextureCache& Textures() { return textures; }
    /// Shows a part of a bitmap, given in its pixels, so that the part covers `area` of the node's space.
    void Blit(const Texture& texture, const Rect& part, const Rect& area, const Placement& placement, Color color);
    void Fill(const Rect& area, const Placement& placement, Color color);

private:
    struct Quad {
        /// Null for a plain fill.
        const Texture* texture;
        Rect source;
        /// Before turning about its centre.
        Rect target;
        Rect clip;
        Color color;
        float degrees = 0;
        bool flipped = false;
    };

    enum class Pass { Prepare, Draw };

    void Visit(const Node& node, const Placement& parent, Pass pass);
    /// Enough of it for preparing the node: where it lies and how dense, within the clip of what masks it.
    static Placement PlacementOfParent(const Node& node, const Placement& canvas);
    /// The node and those beneath it that show with it, as far as they would lie in view: the rest of a long list
    /// is made as it scrolls into sight, and would only crowd out of the budget what is wanted first.
    void PrepareWithin(const Node& node, const Placement& parent);
    void Submit(const Quad& quad);

    SDL_Renderer* renderer;
    TextureCache textures;
    std::vector<Quad> quads;
    Vec2 outputSize;
};
