#pragma once
// Small scenes for the physics tests: objects with one collider each, and a behaviour that writes down
// every trigger contact it hears (with the scene time it saw) and may act on it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RingSectorCollider.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

using namespace engine;

class ContactLog : public Behaviour {
    ENGINE_COMPONENT(ContactLog)

    struct Entry {
        std::string other;
        float time;
        bool inFixedStep;
    };
    std::vector<Entry> entries;
    std::function<void(Collider& other)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        entries.push_back({other.gameObject()->name(), time().time, time().inFixedStep});
        if (onEnter) onEnter(other);
    }
    int count() const { return static_cast<int>(entries.size()); }
};

inline GameObject* AddSphere(Scene& scene, const std::string& name, Vector3 position, float radius,
                             bool trigger = true) {
    GameObject* o = scene.CreateGameObject(name);
    o->transform()->SetPosition(position);
    auto* c = o->AddComponent<SphereCollider>();
    c->radius = radius;
    c->isTrigger = trigger;
    o->AddComponent<ContactLog>();
    return o;
}

inline GameObject* AddBox(Scene& scene, const std::string& name, Vector3 position, Vector3 size,
                          bool trigger = true) {
    GameObject* o = scene.CreateGameObject(name);
    o->transform()->SetPosition(position);
    auto* c = o->AddComponent<BoxCollider>();
    c->size = size;
    c->isTrigger = trigger;
    o->AddComponent<ContactLog>();
    return o;
}

struct SectorSize {
    float inner = 2.0f;
    float outer = 4.0f;
    float angle = 60.0f;
    float thickness = 1.0f;
};

// A ring segment as the pieces have them: a child of `parent`, turned about y to its place.
inline GameObject* AddSector(Scene& scene, const std::string& name, Transform* parent, float yawDegrees,
                             SectorSize size = {}) {
    GameObject* o = scene.CreateGameObject(name, parent);
    o->transform()->SetLocalEulerAngles({0, yawDegrees, 0});
    auto* c = o->AddComponent<RingSectorCollider>();
    c->innerRadius = size.inner;
    c->outerRadius = size.outer;
    c->angle = size.angle;
    c->thickness = size.thickness;
    c->isTrigger = true;
    o->AddComponent<ContactLog>();
    return o;
}

inline ContactLog& Log(GameObject* o) {
    return *o->GetComponent<ContactLog>();
}

// Runs frames of one fixed step each.
inline void Steps(Scene& scene, int count = 1) {
    for (int i = 0; i < count; ++i) scene.RunFrame(scene.time().fixedDeltaTime);
}

}  // namespace physics_test
