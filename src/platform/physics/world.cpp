/*
 * Steps the world and hands out its contacts afterwards. Bodies first follow their nodes, then
 * Box2D steps and calls Record for contacts that begin or end, and last both sides of each queued
 * meeting are told.
 */
#include "platform/physics/space.h"

namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

}  // namespace

void PhysicsWorld::Space::Record(b2Contact& contact, bool began) {
    // Taking a body out ends its contacts too, which is not worth a callback.
    if (!world.IsLocked()) return;
    using enum Body::Contact;
    const bool trigger = contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
    Body& first = BodyOf(*contact.GetFixtureA()->GetBody());
    Body& second = BodyOf(*contact.GetFixtureB()->GetBody());
    const Body::Contact kind =
        trigger ? (began ? TriggerEnter : TriggerExit) : (began ? CollisionEnter : CollisionExit);
    meetings.push_back({&first, &second, first.Life(), second.Life(), kind});
}

PhysicsWorld::PhysicsWorld(float unitsPerMetre, Vec2 gravity)
    : space(std::make_shared<Space>(unitsPerMetre, gravity)) {}

void PhysicsWorld::Simulate() {
    for (b2Body* entry = space->world.GetBodyList(); entry; entry = entry->GetNext()) {
        Body& body = Space::BodyOf(*entry);
        body.FollowNode();
        // Taken after FollowNode, so that this is the stance from which the step really starts.
        body.previous = body.BodyStance();
    }
    space->world.Step(PHYSICS_STEP_SECONDS, VELOCITY_ITERATIONS, POSITION_ITERATIONS);

    // The queue is emptied before the first handler runs, and the loop walks its own list.
    for (const Space::Meeting& meeting : std::exchange(space->meetings, {})) {
        const auto bothPresent = [&] {
            // The life tokens come first, because the pointers may dangle. It is asked again
            // before the second call, as the first handler may have removed either body.
            return !meeting.firstAlive.expired() && !meeting.secondAlive.expired() && meeting.first->body &&
                   meeting.second->body;
        };
        if (bothPresent()) meeting.first->contacts(meeting.contact, meeting.second->GetNode());
        if (bothPresent()) meeting.second->contacts(meeting.contact, meeting.first->GetNode());
    }
}
