// The physics components as prefab files name them: every documented field is there and lands where it
// should; `enabled: false` keeps a collider out of the world.
#include <gtest/gtest.h>

#include "engine/io/ComponentRegistry.h"
#include "engine/physics/PhysicsComponents.h"
#include "physics_scene.h"

namespace physics_test {
namespace {

using nlohmann::json;

// Sets every field of `fields` on a new component of `type`; fails the test on a missing field.
std::unique_ptr<Component> Build(const ComponentRegistry& registry, const char* type, const json& fields) {
    const ComponentType* t = registry.Find(type);
    if (!t) {
        // ADD_FAILURE rather than an ASSERT macro, which cannot be used in a function that returns
        // a value.
        ADD_FAILURE() << type << " is not registered";
        return nullptr;
    }
    // The component belongs to no object yet, so its fields are set before it can enter a world.
    auto component = t->Create();
    FieldContext context;
    for (const auto& [name, value] : fields.items()) {
        // A missing field or a refused value is reported and the loop carries on, so one run names
        // each bad field.
        const ComponentType::Setter* setter = t->FindSetter(name);
        std::string error;
        if (!setter) {
            ADD_FAILURE() << type << " has no field " << name;
        } else if (!(*setter)(*component, value, context, error)) {
            ADD_FAILURE() << type << "." << name << ": " << error;
        }
    }
    return component;
}

// GoogleTest makes a new fixture for each test, so each one starts from a registry holding just
// what SetUp registers.
class PhysicsComponents : public ::testing::Test {
protected:
    void SetUp() override { RegisterPhysicsComponents(registry); }
    ComponentRegistry registry;
};

TEST_F(PhysicsComponents, RingSectorCollider) {
    auto c = Build(registry, "RingSectorCollider",
                   json::parse(R"({"innerRadius": 4, "outerRadius": 13, "angle": 24, "thickness": 1.2,
                                   "isTrigger": true, "enabled": false})"));
    // Casting to a reference throws if the name was registered with a different class, so this
    // also checks the type behind the name.
    auto& s = dynamic_cast<RingSectorCollider&>(*c);
    EXPECT_FLOAT_EQ(s.innerRadius, 4);
    EXPECT_FLOAT_EQ(s.outerRadius, 13);
    EXPECT_FLOAT_EQ(s.angle, 24);
    EXPECT_FLOAT_EQ(s.thickness, 1.2f);
    EXPECT_TRUE(s.isTrigger);
    EXPECT_FALSE(s.enabled());
}

// The box sets isTrigger to false and the sphere to true, so a setter that ignored its value would
// fail one of the two.
TEST_F(PhysicsComponents, BoxAndSphereColliders) {
    auto b = Build(
        registry, "BoxCollider",
        json::parse(R"({"center": [0, 1, 2], "size": [3, 4, 5], "isTrigger": false, "enabled": true})"));
    auto& box = dynamic_cast<BoxCollider&>(*b);
    // Six different numbers reveal swapped axes as well as a mix-up of center and size.
    EXPECT_EQ(box.center, Vector3(0, 1, 2));
    EXPECT_EQ(box.size, Vector3(3, 4, 5));
    EXPECT_FALSE(box.isTrigger);
    EXPECT_TRUE(box.enabled());

    auto s =
        Build(registry, "SphereCollider",
              json::parse(R"({"center": [0, 0.5, 0], "radius": 0.4, "isTrigger": true, "enabled": true})"));
    auto& sphere = dynamic_cast<SphereCollider&>(*s);
    EXPECT_EQ(sphere.center, Vector3(0, 0.5f, 0));
    EXPECT_FLOAT_EQ(sphere.radius, 0.4f);
    EXPECT_TRUE(sphere.isTrigger);
}

// Both flags get the opposite of what a new body has, since a fresh one falls under gravity; a
// setter that did nothing would be noticed.
TEST_F(PhysicsComponents, Rigidbody) {
    auto c = Build(registry, "Rigidbody",
                   json::parse(R"({"isKinematic": true, "useGravity": false, "mass": 2.5, "drag": 1.5})"));
    auto& body = dynamic_cast<Rigidbody&>(*c);
    EXPECT_TRUE(body.isKinematic);
    EXPECT_FALSE(body.useGravity);
    EXPECT_FLOAT_EQ(body.mass, 2.5f);
    EXPECT_FLOAT_EQ(body.drag, 1.5f);
}

TEST_F(PhysicsComponents, ABadValueIsRefusedWithAReason) {
    const ComponentType* t = registry.Find("RingSectorCollider");
    ASSERT_NE(t, nullptr);
    auto c = t->Create();
    FieldContext context;
    // Two booleans and a number: the text "wide" fits neither kind, so each setter must return
    // false and fill in the error.
    for (const char* field : {"enabled", "isTrigger", "angle"}) {
        SCOPED_TRACE(field);
        std::string error;
        EXPECT_FALSE((*t->FindSetter(field))(*c, json("wide"), context, error));
        EXPECT_FALSE(error.empty());
    }
    EXPECT_TRUE(dynamic_cast<Collider&>(*c).enabled()) << "a refused value leaves the field as it was";
}

// Both colliders arrive with their fields already set. The count of 1 is the box alone, so the
// sphere's switch must be respected at the moment it joins the object.
TEST_F(PhysicsComponents, ADisabledColliderFromAPrefabStaysOutOfTheWorld) {
    Scene scene;
    GameObject* key = scene.CreateGameObject("key");
    key->AddComponent(Build(registry, "SphereCollider", json::parse(R"({"enabled": false})")));
    key->AddComponent(Build(registry, "BoxCollider", json::parse(R"({"enabled": true})")));
    EXPECT_EQ(scene.physics().ColliderCount(), 1);
}

}  // namespace
}  // namespace physics_test
