#pragma once

#include <string>

#include "platform/draw/svg.h"

/// A picture by name, as svg.h describes them. Cheap to copy and compare; nothing is read until it is needed.
class Sprite {
public:
    /// No picture.
    Sprite() = default;
    Sprite(const std::string& name);
    Sprite(const char* name) : Sprite(std::string(name)) {}

    explicit operator bool() const { return entry != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// Unique among sprites.
    uint32_t Id() const;
    /// Null for no picture, and for a missing one, which is reported.
    const Svg* Load() const;

private:
    struct Entry;
    Entry* entry = nullptr;
};
