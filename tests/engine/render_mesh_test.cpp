// Procedural meshes: well-formed data, outward winding (a positive enclosed volume close to the solid's
// own), extents, a ring piece's side gaps and shaped edges, descriptor parsing, sharing through the mesh
// library and the shapes a program adds to it.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/mesh/MeshBuilders.h"
#include "engine/render/mesh/MeshLibrary.h"
#include "tests/engine/mesh_checks.h"

using namespace engine;

namespace {

using mesh_test::SignedVolume;

// Builds procedural meshes and judges them by measured geometry (signed volume, bounds, counts,
// distances to planes) instead of stored vertex lists. Table rows hold JSON, which this helper
// parses and BuildMesh turns into a mesh; ring pieces are also built by direct calls. The helper
// dereferences the parse result unchecked and asks for no error text, so it takes valid
// descriptors only, and bad input goes to the parser itself. The library tests cover sharing by
// shape and added shapes, and capture the log to read what a refused build reports.
MeshDescriptor Describe(const char* json) {
    return *ParseMeshDescriptor(nlohmann::json::parse(json), nullptr);
}

struct SolidCase {
    const char* descriptor;
    double volume;     // of the ideal solid
    double tolerance;  // relative: facets and bevels take a little away
};

// Area of the ring slice, half the angle in radians times the difference of the squared radii,
// times the thickness. For 30 degrees, 1.5 to 4.5 and 0.8 thick: 0.5236 * 0.5 * 18 * 0.8, about
// 3.77.
double RingVolume(double inner, double outer, double angleDegrees, double thickness) {
    return glm::radians(angleDegrees) * 0.5 * (outer * outer - inner * inner) * thickness;
}

const SolidCase kSolids[] = {
    {R"({"shape": "ringSector", "bevel": 0})", RingVolume(1.5, 4.5, 30, 0.8), 0.01},
    {R"({"shape": "ringSector"})", RingVolume(1.5, 4.5, 30, 0.8), 0.03},
    {R"({"shape": "ringSector", "angle": 360, "bevel": 0})", RingVolume(1.5, 4.5, 360, 0.8), 0.01},
    {R"({"shape": "ringSector", "gap": 0.03})", RingVolume(1.5, 4.5, 30, 0.8), 0.07},
    {R"({"shape": "cylinder", "radius": 1.5, "height": 16, "segments": 48})", glm::pi<double>() * 2.25 * 16,
     0.01},
    {R"({"shape": "box", "size": [1, 2, 3]})", 6.0, 1e-6},
    {R"({"shape": "sphere", "radius": 0.5, "segments": 24})", 4.0 / 3.0 * glm::pi<double>() * 0.125, 0.03},
};

// A ring piece with its outer top edge rounded in six steps, the others bevelled, and side gaps.
Mesh RoundedFrontPiece() {
    // An edge is its size, then its rounding steps, where 0 leaves a plain bevel. The third edge
    // in the list is the outer top one, so the order of these arguments decides which edge is
    // rounded.
    const RingEdge cut{0.08f, 0}, round{0.28f, 6};
    return BuildRingPiece({1.5f, 4.5f, 0.8f, cut, cut, round, cut}, 30, 0.03f);
}

}  // namespace

TEST(RenderMesh, BuiltMeshesAreWellFormed) {
    // The quad is listed here but not among the solids, since it is flat and encloses no volume.
    const char* all[] = {R"({"shape": "ringSector"})", R"({"shape": "ringSector", "gap": 0.05})",
                         R"({"shape": "cylinder"})",   R"({"shape": "box"})",
                         R"({"shape": "sphere"})",     R"({"shape": "quad"})"};
    for (const char* json : all) {
        SCOPED_TRACE(json);
        mesh_test::ExpectWellFormed(BuildMesh(Describe(json)));
    }
    SCOPED_TRACE("a ring piece with a rounded edge");
    mesh_test::ExpectWellFormed(RoundedFrontPiece());
}

TEST(RenderMesh, ClosedSolidsEncloseTheirVolumeFacingOut) {
    for (const SolidCase& s : kSolids) {
        SCOPED_TRACE(s.descriptor);
        double volume = SignedVolume(BuildMesh(Describe(s.descriptor)));
        // Triangles wound inward make the volume negative. If this passes and the next check
        // fails, the winding is right overall and the size is off.
        EXPECT_GT(volume, 0.0);
        EXPECT_NEAR(volume, s.volume, s.volume * s.tolerance);
    }
}

TEST(RenderMesh, BevelAddsFacesWithoutGrowingThePiece) {
    Mesh sharp = BuildRingSector(1.5f, 4.5f, 30, 0.8f, 0.0f);
    Mesh bevelled = BuildRingSector(1.5f, 4.5f, 30, 0.8f, 0.08f);
    EXPECT_GT(bevelled.TriangleCount(), sharp.TriangleCount());
    EXPECT_LT(SignedVolume(bevelled), SignedVolume(sharp));
    // Cutting the edges must leave the flat faces in place: the top at 0.8 / 2 = 0.4 and the front
    // at radius 4.5. The second needs a vertex on the centre line, because the middle of a facet
    // falls short of the radius.
    EXPECT_NEAR(bevelled.LocalBounds().max.y, 0.4f, 1e-5f);
    EXPECT_NEAR(bevelled.LocalBounds().max.z, 4.5f, 1e-5f);
}

TEST(RenderMesh, BoundsFollowThePlacementRules) {
    struct Case {
        const char* descriptor;
        glm::vec3 min, max;
    };
    // Half of the default 30 degrees. The sector is widest at its outer corners, 4.5 * sin 15 =
    // 1.165, and its lowest z is at the inner corners, 1.5 * cos 15 = 1.449, not at 1.5 on the
    // centre line. Bevel 0 keeps those corners from being cut away.
    float s15 = std::sin(glm::radians(15.0f)), c15 = std::cos(glm::radians(15.0f));
    const Case cases[] = {
        // Centred on +z, between the radii, thickness split about y = 0.
        {R"({"shape": "ringSector", "bevel": 0})",
         {-4.5f * s15, -0.4f, 1.5f * c15},
         {4.5f * s15, 0.4f, 4.5f}},
        // Stands on its origin and rises along +y.
        {R"({"shape": "cylinder", "radius": 1.5, "height": 16})", {-1.5f, 0, -1.5f}, {1.5f, 16, 1.5f}},
        {R"({"shape": "box", "size": [2, 4, 6]})", {-1, -2, -3}, {1, 2, 3}},
        {R"({"shape": "sphere", "radius": 0.5})", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {R"({"shape": "quad", "size": [3, 1]})", {-1.5f, -0.5f, 0}, {1.5f, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.descriptor);
        Bounds b = BuildMesh(Describe(c.descriptor)).LocalBounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(b.min[axis], c.min[axis], 1e-4f) << "axis " << axis;
            EXPECT_NEAR(b.max[axis], c.max[axis], 1e-4f) << "axis " << axis;
        }
    }
}

TEST(RenderMesh, VertexCountsOfTheSimpleShapes) {
    struct Case {
        const char* descriptor;
        size_t vertices, triangles;
    };
    // The box has 6 faces of 4 corners, not 8 shared ones, so that each face can have its own
    // normals. The cylinder comes to 38 vertices and 32 triangles. The sphere has 45 vertices, and
    // its 64 triangles lose 8 at each pole, leaving 48.
    const Case cases[] = {
        {R"({"shape": "box"})", 24, 12},
        {R"({"shape": "quad"})", 4, 2},
        // Side: two rows of segments + 1 (a seam for the uv); each cap: a centre and segments + 1.
        {R"({"shape": "cylinder", "segments": 8})", 18 + 2 * 10, 16 + 16},
        // Rows of 9 from pole to pole (4 bands), the pole triangles not doubled.
        {R"({"shape": "sphere", "segments": 8})", 5 * 9, 8 * 2 * 4 - 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.descriptor);
        Mesh mesh = BuildMesh(Describe(c.descriptor));
        EXPECT_EQ(mesh.vertices.size(), c.vertices);
        EXPECT_EQ(mesh.TriangleCount(), c.triangles);
    }
}

// The gap is a distance square to each side, not an angle, so two neighbouring pieces stand 2 *
// 0.05 = 0.1 apart from the inner radius to the outer. Trimming by angle would widen the slot
// outwards.
TEST(RenderMesh, RingSectorKeepsAGapOfConstantWidthOnBothSides) {
    const float gap = 0.05f, half = glm::radians(15.0f);
    Mesh key = BuildRingSector(1.5f, 4.5f, 30, 0.8f, 0.08f, gap);
    // Inward normals of the two radial planes that bound the full 30 degree sector.
    glm::vec3 left(std::cos(half), 0, std::sin(half)), right(-std::cos(half), 0, std::sin(half));
    float nearest = 1e9f;
    for (const Vertex& v : key.vertices) {
        // Both normals have length 1 and both planes pass through the origin, so each dot product
        // is the distance inward from that side. A point on the left side, along (-sin 15, 0, cos
        // 15), gives 0; one on +z at 4.5 gives about 1.16.
        float dl = glm::dot(v.position, left), dr = glm::dot(v.position, right);
        ASSERT_GE(dl, gap - 1e-4f);
        ASSERT_GE(dr, gap - 1e-4f);
        nearest = std::min({nearest, dl, dr});
    }
    // The loop shows only that no vertex comes closer than the gap; a piece trimmed too far would
    // pass it and fail here.
    EXPECT_NEAR(nearest, gap, 1e-4f);  // the sides lie on the gap, at every radius
}

TEST(RenderMesh, RingPieceShapesTheEdgeItIsGiven) {
    // The rounded front's top sits well below the top of the piece, where a bevelled sector keeps its full
    // height almost to the edge.
    EXPECT_LT(mesh_test::FrontTopAtCentre(RoundedFrontPiece(), 4.5f), 0.4f - 0.2f);
    // The limits lie between the two profiles: 0.4 less the 0.28 rounding is 0.12, under 0.2,
    // while 0.4 less the 0.08 bevel is 0.32, over 0.3.
    EXPECT_GT(mesh_test::FrontTopAtCentre(BuildRingSector(1.5f, 4.5f, 30, 0.8f, 0.08f), 4.5f), 0.4f - 0.1f);
}

TEST(RenderMesh, DescriptorParsing) {
    struct Case {
        const char* json;
        const char* error;  // null when the descriptor is valid
    };
    const Case cases[] = {
        {R"({"shape": "ringSector", "innerRadius": 1.5, "outerRadius": 4.5, "angle": 30, "thickness": 0.8})",
         nullptr},
        {R"({"shape": "cylinder", "radius": 1.5, "height": 16, "segments": 48})", nullptr},
        {R"({"shape": "quad", "size": [1, 1]})", nullptr},
        {R"([1, 2])", "must be an object"},
        {R"({"radius": 1})", "needs a \"shape\""},
        {R"({"shape": "torus"})", "unknown mesh shape \"torus\""},
        {R"({"shape": "ringSector", "innerRadius": 5, "outerRadius": 4})", "outerRadius must be larger"},
        {R"({"shape": "ringSector", "angle": 0})", "angle must be"},
        {R"({"shape": "ringSector", "angle": "wide"})", "\"angle\" must be a number"},
        {R"({"shape": "sphere", "radius": -1})", "radius must be more than 0"},
        {R"({"shape": "sphere", "segments": 2})", "segments must be between"},
        {R"({"shape": "cylinder", "segments": 2.5})", "must be a whole number"},
        {R"({"shape": "box", "size": [1, 1]})", "list of 3 numbers"},
        {R"({"shape": "quad", "size": [1, 0]})", "more than 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        auto d = ParseMeshDescriptor(nlohmann::json::parse(c.json), &error);
        if (c.error) {
            EXPECT_FALSE(d.has_value());
            // The table holds a fragment of each message, so rewording that fragment in the parser
            // breaks its row. The error string is new in each pass, so an earlier row's message
            // cannot match.
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        } else {
            EXPECT_TRUE(d.has_value()) << error;
        }
    }
}

TEST(RenderMesh, DescriptorDefaultsAndUnknownFields) {
    // Must exist before the parse, which is when the unknown field is logged. That field is
    // reported but does not fail the parse, or Describe would have no value to dereference.
    LogCapture log;
    MeshDescriptor cylinder = Describe(R"({"shape": "cylinder", "colour": "red"})");
    EXPECT_FLOAT_EQ(cylinder.radius, 1.5f);
    EXPECT_FLOAT_EQ(cylinder.height, 16.0f);
    EXPECT_EQ(cylinder.segments, 48);
    EXPECT_TRUE(log.Contains("unknown field \"colour\""));
}

TEST(RenderMesh, LibrarySharesOneMeshPerShape) {
    MeshLibrary library;
    auto a = library.Get(Describe(R"({"shape": "ringSector", "angle": 30})"));
    // Sharing goes by the values after defaults are filled in: 30.0 equals 30, and 0.8 is the
    // default thickness. The 45 degree and the gapped shapes are the other two of the three meshes
    // counted below.
    auto b = library.Get(Describe(R"({"shape": "ringSector", "angle": 30.0, "thickness": 0.8})"));
    auto c = library.Get(Describe(R"({"shape": "ringSector", "angle": 45})"));
    auto key = library.Get(Describe(R"({"shape": "ringSector", "angle": 30, "gap": 0.03})"));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(a, key);
    EXPECT_EQ(library.Size(), 3u);

    LogCapture log;
    // Filled in by hand, so the parser never sees the zero radius; Get has to check the measures
    // itself, and returns null with a log line.
    MeshDescriptor broken;
    broken.shape = MeshShape::Sphere;
    broken.radius = 0;
    EXPECT_EQ(library.Get(broken), nullptr);
    EXPECT_TRUE(log.Contains("radius must be more than 0"));
}

// A shape a program adds: read with the measures of its engine shape over its own defaults, built by its
// own function, shared like the engine's, and unknown to a library it was not added to.
TEST(RenderMesh, LibraryBuildsTheShapesAProgramAdds) {
    MeshLibrary library;
    int built = 0;
    AddedMeshShape rounded;
    rounded.name = "roundedSector";
    rounded.defaults = DefaultMeshDescriptor(MeshShape::RingSector);
    rounded.defaults.gap = 0.02f;
    // The counter is captured by reference, so calls through the library's copy of this function
    // are counted too.
    rounded.build = [&built](const MeshDescriptor& d) {
        ++built;
        const RingEdge cut{d.bevel, 0}, round{0.3f, 4};
        return BuildRingPiece({d.innerRadius, d.outerRadius, d.thickness, cut, cut, round, cut}, d.angle,
                              d.gap);
    };
    ASSERT_TRUE(library.AddShape(rounded));
    EXPECT_FALSE(library.AddShape(rounded)) << "a name added twice";
    AddedMeshShape engineName = rounded;
    engineName.name = "ringSector";
    EXPECT_FALSE(library.AddShape(engineName)) << "an engine shape's name";
    // Given an unused name, so that only the missing build function can be the reason for the
    // refusal.
    AddedMeshShape noBuilder = rounded;
    noBuilder.name = "hollow";
    noBuilder.build = nullptr;
    EXPECT_FALSE(library.AddShape(noBuilder));

    std::string error;
    // These calls share one error string, so a message must be checked before the next parse.
    auto parse = [&](const char* json) { return library.Parse(nlohmann::json::parse(json), &error); };
    std::optional<MeshDescriptor> d = parse(R"({"shape": "roundedSector", "angle": 20})");
    ASSERT_TRUE(d) << error;
    EXPECT_EQ(d->ShapeName(), "roundedSector");
    EXPECT_FLOAT_EQ(d->angle, 20.0f);
    EXPECT_FLOAT_EQ(d->gap, 0.02f);
    EXPECT_FALSE(parse(R"({"shape": "roundedSector", "angle": 0})"));
    // An added shape goes through the engine's range checks, with its own name at the front of the
    // message.
    EXPECT_NE(error.find("roundedSector: angle must be"), std::string::npos) << error;
    EXPECT_TRUE(parse(R"({"shape": "ringSector", "angle": 20, "gap": 0.02})")) << "engine shapes still read";
    // The free function knows the engine's shapes only; added names are held by the library they
    // were added to.
    EXPECT_FALSE(ParseMeshDescriptor(nlohmann::json::parse(R"({"shape": "roundedSector"})"), &error));
    EXPECT_NE(error.find("unknown mesh shape \"roundedSector\""), std::string::npos) << error;

    auto a = library.Get(*d);
    auto b = library.Get(*parse(R"({"shape": "roundedSector", "angle": 20.0, "gap": 0.02})"));
    // Same angle and gap as the added shape, so only the shape itself tells them apart; a lookup
    // by measures alone would hand back the wrong mesh.
    auto sector = library.Get(*parse(R"({"shape": "ringSector", "angle": 20, "gap": 0.02})"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, sector);
    // Three meshes were asked for, but the second came from the library and the third from the
    // engine's own builder.
    EXPECT_EQ(built, 1);
    EXPECT_GT(a->TriangleCount(), sector->TriangleCount()) << "built by the added function";

    LogCapture log;
    MeshLibrary other;
    EXPECT_EQ(other.Get(*d), nullptr);
    EXPECT_TRUE(log.Contains("cannot build roundedSector: no such shape was added")) << log.Lines().size();
}
