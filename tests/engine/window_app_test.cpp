// The desktop main loop in a real window on an X server of the test's own, driven by xdotool as a
// player would drive it: the mouse becomes touch 0 with its origin at the bottom left, Escape the back
// key, a resize the new screen size; closing the window ends the loop with the settings saved; a run cut
// after N frames writes the last frame as a PNG.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/app/WindowApp.h"
#include "engine/app/window/Window.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/FileSettingsStore.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/render/material/Material.h"
#include "engine/render/mesh/MeshBuilders.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/render/scene/Renderer.h"
#include "tests/engine/png_file.h"
#include "tests/engine/settings_temp_folder.h"
#include "tests/engine/window_fixture.h"

using namespace engine;

namespace {

// Runs a shell command and returns what it printed, trimmed.
std::string Shell(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

// What the game saw of the player in one frame.
struct Seen {
    std::vector<Touch> touches;
    bool backReleased = false;
    int screenWidth = 0, screenHeight = 0;
    bool leftHeld = false, leftDown = false, spaceDown = false;
    float time = 0.0f;  // the scene's clock
    std::chrono::steady_clock::time_point when;
};

// Records the input of every frame and runs the scripted player's actions at their frames.
class InputProbe : public Behaviour {
    ENGINE_COMPONENT(InputProbe)

public:
    std::map<int, std::function<void()>> actions;  // by frame number
    std::vector<Seen> frames;
    bool quitSeen = false;
    SettingsStore* settings = nullptr;

    void Update() override {
        const Input& input = *scene().services().input;
        frames.push_back({input.touches(), input.BackKeyReleased(), input.screenWidth(), input.screenHeight(),
                          input.GetKey(KeyCode::Left), input.GetKeyDown(KeyCode::Left),
                          input.GetKeyDown(KeyCode::Space), scene().time().unscaledTime,
                          std::chrono::steady_clock::now()});
        auto it = actions.find(scene().time().frameCount);
        if (it != actions.end()) it->second();
    }
    void OnApplicationQuit() override {
        quitSeen = true;
        if (settings) settings->SetInt("SavedOnQuit", 7);
    }
};

class WindowAppTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(shown_.Open());
        windowId_ = Shell("xdotool search --sync --name '^Ringfall$' | head -1");
        ASSERT_FALSE(windowId_.empty()) << "xdotool cannot find the window (is xdotool installed?)";
        scene_.services().input = &input_;
        probe_ = scene_.CreateGameObject("probe")->AddComponent<InputProbe>();
    }

    void Xdo(const std::string& args) {
        std::string command = "xdotool " + args;
        size_t at;
        while ((at = command.find("WIN")) != std::string::npos) command.replace(at, 3, windowId_);
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    // The first frame, from `from` on, in which `test` holds; -1 when none.
    int FirstFrame(const std::function<bool(const Seen&)>& test, int from = 0) const {
        for (size_t i = static_cast<size_t>(from); i < probe_->frames.size(); ++i) {
            if (test(probe_->frames[i])) return static_cast<int>(i);
        }
        return -1;
    }

    TestWindow shown_;
    std::string windowId_;
    Scene scene_;
    Input input_;
    InputProbe* probe_ = nullptr;
};

TEST_F(WindowAppTest, TheMouseIsFingerZeroEscapeIsBackAndAResizeIsTheNewScreen) {
    const int height = shown_.window->FramebufferHeight();
    probe_->actions[3] = [&] { Xdo("mousemove --window WIN 100 200 mousedown 1"); };
    probe_->actions[8] = [&] { Xdo("mousemove --window WIN 300 250"); };
    probe_->actions[13] = [&] { Xdo("mouseup 1"); };
    probe_->actions[18] = [&] { Xdo("key --window WIN Escape"); };
    probe_->actions[23] = [&] { Xdo("windowsize WIN 360 640"); };
    WindowApp app(*shown_.window, scene_, *shown_.renderer);
    WindowRunOptions run;
    run.frames = 60;
    ASSERT_EQ(app.Run(run), 0);
    ASSERT_EQ(app.FramesShown(), 60);

    EXPECT_EQ(probe_->frames.front().screenWidth, 450);
    EXPECT_EQ(probe_->frames.front().screenHeight, 800);
    auto phaseOf0 = [](TouchPhase phase) {
        return [phase](const Seen& s) { return !s.touches.empty() && s.touches[0].phase == phase; };
    };
    int began = FirstFrame(phaseOf0(TouchPhase::Began));
    ASSERT_GE(began, 3) << "no touch began";
    const Touch& down = probe_->frames[began].touches[0];
    EXPECT_EQ(down.fingerId, 0);
    EXPECT_FLOAT_EQ(down.position.x, 100);
    EXPECT_FLOAT_EQ(down.position.y, static_cast<float>(height - 200)) << "the origin is the bottom left";

    int moved = FirstFrame(phaseOf0(TouchPhase::Moved), began);
    ASSERT_GT(moved, began) << "the drag was not seen";
    int ended = FirstFrame(phaseOf0(TouchPhase::Ended), moved);
    ASSERT_GT(ended, moved) << "the release was not seen";
    EXPECT_FLOAT_EQ(probe_->frames[ended].touches[0].position.x, 300);
    EXPECT_FLOAT_EQ(probe_->frames[ended].touches[0].position.y, static_cast<float>(height - 250));
    for (int i = began; i < ended; ++i)
        EXPECT_EQ(probe_->frames[i].touches.size(), 1u) << "the finger lifted early in frame " << i;
    EXPECT_TRUE(probe_->frames[ended + 1].touches.empty());

    int back = FirstFrame([](const Seen& s) { return s.backReleased; });
    EXPECT_GE(back, 18) << "Escape was not the back key";
    EXPECT_EQ(FirstFrame([](const Seen& s) { return s.backReleased; }, back + 1), -1)
        << "one press, one back";

    int resized = FirstFrame([](const Seen& s) { return s.screenWidth == 360 && s.screenHeight == 640; });
    EXPECT_GE(resized, 23) << "the resize did not reach the game";
}

TEST_F(WindowAppTest, ClosingTheWindowEndsTheLoopAndSavesWhatTheQuitWrote) {
    TempFolder data;
    {
        FileSettingsStore settings(data.Path());
        scene_.services().settings = &settings;
        probe_->settings = &settings;
        probe_->actions[10] = [&] { shown_.window->SetShouldClose(true); };
        WindowApp app(*shown_.window, scene_, *shown_.renderer);
        EXPECT_EQ(app.Run({}), 0);  // no frame limit: only the close ends it
        EXPECT_EQ(app.FramesShown(), 10);
        EXPECT_TRUE(probe_->quitSeen);
        ASSERT_TRUE(app.FirstFrameShownAt().has_value());
        scene_.services().settings = nullptr;
    }
    FileSettingsStore reloaded(data.Path());
    EXPECT_EQ(reloaded.GetInt("SavedOnQuit"), 7);
}

TEST_F(WindowAppTest, TheLastFrameOfACutRunIsWrittenAsAPng) {
    GameObject* eye = scene_.CreateGameObject("camera");
    eye->transform()->SetLocalPosition({0, 0, -10});
    Camera* camera = eye->AddComponent<Camera>();
    camera->backgroundColor = {0, 0, 1, 1};
    GameObject* quad = scene_.CreateGameObject("quad");
    auto* renderer = quad->AddComponent<MeshRenderer>();
    renderer->SetMesh(std::make_shared<Mesh>(BuildQuad({2, 2})));
    auto material = std::make_shared<Material>("Unlit");
    material->SetMainColor({1, 0, 0, 1});
    renderer->SetSharedMaterial(material);
    probe_->actions[2] = [&] { material->SetMainColor({0, 1, 0, 1}); };  // the last frame is green

    TempFolder out;
    WindowApp app(*shown_.window, scene_, *shown_.renderer);
    WindowRunOptions run;
    run.frames = 4;
    run.screenshot = out.Path() / "shot.png";
    ASSERT_EQ(app.Run(run), 0);
    ASSERT_TRUE(std::filesystem::exists(*run.screenshot));
    std::optional<Image> shown = ReadPngFile(*run.screenshot);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->width, 450);
    EXPECT_EQ(shown->height, 800);
    Color middle = shown->At(shown->width / 2, shown->height / 2);
    EXPECT_GT(middle.g, 0.9f);
    EXPECT_LT(middle.r, 0.1f);
    Color corner = shown->At(2, 2);
    EXPECT_GT(corner.b, 0.9f);

    run.screenshot = out.Path() / "no-such-folder" / "shot.png";
    EXPECT_EQ(app.Run(run), 1) << "a screenshot that cannot be written fails the run";
}

TEST_F(WindowAppTest, KeysAreHeldWithoutTheSystemsRepeatsAndEachPressIsSeenOnce) {
    probe_->actions[3] = [&] { Xdo("keydown --window WIN Left"); };
    probe_->actions[40] = [&] { Xdo("keyup --window WIN Left key --window WIN space"); };
    WindowApp app(*shown_.window, scene_, *shown_.renderer);
    WindowRunOptions run;
    run.frames = 50;
    ASSERT_EQ(app.Run(run), 0);
    const int down = FirstFrame([](const Seen& s) { return s.leftDown; });
    ASSERT_GE(down, 3) << "Left was not seen";
    EXPECT_EQ(FirstFrame([](const Seen& s) { return s.leftDown; }, down + 1), -1)
        << "one press, however long";
    const int up = FirstFrame([](const Seen& s) { return !s.leftHeld; }, down);
    ASSERT_GE(up, 40) << "frame 41 (the list counts from frame 1) is the first after the release";
    EXPECT_GT(up - down, 30) << "held from the press to the release, through the system's repeats";
    EXPECT_GE(FirstFrame([](const Seen& s) { return s.spaceDown; }), 40);
}

// Focus goes to the root window and back, as when the player clicks another window: the loop stops
// running frames (the game's clock does not move), mutes the sound, writes the settings and tells the
// host; it goes on afterwards with a frame of 1/60 s, the sound as it was.
TEST_F(WindowAppTest, TheGamePausesWhileTheWindowIsInTheBackground) {
    TempFolder data;
    FileSettingsStore settings(data.Path());
    NullAudioDevice audio;
    scene_.services().settings = &settings;
    scene_.services().audio = &audio;
    const std::string root = Shell("xwininfo -root | awk '/Window id:/ {print $4}'");
    ASSERT_FALSE(root.empty());
    Xdo("windowfocus --sync WIN");
    probe_->actions[5] = [&] {
        settings.SetInt("WrittenBeforeThePause", 3);
        Xdo("windowfocus --sync " + root);
        // The player comes back a second later, from outside the paused loop.
        ASSERT_EQ(std::system(("(sleep 1; xdotool windowfocus " + windowId_ + ") &").c_str()), 0);
    };
    std::vector<std::string> heard;
    WindowRunOptions run;
    run.frames = 12;
    run.onFocus = [&](bool focused) {
        FileSettingsStore onDisk(data.Path());
        heard.push_back(std::string(focused ? "back" : "away") + (audio.IsMuted() ? " muted" : " sounding") +
                        (onDisk.GetInt("WrittenBeforeThePause") == 3 ? " saved" : " unsaved"));
    };
    WindowApp app(*shown_.window, scene_, *shown_.renderer);
    ASSERT_EQ(app.Run(run), 0);
    scene_.services().settings = nullptr;
    scene_.services().audio = nullptr;

    EXPECT_EQ(heard, (std::vector<std::string>{"away muted saved", "back sounding saved"}));
    ASSERT_EQ(probe_->frames.size(), 12u);
    const Seen& before = probe_->frames[4];  // frame 5, where the focus went
    const Seen& after = probe_->frames[5];
    EXPECT_GE(std::chrono::duration<double>(after.when - before.when).count(), 0.8) << "no frames while away";
    EXPECT_NEAR(after.time - before.time, 1.0f / 60.0f, 1e-4f) << "the time away counts for nothing";
    EXPECT_FALSE(audio.IsMuted());
}

// P pauses in front as leaving the window does, and P again goes on; the key held as it pauses is
// released for the game there (its release would come while the game sees nothing), and stays so after.
TEST_F(WindowAppTest, PPausesAndPAgainGoesOnReleasingWhatWasHeld) {
    NullAudioDevice audio;
    scene_.services().audio = &audio;
    Xdo("windowfocus --sync WIN");
    probe_->actions[3] = [&] { Xdo("keydown --window WIN Left"); };
    probe_->actions[6] = [&] {
        Xdo("key --window WIN p");
        ASSERT_EQ(std::system(("(sleep 1; xdotool key --window " + windowId_ + " p) &").c_str()), 0);
    };
    std::vector<std::string> heard;
    WindowRunOptions run;
    run.frames = 14;
    run.onFocus = [&](bool focused) {
        heard.push_back(std::string(focused ? "on" : "paused") + (audio.IsMuted() ? " muted" : " sounding"));
    };
    WindowApp app(*shown_.window, scene_, *shown_.renderer);
    ASSERT_EQ(app.Run(run), 0);
    Xdo("keyup --window WIN Left");
    scene_.services().audio = nullptr;

    EXPECT_EQ(heard, (std::vector<std::string>{"paused muted", "on sounding"}));
    ASSERT_EQ(probe_->frames.size(), 14u);
    const int held = FirstFrame([](const Seen& s) { return s.leftHeld; });
    ASSERT_GE(held, 3) << "Left was not seen";
    int paused = -1;
    for (size_t i = 1; i < probe_->frames.size(); ++i) {
        if (std::chrono::duration<double>(probe_->frames[i].when - probe_->frames[i - 1].when).count() > 0.8)
            paused = static_cast<int>(i);
    }
    ASSERT_GT(paused, held) << "no pause of a second between two frames";
    const Seen& before = probe_->frames[static_cast<size_t>(paused) - 1];
    const Seen& after = probe_->frames[static_cast<size_t>(paused)];
    EXPECT_NEAR(after.time - before.time, 1.0f / 60.0f, 1e-4f) << "the time paused counts for nothing";
    for (size_t i = static_cast<size_t>(paused); i < probe_->frames.size(); ++i)
        EXPECT_FALSE(probe_->frames[i].leftHeld) << "frame " << i << ": Left was released as the game paused";
}

}  // namespace
