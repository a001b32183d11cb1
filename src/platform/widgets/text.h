#pragma once

#include "platform/draw/painter.h"
#include "platform/text/text_layout.h"

/// Rich text within the node's rectangle. It is laid out only when it has changed and is looked at.
class Text : public Graphic {
public:
    explicit Text(const TextStyle& style, std::string markup = "") : style(style), markup(std::move(markup)) {}

    void Set(std::string newMarkup);
    /// With its tags.
    const std::string& Get() const { return markup; }
    void SetColor(Color color) { style.color = color; }
    const TextStyle& Style() const { return style; }
    const TextLayout& Layout();

    void Draw(Painter& painter, const Placement& placement) override;

private:
    void DrawGlyphs(Painter& painter, const Placement& placement, int outlinePixels);

    TextStyle style;
    std::string markup;
    std::optional<TextLayout> layout;
    Rect laidOutIn;
};
