// The music-note decorations: a note turns against the tower's turn and rises as it turns, a spinning
// note turns about its own forward axis, and building a tower returns every listed note to its pool.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/PrefabLibrary.h"
#include "engine/io/Resources.h"
#include "game/audio/MusicNoteRotate.h"
#include "game/audio/RotateMusicNoteController.h"
#include "game/audio/RotateNote.h"
#include "game/core/ConstantVar.h"
#include "game/pool/PoolController.h"
#include "game/pool/PoolManager.h"
#include "tests/engine/settings_temp_folder.h"

using namespace engine;

namespace {

// Steps a scene by hand at 0.02 s a frame, so 50 frames make one second and a speed in degrees per
// second reads directly as an angle. The first test lets the components turn their own objects and
// measures the transforms afterwards. The second writes a tiny prefab to a temporary folder,
// spawns it through the pools, hands the transforms to the controller's list, and follows the same
// objects through despawn and respawn.
void Frames(Scene& scene, int n) {
    for (int i = 0; i < n; ++i) scene.RunFrame(0.02f);
}

TEST(SoundDecorations, ANoteTurnsAgainstTheTowerAndRisesAsItTurns) {
    Scene scene;
    GameObject* note = scene.CreateGameObject("note");
    note->transform()->SetPosition({0, 2, -5});
    note->AddComponent<MusicNoteRotate>()->rotateSpeed = 50.0f;
    Frames(scene, 50);  // one second
    Vector3 forward = note->transform()->forward();
    // Yaw is read back from the forward vector: atan2(x, z) is 0 along +z, so a turn of -50
    // degrees leaves forward.x negative.
    EXPECT_NEAR(std::atan2(forward.x, forward.z) * 180.0f / 3.14159265f, -50.0f, 0.5f);
    // The rise is 0.025 units per degree turned: 50 degrees lift the note by 1.25, from 2 to 3.25.
    EXPECT_NEAR(note->transform()->position().y, 2.0f + 50.0f * 0.025f, 1e-3f);
    EXPECT_NEAR(note->transform()->position().z, -5.0f, 1e-4f) << "it turns in place";

    GameObject* spinner = scene.CreateGameObject("spinner");
    spinner->AddComponent<RotateNote>()->rotateSpeed = 90.0f;
    Frames(scene, 50);
    Vector3 up = spinner->transform()->up();
    EXPECT_NEAR(up.x, -1.0f, 1e-3f) << "a quarter turn about forward";
    EXPECT_NEAR(spinner->transform()->forward().z, 1.0f, 1e-4f);
}

TEST(SoundDecorations, BuildingATowerReturnsEveryNoteToItsPool) {
    TempFolder assets;
    std::filesystem::create_directories(assets.Path() / "PoolManager/Note");
    std::ofstream(assets.Path() / "PoolManager/Note/note.json") << R"({"name": "note"})";
    Resources resources(assets.Path());
    ComponentRegistry registry;
    PrefabLibrary prefabs(resources, registry);
    Scene scene;
    // The services hold plain pointers, so the resources and the library are declared before the
    // scene and outlive it.
    scene.services().resources = &resources;
    scene.services().prefabs = &prefabs;
    GameObject* managers = scene.CreateGameObject("PoolManager");
    managers->AddComponent<PoolManager>();
    auto* pools = managers->AddComponent<PoolController>();
    auto* controller = scene.CreateGameObject("notes")->AddComponent<RotateMusicNoteController>();
    for (int i = 0; i < 2; ++i) {
        Transform* note = pools->SpawnItem("PoolManager/Note/note", ConstantVar::Pool_Note);
        ASSERT_NE(note, nullptr);
        controller->notes.emplace_back(note);
    }
    // The objects are noted down first, because the despawn empties the controller's list.
    std::vector<GameObject*> spawned = {controller->notes[0]->gameObject(),
                                        controller->notes[1]->gameObject()};
    controller->DespawnAllNote();
    EXPECT_TRUE(controller->notes.empty());
    for (GameObject* note : spawned) EXPECT_FALSE(note->activeSelf()) << "a despawned note is put away";
    Transform* again = pools->SpawnItem("PoolManager/Note/note", ConstantVar::Pool_Note);
    EXPECT_EQ(again->gameObject(), spawned[0]) << "and used again";
}

}  // namespace
