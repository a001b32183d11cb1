/*
 * Creates the nodes of the map's actors and hands their components the animators and parts they
 * work on. The places given to the mole, rabbit, cat, dog and plane repeat the constants their
 * routines use, so a change to one has to be made in both. For the space craft and the clouds the
 * place given here is itself the one they return to. BuildAmbientBehind and BuildAmbientAhead
 * split the actors into two layers.
 */
#include "town/ambient/ambient.h"
#include "ui/kit/kit.h"

namespace {

/// An actor stands on its node's bottom edge, at the place its scene begins.
Node& Stand(Node& map, std::string name, Vec2 at, Vec2 size) {
    Node& node = kit::Group(map, std::move(name), {.at = at, .size = size});
    node.pivot = {0.5f, 0};
    return node;
}

Animator& Figure(Node& actor, Sprite art, const char* machine) {
    // Half the height lifts the picture's middle so that its lower edge meets the actor's: a
    // figure 80 high sits at 40. The animator goes on this child, while Leg moves the actor's own
    // node.
    Image& picture = kit::Picture(actor, "figure", {.at = {0, actor.size.y / 2}, .size = actor.size, .art = art});
    return picture.GetNode().Add<Animator>(machine);
}

void BuildClouds(Node& map) {
    constexpr Vec2 PLACES[] = {{-820, 485}, {-120, 430}, {520, 500}};
    for (const Vec2 at : PLACES) {
        kit::Picture(map, "cloud", {.at = at, .size = {230, 120}, .art = "town/sky#cloud"}).GetNode().Add<CloudMove>();
    }
}

void BuildSpaceCraft(Node& map) {
    Node& pad = Stand(map, "spaceCraft", {-300, 245}, {150, 200});
    auto& craft = pad.Add<SpaceCraft>();
    kit::Picture(pad, "launchPad", {.at = {0, 14}, .size = {150, 28}, .art = "town/ambient#launchPad"});
    craft.m_Fire =
        &kit::Picture(pad, "fire", {.at = {0, 30}, .size = {64, 64}, .art = "icon/1f525", .shown = false}).GetNode();
    craft.m_Fire->rotation = 180;
    craft.m_Torso = &kit::Picture(pad, "torso", {.at = {0, 110}, .size = {120, 120}, .art = "icon/1f680"}).GetNode();
    craft.m_Torso->rotation = 45;
    craft.m_Doctor = &kit::Picture(pad, "doctor",
                                   {.at = {-110, 40}, .size = {72, 72}, .art = "icon/1f9d1-200d-1f52c", .shown = false})
                          .GetNode();
    craft.m_Animator = &pad.Add<Animator>("town#launch");
}

void BuildPark(Node& map) {
    Node& node = kit::Group(map, "parkAnimation", {.at = {60, 390}, .size = {90, 90}});
    auto& park = node.Add<ParkAnimation>();
    // The order is that of the language numbers, because ParkAnimation::OnShow shows the child
    // whose index equals the language. Another child added ahead of these would shift them all,
    // and a language of 4 or more shows none of the four.
    constexpr const char* SCENES[] = {"icon/1f426", "icon/1f38f", "icon/1f3ee", "icon/1f98b"};
    for (int i = 0; i < std::ssize(SCENES); ++i)
        kit::Picture(node, Indexed("scene", i), {.size = node.size, .art = SCENES[i]});
    park.m_Animator = &node.Add<Animator>("town#park");
}

void BuildDog(Node& map) {
    Node& node = Stand(map, "dog", {-1000, 1000}, {96, 96});
    auto& dog = node.Add<Dog>();
    dog.m_ChildAnimator = &Figure(node, "icon/1f415", "town#dog");
    // The dog turns by flipping its figure, whereas the rabbit flips its whole node.
    dog.m_ChildRectTransform = &dog.m_ChildAnimator->GetNode();
}

void BuildPlane(Node& map) {
    Node& node = Stand(map, "plane", {-1480, 260}, {220, 110});
    auto& plane = node.Add<Plane>();
    // Both pictures fill the same place, 55 being half the height of 110, and Plane::ShowWheels
    // swaps them so that one is shown at a time.
    plane.m_Plane_non_Wheel =
        &kit::Picture(node, "wheelsUp", {.at = {0, 55}, .size = node.size, .art = "town/ambient#plane"}).GetNode();
    plane.m_Plane_Wheel =
        &kit::Picture(node, "wheelsDown", {.at = {0, 55}, .size = node.size, .art = "town/ambient#planeWheels"})
             .GetNode();
}

}  // namespace

void BuildAmbientBehind(Node& map) {
    BuildClouds(map);
    // Has an animator but no actor component, so neither the chance to appear nor the rain applies
    // to it.
    kit::Picture(map, "balloon", {.at = {430, 470}, .size = {70, 90}, .art = "icon/1f388"})
        .GetNode()
        .Add<Animator>("town#float");
    BuildSpaceCraft(map);
}

void BuildAmbientAhead(Node& map) {
    BuildPark(map);
    Node& mole = Stand(map, "mole", {1600, 160}, {80, 80});
    mole.Add<Mole>().m_ChildAnimator = &Figure(mole, "town/ambient#mole", "town#mole");
    Node& rabbit = Stand(map, "rabbit", {1100, 240}, {80, 80});
    rabbit.Add<Rabbit>().m_Animator = &Figure(rabbit, "icon/1f407", "town#rabbit");
    Node& cat = Stand(map, "cat", {1400, 108}, {80, 80});
    // Cat::OnCreate, like Dog::OnCreate, goes through this pointer to listen for animation events,
    // so it must be set before that runs.
    cat.Add<Cat>().m_ChildAnimator = &Figure(cat, "icon/1f408", "town#cat");
    BuildDog(map);
    BuildPlane(map);
}
