// The engine's checks: each broken precondition is reported with a message naming the mistake, and the
// call falls back to its quiet answer. Checks are on in debug and sanitizer builds only.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace {

using namespace engine;

// Each test makes its mistakes on purpose in a scene of its own, then reads both the captured text
// and the value the faulty call gave back. The fixture's capture collects the first report. A test
// that provokes a second one declares a nested capture, so the two messages are counted apart. The
// handler test at the end stands outside the fixture, because it needs the default handler to
// receive the report and end the process.
class EngineCheck : public testing::Test {
protected:
    // Skipping here keeps the test body from running; with checks off there would be no message
    // for it to find.
    void SetUp() override {
        if (!kChecksOn) GTEST_SKIP() << "checks are off in this build (on in Debug and sanitizer builds)";
    }
    // The only message the capture saw.
    std::string Only() const {
        EXPECT_EQ(capture_.Messages().size(), 1u);
        // EXPECT_EQ does not stop the function when the count is wrong, so an empty list has to be
        // handled before front() is called on it.
        return capture_.Messages().empty() ? "" : capture_.Messages().front();
    }

    Scene scene_;
    CheckCapture capture_;
};

TEST_F(EngineCheck, ParentingLoopsAreNamedAndRefused) {
    GameObject* top = scene_.CreateGameObject("Top");
    GameObject* child = scene_.CreateGameObject("Child");
    child->transform()->SetParent(top->transform());
    top->transform()->SetParent(child->transform());
    EXPECT_EQ(Only(), "parenting transform 'Top' under its own child 'Child'");
    EXPECT_EQ(top->transform()->parent(), nullptr) << "the loop was made";

    CheckCapture again;
    top->transform()->SetParent(top->transform());
    ASSERT_EQ(again.Messages().size(), 1u);
    EXPECT_EQ(again.Messages()[0], "parenting transform 'Top' under itself");
}

TEST_F(EngineCheck, AChildIndexOutOfRangeIsNamedAndGivesNone) {
    GameObject* top = scene_.CreateGameObject("Top");
    for (const char* name : {"a", "b", "c"})
        scene_.CreateGameObject(name)->transform()->SetParent(top->transform());
    EXPECT_EQ(top->transform()->GetChild(7), nullptr);
    EXPECT_EQ(Only(), "child index 7 of 3 under 'Top'");
    // Three children give the valid indices 0 to 2, so this is the last good one, and it must add
    // no second message.
    EXPECT_NE(top->transform()->GetChild(2), nullptr);
    EXPECT_EQ(capture_.Messages().size(), 1u) << "a good index was reported";
}

TEST_F(EngineCheck, DereferencingADeadOrEmptyRefIsNamed) {
    GameObject* doomed = scene_.CreateGameObject("Doomed");
    Ref<GameObject> ref(doomed);
    EXPECT_EQ(&*ref, doomed);
    scene_.DestroyImmediate(doomed);
    EXPECT_EQ(ref.operator->(), nullptr);
    EXPECT_EQ(Only(), "dereferencing a Ref whose object was destroyed");

    CheckCapture again;
    Ref<GameObject> empty;
    EXPECT_EQ(empty.operator->(), nullptr);
    ASSERT_EQ(again.Messages().size(), 1u);
    EXPECT_EQ(again.Messages()[0], "dereferencing an empty Ref");
    EXPECT_FALSE(empty) << "testing a Ref is no mistake";
}

// Runs a frame of its own scene from inside a frame.
class Reentrant : public Behaviour {
    ENGINE_COMPONENT(Reentrant)
public:
    void Update() override { scene().RunFrame(1.0f / 60.0f); }
};

TEST_F(EngineCheck, AFrameRunOutOfOrderIsNamedAndIgnored) {
    scene_.CreateGameObject("Loop")->AddComponent<Reentrant>();
    scene_.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(Only(), "Scene::RunFrame called from inside frame 1");
    EXPECT_EQ(scene_.time().frameCount, 1) << "the inner frame ran";

    CheckCapture again;
    Scene assets(1, Scene::Kind::Assets);
    assets.RunFrame(1.0f / 60.0f);
    // Only the first message is compared, so further reports from the same call are accepted.
    ASSERT_FALSE(again.Messages().empty());
    EXPECT_EQ(again.Messages()[0], "running a frame of an asset scene (its objects never run)");
}

TEST(EngineCheckHandler, TheDefaultHandlerAbortsWithTheMessage) {
    if (!kChecksOn) GTEST_SKIP() << "checks are off in this build";
    // The statement runs in a child process, which is the one that aborts; the text is matched as
    // a regular expression against what it wrote to stderr.
    EXPECT_DEATH(
        {
            Scene scene;
            scene.CreateGameObject("Top")->transform()->GetChild(0);
        },
        "engine check failed: child index 0 of 0 under 'Top'");
}

}  // namespace
