#include "engine/render/mesh/MeshSlicer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool Before(const Vector3& a, const Vector3& b) {
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.z < b.z;
}

// a * (1 - t) + b * t: exactly a at t = 0 and exactly b at t = 1, so a cut through a corner lands on it.
template <typename T>
T Blend(const T& a, const T& b, float t) {
    return a * (1.0f - t) + b * t;
}

float Cross(const Vector2& a, const Vector2& b) {
    return a.x * b.y - a.y * b.x;
}

// True when p lies inside the triangle abc (counter-clockwise), off its edges.
bool Inside(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
    return Cross(b - a, p - a) > 0.0f && Cross(c - b, p - b) > 0.0f && Cross(a - c, p - c) > 0.0f;
}

void ClearSide(MeshSide& side) {
    side.body.vertices.clear();
    side.body.indices.clear();
    side.cap.vertices.clear();
    side.cap.indices.clear();
}

void MarkSide(MeshSide& side) {
    side.body.MarkChanged();
    side.cap.MarkChanged();
}

}  // namespace

int MeshSlicer::Slice(const Mesh& mesh, const Vector3& point, const Vector3& normal, MeshSide& front,
                      MeshSide& back) {
    ClearSide(front);
    ClearSide(back);
    point_ = point;
    normal_ = glm::normalize(normal);
    const size_t count = mesh.vertices.size();
    distance_.resize(count);
    float farthest = 1.0f;
    for (size_t i = 0; i < count; ++i) {
        distance_[i] = glm::dot(normal_, mesh.vertices[i].position - point_);
        farthest = std::max(farthest, std::fabs(distance_[i]));
    }
    // Within a hair of the plane is on it: a face meant to lie in the plane does not split on rounding.
    const float hair = 1e-5f * farthest;
    weld_ = 1e-4f * farthest;
    bool anyFront = false, anyBack = false;
    for (float& d : distance_) {
        if (std::fabs(d) < hair) d = 0.0f;
        anyFront = anyFront || d > 0.0f;
        anyBack = anyBack || d < 0.0f;
    }
    int sides = 0;
    if (mesh.indices.size() >= 3 && (!anyFront || !anyBack)) {
        Mesh& whole = anyBack ? back.body : front.body;
        whole.vertices.assign(mesh.vertices.begin(), mesh.vertices.end());
        whole.indices.assign(mesh.indices.begin(), mesh.indices.end());
        sides = 1;
    } else if (mesh.indices.size() >= 3) {
        frontIndex_.assign(count, -1);
        backIndex_.assign(count, -1);
        segments_.clear();
        for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const uint32_t corner[3] = {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
            const int inFront = (distance_[corner[0]] >= 0.0f) + (distance_[corner[1]] >= 0.0f) +
                                (distance_[corner[2]] >= 0.0f);
            if (inFront == 3 || inFront == 0) {
                Mesh& out = inFront == 3 ? front.body : back.body;
                for (uint32_t c : corner) out.indices.push_back(Keep(mesh, c, inFront == 3, out));
            } else {
                SplitTriangle(mesh, corner, front, back);
            }
        }
        BuildCaps(front, back);
        sides = 2;
    }
    MarkSide(front);
    MarkSide(back);
    return sides;
}

void MeshSlicer::Reserve(size_t vertices) {
    // A cut outline crosses a small share of the triangles; a quarter of the vertices is plenty.
    const size_t outline = vertices / 4 + 16;
    distance_.reserve(vertices);
    frontIndex_.reserve(vertices);
    backIndex_.reserve(vertices);
    segments_.reserve(outline);
    endpoints_.reserve(2 * outline);
    next_.reserve(outline);
    used_.reserve(outline);
    loop_.reserve(outline);
    flat_.reserve(outline);
    remaining_.reserve(outline);
    triangles_.reserve(3 * outline);
}

void MeshSlicer::Reserve(MeshSide& side, size_t vertices, size_t indices) {
    // Split triangles add corners; the cap takes a share of the outline.
    side.body.vertices.reserve(vertices + vertices / 4);
    side.body.indices.reserve(indices + indices / 4);
    side.cap.vertices.reserve(vertices / 4 + 16);
    side.cap.indices.reserve(3 * (vertices / 4 + 16));
}

uint32_t MeshSlicer::Keep(const Mesh& mesh, uint32_t vertex, bool toFront, Mesh& out) {
    int64_t& kept = (toFront ? frontIndex_ : backIndex_)[vertex];
    if (kept < 0) {
        kept = static_cast<int64_t>(out.vertices.size());
        out.vertices.push_back(mesh.vertices[vertex]);
    }
    return static_cast<uint32_t>(kept);
}

// The point where the edge ab meets the plane. The two ends are taken in one fixed order whichever
// triangle asks, so the triangles on both sides of an edge get the very same point.
Vertex MeshSlicer::Cut(const Mesh& mesh, uint32_t a, uint32_t b) const {
    if (Before(mesh.vertices[b].position, mesh.vertices[a].position)) std::swap(a, b);
    const Vertex& va = mesh.vertices[a];
    const Vertex& vb = mesh.vertices[b];
    const float t = distance_[a] / (distance_[a] - distance_[b]);
    Vertex v;
    v.position = Blend(va.position, vb.position, t);
    const Vector3 n = Blend(va.normal, vb.normal, t);
    v.normal = glm::length(n) > 0.0f ? glm::normalize(n) : va.normal;
    v.uv = Blend(va.uv, vb.uv, t);
    v.color = Blend(va.color, vb.color, t);
    return v;
}

void MeshSlicer::ClipTo(const Mesh& mesh, const uint32_t corner[3], bool toFront, Mesh& out) {
    uint32_t polygon[4];
    int n = 0;
    for (int k = 0; k < 3; ++k) {
        const uint32_t i = corner[k], j = corner[(k + 1) % 3];
        const bool frontI = distance_[i] >= 0.0f, frontJ = distance_[j] >= 0.0f;
        if (frontI == toFront) polygon[n++] = Keep(mesh, i, toFront, out);
        if (frontI != frontJ) {
            polygon[n++] = static_cast<uint32_t>(out.vertices.size());
            out.vertices.push_back(Cut(mesh, i, j));
        }
    }
    // A corner on the plane gives a cut point on top of itself: drop the repeat, so no sliver is made.
    int kept = 0;
    for (int k = 0; k < n; ++k) {
        const Vector3& p = out.vertices[polygon[k]].position;
        if (kept > 0 && out.vertices[polygon[kept - 1]].position == p) continue;
        polygon[kept++] = polygon[k];
    }
    if (kept > 1 && out.vertices[polygon[kept - 1]].position == out.vertices[polygon[0]].position) --kept;
    n = kept;
    for (int t = 1; t + 1 < n; ++t) {
        out.indices.push_back(polygon[0]);
        out.indices.push_back(polygon[t]);
        out.indices.push_back(polygon[t + 1]);
    }
}

void MeshSlicer::SplitTriangle(const Mesh& mesh, const uint32_t corner[3], MeshSide& front, MeshSide& back) {
    ClipTo(mesh, corner, true, front.body);
    ClipTo(mesh, corner, false, back.body);
    // The back part of the triangle runs out of the plane where an edge goes front to back and into it
    // where one comes back; its cap runs the other way along that piece of the outline.
    Vector3 enter{0.0f}, leave{0.0f};
    for (int k = 0; k < 3; ++k) {
        const uint32_t i = corner[k], j = corner[(k + 1) % 3];
        const bool frontI = distance_[i] >= 0.0f, frontJ = distance_[j] >= 0.0f;
        if (frontI && !frontJ) enter = Cut(mesh, i, j).position;
        if (!frontI && frontJ) leave = Cut(mesh, i, j).position;
    }
    if (enter != leave) segments_.push_back({enter, leave});
}

// Each segment is followed by the one that starts where it ends: the ends are sorted by their cell of the
// welding grid, so points a seam apart meet.
void MeshSlicer::LinkSegments() {
    endpoints_.clear();
    const auto add = [this](const Vector3& p, uint32_t segment, bool isFrom) {
        Endpoint e{{std::llround(p.x / weld_), std::llround(p.y / weld_), std::llround(p.z / weld_)},
                   segment,
                   isFrom};
        endpoints_.push_back(e);
    };
    for (uint32_t s = 0; s < segments_.size(); ++s) {
        add(segments_[s].from, s, true);
        add(segments_[s].to, s, false);
    }
    const auto sameCell = [](const Endpoint& a, const Endpoint& b) {
        return a.cell[0] == b.cell[0] && a.cell[1] == b.cell[1] && a.cell[2] == b.cell[2];
    };
    std::sort(endpoints_.begin(), endpoints_.end(), [](const Endpoint& a, const Endpoint& b) {
        for (int k = 0; k < 3; ++k) {
            if (a.cell[k] != b.cell[k]) return a.cell[k] < b.cell[k];
        }
        if (a.isFrom != b.isFrom) return a.isFrom;  // starts first within a point
        return a.segment < b.segment;
    });
    next_.assign(segments_.size(), -1);
    size_t group = 0;
    while (group < endpoints_.size()) {
        size_t end = group;
        while (end < endpoints_.size() && sameCell(endpoints_[end], endpoints_[group])) ++end;
        size_t start = group;  // the starts come first in the group, then the ends
        for (size_t k = group; k < end; ++k) {
            if (endpoints_[k].isFrom) continue;
            if (start < end && endpoints_[start].isFrom) {
                next_[endpoints_[k].segment] = endpoints_[start].segment;
                ++start;
            }
        }
        group = end;
    }
}

void MeshSlicer::BuildCaps(MeshSide& front, MeshSide& back) {
    LinkSegments();
    used_.assign(segments_.size(), 0);
    for (size_t first = 0; first < segments_.size(); ++first) {
        if (used_[first]) continue;
        loop_.clear();
        int64_t at = static_cast<int64_t>(first);
        while (at >= 0 && !used_[static_cast<size_t>(at)]) {
            used_[static_cast<size_t>(at)] = 1;
            loop_.push_back(segments_[static_cast<size_t>(at)].from);
            at = next_[static_cast<size_t>(at)];
        }
        // Only an outline that comes back to where it began encloses anything.
        if (at == static_cast<int64_t>(first) && loop_.size() >= 3) CapLoop(front, back);
    }
}

void MeshSlicer::CapLoop(MeshSide& front, MeshSide& back) {
    // Flatten into the plane with axes (u, v) such that u x v is the normal.
    const Vector3 helper = std::fabs(normal_.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
    const Vector3 u = glm::normalize(glm::cross(normal_, helper));
    const Vector3 v = glm::cross(normal_, u);
    flat_.clear();
    for (const Vector3& p : loop_) flat_.push_back({glm::dot(p, u), glm::dot(p, v)});
    float area = 0.0f;
    for (size_t k = 0; k < flat_.size(); ++k) area += Cross(flat_[k], flat_[(k + 1) % flat_.size()]);
    // An outline of the back part turns counter-clockwise about the normal; one turning the other way is
    // a hole (or nothing at all) and is left open.
    if (area <= 0.0f || !Triangulate()) return;

    const auto addCap = [&](Mesh& cap, const Vector3& facing, bool reversed) {
        const auto base = static_cast<uint32_t>(cap.vertices.size());
        for (size_t k = 0; k < loop_.size(); ++k) {
            Vertex vertex;
            vertex.position = loop_[k];
            vertex.normal = facing;
            vertex.uv = flat_[k];
            cap.vertices.push_back(vertex);
        }
        for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
            cap.indices.push_back(base + triangles_[t]);
            cap.indices.push_back(base + triangles_[t + (reversed ? 2 : 1)]);
            cap.indices.push_back(base + triangles_[t + (reversed ? 1 : 2)]);
        }
    };
    addCap(back.cap, normal_, false);
    addCap(front.cap, -normal_, true);
}

// Ear clipping of the flattened loop (counter-clockwise). A loop that has no ear left (its points all in a
// line) is finished off as a fan, so the work always ends.
bool MeshSlicer::Triangulate() {
    triangles_.clear();
    remaining_.clear();
    for (uint32_t k = 0; k < flat_.size(); ++k) remaining_.push_back(k);
    while (remaining_.size() > 3) {
        const size_t n = remaining_.size();
        size_t ear = n;
        for (size_t k = 0; k < n && ear == n; ++k) {
            const Vector2& a = flat_[remaining_[(k + n - 1) % n]];
            const Vector2& b = flat_[remaining_[k]];
            const Vector2& c = flat_[remaining_[(k + 1) % n]];
            if (Cross(b - a, c - b) <= 0.0f) continue;
            bool empty = true;
            for (size_t m = 0; m < n && empty; ++m) {
                if (m == k || m == (k + 1) % n || m == (k + n - 1) % n) continue;
                empty = !Inside(flat_[remaining_[m]], a, b, c);
            }
            if (empty) ear = k;
        }
        if (ear == n) ear = 1;
        triangles_.push_back(remaining_[(ear + n - 1) % n]);
        triangles_.push_back(remaining_[ear]);
        triangles_.push_back(remaining_[(ear + 1) % n]);
        remaining_.erase(remaining_.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    triangles_.insert(triangles_.end(), remaining_.begin(), remaining_.end());
    return !triangles_.empty();
}

}  // namespace engine
