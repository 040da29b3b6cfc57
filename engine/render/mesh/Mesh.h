#pragma once
// Mesh: vertex and index data on the CPU (position, normal, uv, colour; triangles as index triples).
// Backends upload a mesh once and again only after MarkChanged(), so static pieces cost no per-frame upload.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/render/GpuResource.h"

namespace engine {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
};

class Mesh {
public:
    Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&&) noexcept = default;
    Mesh& operator=(Mesh&&) noexcept = default;
    ~Mesh() = default;

    std::string name;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  // three per triangle
    // A hint for the backend: dynamic meshes (trails, particles, text) change often.
    bool dynamic = false;

    // Call after editing the data: recomputes the bounds and asks backends to upload again.
    void MarkChanged();
    void Clear();

    uint64_t Id() const { return id_; }
    uint32_t Version() const { return version_; }
    const Bounds& LocalBounds() const { return bounds_; }
    size_t TriangleCount() const { return indices.size() / 3; }

    // The backend's GPU copy, owned here so it is released with the mesh.
    GpuResource* Gpu() const { return gpu_.get(); }
    void SetGpu(std::unique_ptr<GpuResource> gpu) const { gpu_ = std::move(gpu); }

private:
    uint64_t id_;
    uint32_t version_ = 1;
    Bounds bounds_;
    mutable std::unique_ptr<GpuResource> gpu_;
};

}  // namespace engine
