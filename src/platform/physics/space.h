/*
 * Wraps the Box2D world and queues the contacts reported during a step as meetings, so that
 * handlers can run once the step is over.
 */
#pragma once

// Shared by the physics source files only.

#include <box2d/box2d.h>

#include "platform/physics/physics.h"

struct PhysicsWorld::Space : b2ContactListener {
    struct Meeting {
        Body* first;
        Body* second;
        // Checked before the raw pointers are followed, since an earlier handler may have
        // destroyed either body.
        std::weak_ptr<const void> firstAlive;
        std::weak_ptr<const void> secondAlive;
        Body::Contact contact;
    };

    Space(float unitsPerMetre, Vec2 gravity) : unitsPerMetre(unitsPerMetre), world(ToMetres(gravity)) {
        world.SetContactListener(this);
    }

    b2Vec2 ToMetres(Vec2 units) const { return {units.x / unitsPerMetre, units.y / unitsPerMetre}; }
    Vec2 ToUnits(b2Vec2 metres) const { return Vec2{metres.x, metres.y} * unitsPerMetre; }
    static Body& BodyOf(b2Body& body) { return *reinterpret_cast<Body*>(body.GetUserData().pointer); }

    void BeginContact(b2Contact* contact) override { Record(*contact, true); }
    void EndContact(b2Contact* contact) override { Record(*contact, false); }
    void Record(b2Contact& contact, bool began);

    // Must stay declared above the world: members are initialised in this order, and the gravity
    // is converted with it.
    float unitsPerMetre;
    b2World world;
    std::vector<Meeting> meetings;
};
