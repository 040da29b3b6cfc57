/*
 * Turns its object each frame by speed times frame time: 2 degrees at 120 over 1/60 s.
 */
#include "game/tower/AccProp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void AccProp::Update() {
    engine::Transform* t = transform();
    t->SetRotation(engine::AngleAxis(spinSpeed * time().deltaTime, {0.0f, 1.0f, 0.0f}) * t->rotation());
}
