#include "platform/scene/camera.h"

void Camera::Look(Vec2 newPosition, float newSize) {
    position = newPosition;
    size = newSize;

    // Pictures are rasterised for the scale but not for the pose, so a zoom redraws them only at each doubling.
    const float zoom = CANVAS.y / 2 / size;
    const float rasterZoom = std::exp2(std::ceil(std::log2(zoom)));
    Node& world = GetNode();
    world.scale = {rasterZoom, rasterZoom};
    world.pose.scale = Vec2{zoom, zoom} / rasterZoom;
    world.position = position * -zoom;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothSeconds) {
    const float omega = 2 / smoothSeconds;
    const float decay = std::exp(-omega * FRAME_SECONDS);
    const Vec2 gap = current - target;
    const Vec2 drift = (velocity + gap * omega) * FRAME_SECONDS;
    velocity = (velocity - drift * omega) * decay;
    return target + (gap + drift) * decay;
}
