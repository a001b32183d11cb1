#pragma once

#include <array>

#include "platform/widgets/image.h"

/// A cut-out character that stands on its node's pivot. It wears a picture that has one group for each part, whose
/// own origin is the part's joint. Clips move these nodes:
///
///     shadow
///     figure ─ legL, legR, body ─ head, armL, armR
class Rig : public Component {
public:
    static constexpr std::array<std::string_view, 7> PARTS{"shadow", "legL", "legR", "body", "head", "armL", "armR"};

    /// Builds the parts beneath `node`.
    explicit Rig(Node& node);

    /// Changes every part, and leaves the pose as it is.
    void Wear(const std::string& picture);
    const std::string& Worn() const { return worn; }

private:
    std::array<Image*, PARTS.size()> parts{};
    std::string worn;
};
