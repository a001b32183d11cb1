/*
 * Moves its one confetti node to the given place and starts the burst there with a sound, so a
 * second call takes the same node along instead of adding another.
 */
#include "collections/celebration.h"
#include "ui/kit/kit.h"
#include "ui/sound_mgr.h"

void Celebration::PlayAt(const Node& place) {
    // A world position, because the place may hang from a different parent.
    GetNode().SetWorldPosition(place.WorldPosition());
    burst->SetTrigger("Burst");
    SoundMgr::Instance().PlayEffect(eEFFECT_SOUND::multi_win);
}

Celebration& BuildCelebration(Node& parent) {
    Node& node = kit::Group(parent, "celebration");
    kit::Picture(node, "far", {.size = {380, 380}, .art = "rewards/effects#confetti"});
    kit::Picture(node, "near", {.size = {250, 250}, .art = "rewards/effects#confetti"});
    auto& celebration = node.Add<Celebration>();
    celebration.burst = &node.Add<Animator>("rewards#celebration");
    return celebration;
}
