#pragma once
// MeshDescriptor: the procedural shape a prefab names for a renderer ("ringSector", "pianoKey", "cylinder",
// "box", "sphere", "quad") with its measures. Equal descriptors build equal meshes, so Key() lets the mesh
// library share one mesh between all pieces of the same shape.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class MeshShape { RingSector, PianoKey, Cylinder, Box, Sphere, Quad };

const char* MeshShapeName(MeshShape shape);
std::optional<MeshShape> MeshShapeFromName(std::string_view name);

struct MeshDescriptor {
    MeshShape shape = MeshShape::Box;
    // ringSector, pianoKey
    float innerRadius = 1.5f;
    float outerRadius = 4.5f;
    float angle = 30.0f;  // degrees
    float thickness = 0.8f;
    float bevel = 0.08f;
    float gap = 0.03f;  // pianoKey: the slim gap left on each side of a key
    // cylinder, sphere
    float radius = 0.5f;
    float height = 1.0f;
    int segments = 24;
    // box (x, y, z) and quad (x, y)
    glm::vec3 size{1.0f};

    // A text that is equal for descriptors that build the same mesh (measures rounded to 1e-4).
    std::string Key() const;
    // Empty when the measures can build a mesh, else what is wrong with them.
    std::string Validate() const;
};

// Reads a descriptor from prefab JSON. Missing measures take the defaults above (cylinder segments 48,
// height 16, radius 1.5; sphere radius 0.5, segments 24). On failure gives none and sets *error;
// unknown keys are logged as warnings.
std::optional<MeshDescriptor> ParseMeshDescriptor(const nlohmann::json& json, std::string* error);

}  // namespace engine
