// The GL backend, drawing offscreen on a surfaceless EGL context (no display needed; a machine without
// a usable GL fails these tests instead of skipping them): shapes land where the camera maths says,
// faces wind the right way, queues blend and occlude correctly, and static meshes upload once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/material/MaterialLibrary.h"
#include "engine/render/mesh/MeshBuilders.h"
#include "engine/render/mesh/MeshLibrary.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/Light.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/render/scene/ParticleRenderer.h"
#include "engine/render/scene/Renderer.h"
#include "engine/render/scene/TrailRenderer.h"

using namespace engine;

namespace {

constexpr int kWidth = 180;
constexpr int kHeight = 320;
// Grey rather than black, so that a frame left black does not pass for background: 0.1 is well
// outside the 0.02 that IsBackground allows.
constexpr Color kBackground{0.1f, 0.1f, 0.1f, 1};

// Screenshots go to RINGFALL_SHOT_DIR when it is set (to look at them), else to the test's temp folder.
std::filesystem::path ShotPath(const std::string& name) {
    const char* dir = std::getenv("RINGFALL_SHOT_DIR");
    return std::filesystem::path(dir ? dir : testing::TempDir()) / name;
}

// googletest builds a new fixture for each test, so every test has its own context and backend.
// The tests that compare upload and frame counts rely on starting with a backend that has drawn
// nothing yet.
class RenderGl : public testing::Test {
protected:
    // A fatal failure in here keeps the test body from running, so the tests can use both pointers
    // without checking them. The context is made first because the backend works on it.
    void SetUp() override {
        std::string error;
        context_ = gl::OffscreenContext::Create(&error);
        ASSERT_NE(context_, nullptr) << "no OpenGL ES 3.0 context: " << error;
        backend_ = std::make_unique<gl::GlBackend>(gl::GlBackend::Target::Offscreen);
        ASSERT_TRUE(backend_->Valid());
    }

    // The pixel rect has the size of the frame that Render draws, so a point from
    // WorldToScreenPoint can be looked up in the image without scaling.
    CameraView MakeCamera(glm::vec3 position, glm::vec3 euler) const {
        CameraView camera;
        camera.position = position;
        camera.rotation = EulerToQuaternion(euler);
        camera.pixelRect = {0, 0, kWidth, kHeight};
        return camera;
    }

    // Draws the list as one whole frame and reads it back. The list is sorted in place, so callers
    // may add draws in any order. Background and lighting are set after MakeRenderView so that
    // they replace what it filled in. Each call is one BeginFrame and EndFrame pair, which the
    // frame count in the statistics test depends on.
    Image Render(const CameraView& camera, DrawList& list, SceneLighting lighting = {}) {
        list.Sort();
        RenderView view = MakeRenderView(camera);
        view.background = kBackground;
        view.lighting = lighting;
        backend_->BeginFrame(kWidth, kHeight);
        backend_->Draw(view, list);
        backend_->EndFrame();
        return backend_->ReadPixels();
    }

    // Ties the picture to the camera maths: the probe's pixel comes from WorldToScreenPoint and
    // not from the matrices used for drawing. The fraction is cut off, so probes should stay a
    // pixel or more away from an edge.
    static Color PixelAt(const Image& image, const CameraView& camera, glm::vec3 world) {
        glm::vec3 screen = WorldToScreenPoint(camera, world);
        return image.AtScreen(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    // The tolerance of 0.02 is about 5 steps of an 8-bit channel, enough for rounding. Alpha is
    // not compared.
    static bool IsBackground(const Color& c) {
        return std::abs(c.r - kBackground.r) < 0.02f && std::abs(c.g - kBackground.g) < 0.02f &&
               std::abs(c.b - kBackground.b) < 0.02f;
    }

    // Members are destroyed in reverse order, so the backend goes while its context still exists.
    // Swapping these two lines would turn that round.
    std::unique_ptr<gl::OffscreenContext> context_;
    std::unique_ptr<gl::GlBackend> backend_;
};

void ExpectColor(const Color& actual, const Color& expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 0.02f) << what;
    EXPECT_NEAR(actual.g, expected.g, 0.02f) << what;
    EXPECT_NEAR(actual.b, expected.b, 0.02f) << what;
}

}  // namespace

TEST_F(RenderGl, RingSectorAppearsWhereTheCameraMathsSays) {
    // The ring's front segment: a sector turned half a turn so it faces the camera at negative z.
    Mesh sector = BuildRingSector(1.5f, 4.5f, 30, 0.8f, 0.08f);
    Material red("Unlit", "red");
    red.SetColor("_Color", {1, 0, 0, 1});
    // The sector is built around +z. Half a turn brings its outer face to -z, the side the camera
    // looks from.
    glm::mat4 model = glm::mat4_cast(EulerToQuaternion({0, 180, 0}));
    DrawList list;
    list.Add(&sector, &red, model, 10);
    CameraView camera = MakeCamera({0, 0, -12}, {0, 0, 0});
    Image image = Render(camera, list);
    ASSERT_EQ(image.width, kWidth);
    ASSERT_TRUE(WritePng(image, ShotPath("render_ring_sector.png")));

    struct Probe {
        const char* what;
        glm::vec3 world;
        bool covered;
    };
    // A point on the turned ring, with 0 degrees nearest the camera: z is negated to match the
    // half turn of the model. For example, radius 4.5 at 12 degrees gives x = 0.94 and z = -4.40.
    auto onRing = [](float r, float degrees, float y) {
        float a = glm::radians(degrees);
        return glm::vec3(r * std::sin(a), y, -r * std::cos(a));
    };
    // The piece spans 30 degrees, so it ends at 15 on either side: 12 is inside and 22 outside. It
    // is 0.8 high around y = 0, so it ends at 0.4 and a probe at 0.9 misses it.
    const Probe probes[] = {
        {"middle of the front face", onRing(4.5f, 0, 0), true},
        {"near the left end", onRing(4.5f, -12, 0), true},
        {"near the right end", onRing(4.5f, 12, 0.2f), true},
        {"past the left end", onRing(4.5f, -22, 0), false},
        {"past the right end", onRing(4.5f, 22, 0), false},
        {"above the piece", onRing(4.5f, 0, 0.9f), false},
        {"below the piece", onRing(4.5f, 0, -0.9f), false},
    };
    for (const Probe& p : probes) {
        Color c = PixelAt(image, camera, p.world);
        if (p.covered) {
            ExpectColor(c, {1, 0, 0, 1}, p.what);
        } else {
            EXPECT_TRUE(IsBackground(c)) << p.what;
        }
    }
}

TEST_F(RenderGl, TopAndBottomColoursShowTheFacesThatLookUpAndDown) {
    // No light, full ambient: a ring piece shows its gradient colours as they are. Seen from above the top
    // face is in front; were the faces wound the wrong way, culling would show the inside of the bottom.
    Mesh sector = BuildRingSector(1.5f, 4.5f, 30, 0.8f, 0.08f);
    Material ring("RingGradient", "ring");
    ring.SetColor("_TopColor", {0, 1, 0, 1});
    ring.SetColor("_BottomColor", {0, 0, 1, 1});
    glm::mat4 model = glm::mat4_cast(EulerToQuaternion({0, 180, 0}));
    SceneLighting flat;
    flat.intensity = 0;
    flat.ambient = {1, 1, 1, 1};
    struct Case {
        const char* what;
        glm::vec3 cameraPosition, cameraEuler;
        Color expected;
    };
    const Case cases[] = {
        {"from above", {0, 8, -10}, {35, 0, 0}, {0, 1, 0, 1}},
        {"from below", {0, -8, -10}, {-35, 0, 0}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.Add(&sector, &ring, model, 10);
        CameraView camera = MakeCamera(c.cameraPosition, c.cameraEuler);
        Image image = Render(camera, list, flat);
        // The height of the face that looks at the camera, half of 0.8 up or down. The probe's z
        // of -3 lies between the radii 1.5 and 4.5, so it falls on the flat face and not on a rim.
        float y = c.cameraPosition.y > 0 ? 0.4f : -0.4f;
        ExpectColor(PixelAt(image, camera, {0, y, -3}), c.expected, c.what);
    }
}

TEST_F(RenderGl, SphereCoversItsProjectedDisc) {
    Mesh sphere = BuildSphere(0.5f, 24);
    Material white("Unlit", "white");
    const glm::vec3 centre(0, 3, -3);  // where the ball sits
    DrawList list;
    list.Add(&sphere, &white, glm::translate(glm::mat4(1), centre), 9);
    CameraView camera = MakeCamera({0, 3, -12}, {0, 0, 0});
    Image image = Render(camera, list);
    ASSERT_TRUE(WritePng(image, ShotPath("render_sphere.png")));

    glm::vec3 middle = WorldToScreenPoint(camera, centre);
    // The sphere's radius in pixels, measured by projecting a point 0.5 to the right of the centre
    // at the same depth.
    float radius = WorldToScreenPoint(camera, centre + glm::vec3(0.5f, 0, 0)).x - middle.x;
    // With more than 5 pixels, the probes at 0.75 and 1.35 of the radius fall clearly on either
    // side of the edge: at 5 they would be 3.75 and 6.75 from the middle. The gap leaves room for
    // the flat facets, for perspective and for cutting off fractions.
    ASSERT_GT(radius, 5.0f);
    const glm::vec2 directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7f, 0.7f}};
    ExpectColor(image.AtScreen(static_cast<int>(middle.x), static_cast<int>(middle.y)), colors::white,
                "centre");
    for (glm::vec2 d : directions) {
        glm::vec2 inside = glm::vec2(middle) + d * radius * 0.75f;
        glm::vec2 outside = glm::vec2(middle) + d * radius * 1.35f;
        ExpectColor(image.AtScreen(static_cast<int>(inside.x), static_cast<int>(inside.y)), colors::white,
                    "inside");
        EXPECT_TRUE(IsBackground(image.AtScreen(static_cast<int>(outside.x), static_cast<int>(outside.y))));
    }
}

TEST_F(RenderGl, QueuesOccludeAndBlend) {
    Mesh quad = BuildQuad({2, 2});
    Material red("Unlit", "red"), green("Unlit", "green"), veil("UnlitTransparent", "veil"),
        glow("Additive", "glow");
    red.SetColor("_Color", {1, 0, 0, 1});
    green.SetColor("_Color", {0, 1, 0, 1});
    veil.SetColor("_Color", {1, 1, 1, 0.5f});
    glow.SetColor("_TintColor", {0, 0, 0.25f, 1});  // adds twice its colour: 0.5 blue
    // The camera stands at z = -10, so a smaller z is nearer. The distances given to Add match
    // this: z = -1 is 9 away and z = 1 is 11.
    auto at = [](float x, float z) { return glm::translate(glm::mat4(1), glm::vec3(x, 0, z)); };
    CameraView camera = MakeCamera({0, 0, -10}, {0, 0, 0});
    DrawList list;
    // Left: green in front of red, added after it. Middle: a half-white veil over red. Right: glow on red.
    list.Add(&quad, &green, at(-2, -1), 9);
    list.Add(&quad, &red, at(-2, 0), 10);
    list.Add(&quad, &red, at(0, 0), 10);
    list.Add(&quad, &veil, at(0, -1), 9);
    list.Add(&quad, &red, at(2, 0), 10);
    list.Add(&quad, &glow, at(2, -1), 9);
    // A veil behind the red quad is hidden by depth even though see-through draws come last.
    list.Add(&quad, &veil, at(2, 1), 11);
    Image image = Render(camera, list);
    ExpectColor(PixelAt(image, camera, {-2, 0, -1}), {0, 1, 0, 1}, "nearer opaque wins");
    // Half white over red: 1 * 0.5 + 1 * 0.5 = 1 for red, and 1 * 0.5 + 0 * 0.5 = 0.5 for green
    // and blue.
    ExpectColor(PixelAt(image, camera, {0, 0, -1}), {1, 0.5f, 0.5f, 1}, "alpha blend");
    // Red stays at 1 and blue becomes 0 + 2 * 0.25 = 0.5. This pixel also checks the hidden veil:
    // had it been drawn over the red quad, green would be 0.5 here instead of 0.
    ExpectColor(PixelAt(image, camera, {2, 0, -1}), {1, 0, 0.5f, 1}, "additive");
}

TEST_F(RenderGl, StaticMeshesUploadOnceAndChangedOnesAgain) {
    Mesh key = BuildRingSector(1.5f, 4.5f, 30, 0.8f, 0.08f, 0.03f);
    Mesh trail = BuildQuad({1, 1});
    trail.dynamic = true;
    Material piano("RingGradient", "Piano_White");
    CameraView camera = MakeCamera({0, 5, -14}, {20, 0, 0});
    // Builds a new list each time from the same two meshes, so what is remembered between frames
    // belongs to the backend and the meshes, not to the list.
    auto frame = [&] {
        DrawList list;
        for (int i = 0; i < 12; ++i) {
            list.Add(&key, &piano, glm::mat4_cast(EulerToQuaternion({0, 30.0f * i, 0})), 10);
        }
        list.Add(&trail, &piano, glm::mat4(1), 10);
        Render(camera, list);
    };
    frame();
    // Thirteen draws but two meshes: the twelve keys share one, each with its own matrix.
    EXPECT_EQ(backend_->Stats().meshUploads, 2);
    EXPECT_EQ(backend_->Stats().drawCalls, 13);
    EXPECT_EQ(backend_->Stats().materialChanges, 1);  // one material: set once for the whole batch
    frame();
    frame();
    // Still 2 after three frames, so a mesh marked dynamic is not sent again just for being
    // dynamic.
    EXPECT_EQ(backend_->Stats().meshUploads, 2);
    trail.vertices[0].position.x -= 0.5f;
    // The vertex was written straight into the mesh, and this call is what announces the change.
    // Only this mesh goes up again, which makes 3 uploads.
    trail.MarkChanged();
    frame();
    EXPECT_EQ(backend_->Stats().meshUploads, 3);
    EXPECT_EQ(backend_->Stats().frames, 4);
}

TEST_F(RenderGl, ScreenshotIsAPngOfTheFrame) {
    Mesh box = BuildBox({1, 1, 1});
    Material m("Diffuse", "box");
    DrawList list;
    list.Add(&box, &m, glm::mat4(1), 5);
    Image image = Render(MakeCamera({0, 2, -5}, {20, 0, 0}), list);
    auto path = ShotPath("render_box.png");
    ASSERT_TRUE(WritePng(image, path));
    std::ifstream file(path, std::ios::binary);
    // Starts as zeros, so a file that is too short fails the comparison. In a PNG file the letters
    // "PNG" are bytes 1 to 3, after one byte that is not text.
    char signature[8] = {};
    file.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    // A folder that does not exist and an image without pixels are both reported by the return
    // value.
    EXPECT_FALSE(WritePng(image, "/nonexistent-folder/shot.png"));
    EXPECT_FALSE(WritePng(Image{}, ShotPath("empty.png")));
}

TEST_F(RenderGl, TowerSceneThroughTheRenderer) {
    Scene scene;
    MeshLibrary meshes;
    MaterialLibrary materials;
    auto keyMaterial = materials.Create("Piano_White", "RingGradient");
    keyMaterial->SetColor("_TopColor", {1, 1, 1, 1});
    keyMaterial->SetColor("_BottomColor", {0.55f, 0.55f, 0.62f, 1});
    auto column = materials.Create("Column", "RimColumn");
    column->SetColor("_MainColor", {0.25f, 0.2f, 0.45f, 1});
    column->SetColor("_RimColor", {0.9f, 0.5f, 1.0f, 1});
    auto ballMaterial = materials.Create("Ball", "Diffuse");
    ballMaterial->SetColor("_Color", {1, 0.45f, 0.1f, 1});
    auto background = materials.Create("Background", "BackgroundGradient");
    background->SetColor("_TopColor", {0.15f, 0.1f, 0.35f, 1});
    background->SetColor("_BottomColor", {0.6f, 0.3f, 0.5f, 1});

    // Puts one object with a mesh and a material into the scene. The mesh is described as JSON and
    // fetched from the library, which returns the same mesh for the same description; the ten keys
    // depend on that to share one.
    auto add = [&](const char* name, const char* mesh, std::shared_ptr<Material> material, Vector3 position,
                   Vector3 euler = {0, 0, 0}) {
        GameObject* o = scene.CreateGameObject(name);
        o->transform()->SetPosition(position);
        o->transform()->SetEulerAngles(euler);
        auto* r = o->AddComponent<MeshRenderer>();
        r->SetMesh(meshes.Get(*ParseMeshDescriptor(nlohmann::json::parse(mesh), nullptr)));
        r->SetSharedMaterial(std::move(material));
        return r;
    };
    add("background", R"({"shape": "quad", "size": [60, 100]})", background, {0, 0, 30});
    add("column", R"({"shape": "cylinder", "radius": 1.5, "height": 16, "segments": 48})", column,
        {0, -12, 0});
    // A ring of ten keys with a gap of two, the gap turned towards the camera's left.
    for (int i = 0; i < 12; ++i) {
        if (i == 8 || i == 9) continue;
        add("key", R"({"shape": "ringSector", "angle": 30, "gap": 0.03})", keyMaterial, {0, 0, 0},
            {0, 30.0f * i, 0});
    }
    MeshRenderer* ball = add("ball", R"({"shape": "sphere", "radius": 0.5})", ballMaterial, {0, 1.6f, -3});
    EXPECT_EQ(meshes.Size(), 4u);  // background, column, ball and one mesh for all ten keys

    GameObject* sun = scene.CreateGameObject("light");
    sun->transform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>()->intensity = 0.6f;
    GameObject* eye = scene.CreateGameObject("camera");
    eye->transform()->SetPosition({0, 7, -16});
    eye->transform()->SetEulerAngles({20, 0, 0});
    Camera* camera = eye->AddComponent<Camera>();
    camera->backgroundColor = {0, 0, 0, 1};

    Renderer renderer(*backend_);
    renderer.Render(scene, kWidth, kHeight);
    Image image = renderer.Screenshot();
    ASSERT_TRUE(WritePng(image, ShotPath("render_tower.png")));
    // Background, column, ten keys and ball make 13 draws.
    EXPECT_EQ(renderer.LastFrame().drawn, 13);
    EXPECT_EQ(backend_->Stats().meshUploads, 4);

    CameraView view = camera->View();
    Color ballPixel = PixelAt(image, view, ball->transform()->position());
    // Lighting changes how bright the ball is, so the test compares the order of the channels,
    // which orange keeps, and not exact values.
    EXPECT_GT(ballPixel.r, ballPixel.g);
    EXPECT_GT(ballPixel.g, ballPixel.b);
    // The top of the key in front of the camera is light; where the gap is, the column or the
    // background shows through, darker and bluer.
    Color keyTop = PixelAt(image, view, {0, 0.4f, -3.8f});
    EXPECT_GT(keyTop.r, 0.75f);
    EXPECT_GT(keyTop.b, 0.75f);
    // Keys 8 and 9 are left out. They would be centred on 240 and 270 degrees, so the middle of
    // the gap is at 8.5 * 30 = 255. There the sine is -0.97 and the cosine -0.26, which puts the
    // probe at about x = -3.7, z = -1.0, to the camera's left.
    float gapYaw = glm::radians(30.0f * 8.5f);
    Color gap = PixelAt(image, view, {3.8f * std::sin(gapYaw), 0.4f, 3.8f * std::cos(gapYaw)});
    EXPECT_LT(gap.r + gap.g + gap.b, keyTop.r + keyTop.g + keyTop.b - 0.6f);
}

TEST_F(RenderGl, EveryShaderOfTheCatalogueCompilesAndDraws) {
    Mesh box = BuildBox({2, 2, 2});
    CameraView camera = MakeCamera({0, 2, -6}, {18, 0, 0});
    for (const ShaderInfo& shader : Shaders()) {
        SCOPED_TRACE(shader.name);
        // A new capture for each shader, opened before the material is made, so that any message
        // while setting up, compiling or drawing fails the test under that shader's name.
        LogCapture log;
        Material m(shader.name);
        m.SetColor("_TintColor", {0.5f, 0.5f, 0.5f, 1});
        DrawList list;
        list.Add(&box, &m, glm::mat4(1), 6);
        Image image = Render(camera, list);
        EXPECT_EQ(log.Lines().size(), 0u) << (log.Lines().empty() ? "" : log.Lines()[0].text);
        // Shaders colour the box differently, so the test asks only that its middle is no longer
        // background.
        EXPECT_FALSE(IsBackground(PixelAt(image, camera, {0, 0, 0}))) << "nothing drawn";
    }
}

TEST_F(RenderGl, TrailAndParticlesLightUpWhereTheyAre) {
    Scene scene;
    auto glow = std::make_shared<Material>("Additive", "glow");
    glow->SetColor("_TintColor", {0.5f, 0.5f, 0.5f, 1});
    glow->SetTexture("_MainTex", MakeSoftDotTexture());

    GameObject* ball = scene.CreateGameObject("ball");
    auto* trail = ball->AddComponent<TrailRenderer>();
    trail->time = 2.0f;
    trail->startWidth = 0.6f;
    trail->endWidth = 0.2f;
    trail->startColor = {1, 0.3f, 0.1f, 1};
    trail->endColor = {1, 0.3f, 0.1f, 0.2f};
    trail->SetSharedMaterial(glow);
    // Lays the trail by hand, with no scene frames: 11 points from y = 4 down to y = 0, at times 0
    // to 1. The trail keeps points for 2 seconds, so the first is still there when the last is
    // added. The ball is then moved to the last point.
    for (int i = 0; i <= 10; ++i) trail->Sample({0, 4.0f - 0.4f * i, -3}, 0.1f * i);
    ball->transform()->SetPosition({0, 0, -3});

    GameObject* burst = scene.CreateGameObject("burst");
    // Kept inactive until its settings are in place, since the burst belongs to the system's
    // start. Simulate then moves the sparks on by 0.3 seconds without running the scene.
    burst->SetActive(false);
    burst->transform()->SetPosition({0, -3, -3});
    burst->transform()->SetEulerAngles({-90, 0, 0});  // emit upwards
    auto* sparks = burst->AddComponent<ParticleRenderer>();
    sparks->burstCount = 60;
    sparks->emissionRate = 0;
    sparks->startSpeed = 3;
    sparks->startSize = 0.5f;
    sparks->spreadAngle = 60;
    sparks->startColor = {0.3f, 0.6f, 1, 1};
    sparks->SetSharedMaterial(glow);
    burst->SetActive(true);
    sparks->Simulate(0.3f);

    GameObject* eye = scene.CreateGameObject("camera");
    eye->transform()->SetPosition({0, 0, -14});
    Camera* camera = eye->AddComponent<Camera>();
    camera->backgroundColor = kBackground;
    Renderer renderer(*backend_);
    renderer.Render(scene, kWidth, kHeight);
    Image image = renderer.Screenshot();
    ASSERT_TRUE(WritePng(image, ShotPath("render_effects.png")));
    // One draw for the whole trail and one for all the sparks.
    EXPECT_EQ(renderer.LastFrame().drawn, 2);

    CameraView view = camera->View();
    // On the ribbon's middle line, at the sample with i = 5: 4 - 0.4 * 5 = 2.
    Color onTrail = PixelAt(image, view, {0, 2, -3});
    EXPECT_GT(onTrail.r, kBackground.r + 0.3f);
    EXPECT_GT(onTrail.r, onTrail.b);                                 // the trail's orange
    EXPECT_TRUE(IsBackground(PixelAt(image, view, {1.5f, 2, -3})));  // beside the ribbon
    // The sparks rose from the burst point: blue light above it, nothing far below.
    int blue = 0;
    // Where a single spark lands is random, so blue pixels are counted over the whole image. Blue
    // has to exceed red by 0.2, which leaves out the grey background, where both are equal, and
    // the orange trail, where red is greater.
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            Color c = image.AtScreen(x, y);
            if (c.b > c.r + 0.2f) ++blue;
        }
    }
    EXPECT_GT(blue, 100);
    EXPECT_TRUE(IsBackground(PixelAt(image, view, {0, -5.5f, -3})));
}
