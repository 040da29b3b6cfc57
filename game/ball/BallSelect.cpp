/*
 * Swaps the ball's model and routes colour changes to the one on show. A skin id is resolved to a
 * prefab name, the name to a cached or new model, and only then is the old model put away and the
 * new one set up. The current name, entity and trail are updated together in that swap, and the
 * colour handlers rely on the entity it leaves behind.
 */
#include "game/ball/BallSelect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/PrefabLibrary.h"
#include "engine/render/scene/TrailRenderer.h"
#include "game/ball/BallEntity.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/data/DataManager.h"
#include "game/theme/BallChangeColor.h"

void BallSelect::Awake() {
    MSingleton<BallSelect>::Awake();
    Messenger::AddListener(ConstantVar::Messenger_ChangeSelectBall, this, &BallSelect::SpawnPrefab);
    Messenger::AddListener(ConstantVar::Messenger_GameSuccess, this, &BallSelect::Success);
    Messenger::AddListener(ConstantVar::Messenger_StartGame, this, &BallSelect::BeOri);
}

void BallSelect::OnDestroy() {
    Messenger::RemoveListener(ConstantVar::Messenger_ChangeSelectBall, this, &BallSelect::SpawnPrefab);
    Messenger::RemoveListener(ConstantVar::Messenger_GameSuccess, this, &BallSelect::Success);
    Messenger::RemoveListener(ConstantVar::Messenger_StartGame, this, &BallSelect::BeOri);
}

engine::GameObject* BallSelect::CurrentModel() const {
    auto it = namePrefabDic.find(currPrefabName);
    return it == namePrefabDic.end() ? nullptr : it->second.get();
}

engine::GameObject* BallSelect::LoadModel(const std::string& name) {
    // An entry with an empty reference does not count as a hit: the model is made again and
    // replaces it under the same name.
    if (auto it = namePrefabDic.find(name); it != namePrefabDic.end() && it->second) return it->second.get();
    engine::PrefabLibrary* prefabs = scene().services().prefabs;
    engine::Transform* parent = ballsParent ? ballsParent.get() : transform();
    engine::GameObject* model =
        prefabs ? prefabs->Instantiate(ConstantVar::ResourcePath_Ball + name, scene(), parent, false)
                : nullptr;
    // A failed load is not stored, so choosing the same name later tries again.
    if (!model) return nullptr;
    model->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    namePrefabDic[name] = model;
    return model;
}

void BallSelect::SpawnPrefab(int id) {
    const BallSkin* skin = DataManager::GetBallSkinByID(id);
    if (!skin) {
        engine::Log::Warning("BallSelect: no skin " + std::to_string(id) + " in the skin table");
        return;
    }
    SpawnModel(skin->prefab);
}

void BallSelect::SpawnModel(const std::string& name) {
    if (name == currPrefabName) return;
    engine::GameObject* model = LoadModel(name);
    // A model that cannot be made leaves the ball as it is rather than without a look.
    if (!model) return;
    // Still finds the old model, because the current name is not changed until further down.
    if (engine::GameObject* shown = CurrentModel()) {
        // The trail goes back under its own model before that model is hidden. Left on this node,
        // it would stay behind with the next model, and the search below would miss it when its
        // model is chosen again.
        if (trailTrans) trailTrans->SetParent(shown->transform(), false);
        shown->SetActive(false);
    }
    trailTrans.reset();
    if (currBallEntity) currBallEntity->Hide();
    currBallEntity = model->GetComponent<BallEntity>();
    // The old entity's Hide has already run, so where both touch the same setting, the new model's
    // value stays. A model without an entity leaves the reference empty, and the colour calls then
    // do nothing.
    if (currBallEntity) currBallEntity->Init();
    if (auto* trail = model->GetComponentInChildren<engine::TrailRenderer>(true)) {
        trailTrans = trail->transform();
        trailTrans->SetParent(transform(), false);
    }
    currPrefabName = name;
    if (defaultLook) defaultLook->SetActive(false);
    model->SetActive(true);
}

void BallSelect::BeRed() {
    if (currBallEntity && currBallEntity->ballChangeColor) currBallEntity->ballChangeColor->BeRed();
}

void BallSelect::Success() {
    if (currBallEntity && currBallEntity->ballChangeColor) currBallEntity->ballChangeColor->BeRedForTheWin();
}

void BallSelect::BeOri() {
    if (currBallEntity && currBallEntity->ballChangeColor) currBallEntity->ballChangeColor->BeOri();
}
