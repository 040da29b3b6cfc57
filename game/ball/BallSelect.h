#pragma once
// BallSelect: shows the model of the chosen ball skin inside the ball. Each skin's model ("Ball/" + the
// skin's prefab) is made the first time the skin is chosen and kept under one parent for the life of the
// scene; choosing a skin shows its model at once, hides the one before and hands the model's presentation
// settings to the ball (BallEntity::Init). Skins naming the same model share one instance. A trail inside
// a model moves onto BallSelect's own node, so it stays with the ball while models change.
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "game/core/Singletons.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class BallEntity;

class BallSelect : public MSingleton<BallSelect> {
    ENGINE_COMPONENT(BallSelect)

    // The node models are placed under (scene setting).
    engine::Ref<engine::Transform> ballsParent;
    // The plain look shown until a model does (scene setting, may be none).
    engine::Ref<engine::GameObject> defaultLook;

    std::map<std::string, engine::Ref<engine::GameObject>> namePrefabDic;
    std::string currPrefabName;
    engine::Ref<BallEntity> currBallEntity;
    engine::Ref<engine::Transform> trailTrans;

    void Awake() override;
    void OnDestroy() override;

    // "Messenger_ChangeSelectBall": shows the model of skin `id`.
    void SpawnPrefab(int id);
    // Shows the model "Ball/" + `name` (a skin's prefab, or a theme's own ball); the shown one again
    // changes nothing.
    void SpawnModel(const std::string& name);
    // The current model's red look: until the next contact (a speed-up), or on "Messenger_GameSuccess"
    // until the next run start, over the bounces on the goal ring. BeOri: its normal look (a run start).
    void BeRed();
    void Success();
    void BeOri();

    // The shown model, or none.
    engine::GameObject* CurrentModel() const;

private:
    engine::GameObject* LoadModel(const std::string& name);
};
