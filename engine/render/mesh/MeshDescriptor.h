#pragma once
// MeshDescriptor: the procedural shape a prefab names for a renderer ("ringSector", "cylinder", "box",
// "sphere", "quad", or a shape the program added to its mesh library) with its measures. Equal descriptors
// build equal meshes, so Key() lets the mesh library share one mesh between all pieces of the same shape.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class MeshShape { RingSector, Cylinder, Box, Sphere, Quad };

const char* MeshShapeName(MeshShape shape);
std::optional<MeshShape> MeshShapeFromName(std::string_view name);

struct MeshDescriptor {
    MeshShape shape = MeshShape::Box;
    // The name of a shape the program added (MeshLibrary::AddShape), which reads the measures of `shape`;
    // empty for the engine's own shapes.
    std::string addedShape;
    // ringSector
    float innerRadius = 1.5f;
    float outerRadius = 4.5f;
    float angle = 30.0f;  // degrees
    float thickness = 0.8f;
    float bevel = 0.08f;
    float gap = 0.0f;  // a slim gap of constant width left on each side, so neighbouring pieces show a seam
    // cylinder, sphere
    float radius = 0.5f;
    float height = 1.0f;
    int segments = 24;
    // box (x, y, z) and quad (x, y)
    glm::vec3 size{1.0f};

    // The name prefabs write: the added shape's, else the engine shape's.
    std::string ShapeName() const;
    // A text that is equal for descriptors that build the same mesh (measures rounded to 1e-4).
    std::string Key() const;
    // Empty when the measures can build a mesh, else what is wrong with them.
    std::string Validate() const;
};

// The descriptor of an engine shape with its default measures: those above, but a cylinder's (segments 48,
// height 16, radius 1.5).
MeshDescriptor DefaultMeshDescriptor(MeshShape shape);

// Reads a descriptor of an engine shape from prefab JSON (MeshLibrary::Parse knows the added shapes too).
// Missing measures take the defaults. On failure gives none and sets *error; unknown keys are logged as
// warnings.
std::optional<MeshDescriptor> ParseMeshDescriptor(const nlohmann::json& json, std::string* error);
// The second half of that: reads the measures of `start`'s shape from the JSON over the values `start`
// holds, then validates them. For the shapes a program adds, whose defaults differ from the engine's.
std::optional<MeshDescriptor> ReadMeshMeasures(const nlohmann::json& json, MeshDescriptor start,
                                               std::string* error);

}  // namespace engine
