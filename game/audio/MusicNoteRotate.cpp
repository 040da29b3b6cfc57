/*
 * Turns the object about the world's vertical axis each frame and lifts it in proportion, 1.25
 * units a second at the default speed.
 */
#include "game/audio/MusicNoteRotate.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void MusicNoteRotate::Update() {
    const float dt = time().deltaTime;
    engine::Transform* t = transform();
    t->SetRotation(engine::EulerToQuaternion({0, -rotateSpeed * dt, 0}) * t->rotation());
    t->SetPosition(t->position() + engine::Vector3{0, rotateSpeed * dt * LiftPerDegree, 0});
}
