#pragma once

#include <variant>

#include "platform/scene/node.h"

class b2Body;
class Body;

/// Simulates the bodies beneath its node, in that node's space.
/// Contacts are reported after each step, so a callback may hide, destroy or move anything.
class PhysicsWorld : public Component {
public:
    /// A step moves a body by at most 2 m, so choose `unitsPerMetre` to make things about a metre across.
    /// Gravity is in units a second squared.
    PhysicsWorld(float unitsPerMetre, Vec2 gravity);

    void Simulate() override;

private:
    friend class Body;
    struct Space;
    std::shared_ptr<Space> space;
};

struct BoxShape {
    Vec2 size;
    Vec2 centre;
};
struct CircleShape {
    float radius;
    Vec2 centre;
};
/// Convex, with three to eight corners.
struct PolygonShape {
    std::vector<Vec2> corners;
};
using Shape = std::variant<BoxShape, CircleShape, PolygonShape>;

struct BodySpec {
    /// Two bodies meet only if at least one of them is dynamic.
    enum class Kind { Static, Kinematic, Dynamic };

    Kind kind = Kind::Dynamic;
    /// In the node's space; they take the scale that the node has when it is shown.
    std::vector<Shape> shapes;
    /// Reports what enters it and pushes nothing.
    bool trigger = false;
    /// A body that is not simulated hangs where it is and meets nothing.
    bool simulated = true;
    float mass = 1;
    float friction = 0.4f;
    float bounce = 0;
    float drag = 0;
    float angularDrag = 0.05f;
    float gravityScale = 1;
    bool fixedRotation = false;
};

/// Puts its node into the nearest world above it for as long as the node is shown; it comes back at rest.
/// The body moves the node, smoothly between steps. Moving or turning the node puts the body there.
class Body : public Component {
public:
    enum class Contact { CollisionEnter, CollisionExit, TriggerEnter, TriggerExit };

    explicit Body(BodySpec spec) : spec(std::move(spec)) {}
    ~Body() override;

    /// The handler gets the other node, if that has the tag; an empty tag matches all. Both nodes are shown then.
    void On(Contact contact, const Owner& owner, std::string tag, std::function<void(Node& other)> handler);

    void SetSimulated(bool on);
    bool IsSleeping() const;
    /// In units a second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// In degrees a second.
    void SetAngularVelocity(float degrees);
    /// Acts during the next step; in mass times units a second squared.
    void AddForce(Vec2 force);

    void OnShow() override;
    void OnHide() override { Leave(); }
    void Update() override;

private:
    friend class PhysicsWorld;

    struct Stance {
        Vec2 position;
        float rotation = 0;
        bool operator==(const Stance&) const = default;
    };

    void AddFixtures();
    void Leave();
    Stance NodeStance() const;
    Stance BodyStance() const;
    void FollowNode();

    BodySpec spec;
    Event<Contact, Node&> contacts;
    std::shared_ptr<PhysicsWorld::Space> space;
    Node* worldNode = nullptr;
    b2Body* body = nullptr;
    /// Before the last step.
    Stance previous;
    /// Where the body last left the node, to tell when something else has moved it.
    Stance written;
};
