// BallSelect: the chosen skin's model in the ball, loaded once per model and shown alone.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/scene/MeshRenderer.h"
#include "game/ball/BallEntity.h"
#include "game/ball/BallSelect.h"
#include "game/ball/BallTrail.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/data/DataManager.h"
#include "game/scene/GameAssets.h"
#include "game/theme/BallChangeColor.h"
#include "spine_fixture.h"
#include "tests/game/data_temp_assets.h"

namespace {

// Skins 1 and 3 share a model; 2 has a squashing model with the green trail; 4 names a model not shipped.
constexpr const char* kSkins =
    "*,id,condition,value,desc,icon,prefab\n"
    "*,1,1,1,a|b,i,Ball_A\n*,2,1,1,a|b,i,Ball_B\n*,3,1,1,a|b,i,Ball_A\n*,4,1,1,a|b,i,Ball_Missing\n";
// trailType 0 is what the first test reads back as Blue, and the 1 in kModelB as Green, so the
// trail tells which model's settings were applied last.
constexpr const char* kModelA =
    R"({"name": "Ball_A", "components": [{"type": "BallEntity", "isPlayScaleAnima": false, "trailType": 0}],
        "children": [{"name": "Body", "components": [{"type": "MeshRenderer",
          "mesh": {"shape": "sphere", "radius": 1.2}, "color": [1, 0, 0, 1], "material": "Ball_Skin"}]}]})";
constexpr const char* kModelB =
    R"({"name": "Ball_B", "components": [{"type": "BallEntity", "isPlayScaleAnima": true, "trailType": 1}]})";

// Members are destroyed in reverse order, so the scene goes first, while the library and resources
// its services point to still exist. Keep the scene declared after them.
struct Select : ::testing::Test {
    TempAssets assets;
    engine::Resources resources = assets.Resources();
    // Stays empty until the constructor has written the files and given DataManager its resources.
    std::unique_ptr<GameAssets> library;
    SpineLaunch launch;
    engine::Scene scene{1};
    BallSelect* select = nullptr;
    BallTrail* trail = nullptr;

    Select() {
        std::filesystem::create_directories(resources.Root() / "Ball");
        assets.Write("Data/Skin.csv", kSkins);
        assets.Write("Ball/Ball_A.json", kModelA);
        assets.Write("Ball/Ball_B.json", kModelB);
        DataManager::SetResources(resources);
        library = std::make_unique<GameAssets>(resources);
        scene.services().resources = &resources;
        scene.services().prefabs = &library->prefabs();
        trail = scene.CreateGameObject("Trail")->AddComponent<BallTrail>();
        select = scene.CreateGameObject("BallEntity")->AddComponent<BallSelect>();
        // Starts without children, so its child count is the number of models loaded so far.
        select->ballsParent = scene.CreateGameObject("Balls", select->transform())->transform();
    }
    // DataManager's resources are static and outlast the fixture. They are replaced here, before
    // the members and the temporary assets go, so that no later test reads from this one's folder.
    ~Select() override { DataManager::SetResources(engine::Resources()); }
    // Takes a skin id, not a model name, and goes through the messenger, so the tests also cover
    // that BallSelect listens for the message.
    static void Choose(int id) { Messenger::Broadcast(ConstantVar::Messenger_ChangeSelectBall, id); }
    int Models() const { return select->ballsParent->childCount(); }
    int Shown() const {
        int n = 0;
        // activeSelf adds 0 or 1 and reads the model's own flag, whatever the state of its
        // parents.
        for (int i = 0; i < Models(); ++i) n += select->ballsParent->GetChild(i)->gameObject()->activeSelf();
        return n;
    }
};

TEST_F(Select, AThenBThenALoadsTwoModelsAndShowsOneAtATime) {
    Choose(1);
    engine::GameObject* a = select->CurrentModel();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name(), "Ball_A");
    EXPECT_EQ(trail->currType, BallTrail::TrailType::Blue);
    Choose(2);
    EXPECT_EQ(select->CurrentModel()->name(), "Ball_B");
    EXPECT_EQ(trail->currType, BallTrail::TrailType::Green) << "the model's settings went to the ball";
    // Hidden, not destroyed: the pointer must stay good for the comparison after the third choice.
    EXPECT_FALSE(a->activeSelf());
    Choose(1);
    EXPECT_EQ(select->CurrentModel(), a) << "the same instance again";
    // Three choices but two children: going back to Ball_A added no copy.
    EXPECT_EQ(Models(), 2);
    EXPECT_EQ(Shown(), 1);
}

TEST_F(Select, TheShownModelOrOneItSharesChangesNothing) {
    Choose(1);
    engine::GameObject* a = select->CurrentModel();
    trail->currType = BallTrail::TrailType::Cheese;  // would be reset by a second Init
    Choose(1);
    // The id changes from 1 to 3 while the prefab stays Ball_A, so a check on the id alone would
    // set the trail back to Blue.
    Choose(3);  // another skin with the same model
    EXPECT_EQ(select->CurrentModel(), a);
    EXPECT_EQ(trail->currType, BallTrail::TrailType::Cheese);
    EXPECT_EQ(Models(), 1);
}

TEST_F(Select, AModelThatCannotBeMadeKeepsTheBallAsItIs) {
    Choose(2);
    engine::GameObject* b = select->CurrentModel();
    // Skin 4 has a row but no model file, so this fails later than 99, which has no row at all.
    Choose(4);
    Choose(99);  // not in the table
    EXPECT_EQ(select->CurrentModel(), b);
    EXPECT_TRUE(b->activeSelf());
    // The name must stay with the model on show; taking the failed one would leave the two in
    // disagreement.
    EXPECT_EQ(select->currPrefabName, "Ball_B");
}

}  // namespace

namespace {

// Every model the shipped skin table names loads, with its settings and something to draw.
TEST(ShippedBallModels, EverySkinsModelLoads) {
    engine::Resources shipped(std::string(RINGFALL_SOURCE_DIR) + "/assets");
    DataManager::SetResources(shipped);
    GameAssets library(shipped);
    engine::Scene scene{1};
    int models = 0;
    // Counts skins, not distinct models: a prefab shared by two rows is instantiated twice.
    for (const auto& [id, skin] : DataManager::GetBallSkinDataDict()) {
        engine::GameObject* model =
            library.prefabs().Instantiate(ConstantVar::ResourcePath_Ball + skin.prefab, scene);
        ASSERT_TRUE(model) << "skin " << id << ": " << skin.prefab;
        EXPECT_TRUE(model->GetComponent<BallEntity>()) << skin.prefab;
        // Searches the children too, as the mesh may sit below the root, like Body in kModelA.
        EXPECT_TRUE(model->GetComponentInChildren<engine::MeshRenderer>()) << skin.prefab;
        ++models;
    }
    // An empty table would skip the loop and pass unchecked without this count. It changes with
    // the number of skins in the table.
    EXPECT_EQ(models, 47);
    DataManager::SetResources(engine::Resources());
}

}  // namespace
