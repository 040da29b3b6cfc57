#include "game/tower/AccProp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/tower/PlatformProp_Acc.h"

void AccProp::Update() {
    engine::Transform* t = transform();
    t->SetRotation(engine::AngleAxis(spinSpeed * time().deltaTime, {0.0f, 1.0f, 0.0f}) * t->rotation());
}

void AccProp::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject() || !other.gameObject()->CompareTag(ConstantVar::Tag_Ball)) return;
    if (!GameController::IsGameActive()) return;
    if (auto* keeper = PlatformProp_Acc::InstanceOrNull()) keeper->Take(*this);
}
