#pragma once
// The ball's looks in the run's trace, so a headless run shows what the ball looks like without pixels:
//
//   {"kind":"look","object":"BallParticle.tier2","state":"shown"}
//   {"kind":"look","object":"TrailChangeColor1.Trail_Blue","state":"red"}
//
// A line is written when a trail, a fire tier, a light point or a hot look changes, never for a message
// that leaves it as it was. Nothing is built unless the run keeps a trace, so play allocates nothing.
#include <string_view>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// `object` is "<part>.<name>": the component or part, and the scene object's name.
void TraceLook(engine::Scene& scene, std::string_view part, std::string_view name, std::string_view state);

// Shows or hides one of the ball's look objects (a trail, a fire tier, a light point), writing a line
// ("shown" or "hidden") under "<part>.<name>" when that changes it. Nothing happens without an object.
void SetLookShown(engine::GameObject* object, std::string_view part, std::string_view name, bool shown);
