#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Bodies and triggers are being built; until then a step moves nothing.
void PhysicsWorld::Step(float) { (void)scene_; }

}  // namespace engine
