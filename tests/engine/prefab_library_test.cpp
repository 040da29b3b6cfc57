// Prefab library: prefabs by resource path from a real asset folder, read once, copied into running
// scenes with their references pointing inside each copy; missing, broken and escaping paths refused.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/PrefabLibrary.h"
#include "engine/io/PrefabPrefetch.h"
#include "engine/io/Resources.h"
#include "prefab_fixture.h"

namespace engine {
namespace {

using testing::PrefabPart;

// Runs PrefabLibrary against a real folder on disk: tests write JSON files, ask the library for
// them by resource path, and check the resulting objects, the object counts and the captured log
// lines. Templates stay in the scene behind templates(), while copies go into the fixture's scene,
// so the two are counted apart. The refusal tests check that a bad path or file leaves no objects
// behind. The last tests parse files ahead of time, through the library or directly with
// PrefabPrefetch, and expect the same results as plain loading.
const char* const kWidget = R"({
  "name": "widget",
  "components": [{"type": "PrefabPart", "count": 3, "label": "w", "target": {"ref": "arm/hand"},
                  "anchor": {"ref": "arm"}, "partner": {"ref": "arm/hand", "component": "PrefabPart"},
                  "anyBehaviour": {"ref": "", "component": "PrefabPart"}}],
  "children": [{"name": "arm", "children": [{"name": "hand",
                "components": [{"type": "PrefabPart", "target": {"ref": ""}, "partner": {"ref": ""}}]}]}]
})";

class Library : public ::testing::Test {
protected:
    void SetUp() override {
        // Registration has to come before any load, because kWidget uses a PrefabPart component
        // and a type missing from the registry gets the whole prefab refused.
        testing::RegisterTestComponents(registry);
        folder.Write("Things/widget.json", kWidget);
    }
    // The part on the hand of an instance, and the part on its root.
    static PrefabPart* RootPart(const GameObject* o) { return o->GetComponent<PrefabPart>(); }
    // Dereferences the result of Find and of gameObject() at once, so it is meant only for objects
    // that have an arm/hand path beneath them.
    static PrefabPart* HandPart(GameObject* o) {
        return o->transform()->Find("arm/hand")->gameObject()->GetComponent<PrefabPart>();
    }

    // Members are built in this order and destroyed in reverse: the folder must exist before
    // resources takes its root, and resources and registry before the library. The scene goes
    // before the library, so a pointer to the library kept in the scene's services stays valid for
    // the scene's whole life.
    testing::AssetFolder folder;
    ComponentRegistry registry;
    Resources resources{folder.root()};
    PrefabLibrary library{resources, registry};
    Scene scene;
    LogCapture log;
};

TEST_F(Library, ReadsEachPrefabOnce) {
    const GameObject* first = library.Load("Things/widget");
    ASSERT_NE(first, nullptr);
    // Changes the file behind the library's back. A second read would show up as the name
    // "changed" or as a different pointer.
    folder.Write("Things/widget.json", R"({"name": "changed"})");
    EXPECT_EQ(library.Load("Things/widget"), first);
    EXPECT_EQ(first->name(), "widget");
    EXPECT_TRUE(library.IsLoaded("Things/widget"));
    EXPECT_EQ(library.LoadedCount(), 1);
    // One prefab counts as one load but three objects: widget, arm and hand.
    EXPECT_EQ(library.templates().ObjectCount(), 3);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Library, InstancesAreIndependentCopies) {
    GameObject* a = library.Instantiate("Things/widget", scene);
    GameObject* b = library.Instantiate("Things/widget", scene);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(&a->scene(), &scene);
    // Two copies of three objects each; the template's own three live in another scene and do not
    // count here.
    EXPECT_EQ(scene.ObjectCount(), 6);
    EXPECT_EQ(RootPart(a)->count, 3);
    RootPart(a)->count = 10;
    // Changes a component field and a child's transform in the first copy, so that sharing of
    // either kind would show in the second copy or in the template.
    a->transform()->Find("arm")->SetLocalPosition({5, 5, 5});
    EXPECT_EQ(RootPart(b)->count, 3);
    EXPECT_EQ(b->transform()->Find("arm")->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(RootPart(library.Load("Things/widget"))->count, 3) << "template untouched";
    scene.Destroy(a);
    // Running a frame after Destroy gives the removal of the first copy time to finish. The second
    // copy's target must still lead to a hand, which shows it does not depend on the first copy.
    scene.RunFrame(1.0f / 60.0f);
    ASSERT_TRUE(RootPart(b)->target);
    EXPECT_EQ(RootPart(b)->target->name(), "hand");
}

TEST_F(Library, ReferencesPointInsideEachInstanceBeforeItWakes) {
    // The second round matters: references left pointing at the first copy or at a template would
    // fail here.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        GameObject* o = library.Instantiate("Things/widget", scene);
        ASSERT_NE(o, nullptr);
        PrefabPart* root = RootPart(o);
        PrefabPart* hand = HandPart(o);
        EXPECT_EQ(root->target.get(), hand->gameObject());
        EXPECT_EQ(root->anchor.get(), o->transform()->Find("arm"));
        EXPECT_EQ(root->partner.get(), hand);
        EXPECT_EQ(root->anyBehaviour.get(), root);
        // An empty ref names the root of the prefab, not the object that holds the reference, so
        // the hand points back up at the whole instance.
        EXPECT_EQ(hand->target.get(), o);
        // The file gives no component name for this reference, so the root's part is found from
        // the field's type.
        EXPECT_EQ(hand->partner.get(), root);
        EXPECT_TRUE(root->refsInOwnSceneAtAwake);
        EXPECT_TRUE(hand->refsInOwnSceneAtAwake);
    }
}

// The pools keep the template and copy it with Scene::Instantiate themselves.
TEST_F(Library, TemplateCopiedByTheSceneGetsItsReferencesPointedInsideToo) {
    const GameObject* prefab = library.Load("Things/widget");
    ASSERT_NE(prefab, nullptr);
    // Bypasses library.Instantiate, so pointing references into the copy must also work when the
    // scene does the copying alone.
    GameObject* o = scene.Instantiate(*prefab);
    EXPECT_EQ(RootPart(o)->target.get(), HandPart(o)->gameObject());
    EXPECT_EQ(HandPart(o)->partner.get(), RootPart(o));
    EXPECT_TRUE(RootPart(o)->refsInOwnSceneAtAwake);
}

TEST_F(Library, InstantiatesUnderAParent) {
    GameObject* holder = scene.CreateGameObject("holder");
    GameObject* o = library.Instantiate("Things/widget", scene, holder->transform());
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->transform()->parent(), holder->transform());
    // The two running behaviours are the parts on the root and on the hand; the holder and the arm
    // have none.
    EXPECT_EQ(scene.RunningBehaviours(), 2);
    EXPECT_EQ(library.templates().RunningBehaviours(), 0) << "templates never run";
}

TEST_F(Library, ReachableThroughTheScenesServices) {
    // Components reach the library through their scene, so the pointer has to be set before
    // anything asks for a prefab that way.
    scene.services().prefabs = &library;
    GameObject* spawner = scene.CreateGameObject("spawner");
    auto* part = spawner->AddComponent<PrefabPart>();
    GameObject* o = part->scene().services().prefabs->Instantiate("Things/widget", part->scene());
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(RootPart(o)->label, "w");
}

TEST_F(Library, MissingPrefabIsNoneAndReportedOnce) {
    EXPECT_EQ(library.Load("Things/nothing"), nullptr);
    EXPECT_EQ(library.Instantiate("Things/nothing", scene), nullptr);
    EXPECT_EQ(scene.ObjectCount(), 0);
    // Load and Instantiate both asked for the missing path, yet there is one line: the failure is
    // remembered across both calls.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.Contains("Prefab not found: \"Things/nothing\""));
    EXPECT_FALSE(library.IsLoaded("Things/nothing"));
}

TEST_F(Library, BrokenPrefabNamesTheRealFileAndLineAndIsReportedOnce) {
    const std::string file =
        folder.Write("Things/broken.json", "{\n  \"name\": \"broken\",\n  \"layer\": ,\n}\n");
    EXPECT_EQ(library.Instantiate("Things/broken", scene), nullptr);
    EXPECT_EQ(library.Instantiate("Things/broken", scene), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("Prefab refused: " + file + " line 3"), std::string::npos)
        << log.Lines()[0].text;
    EXPECT_EQ(library.LoadedCount(), 0);
    EXPECT_EQ(scene.ObjectCount(), 0);
    EXPECT_EQ(library.templates().ObjectCount(), 0);
}

TEST_F(Library, RefusedPrefabDoesNotSpoilOthers) {
    // This text is valid JSON and fails only on its unregistered component type, a later stage
    // than the syntax error in the test before.
    folder.Write("Things/broken.json", R"({"name": "broken", "components": [{"type": "Nope"}]})");
    EXPECT_EQ(library.Load("Things/broken"), nullptr);
    EXPECT_NE(library.Instantiate("Things/widget", scene), nullptr);
    EXPECT_EQ(library.LoadedCount(), 1);
}

class EscapingPath : public Library, public ::testing::WithParamInterface<const char*> {};

TEST_P(EscapingPath, IsRefusedWithoutReadingAnything) {
    // A prefab beside the asset folder, which a path with ".." would reach.
    const std::filesystem::path outside =
        folder.root().parent_path() / (folder.root().filename().string() + "-x.json");
    // The file really exists, so a null result cannot be explained by there being nothing to read.
    std::ofstream(outside) << R"({"name": "outside"})";
    std::string path = GetParam();
    const size_t slot = path.find("OUT");
    // OUT stands for the name of the outside file without its extension: for a folder named abc,
    // "../OUT" becomes "../abc-x". Parameters without OUT are used as they are.
    if (slot != std::string::npos) path.replace(slot, 3, folder.root().filename().string() + "-x");
    EXPECT_EQ(library.Instantiate(path, scene), nullptr);
    // Removed before the last checks. The check above is an EXPECT, which carries on after a
    // failure, so the file is cleaned up even then; an ASSERT there would return early and leave
    // it behind.
    std::filesystem::remove(outside);
    EXPECT_EQ(scene.ObjectCount(), 0);
    EXPECT_TRUE(log.Contains("leaves the asset folder")) << path;
}

// Covers a direct climb, a climb through a subfolder, an absolute path, backslashes as separators
// and a drive letter.
INSTANTIATE_TEST_SUITE_P(Core, EscapingPath,
                         ::testing::Values("../OUT", "Things/../../OUT", "/etc/passwd", "Things\\..\\..\\OUT",
                                           "C:/Windows/win"));

TEST_F(Library, PathWithItsExtensionWorksToo) {
    EXPECT_NE(library.Load("Things/widget.json"), nullptr);
}

// What a load logs and builds, with the prefabs parsed ahead on worker threads or not: the same.
TEST_F(Library, PrefetchedPrefabsLoadAsReadOnes) {
    folder.Write("Things/broken.json", "{\n  \"name\": \"broken\",\n  \"layer\": ,\n}\n");
    folder.Write("Things/unknown.json", R"({"name": "unknown", "components": [{"type": "Nope"}]})");
    const std::vector<std::string> paths = {"Things/widget", "Things/broken", "Things/nothing", "../OUT",
                                            "Things/unknown"};
    // Holds text and numbers instead of pointers, because the library whose objects they describe
    // is gone once run returns.
    struct Outcome {
        std::vector<std::string> lines;
        int loaded = 0, objects = 0;
        std::string handTarget;
    };
    auto run = [&](bool prefetch) {
        LogCapture capture;
        // Each run gets its own library and log capture; a shared library would remember the first
        // run's loads and refusals and stay silent in the second.
        PrefabLibrary own(resources, registry);
        if (prefetch) own.Prefetch(paths);
        // Asked for out of the listed order, as the pools may.
        for (const char* path :
             {"Things/unknown", "Things/widget", "../OUT", "Things/nothing", "Things/broken"})
            own.Load(path);
        own.EndPrefetch();
        Outcome o;
        for (const auto& line : capture.Lines()) o.lines.push_back(line.text);
        o.loaded = own.LoadedCount();
        o.objects = own.templates().ObjectCount();
        const GameObject* widget = own.Load("Things/widget");
        // The null checks turn a failed load into an empty name, which the comparison at the end
        // reports without a crash.
        if (widget && RootPart(widget)->target) o.handTarget = RootPart(widget)->target->name();
        return o;
    };
    const Outcome read = run(false);
    const Outcome fetched = run(true);
    EXPECT_EQ(fetched.lines, read.lines);
    // Guards against two runs that agree only because both logged nothing: of five paths, the
    // widget alone loads.
    EXPECT_EQ(read.lines.size(), 4u) << "one line for each refused path";
    EXPECT_EQ(fetched.loaded, 1);
    EXPECT_EQ(fetched.objects, read.objects);
    EXPECT_EQ(fetched.handTarget, "hand");
}

// Taken in any order, with no worker, one, or several, and a window of one parsed text: every listed
// file comes back once, parsed, and nothing waits forever.
TEST_F(Library, PrefetchHandsEachListedFileOverOnce) {
    std::vector<std::string> paths;
    for (int i = 0; i < 12; ++i) {
        paths.push_back("Many/p" + std::to_string(i));
        // The raw strings join around the number, giving {"name": "p3"} for i = 3, so each parsed
        // document can be matched to its path.
        folder.Write(paths.back() + ".json", R"({"name": "p)" + std::to_string(i) + R"("})");
    }
    for (int threads : {0, 1, 4}) {
        SCOPED_TRACE(threads);
        PrefabPrefetch prefetch(resources, paths, threads, 1);
        EXPECT_FALSE(prefetch.Take("Many/unlisted"));
        // Starts with the last file although only one parsed text fits in the window, so Take must
        // not depend on the earlier files being taken first.
        for (int i : {11, 0, 5, 1, 2, 3, 4, 6, 7, 8, 9, 10}) {
            auto taken = prefetch.Take(paths[static_cast<size_t>(i)]);
            ASSERT_TRUE(taken) << i;
            EXPECT_TRUE(taken->parsed.error.empty());
            EXPECT_EQ(taken->parsed.document.at("name"), "p" + std::to_string(i));
            EXPECT_EQ(taken->file, (folder.root() / (paths[static_cast<size_t>(i)] + ".json")).string());
        }
        EXPECT_FALSE(prefetch.Take(paths[3])) << "taken already";
    }
}

// A prefetch dropped before anything was taken stops its workers.
TEST_F(Library, PrefetchEndsWithTextsNotTaken) {
    std::vector<std::string> paths;
    // Repeats one path forty times, so the workers are also stopped with duplicates in the list.
    for (int i = 0; i < 40; ++i) paths.push_back("Things/widget");
    for (int i = 0; i < 40; ++i) paths.push_back("Other/w" + std::to_string(i));
    for (int i = 0; i < 40; ++i) folder.Write("Other/w" + std::to_string(i) + ".json", kWidget);
    { PrefabPrefetch prefetch(resources, paths, 4, 2); }
    library.Prefetch(paths);
    library.EndPrefetch();
    EXPECT_NE(library.Load("Other/w7"), nullptr) << "read the usual way once the prefetch is gone";
}

}  // namespace
}  // namespace engine
