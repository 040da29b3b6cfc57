#pragma once
// MeshSlicer: cuts a mesh in two by a plane and closes each part where it was cut.
//
// The plane is given by a point on it and its normal, in the mesh's own space. The part on the side the
// normal points to is the front, the rest the back. Triangles that cross the plane are split, their
// corners' normal, uv and colour blended along the cut edges; the cut outline is followed into closed
// loops and each loop is filled with cap faces lying in the plane, facing out of its part (the back's cap
// along the normal, the front's against it). A vertex on the plane (within a hair of it) belongs to the
// front, and a side that has no vertex clearly on it stays empty: a plane that misses the mesh, or lies
// along one of its faces, leaves the whole mesh on one side and caps nothing.
//
// Limits: a cut outline with a hole inside another outline (a cut through a ring's wall) is not handled;
// only loops that turn the way the outer outline does are capped. Open meshes cap only the loops that close.
//
// A slicer keeps its working lists and the sides keep their storage, so cutting again with the same
// slicer into the same sides allocates nothing once they have grown to the size of the mesh.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/mesh/Mesh.h"

namespace engine {

// One side of a cut: the mesh's part on that side and the faces that close it.
struct MeshSide {
    Mesh body;
    Mesh cap;
    bool IsEmpty() const { return body.indices.empty(); }
};

class MeshSlicer {
public:
    // Cuts `mesh` into `front` and `back` (both cleared first) and returns how many of them hold a part
    // (0 for an empty mesh, 1 when the plane does not cross it, 2 when it does). `normal` must not be zero.
    int Slice(const Mesh& mesh, const Vector3& point, const Vector3& normal, MeshSide& front, MeshSide& back);
    // Takes room for cutting meshes of up to `vertices` vertices, so the first such cut allocates nothing.
    void Reserve(size_t vertices);
    // Room in a side for a part of a mesh of up to `vertices` vertices and `indices` indices.
    static void Reserve(MeshSide& side, size_t vertices, size_t indices);

private:
    struct Segment {
        Vector3 from, to;  // directed as the back part's cap runs
    };
    struct Endpoint {
        int64_t cell[3];  // the position rounded to the welding grid
        uint32_t segment;
        bool isFrom;
    };

    void SplitTriangle(const Mesh& mesh, const uint32_t corner[3], MeshSide& front, MeshSide& back);
    void ClipTo(const Mesh& mesh, const uint32_t corner[3], bool toFront, Mesh& out);
    uint32_t Keep(const Mesh& mesh, uint32_t vertex, bool toFront, Mesh& out);
    Vertex Cut(const Mesh& mesh, uint32_t a, uint32_t b) const;
    void BuildCaps(MeshSide& front, MeshSide& back);
    void LinkSegments();
    void CapLoop(MeshSide& front, MeshSide& back);
    bool Triangulate();

    Vector3 point_{0.0f};
    float weld_ = 1e-4f;  // cut points closer than this are one (a mesh's seams are closed only so far)
    Vector3 normal_{0.0f, 1.0f, 0.0f};
    std::vector<float> distance_;
    std::vector<int64_t> frontIndex_, backIndex_;  // mesh vertex -> vertex of that side's body, or -1
    std::vector<Segment> segments_;
    std::vector<Endpoint> endpoints_;
    std::vector<int64_t> next_;  // segment -> the segment that starts where it ends, or -1
    std::vector<uint8_t> used_;
    std::vector<Vector3> loop_;
    std::vector<Vector2> flat_;
    std::vector<uint32_t> remaining_;
    std::vector<uint32_t> triangles_;  // indices into loop_, three per cap triangle
};

}  // namespace engine
