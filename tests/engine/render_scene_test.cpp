// Scene-facing rendering: renderers' materials and bounds, what the Renderer draws through which camera,
// trails and particle systems, and the prefab fields of the render components.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/render/NullBackend.h"
#include "engine/render/material/MaterialLibrary.h"
#include "engine/render/mesh/MeshBuilders.h"
#include "engine/render/mesh/MeshLibrary.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/Light.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/render/scene/ParticleRenderer.h"
#include "engine/render/scene/RenderComponents.h"
#include "engine/render/scene/Renderer.h"
#include "engine/render/scene/TrailRenderer.h"
#include "engine/ui/UiRoot.h"

using namespace engine;

namespace {

MeshRenderer* AddBox(Scene& scene, const char* name, Vector3 position, std::shared_ptr<Material> material) {
    static const auto box = std::make_shared<const Mesh>(BuildBox({1, 1, 1}));
    GameObject* o = scene.CreateGameObject(name);
    o->transform()->SetPosition(position);
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetMesh(box);
    r->SetSharedMaterial(std::move(material));
    return r;
}

Camera* AddCamera(Scene& scene, Vector3 position, float depth = 0) {
    GameObject* o = scene.CreateGameObject("camera");
    o->transform()->SetPosition(position);
    auto* c = o->AddComponent<Camera>();
    c->depth = depth;
    return c;
}

}  // namespace

TEST(RenderScene, RendererMaterialIsCopiedOnFirstUseAndInstancesShareUntilThen) {
    Scene scene;
    auto white = std::make_shared<Material>("Unlit", "Piano_White");
    MeshRenderer* a = AddBox(scene, "a", {0, 0, 0}, white);
    MeshRenderer* b = AddBox(scene, "b", {2, 0, 0}, white);
    EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
    a->material()->SetColor("_Color", {1, 0, 0, 1});
    EXPECT_NE(a->sharedMaterial(), white);
    EXPECT_FALSE(white->HasColor("_Color"));

    // A copy of `a` draws with a's material until it asks for its own.
    GameObject* copy = scene.Instantiate(*a->gameObject());
    auto* c = copy->GetComponent<MeshRenderer>();
    EXPECT_EQ(c->sharedMaterial(), a->sharedMaterial());
    c->material()->SetColor("_Color", {0, 0, 1, 1});
    EXPECT_EQ(a->sharedMaterial()->GetColor("_Color"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(c->mesh(), a->mesh());  // the mesh stays shared
}

TEST(RenderScene, BoundsFollowTheTransform) {
    Scene scene;
    MeshRenderer* r = AddBox(scene, "box", {0, 5, -3}, std::make_shared<Material>());
    r->transform()->SetLocalScale({2, 1, 1});
    Bounds b = r->bounds();
    EXPECT_NEAR(b.min.x, -1, 1e-5f);
    EXPECT_NEAR(b.max.x, 1, 1e-5f);
    EXPECT_NEAR(b.Center().y, 5, 1e-5f);
    r->transform()->SetEulerAngles({0, 90, 0});  // turned, the long side runs along z
    EXPECT_NEAR(r->bounds().Size().z, 2, 1e-4f);
}

TEST(RenderScene, RendererDrawsWhatEachCameraSees) {
    Scene scene;
    NullBackend backend;
    Renderer renderer(backend);
    auto m = std::make_shared<Material>("Unlit");
    Camera* main = AddCamera(scene, {0, 0, -10});
    AddBox(scene, "front", {0, 0, 0}, m);
    AddBox(scene, "also front", {1, 1, 0}, m);
    AddBox(scene, "behind the camera", {0, 0, -20}, m);
    AddBox(scene, "far to the side", {100, 0, 0}, m);
    MeshRenderer* off = AddBox(scene, "disabled", {0, 0, 1}, m);
    off->SetEnabled(false);
    MeshRenderer* hidden = AddBox(scene, "inactive", {0, 0, 2}, m);
    hidden->gameObject()->SetActive(false);
    MeshRenderer* ui = AddBox(scene, "ui layer", {0, -1, 0}, m);
    ui->gameObject()->SetLayer(5);

    renderer.Render(scene, 480, 800);
    EXPECT_EQ(renderer.LastFrame().cameras, 1);
    EXPECT_EQ(renderer.LastFrame().drawn, 3);
    EXPECT_EQ(renderer.LastFrame().culled, 2);

    // A second camera that sees only layer 5; the main one no longer does.
    main->cullingMask = ~(1 << 5);
    Camera* uiCamera = AddCamera(scene, {0, 0, -10}, 1);
    uiCamera->cullingMask = 1 << 5;
    uiCamera->clearFlags = CameraClearFlags::Depth;
    renderer.Render(scene, 480, 800);
    EXPECT_EQ(renderer.LastFrame().cameras, 2);
    EXPECT_EQ(renderer.LastFrame().drawn, 3);
    EXPECT_EQ(backend.Stats().frames, 2);
    EXPECT_EQ(uiCamera->pixelWidth(), 480);

    uiCamera->SetEnabled(false);
    main->gameObject()->SetActive(false);
    renderer.Render(scene, 480, 800);
    EXPECT_EQ(renderer.LastFrame().cameras, 0);
    EXPECT_EQ(renderer.LastFrame().drawn, 0);
}

// Keeps the background colour of each view it is given, in order, and the draws of each; a canvas's UI
// counts as a view with background -1.
class ViewRecorder : public RenderBackend {
public:
    static constexpr float Canvas = -1.0f;
    std::vector<float> backgrounds;  // the red channel, which the test uses as the camera's name
    std::vector<size_t> draws;
    void BeginFrame(int, int) override {
        backgrounds.clear();
        draws.clear();
    }
    void Draw(const RenderView& view, const DrawList& list) override {
        backgrounds.push_back(view.background.r);
        draws.push_back(list.Size());
    }
    void DrawUi(const UiFrame& frame) override {
        backgrounds.push_back(Canvas);
        draws.push_back(frame.draws.size());
    }
    void EndFrame() override {}
    Image ReadPixels() override { return {}; }
};

// Cameras anywhere in the hierarchy draw lowest depth first and, within a depth, in the scene's order
// (roots in creation order, each root before its children); a camera or box under an inactive object is
// not there. The same again in a second frame, with the renderer's lists kept from the first.
TEST(RenderScene, CamerasDrawByDepthThenInSceneOrder) {
    Scene scene;
    ViewRecorder backend;
    Renderer renderer(backend);
    auto m = std::make_shared<Material>("Unlit");
    struct Placed {
        float name;
        float depth;
        Camera* parent;  // none: a root
    };
    const Placed cameras[] = {{1, 1, nullptr}, {2, 0, nullptr}, {3, 1, nullptr}, {4, 0, nullptr}};
    std::vector<Camera*> made;
    for (const Placed& p : cameras) {
        Camera* c = AddCamera(scene, {0, 0, -10}, p.depth);
        c->backgroundColor = {p.name, 0, 0, 1};
        made.push_back(c);
    }
    made[2]->transform()->SetParent(made[1]->transform());  // 3 under 2: after 2 in the scene's order
    GameObject* off = scene.CreateGameObject("inactive branch");
    Camera* hidden = AddCamera(scene, {0, 0, -10}, -5);
    hidden->transform()->SetParent(off->transform());
    AddBox(scene, "hidden box", {0, 0, 0}, m)->transform()->SetParent(off->transform());
    off->SetActive(false);
    AddBox(scene, "box", {0, 0, 0}, m);

    for (int frame = 0; frame < 2; ++frame) {
        renderer.Render(scene, 480, 800);
        EXPECT_EQ(backend.backgrounds, (std::vector<float>{2, 4, 1, 3})) << "frame " << frame;
        EXPECT_EQ(backend.draws, (std::vector<size_t>{1, 1, 1, 1})) << "frame " << frame;
    }
}

// A canvas draws after the cameras up to its camera depth and under those above it (the tip camera that
// shows a piece over the dark mask); one without a depth draws after every camera.
TEST(RenderScene, CanvasesDrawAmongTheCamerasByTheirCameraDepth) {
    Scene scene;
    ViewRecorder backend;
    Renderer renderer(backend);
    for (float depth : {10.0f, 0.0f, 20.0f})
        AddCamera(scene, {0, 0, -10}, depth)->backgroundColor = {depth, 0, 0, 1};
    UiRoot* last = scene.CreateGameObject("overlay canvas")->AddComponent<UiRoot>();
    UiRoot* ui = scene.CreateGameObject("ui canvas")->AddComponent<UiRoot>();
    ui->cameraDepth = 10.0f;
    renderer.Render(scene, 480, 800);
    const float C = ViewRecorder::Canvas;
    EXPECT_EQ(backend.backgrounds, (std::vector<float>{0, 10, C, 20, C}));
    ui->cameraDepth = 5.0f;
    last->cameraDepth = -1.0f;
    renderer.Render(scene, 480, 800);
    EXPECT_EQ(backend.backgrounds, (std::vector<float>{C, 0, C, 10, 20}));
}

TEST(RenderScene, MainCameraIsTheActiveOneTaggedSo) {
    Scene scene;
    Camera* other = AddCamera(scene, {0, 0, 0});
    EXPECT_EQ(Camera::Main(scene), nullptr);
    Camera* main = AddCamera(scene, {0, 0, -50});
    main->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(scene), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(scene), nullptr);
    (void)other;
    // One below a root is found too, depth first, but not while an object above it is off.
    GameObject* rig = scene.CreateGameObject("Rig");
    GameObject* arm = scene.CreateGameObject("Arm", rig->transform());
    GameObject* held = scene.CreateGameObject("Held", arm->transform());
    auto* nested = held->AddComponent<Camera>();
    held->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(scene), nested);
    arm->SetActive(false);
    EXPECT_EQ(Camera::Main(scene), nullptr);
    scene.DestroyImmediate(rig);
    // The camera component converts through its own transform and the last screen size.
    main->SetEnabled(true);
    main->SetScreenSize(480, 800);
    Vector3 screen = main->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(screen.x, 240, 1e-3f);
    EXPECT_NEAR(screen.y, 400, 1e-3f);
    EXPECT_NEAR(screen.z, 50, 1e-3f);
}

TEST(RenderScene, TrailRecordsAgesAndClears) {
    Scene scene;
    GameObject* ball = scene.CreateGameObject("trail");
    auto* trail = ball->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.1f;
    trail->startWidth = 0.4f;
    trail->SetSharedMaterial(std::make_shared<Material>("Additive"));

    struct Step {
        float y, now;
        int points;  // recorded after this sample
    };
    const Step steps[] = {
        {0.0f, 0.0f, 1},  {-0.05f, 0.1f, 1},  // too close to the last point
        {-0.3f, 0.2f, 2}, {-0.6f, 0.3f, 3},
        {-0.9f, 0.4f, 4}, {-1.2f, 0.75f, 3},  // the points of 0.0 s and 0.2 s are older than 0.5 s now
    };
    for (const Step& s : steps) {
        trail->Sample({0, s.y, -3}, s.now);
        EXPECT_EQ(trail->positionCount(), s.points) << "at " << s.now;
    }
    trail->emitting = false;
    trail->Sample({0, -2, -3}, 2.0f);
    EXPECT_EQ(trail->positionCount(), 0);
    trail->emitting = true;
    trail->Sample({0, 0, -3}, 2.1f);
    trail->Sample({0, -1, -3}, 2.2f);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST(RenderScene, TrailRibbonFacesTheCameraAndNarrows) {
    Scene scene;
    GameObject* ball = scene.CreateGameObject("ball");
    auto* trail = ball->AddComponent<TrailRenderer>();
    trail->time = 1.0f;
    trail->startWidth = 0.4f;
    trail->endWidth = 0.0f;
    trail->SetSharedMaterial(std::make_shared<Material>("Additive"));
    for (int i = 0; i < 5; ++i) trail->Sample({0, 2.0f - 0.5f * i, -3}, 0.2f * i);
    ball->transform()->SetPosition({0, -0.5f, -3});

    CameraView camera;
    camera.position = {0, 0, -15};
    DrawList list;
    DrawContext context{camera, glm::mat4(1)};
    trail->AddDraws(list, context);
    ASSERT_EQ(list.Size(), 1u);
    const Mesh& ribbon = trail->ribbon();
    ASSERT_EQ(ribbon.vertices.size(), 2u * 6);  // five points and the head
    auto widthAt = [&](size_t i) {
        return glm::distance(ribbon.vertices[2 * i].position, ribbon.vertices[2 * i + 1].position);
    };
    EXPECT_NEAR(widthAt(5), 0.4f, 1e-4f);  // at the object
    EXPECT_LT(widthAt(0), widthAt(4));     // older points are narrower
    for (size_t i = 0; i < ribbon.indices.size(); i += 3) {
        glm::vec3 a = ribbon.vertices[ribbon.indices[i]].position;
        glm::vec3 b = ribbon.vertices[ribbon.indices[i + 1]].position;
        glm::vec3 c = ribbon.vertices[ribbon.indices[i + 2]].position;
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), camera.position - a), 0.0f);
    }
}

TEST(RenderScene, ParticlesEmitAgeAndStop) {
    Scene scene;
    GameObject* o = scene.CreateGameObject("effect");
    o->SetActive(false);
    auto* ps = o->AddComponent<ParticleRenderer>();
    ps->burstCount = 10;
    ps->emissionRate = 100;
    ps->startLifetime = 0.5f;
    ps->looping = false;
    ps->duration = 0.2f;
    ps->startSpeed = 2;
    ps->gravityModifier = 1;
    ps->SetSharedMaterial(std::make_shared<Material>("Additive"));
    EXPECT_FALSE(ps->isPlaying());
    o->SetActive(true);  // plays on awake: the burst comes with the first step
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);

    ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), 20);
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), 30);
    ps->Simulate(0.1f);  // past the duration: no more emission
    EXPECT_EQ(ps->particleCount(), 30);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    // Falling: after 0.3 s the burst's particles have lost 0.3 * 9.81 of upward speed.
    const auto& first = ps->particles().front();
    EXPECT_NEAR(first.age, 0.3f, 1e-5f);
    EXPECT_LT(first.velocity.y, 2.0f - 0.3f * 9.81f + 1e-3f);
    ps->Simulate(0.25f);  // the burst and the first emissions die at 0.5 s
    EXPECT_LT(ps->particleCount(), 30);
    ps->Simulate(1.0f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());

    // Switching the object off and on replays it.
    o->SetActive(false);
    o->SetActive(true);
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), 20);
    ps->Stop();
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), 20);  // stopped: what is in flight lives on
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
}

// A pooled effect is switched on where the pool keeps it and placed afterwards, in the same frame: its burst
// must leave from where it was placed, at its first step, not from where it was switched on.
TEST(RenderScene, ABurstLeavesFromWhereTheSystemIsAtItsFirstStep) {
    Scene scene;
    GameObject* o = scene.CreateGameObject("effect");
    o->SetActive(false);
    auto* ps = o->AddComponent<ParticleRenderer>();
    ps->burstCount = 20;
    ps->emissionRate = 0;
    ps->startSpeed = 10;
    ps->shape = ParticleShape::Sphere;
    ps->shapeRadius = 0.5f;
    ps->SetSharedMaterial(std::make_shared<Material>("Additive"));
    o->SetActive(true);  // at the origin
    o->transform()->SetPosition({0, 5, 60});
    ps->Simulate(0.02f);
    ASSERT_EQ(ps->particleCount(), 20);
    for (const auto& p : ps->particles())
        EXPECT_LE(glm::distance(p.position, Vector3(0, 5, 60)), 0.5f + 0.2f + 1e-4f);

    // Stopped before its first step: no burst at all.
    o->SetActive(false);
    o->SetActive(true);
    ps->Stop();
    ps->Simulate(0.02f);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST(RenderScene, ParticlesRunWithTheSceneAndRespectTheirCap) {
    Scene scene;
    GameObject* o = scene.CreateGameObject("fire");
    o->SetActive(false);
    auto* ps = o->AddComponent<ParticleRenderer>();
    ps->emissionRate = 1000;
    ps->maxParticles = 40;
    ps->startLifetime = 10;
    ps->startColor = {1, 0.5f, 0, 1};
    ps->lifetimeColorEnd = {1, 1, 1, 0};
    ps->SetSharedMaterial(std::make_shared<Material>("Additive"));
    o->SetActive(true);
    for (int i = 0; i < 10; ++i) scene.RunFrame(0.02f);
    EXPECT_EQ(ps->particleCount(), 40);

    CameraView camera;
    camera.position = {0, 0, -10};
    DrawList list;
    ps->AddDraws(list, DrawContext{camera, glm::mat4(1)});
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_EQ(list.Items()[0].mesh->vertices.size(), 4u * 40);
    // Young particles keep nearly all of their start colour's alpha.
    EXPECT_GT(list.Items()[0].mesh->vertices.back().color.a, 0.9f);
    EXPECT_FLOAT_EQ(list.Items()[0].mesh->vertices.back().color.g, 0.5f);
}

TEST(RenderScene, PrefabFieldsOfTheRenderComponents) {
    ComponentRegistry registry;
    MeshLibrary meshes;
    MaterialLibrary materials;
    materials.Create("Piano_White", "RingGradient");
    RegisterRenderComponents(registry, meshes, materials);
    const ComponentType* type = registry.Find("MeshRenderer");
    ASSERT_NE(type, nullptr);

    auto set = [&](Component& c, const char* field, const char* json, std::string* error) {
        FieldContext context;
        const ComponentType::Setter* setter = registry.Find(c.TypeName())->FindSetter(field);
        if (!setter) return false;
        return (*setter)(c, nlohmann::json::parse(json), context, *error);
    };
    std::string error;
    auto first = type->Create();
    auto second = type->Create();
    const char* key = R"({"shape": "ringSector", "angle": 30, "gap": 0.03})";
    ASSERT_TRUE(set(*first, "mesh", key, &error)) << error;
    ASSERT_TRUE(set(*second, "mesh", key, &error)) << error;
    auto& a = static_cast<MeshRenderer&>(*first);
    EXPECT_EQ(a.mesh(), static_cast<MeshRenderer&>(*second).mesh());
    EXPECT_EQ(meshes.Size(), 1u);

    // The colour is applied once the whole object is read (a JSON object's keys have no order), and
    // then only to a renderer that has a material by then.
    auto tint = [&](Component& c) {
        FieldContext context;
        if (!(*type->FindSetter("color"))(c, nlohmann::json::parse("[1, 0, 0, 1]"), context, error))
            return false;
        Scene scene;
        GameObject* root = scene.CreateGameObject("Root");
        for (auto& resolve : context.deferred()) {
            if (!resolve(*root, error)) return false;
        }
        return true;
    };
    EXPECT_FALSE(tint(*first));
    EXPECT_NE(error.find("\"color\" needs a \"material\""), std::string::npos) << error;
    ASSERT_TRUE(set(*first, "material", "\"Piano_White\"", &error)) << error;
    ASSERT_TRUE(tint(*first)) << error;
    EXPECT_EQ(a.sharedMaterial()->GetColor("_Color"), (Color{1, 0, 0, 1}));
    EXPECT_FALSE(materials.Find("Piano_White")->HasColor("_Color"));
    ASSERT_TRUE(set(*first, "enabled", "false", &error));
    EXPECT_FALSE(a.enabled());

    EXPECT_FALSE(set(*second, "material", "\"Piano_Gold\"", &error));
    EXPECT_NE(error.find("unknown material \"Piano_Gold\""), std::string::npos);
    EXPECT_FALSE(set(*second, "mesh", R"({"shape": "ringSector", "angle": -5})", &error));
    EXPECT_NE(error.find("angle"), std::string::npos);

    auto trail = registry.Find("TrailRenderer")->Create();
    ASSERT_TRUE(set(*trail, "time", "0.8", &error)) << error;
    EXPECT_FLOAT_EQ(static_cast<TrailRenderer&>(*trail).time, 0.8f);
    auto particles = registry.Find("ParticleRenderer")->Create();
    ASSERT_TRUE(set(*particles, "emissionRate", "300", &error)) << error;
    EXPECT_FLOAT_EQ(static_cast<ParticleRenderer&>(*particles).emissionRate, 300.0f);
}
