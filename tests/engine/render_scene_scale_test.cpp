// The 3D scene at a reduced resolution: which renderers get it by default and at what share, how a share
// is read, where the renderer draws each camera and canvas while it is on, and (offscreen GL) that the
// stretched scene still shows the tower where it was while the UI over it stays as sharp as at full size.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SceneScale.h"
#include "engine/render/camera/CameraMath.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/material/MaterialLibrary.h"
#include "engine/render/mesh/MeshDescriptor.h"
#include "engine/render/mesh/MeshLibrary.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/render/scene/Renderer.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/FontMetrics.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/widgets/Label.h"

using namespace engine;

namespace {

// The names share words across the two kinds, so no single common word can decide: "LLVM", "Mesa"
// and "ANGLE" appear in software and GPU entries alike. An empty name counts as a GPU, which keeps
// the scene at full size by default.
TEST(SceneScale, SoftwareRasterisersAreToldFromGpusByTheirRendererName) {
    struct Case {
        const char* renderer;
        bool software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 swrast", true},
        {"Google SwiftShader", true},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)",
         true},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},  // LLVM, but a GPU
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"ANGLE (NVIDIA, NVIDIA GeForce GTX 1060 Direct3D11 vs_5_0 ps_5_0, D3D11)", false},
        {"Apple M1", false},
        {"WebKit WebGL", false},  // a browser that does not say who draws: taken for a GPU
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsSoftwareRenderer(c.renderer), c.software) << c.renderer;
}

// The share applies to each side, so the pixel count falls with its square. The expected values
// fit a budget of 540x960 = 518400 pixels: 780x1688 is 1316640, and sqrt(518400 / 1316640) gives
// 0.6275. For 1170x2532 the same sum gives about 0.42, which is raised to the floor of 0.5. A
// frame within the budget, or one with a zero side, keeps 1.
TEST(SceneScale, SoftwareRasterisersDrawTheSceneAtAboutAQuarterOfAFullHdFrame) {
    struct Case {
        const char* renderer;
        int width, height;
        float scale;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 1080, 1920, 0.5f},  // a quarter of the pixels
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 540, 960, 1.0f},    // no more than kSoftwarePixels
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 180, 320, 1.0f},
        {"Google SwiftShader", 780, 1688, 0.6275f},  // a phone's page at a pixel ratio of 2
        {"Google SwiftShader", 1170, 2532, 0.5f},    // more than four times: never below half
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 2160, 3840, 0.5f},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 0, 1920, 1.0f},  // a minimised window
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 1080, 1920, 1.0f},
        {"", 2160, 3840, 1.0f},
    };
    for (const Case& c : cases) {
        // The tolerance covers the rounding of 0.6275 to four digits and is still tight enough to
        // notice a changed budget.
        EXPECT_NEAR(DefaultSceneScale(c.renderer, c.width, c.height), c.scale, 0.0005f)
            << c.renderer << " at " << c.width << "x" << c.height;
    }
}

// Both ends of the range are accepted. The whole text has to be digits with at most one point:
// spaces, signs, exponents, a comma or trailing letters refuse it. "1." passes, but a point
// without a digit does not.
TEST(SceneScale, ASharesTextIsADecimalFromAQuarterToOne) {
    struct Case {
        const char* text;
        float scale;  // NaN: refused
    };
    // NaN marks a refused text because no valid share can equal it.
    const float no = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"0.5", 0.5f}, {"1", 1.0f},  {"1.0", 1.0f}, {"0.25", 0.25f}, {".75", 0.75f}, {"0.7500", 0.75f},
        {"0.2", no},   {"1.01", no}, {"0", no},     {"-0.5", no},    {"", no},       {"half", no},
        {"0.5x", no},  {" 0.5", no}, {".", no},     {"0.5.0", no},   {"1.", 1.0f},   {"nan", no},
        {"inf", no},   {"5e-1", no}, {"0,5", no},
    };
    for (const Case& c : cases) {
        std::optional<float> scale = ParseSceneScale(c.text);
        // The marker has to be tested with isnan, as NaN compares unequal even to itself.
        if (std::isnan(c.scale)) {
            EXPECT_FALSE(scale) << "'" << c.text << "' read as " << scale.value_or(0.0f);
        } else {
            // A fatal check, since the next line dereferences the optional; a failure here ends
            // the test and leaves the later cases unrun.
            ASSERT_TRUE(scale) << "'" << c.text << "'";
            EXPECT_FLOAT_EQ(*scale, c.scale) << "'" << c.text << "'";
        }
    }
}

// What the renderer asked of a backend, in order: "begin WxH", "scaled WxH", "camera X,Y WxH", "ui",
// "end scaled".
class RecordingBackend : public RenderBackend {
public:
    // DeviceName hands out a view into this string, so the view is good only while the backend
    // lives. The name is what the renderer's default share depends on.
    explicit RecordingBackend(std::string device) : device_(std::move(device)) {}
    // Grows over the backend's whole life and is not cleared by BeginFrame, so use a fresh backend
    // for each frame to be compared.
    std::vector<std::string> calls;

    std::string_view DeviceName() const override { return device_; }
    void BeginFrame(int width, int height) override { calls.push_back("begin " + Size(width, height)); }
    // Only the viewport is recorded, cut to whole pixels; the expected viewports in these tests
    // are whole numbers already. The draw list is ignored, so the scenes need no meshes.
    void Draw(const RenderView& view, const DrawList&) override {
        const PixelRect& r = view.viewport;
        calls.push_back("camera " + std::to_string(static_cast<int>(r.x)) + "," +
                        std::to_string(static_cast<int>(r.y)) + " " +
                        Size(static_cast<int>(r.width), static_cast<int>(r.height)));
    }
    // Returning true accepts the reduced target, after which the renderer is expected to send
    // reduced viewports until EndScaledScene.
    bool BeginScaledScene(int width, int height) override {
        calls.push_back("scaled " + Size(width, height));
        return true;
    }
    void EndScaledScene() override { calls.push_back("end scaled"); }
    void DrawUi(const UiFrame&) override { calls.push_back("ui"); }
    // Leaves no entry, so an expected list ends with the last camera or canvas.
    void EndFrame() override {}
    Image ReadPixels() override { return {}; }

private:
    static std::string Size(int width, int height) {
        return std::to_string(width) + "x" + std::to_string(height);
    }
    std::string device_;
};

// The rect is x, y, width and height as shares of the target, with y counted from the bottom. In a
// 1080x1920 frame {0.5, 0, 0.5, 0.5} becomes "camera 540,0 540x960".
Camera* AddCamera(Scene& scene, float depth, glm::vec4 rect = {0, 0, 1, 1}) {
    Camera* camera = scene.CreateGameObject("camera")->AddComponent<Camera>();
    camera->depth = depth;
    camera->rect = rect;
    return camera;
}

// The canvas at depth 1 splits the cameras: those at 0 and 0.5 go into the reduced target, which
// is closed before the UI is drawn, and the one at 10 follows at full size. Drawing the UI or the
// last camera before the target is closed would shrink them too.
TEST(SceneScale, CamerasUnderTheFirstCanvasDrawScaledAndTheRestAtFullSize) {
    struct Case {
        const char* what;
        const char* device;
        // Without a value the share comes from the device name and the frame size; a value takes
        // precedence over both.
        std::optional<float> sceneScale;
        std::vector<std::string> calls;
    };
    // At a share of 1 the renderer must not open a reduced target at all, so this list has neither
    // "scaled" nor "end scaled".
    const std::vector<std::string> fullSize = {"begin 1080x1920", "camera 0,0 1080x1920",
                                               "camera 540,0 540x960", "ui", "camera 0,0 1080x1920"};
    // Rects are applied to the reduced size: at 0.75 the target is 810x1440, so the quarter camera
    // gets 405,0 405x720. A share of 0.1 is raised to 0.25, giving 270x480. NaN means full size,
    // even on a software rasteriser whose default would be a half.
    const Case cases[] = {
        {"software rasteriser, by default",
         "llvmpipe (LLVM 15.0.6, 256 bits)",
         std::nullopt,
         {"begin 1080x1920", "scaled 540x960", "camera 0,0 540x960", "camera 270,0 270x480", "end scaled",
          "ui", "camera 0,0 1080x1920"}},
        {"a share asked for on a GPU",
         "Mesa Intel(R) UHD Graphics 620 (KBL GT2)",
         0.75f,
         {"begin 1080x1920", "scaled 810x1440", "camera 0,0 810x1440", "camera 405,0 405x720", "end scaled",
          "ui", "camera 0,0 1080x1920"}},
        {"a share below the least is the least",
         "",
         0.1f,
         {"begin 1080x1920", "scaled 270x480", "camera 0,0 270x480", "camera 135,0 135x240", "end scaled",
          "ui", "camera 0,0 1080x1920"}},
        {"a GPU by default", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", std::nullopt, fullSize},
        {"full size asked for on a software rasteriser", "llvmpipe (LLVM 15.0.6, 256 bits)", 1.0f, fullSize},
        {"not a number", "llvmpipe (LLVM 15.0.6, 256 bits)", std::numeric_limits<float>::quiet_NaN(),
         fullSize},
    };
    for (const Case& c : cases) {
        Scene scene;
        AddCamera(scene, 0);
        AddCamera(scene, 0.5f, {0.5f, 0, 0.5f, 0.5f});  // on the lower right quarter, under the UI
        AddCamera(scene, 10);                           // over the UI
        // Between 0.5 and 10, so that there are cameras on both sides of the canvas.
        scene.CreateGameObject("UI Root")->AddComponent<UiRoot>()->cameraDepth = 1;
        RecordingBackend backend(c.device);
        Renderer renderer(backend);
        renderer.sceneScale = c.sceneScale;
        renderer.Render(scene, 1080, 1920);
        EXPECT_EQ(backend.calls, c.calls) << c.what;
        const bool scaled = c.calls != fullSize;
        // The width is read from the expected list: substr(7) drops "scaled " and stoi stops at
        // the "x", so "scaled 540x960" gives 540. In a full-size list the second entry is a
        // camera, hence the choice on scaled.
        EXPECT_EQ(renderer.LastFrame().sceneWidth, scaled ? std::stoi(c.calls[1].substr(7)) : 1080) << c.what;
        // Cameras are counted whichever target they draw to.
        EXPECT_EQ(renderer.LastFrame().cameras, 3) << c.what;
    }
}

// The device name and the share both ask for a reduced scene, so only the backend's refusal can
// lead to full size. The reported scene size must be the one really drawn, not the one asked for.
TEST(SceneScale, ABackendWithoutAScaledTargetDrawsEverythingAtFullSize) {
    struct Refusing : RecordingBackend {
        Refusing() : RecordingBackend("llvmpipe") {}
        // Records nothing, so the refused attempt does not show in the list. The renderer must not
        // send EndScaledScene for a target that was not opened.
        bool BeginScaledScene(int, int) override { return false; }
    } backend;
    Scene scene;
    AddCamera(scene, 0);
    Renderer renderer(backend);
    renderer.sceneScale = 0.5f;
    renderer.Render(scene, 400, 600);
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"begin 400x600", "camera 0,0 400x600"}));
    EXPECT_EQ(renderer.LastFrame().sceneWidth, 400);
    EXPECT_EQ(renderer.LastFrame().sceneHeight, 600);
}

// Offscreen GL: a column and a ring piece in front of a solid background, and a line of text in the
// middle of the canvas, drawn at full size and with the scene at half of each side.
class ScaledSceneGl : public testing::Test {
protected:
    // Both sides are even, so half of each is a whole number: 180x320.
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 640;
    static constexpr Color kBackground{0.05f, 0.05f, 0.2f, 1};

    // The context comes first because the backend needs a current one. A fatal failure here makes
    // gtest skip the test body, so the tests can rely on the pointers set below.
    void SetUp() override {
        std::string error;
        context_ = gl::OffscreenContext::Create(&error);
        ASSERT_NE(context_, nullptr) << "no OpenGL ES 3.0 context: " << error;
        backend_ = std::make_unique<gl::GlBackend>(gl::GlBackend::Target::Offscreen);
        ASSERT_TRUE(backend_->Valid());
        scene_.services().resources = &resources_;

        // Unlit materials put their colour on the screen unshaded, so a probe can be compared with
        // the colour given here.
        auto column = materials_.Create("Column", "Unlit");
        column->SetColor("_Color", {0.9f, 0.2f, 0.1f, 1});
        Add(R"({"shape": "cylinder", "radius": 1.5, "height": 16, "segments": 48})", column, {0, -2, 0});
        auto key = materials_.Create("Key", "Unlit");
        key->SetColor("_Color", {0.1f, 0.9f, 0.2f, 1});
        // A piece of a ring from 30 degrees left of the camera's side of the tower to 30 degrees right.
        Add(R"({"shape": "ringSector", "angle": 60, "gap": 0.03})", key, {0, 2, 0}, {0, 180, 0});

        GameObject* eye = scene_.CreateGameObject("camera");
        eye->transform()->SetPosition({0, 3, -16});
        camera_ = eye->AddComponent<Camera>();
        camera_->backgroundColor = kBackground;

        UiRoot* root = scene_.CreateGameObject("UI Root")->AddComponent<UiRoot>();
        // Must lie above the camera's depth; otherwise the camera would draw after the canvas, and
        // so at full size, and nothing would be tested.
        root->cameraDepth = 1;
        root->atlas = Atlas::Load(resources_, "UI/atlas");
        std::shared_ptr<Font> font = Font::FromFile(kAssets / "fonts/ringfall-ui.ttf", &error);
        ASSERT_NE(font, nullptr) << error;
        SetUiFont(*root, font);
        GameObject* text = scene_.CreateGameObject("label", root->gameObject()->transform());
        text->transform()->SetLocalPosition({0, -340, 0});  // low on the canvas, below the column
        label_ = text->AddComponent<Label>();
        label_->text = "Level 12";
        label_->fontSize = 60;
    }

    // The mesh text must be a descriptor the parser accepts, since the result is dereferenced
    // without a look at it and no error text is asked for.
    void Add(const char* mesh, std::shared_ptr<Material> material, Vector3 position, Vector3 euler = {}) {
        GameObject* o = scene_.CreateGameObject("piece");
        o->transform()->SetPosition(position);
        o->transform()->SetEulerAngles(euler);
        auto* r = o->AddComponent<MeshRenderer>();
        r->SetMesh(meshes_.Get(*ParseMeshDescriptor(nlohmann::json::parse(mesh), nullptr)));
        r->SetSharedMaterial(std::move(material));
    }

    // Each call makes its own Renderer, so nothing it keeps passes from one share to the next;
    // only the backend and the scene are shared. The picture is also saved to RINGFALL_SHOT_DIR,
    // or to gtest's temporary directory when that is unset.
    Image Render(float scale, const char* shot) {
        Renderer renderer(*backend_);
        renderer.sceneScale = scale;
        renderer.Render(scene_, kWidth, kHeight);
        Image image = renderer.Screenshot();
        const char* dir = std::getenv("RINGFALL_SHOT_DIR");
        // EXPECT and not ASSERT, because a fatal check can only be used in a function returning
        // void.
        EXPECT_TRUE(WritePng(image, std::filesystem::path(dir ? dir : testing::TempDir()) / shot));
        // Copied out because the renderer ends with this call.
        frame_ = renderer.LastFrame();
        return image;
    }

    // Call it after Render, as the camera takes its screen size from the last frame. That has to
    // be the full size even when the scene was reduced, or the points would land in the wrong part
    // of the picture.
    Color At(const Image& image, glm::vec3 world) const {
        glm::vec3 screen = WorldToScreenPoint(camera_->View(), world);
        return image.AtScreen(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    // Declared first because resources_ is built from it, and members are initialised in order of
    // declaration.
    const std::filesystem::path kAssets = std::filesystem::path(RINGFALL_SOURCE_DIR) / "assets";
    // Members are destroyed in reverse order, so the scene goes before the libraries and resources
    // it uses, and the backend goes while its GL context still exists.
    std::unique_ptr<gl::OffscreenContext> context_;
    std::unique_ptr<gl::GlBackend> backend_;
    Resources resources_{kAssets};
    MeshLibrary meshes_;
    MaterialLibrary materials_;
    Scene scene_;
    Camera* camera_ = nullptr;
    Label* label_ = nullptr;
    Renderer::FrameInfo frame_;
};

// Allows about 8 levels of 255 in a channel; alpha is not compared.
void ExpectColor(const Color& actual, const Color& expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 0.03f) << what;
    EXPECT_NEAR(actual.g, expected.g, 0.03f) << what;
    EXPECT_NEAR(actual.b, expected.b, 0.03f) << what;
}

TEST_F(ScaledSceneGl, TheStretchedSceneShowsTheTowerWhereItWas) {
    Image image = Render(0.5f, "scaled_scene_half.png");
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    EXPECT_EQ(frame_.sceneWidth, kWidth / 2);
    EXPECT_EQ(frame_.sceneHeight, kHeight / 2);
    // Shows that the backend really went through the reduced target, which the colours alone could
    // not tell.
    EXPECT_EQ(backend_->Stats().scaledScenes, 1);

    struct Probe {
        const char* what;
        glm::vec3 world;
        Color expected;
    };
    // The background points keep well away from the edges, which stretching softens: x = 2.6
    // against a column radius of 1.5. The point beside the ring piece is at about the same radius,
    // 4.4, but at atan(3.2 / 3.0), about 47 degrees, while the piece ends at 30.
    const Probe probes[] = {
        {"the column", {0, 5, -1.4f}, {0.9f, 0.2f, 0.1f, 1}},
        {"the ring piece", {0, 2, -4.4f}, {0.1f, 0.9f, 0.2f, 1}},
        {"left of the column", {-2.6f, 6, -1.4f}, kBackground},
        {"right of the column", {2.6f, 6, -1.4f}, kBackground},
        {"beside the ring piece", {3.2f, 2, -3.0f}, kBackground},
        {"under the column", {0, -3, -1.4f}, kBackground},
    };
    for (const Probe& p : probes) ExpectColor(At(image, p.world), p.expected, p.what);
}

TEST_F(ScaledSceneGl, TheUiOverAScaledSceneIsDrawnAtFullSize) {
    const Image full = Render(1.0f, "scaled_scene_full.png");
    EXPECT_EQ(frame_.sceneWidth, kWidth);
    const Image half = Render(0.5f, "scaled_scene_half_ui.png");
    ASSERT_EQ(half.width, full.width);
    // The bottom of the frame holds the label over the background and nothing of the scene: every pixel
    // there must be as in the full-size frame. Text drawn into the half-size target and stretched would
    // lose its edges, and a good share of its pixels would change.
    ASSERT_GT(label_->PrintedSize().x, 20.0f);
    int textPixels = 0, differing = 0;
    // Screen y counts up from the bottom, so this covers the lowest 106 rows.
    for (int y = 0; y < kHeight / 6; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Color c = full.AtScreen(x, y), h = half.AtScreen(x, y);
            const float fromBackground =
                std::abs(c.r - kBackground.r) + std::abs(c.g - kBackground.g) + std::abs(c.b - kBackground.b);
            // Counted in the full-size frame only. The three differences are added, so a faint
            // edge pixel can stay uncounted.
            if (fromBackground > 0.1f) ++textPixels;
            // About 5 levels of 255 in one channel are enough to count a pixel as changed.
            if (std::abs(c.r - h.r) > 0.02f || std::abs(c.g - h.g) > 0.02f || std::abs(c.b - h.b) > 0.02f)
                ++differing;
        }
    }
    // Without this the next check would also pass on two frames with no text in them.
    EXPECT_GT(textPixels, 500) << "no text drawn low on the canvas";
    EXPECT_EQ(differing, 0) << "of " << kWidth * kHeight / 6 << " pixels, " << textPixels << " of them text";
}

}  // namespace
