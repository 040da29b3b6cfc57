/*
 * Gives each constructed mesh an id and tracks edits through a version number and bounds derived
 * from the vertices. Edits to the public vectors go unnoticed until MarkChanged() runs.
 */
#include "engine/render/mesh/Mesh.h"

#include <atomic>

namespace engine {
namespace {

uint64_t NextMeshId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}

// A copy is a new mesh: its own id and no GPU copy yet.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      vertices(other.vertices),
      indices(other.indices),
      dynamic(other.dynamic),
      id_(NextMeshId()),
      bounds_(other.bounds_) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    name = other.name;
    vertices = other.vertices;
    indices = other.indices;
    dynamic = other.dynamic;
    // The id and GPU copy stay this mesh's own; raising its own version is what shows the data is
    // new.
    MarkChanged();
    return *this;
}

void Mesh::MarkChanged() {
    ++version_;
    bounds_ = Bounds{};
    for (size_t i = 0; i < vertices.size(); ++i) {
        // The first vertex replaces the default bounds, so they do not stretch a mesh lying
        // elsewhere. An empty mesh keeps the default.
        if (i == 0) {
            bounds_.min = bounds_.max = vertices[i].position;
        } else {
            bounds_.Encapsulate(vertices[i].position);
        }
    }
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    MarkChanged();
}

}  // namespace engine
