// The mesh slicer on a table of cuts: both sides together keep the solid's volume, every side is closed
// (each edge is met once in each direction), the caps lie in the plane and face out of their part, and a
// plane that misses the mesh or lies along a face leaves it whole on one side.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/material/Material.h"
#include "engine/render/mesh/MeshBuilders.h"
#include "engine/render/mesh/MeshSlicer.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/render/scene/ObjectSlicer.h"
#include "tests/engine/mesh_checks.h"

using namespace engine;

namespace {

double Volume(const Mesh& mesh) {
    return mesh_test::SignedVolume(mesh);
}

double Volume(const MeshSide& side) {
    return Volume(side.body) + Volume(side.cap);
}

using Point = std::tuple<long, long, long>;
using Edge = std::pair<Point, Point>;

// Positions a ten-thousandth apart are one point (a sphere's seam is closed only that far).
Point Key(const Vector3& p) {
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

// Directed edges of the triangles, by position.
void AddEdges(const Mesh& mesh, std::map<Edge, int>& edges) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3 p[3] = {mesh.vertices[mesh.indices[i]].position,
                              mesh.vertices[mesh.indices[i + 1]].position,
                              mesh.vertices[mesh.indices[i + 2]].position};
        for (int k = 0; k < 3; ++k) edges[{Key(p[k]), Key(p[(k + 1) % 3])}] += 1;
    }
}

// The number of edges not matched by the same edge run the other way: 0 for a closed, consistently wound
// surface.
int OpenEdges(const MeshSide& side) {
    std::map<Edge, int> edges;
    AddEdges(side.body, edges);
    AddEdges(side.cap, edges);
    int open = 0;
    for (const auto& [edge, count] : edges) {
        auto back = edges.find({edge.second, edge.first});
        if (back == edges.end() || back->second != count) ++open;
    }
    return open;
}

// Every cap vertex lies in the plane and faces out of its part: the back's cap along the normal.
void ExpectCapInPlane(const MeshSide& side, const Vector3& point, const Vector3& normal, bool isBack) {
    const Vector3 n = glm::normalize(normal);
    for (const Vertex& v : side.cap.vertices) {
        EXPECT_NEAR(glm::dot(v.position - point, n), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::dot(v.normal, n), isBack ? 1.0f : -1.0f, 1e-5f);
    }
}

struct Cut {
    std::string name;
    Mesh mesh;
    Vector3 point, normal;
    int sides;           // how many sides hold a part
    double frontVolume;  // < 0: not checked, only the sum
};

}  // namespace

TEST(MeshSlicer, CutsKeepTheVolumeAndCloseBothSides) {
    const Mesh box = BuildBox({2, 2, 2});
    const Mesh sphere = BuildSphere(1.0f, 24);
    const Mesh key = BuildRingSector(4.0f, 13.0f, 30.0f, 1.2f, 0.08f);
    const Cut cuts[] = {
        {"box through the middle", box, {0, 0, 0}, {1, 0, 0}, 2, 4.0},
        {"box off the middle", box, {0.5f, 0, 0}, {-1, 0, 0}, 2, 6.0},
        {"box on a slant", box, {0.3f, 0.2f, 0}, {1, 1, 1}, 2, -1.0},
        {"box along its diagonal, through two edges", box, {0, 0, 0}, {1, -1, 0}, 2, 4.0},
        {"box missed by the plane", box, {5, 0, 0}, {1, 0, 0}, 1, 0.0},
        {"box along its top face", box, {0, 1, 0}, {0, 1, 0}, 1, 0.0},
        {"box along its top face, normal inwards", box, {0, 1, 0}, {0, -1, 0}, 1, 8.0},
        {"sphere through the middle", sphere, {0, 0.1f, 0}, {0, 1, 0.2f}, 2, -1.0},
        {"ring sector through its axis", key, {0, 0, 0}, {-1, 0, 0}, 2, -1.0},
    };
    MeshSlicer slicer;
    MeshSide front, back;
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.name);
        const double whole = Volume(cut.mesh);
        ASSERT_GT(whole, 0.0);
        MeshSide uncut;
        uncut.body = cut.mesh;
        ASSERT_EQ(OpenEdges(uncut), 0) << "the solid itself is not closed";
        ASSERT_EQ(slicer.Slice(cut.mesh, cut.point, cut.normal, front, back), cut.sides);
        EXPECT_NEAR(Volume(front) + Volume(back), whole, whole * 1e-4);
        if (cut.frontVolume >= 0.0) {
            EXPECT_NEAR(Volume(front), cut.frontVolume, whole * 1e-4);
        }
        for (const MeshSide* side : {&front, &back}) {
            if (side->IsEmpty()) {
                EXPECT_TRUE(side->cap.indices.empty());
                continue;
            }
            EXPECT_GT(Volume(*side), 0.0);
            EXPECT_EQ(OpenEdges(*side), 0);
            ExpectCapInPlane(*side, cut.point, cut.normal, side == &back);
        }
        EXPECT_EQ(front.IsEmpty() + back.IsEmpty(), 2 - cut.sides);
        if (cut.sides == 1) {
            EXPECT_TRUE(front.cap.indices.empty() && back.cap.indices.empty());
        }
        // Everything in front lies on the normal's side, everything behind on the other.
        const Vector3 n = glm::normalize(cut.normal);
        for (const Vertex& v : front.body.vertices) EXPECT_GE(glm::dot(v.position - cut.point, n), -1e-4f);
        for (const Vertex& v : back.body.vertices) EXPECT_LE(glm::dot(v.position - cut.point, n), 1e-4f);
    }
}

TEST(MeshSlicer, CutEdgesBlendTheCornersAndAnEmptyMeshGivesNothing) {
    // A single quad crossed in its middle: the new corners take the halfway uv.
    Mesh quad = BuildQuad({2, 2});
    MeshSlicer slicer;
    MeshSide front, back;
    ASSERT_EQ(slicer.Slice(quad, {0, 0, 0}, {1, 0, 0}, front, back), 2);
    for (const Vertex& v : front.body.vertices) {
        if (std::fabs(v.position.x) < 1e-6f) {
            EXPECT_NEAR(v.uv.x, 0.5f, 1e-5f);
        }
    }
    // An open sheet has no closed outline: nothing is capped.
    EXPECT_TRUE(front.cap.indices.empty());
    EXPECT_TRUE(back.cap.indices.empty());

    EXPECT_EQ(slicer.Slice(Mesh{}, {0, 0, 0}, {0, 1, 0}, front, back), 0);
    EXPECT_TRUE(front.IsEmpty());
    EXPECT_TRUE(back.IsEmpty());
}

TEST(ObjectSlicer, CutsAnObjectByAWorldPlaneIntoTwoNewObjects) {
    Scene scene;
    GameObject* source = scene.CreateGameObject("key");
    source->transform()->SetPosition({10, 5, 0});
    source->transform()->SetLocalEulerAngles({0, 90, 0});  // its +z now points along world +x
    auto* renderer = source->AddComponent<MeshRenderer>();
    renderer->SetMesh(std::make_shared<Mesh>(BuildBox({2, 2, 6})));
    auto body = std::make_shared<Material>("Unlit", "Body");
    auto capMaterial = std::make_shared<Material>("Unlit", "Cap");
    renderer->SetSharedMaterial(body);
    GameObject* holder = scene.CreateGameObject("pieces");

    ObjectSlicer slicer;
    // The plane x = 11 in the world runs across the box's long axis, 1 unit from its middle.
    std::vector<GameObject*> sides =
        slicer.Slice(*source, {11, 0, 0}, {1, 0, 0}, capMaterial, holder->transform());
    ASSERT_EQ(sides.size(), 2u);
    const double volumes[] = {2 * 2 * 2, 2 * 2 * 4};  // front (x > 11), back
    for (size_t k = 0; k < 2; ++k) {
        GameObject* side = sides[k];
        EXPECT_EQ(side->transform()->parent(), holder->transform());
        EXPECT_EQ(side->GetComponent<MeshRenderer>()->sharedMaterial(), body);
        EXPECT_EQ(
            side->transform()->Find("Cap")->gameObject()->GetComponent<MeshRenderer>()->sharedMaterial(),
            capMaterial);
        const MeshSide& part = *side->GetComponent<SlicedPart>()->side;
        EXPECT_NEAR(Volume(part), volumes[k], 1e-3);
        for (const Vertex& v : part.body.vertices) {
            const float x = side->transform()->TransformPoint(v.position).x;
            if (k == 0) {
                EXPECT_GE(x, 11.0f - 1e-4f);
            } else {
                EXPECT_LE(x, 11.0f + 1e-4f);
            }
        }
    }
    // The source is untouched, and a plane past the box gives one side only.
    EXPECT_EQ(renderer->mesh()->vertices.size(), BuildBox({2, 2, 6}).vertices.size());
    EXPECT_EQ(slicer.Slice(*source, {20, 0, 0}, {1, 0, 0}, capMaterial, nullptr).size(), 1u);
}
