/*
 * Checks four base classes that give a component type one shared instance, mainly what happens to
 * a second component and after the first is destroyed. Each base gets a small component type of
 * its own, so their instances stay apart. Several tests reuse Controller and Manager, so when they
 * run in one process they rely on an instance reading as none once its scene is gone.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/Singletons.h"

namespace {

struct Controller : MSingleton<Controller> {
    ENGINE_COMPONENT(Controller)
};
struct Manager : Singleton<Manager> {
    ENGINE_COMPONENT(Manager)
    int inits = 0;
    // Counting the calls shows that the kept instance is initialised exactly once.
    void Init() override { ++inits; }
};
struct Music : SingletonDontDestroy<Music> {
    ENGINE_COMPONENT(Music)
};
struct Dispatcher : SingletonAutoCreate<Dispatcher> {
    ENGINE_COMPONENT(Dispatcher)
    int inits = 0;
    void Init() override { ++inits; }
};
// Not added to an object in these tests, so reading it is sure to find no instance.
struct Lonely : MSingleton<Lonely> {
    ENGINE_COMPONENT(Lonely)
};

TEST(Singletons, MSingletonKeepsTheFirstAndIgnoresTheSecondSilently) {
    engine::Scene scene;
    engine::LogCapture log;
    auto* first = scene.CreateGameObject("a")->AddComponent<Controller>();
    auto* second = scene.CreateGameObject("b")->AddComponent<Controller>();
    EXPECT_EQ(Controller::Instance(), first);
    // The second component stays alive and unreported; Instance merely goes on answering with the
    // first.
    EXPECT_TRUE(second->IsAlive());
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Singletons, MSingletonReadBeforeCreationWarns) {
    engine::LogCapture log;
    EXPECT_EQ(Lonely::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(
        "Lonely forget addComponent ? /// get _instance before this.awake? /// forge base.awake ? "));
}

TEST(Singletons, MSingletonDestroyedReadsAsNoneAndANewOneTakesOver) {
    engine::Scene scene;
    auto* first = scene.CreateGameObject("a")->AddComponent<Controller>();
    scene.DestroyImmediate(first->gameObject());
    EXPECT_EQ(Controller::InstanceOrNull(), nullptr);
    auto* next = scene.CreateGameObject("b")->AddComponent<Controller>();
    EXPECT_EQ(Controller::Instance(), next);
}

TEST(Singletons, SingletonDuplicateDestroysItsObjectWithTheWarning) {
    engine::Scene scene;
    engine::LogCapture log;
    auto* first = scene.CreateGameObject("First")->AddComponent<Manager>();
    auto* dupObject = scene.CreateGameObject("Second");
    // The Ref turns false when its object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> dup(dupObject);
    dupObject->AddComponent<Manager>();
    // A frame runs before the check, so the test also holds if destruction waits for the end of
    // the frame.
    scene.RunFrame(1.0f / 60);
    EXPECT_FALSE(dup) << "the duplicate's object is destroyed";
    // The text begins with the name of the object that holds the first instance, with no space
    // after it.
    EXPECT_TRUE(log.Contains("Firstalready created, destroy this new one!"));
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(first->inits, 1);
}

TEST(Singletons, SingletonCreatedAfterTheFirstIsGoneReplacesIt) {
    engine::Scene scene;
    auto* first = scene.CreateGameObject("First")->AddComponent<Manager>();
    scene.DestroyImmediate(first->gameObject());
    auto* next = scene.CreateGameObject("Next")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), next);
    EXPECT_EQ(next->inits, 1);
}

TEST(Singletons, DontDestroyMarksItsObject) {
    engine::Scene scene;
    auto* m = scene.CreateGameObject("m")->AddComponent<Music>();
    EXPECT_TRUE(m->survivesSceneLoads());
}

TEST(Singletons, AutoCreateMakesExactlyOneObject) {
    engine::Scene scene;
    Dispatcher* a = Dispatcher::Instance(scene);
    Dispatcher* b = Dispatcher::Instance(scene);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->gameObject()->name(), "_AutoCreate");
    EXPECT_EQ(a->inits, 1);
    int holders = 0;
    // Each comparison adds 0 or 1, so a second holder object would make the sum 2.
    for (auto* root : scene.RootObjects()) holders += root->name() == "_AutoCreate";
    EXPECT_EQ(holders, 1);
    EXPECT_TRUE(a->survivesSceneLoads());
}

}  // namespace
