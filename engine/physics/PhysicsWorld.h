#pragma once
// PhysicsWorld: bodies and colliders of one scene. Each fixed step integrates the bodies and reports
// OnTriggerEnter for every pair of colliders that newly overlaps.
namespace engine {

class Scene;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene& scene) : scene_(scene) {}
    void Step(float dt);

private:
    Scene& scene_;
};

}  // namespace engine
