// The piano key's mesh: well formed and closed, its front rounded like a key's, and named "pianoKey" by
// prefabs once the game has added it to a mesh library.
#include <gtest/gtest.h>

#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/mesh/MeshBuilders.h"
#include "engine/render/mesh/MeshLibrary.h"
#include "game/tower/PianoKeyMesh.h"
#include "tests/engine/mesh_checks.h"

using namespace engine;

namespace {

Mesh Key(float gap = 0.03f) {
    return BuildPianoKey(1.5f, 4.5f, 30, 0.8f, 0.08f, gap);
}

}  // namespace

TEST(PianoKeyMesh, IsAClosedWellFormedPieceOfTheRing) {
    Mesh key = Key();
    mesh_test::ExpectWellFormed(key);
    const double ring = glm::radians(30.0) * 0.5 * (4.5 * 4.5 - 1.5 * 1.5) * 0.8;
    const double volume = mesh_test::SignedVolume(key);
    EXPECT_GT(volume, 0.0);
    EXPECT_NEAR(volume, ring, ring * 0.12);  // the rounded front and the gaps take a little away
    EXPECT_NEAR(key.LocalBounds().max.y, 0.4f, 1e-5f);
    EXPECT_NEAR(key.LocalBounds().max.z, 4.5f, 1e-5f);
}

// Its front is rounded like a key's: the top of the front face along the key's centre line sits well below
// the top of the key (the side gaps are the ring sector's, tested with the engine's meshes).
TEST(PianoKeyMesh, FrontIsRounded) {
    EXPECT_LT(mesh_test::FrontTopAtCentre(Key(), 4.5f), 0.4f - 0.2f);
    EXPECT_LT(mesh_test::FrontTopAtCentre(BuildPianoKey(4, 13, 24, 1.2f, 0.08f, 0.03f), 13.0f), 0.6f - 0.3f);
}

// What the piano prefabs write: the ring sector's measures, the gap 0.03 unless given.
TEST(PianoKeyMesh, PrefabsNameItOnceTheGameHasAddedIt) {
    MeshLibrary meshes;
    const auto json = nlohmann::json::parse(
        R"({"shape": "pianoKey", "innerRadius": 4, "outerRadius": 13, "angle": 24, "thickness": 1.2, "bevel": 0.08})");
    std::string error;
    EXPECT_FALSE(meshes.Parse(json, &error));
    EXPECT_NE(error.find("unknown mesh shape \"pianoKey\""), std::string::npos) << error;

    AddPianoKeyShape(meshes);
    std::optional<MeshDescriptor> d = meshes.Parse(json, &error);
    ASSERT_TRUE(d) << error;
    EXPECT_FLOAT_EQ(d->gap, 0.03f);
    std::shared_ptr<const Mesh> mesh = meshes.Get(*d);
    ASSERT_NE(mesh, nullptr);
    Mesh direct = BuildPianoKey(4, 13, 24, 1.2f, 0.08f, 0.03f);
    EXPECT_EQ(mesh->vertices.size(), direct.vertices.size());
    EXPECT_EQ(mesh->TriangleCount(), direct.TriangleCount());
    EXPECT_EQ(meshes.Get(*meshes.Parse(json, &error)), mesh);
}
