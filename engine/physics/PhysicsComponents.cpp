/*
 * Binds the field names of prefab files to the members of the three collider types and Rigidbody.
 * Each collider registration first passes through ColliderFields, which adds the shared fields and
 * returns the same type, so the shape's own fields chain after them.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/io/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RingSectorCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {

// `enabled` goes through SetEnabled, so a collider switched off in a prefab never registers.
ComponentType& ColliderFields(ComponentType& type) {
    return type.Field("isTrigger", &Collider::isTrigger)
        .Setter_("enabled", [](Component& c, const nlohmann::json& j, FieldContext&, std::string& error) {
            bool enabled = true;
            // An unreadable value fails here, before the collider is touched.
            if (!ReadField(j, enabled, error)) return false;
            // The cast is unchecked. It holds because ColliderFields is applied to collider types
            // only, which is why Rigidbody is registered without it.
            static_cast<Collider&>(c).SetEnabled(enabled);
            return true;
        });
}

}  // namespace

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    ColliderFields(registry.Register<RingSectorCollider>())
        .Field("innerRadius", &RingSectorCollider::innerRadius)
        .Field("outerRadius", &RingSectorCollider::outerRadius)
        .Field("angle", &RingSectorCollider::angle)
        .Field("thickness", &RingSectorCollider::thickness);
    ColliderFields(registry.Register<BoxCollider>())
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
    ColliderFields(registry.Register<SphereCollider>())
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius);
    // These fields are plain members, read by Integrate and the contact sweep when they run.
    registry.Register<Rigidbody>()
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("sweepContacts", &Rigidbody::sweepContacts)
        .Field("sweepLayers", &Rigidbody::sweepLayers);
}

}  // namespace engine
