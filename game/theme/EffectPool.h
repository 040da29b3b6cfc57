#pragma once
// The effects pool as the effect controllers use it. SpawnEffect takes an effect from "Pool_Particle" by
// resource path, or none when the build does not ship it (asked of the assets only until the pool holds it).
// Pooled effects go back to the effects pool on their own timers: ReturnAfter starts a routine on `owner`
// that despawns `effect` into "Pool_Particle" (under the pool's own object) once `seconds` of game time have
// passed, unless the effect is gone by then.
#include <string_view>

namespace engine {
class Behaviour;
class Scene;
class Transform;
}  // namespace engine

engine::Transform* SpawnEffect(engine::Scene& scene, std::string_view path);

void ReturnAfter(engine::Behaviour& owner, engine::Transform* effect, float seconds);
// The effect switched off and on again, so its particle systems start over.
void Replay(engine::Transform* effect);
