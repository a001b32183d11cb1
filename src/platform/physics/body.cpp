/*
 * Ties a node to a Box2D body and keeps the two in step both ways. OnShow creates the body from
 * the node's stance; from then on Update first carries an outside move of the node over to the
 * body, then moves the node along with the simulation. `written` is the stance on which both last
 * agreed, and so tells an outside move from the body's own. Stances are in units relative to the
 * world's node, while the simulation counts in metres.
 */
#include "platform/physics/space.h"
#include "platform/scene/scene.h"

namespace {

std::unique_ptr<b2Shape> MakeShape(const Shape& shape, Vec2 toMetres) {
    const auto point = [&](Vec2 p) { return b2Vec2(p.x * toMetres.x, p.y * toMetres.y); };
    if (const auto* round = std::get_if<CircleShape>(&shape)) {
        auto circle = std::make_unique<b2CircleShape>();
        circle->m_p = point(round->centre);
        // A circle cannot be stretched, so the horizontal scale alone counts.
        circle->m_radius = round->radius * std::abs(toMetres.x);
        return circle;
    }
    auto polygon = std::make_unique<b2PolygonShape>();
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        // A mirrored node has a negative scale, but half sizes must be positive: 200 units wide at
        // -0.01 metres per unit gives a half width of 1, not -1.
        const b2Vec2 half = b2Abs(point(box->size / 2));
        polygon->SetAsBox(half.x, half.y, point(box->centre), 0);
    } else {
        std::vector<b2Vec2> corners;
        for (const Vec2 corner : std::get<PolygonShape>(shape).corners) corners.push_back(point(corner));
        // Box2D builds the hull from the corners itself, so it does not matter that mirroring
        // reverses their direction.
        polygon->Set(corners.data(), static_cast<int>(corners.size()));
    }
    return polygon;
}

}  // namespace

Body::~Body() {
    Leave();
}

void Body::On(Contact contact, const Owner& owner, std::string tag, std::function<void(Node&)> handler) {
    // All contacts share one event, and each handler filters for its own kind and tag; an empty
    // tag matches every node.
    contacts.Add(owner, [contact, tag = std::move(tag), handler = std::move(handler)](Contact met, Node& other) {
        if (met == contact && (tag.empty() || other.tag == tag)) handler(other);
    });
}

void Body::SetSimulated(bool on) {
    spec.simulated = on;
    if (!body) return;
    // The node may have been moved, so the body catches up before it takes part.
    FollowNode();
    body->SetEnabled(on);
    body->SetAwake(true);
}

bool Body::IsSleeping() const {
    return !body || !body->IsAwake();
}

Vec2 Body::Velocity() const {
    return body ? space->ToUnits(body->GetLinearVelocity()) : Vec2{};
}

void Body::SetVelocity(Vec2 velocity) {
    if (body) body->SetLinearVelocity(space->ToMetres(velocity));
}

void Body::SetAngularVelocity(float degrees) {
    if (body) body->SetAngularVelocity(degrees * RADIANS_PER_DEGREE);
}

void Body::AddForce(Vec2 force) {
    if (body) body->ApplyForceToCenter(space->ToMetres(force), true);
}

void Body::OnShow() {
    const PhysicsWorld* world = GetNode().GetAbove<PhysicsWorld>();
    assert(world);
    space = world->space;
    worldNode = &world->GetNode();
    previous = written = NodeStance();

    b2BodyDef definition;
    definition.type = static_cast<b2BodyType>(spec.kind);
    definition.position = space->ToMetres(written.position);
    definition.angle = written.rotation * RADIANS_PER_DEGREE;
    definition.linearDamping = spec.drag;
    definition.angularDamping = spec.angularDrag;
    definition.gravityScale = spec.gravityScale;
    definition.fixedRotation = spec.fixedRotation;
    definition.enabled = spec.simulated;
    // A raw pointer, so the Box2D body must not outlive this object; the destructor sees to that.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body = space->world.CreateBody(&definition);
    AddFixtures();
}

void Body::AddFixtures() {
    for (const Shape& shape : spec.shapes) {
        const auto made = MakeShape(shape, GetNode().scale / space->unitsPerMetre);
        b2FixtureDef fixture;
        fixture.shape = made.get();
        // With density 1 the mass equals the area, from which the real density follows below. For
        // a mass of 6 on an area of 2 it is 3.
        fixture.density = 1;
        fixture.friction = spec.friction;
        fixture.restitution = spec.bounce;
        fixture.isSensor = spec.trigger;
        // Box2D copies the shape, so `made` may go at the end of each pass.
        body->CreateFixture(&fixture);
    }
    // Static and kinematic bodies have no mass in Box2D; this also keeps the division from meeting
    // zero.
    if (body->GetMass() <= 0) return;
    const float density = spec.mass / body->GetMass();
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        fixture->SetDensity(density);
    // A new density has no effect on the mass until this call.
    body->ResetMassData();
}

void Body::Leave() {
    // `body` is null before the destruction starts, so a second Leave does nothing, and contact
    // callbacks raised by it find no body.
    if (body) space->world.DestroyBody(std::exchange(body, nullptr));
}

void Body::Update() {
    // Must come first, or the simulated stance would overwrite a move made from outside.
    FollowNode();
    const Stance now = BodyStance();
    if (spec.kind == BodySpec::Kind::Static || !spec.simulated) return;

    const float blend = Scene::Instance().PhysicsBlend();
    // Only the difference is added to the node. From 10 to 14 with a blend of 0.5 the target is
    // 12, so a node written at 10 moves by 2.
    Vec2 way = Lerp(previous.position, now.position, blend) - written.position;
    for (const Node* above = GetNode().Parent(); above != worldNode; above = above->Parent()) {
        way = above->ToParent().Inverse().Direction(way);
    }
    GetNode().position += way;
    GetNode().rotation = Lerp(previous.rotation, now.rotation, blend);
    // Read back from the node, so that rounding cannot pass for an outside move in the next
    // FollowNode.
    written = NodeStance();
}

Body::Stance Body::NodeStance() const {
    // The pose's offset is left out, so posing the node does not push the body.
    Vec2 position = GetNode().ToParent().origin - GetNode().pose.offset;
    for (const Node* above = GetNode().Parent(); above != worldNode; above = above->Parent()) {
        position = above->ToParent()(position);
    }
    return {position, GetNode().rotation};
}

Body::Stance Body::BodyStance() const {
    return {space->ToUnits(body->GetPosition()), body->GetAngle() / RADIANS_PER_DEGREE};
}

void Body::FollowNode() {
    const Stance wanted = NodeStance();
    if (wanted == written) return;
    // `previous` jumps too, or the next blend would slide the node in from its old place.
    previous = written = wanted;
    body->SetTransform(space->ToMetres(wanted.position), wanted.rotation * RADIANS_PER_DEGREE);
    // Setting the transform does not wake a sleeping body.
    body->SetAwake(true);
}
