/*
 * Applies each frame's turn on the right of the local rotation, so the axis follows the object's
 * tilt.
 */
#include "game/audio/RotateNote.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void RotateNote::Update() {
    engine::Transform* t = transform();
    t->SetLocalRotation(t->localRotation() *
                        engine::EulerToQuaternion({0, 0, rotateSpeed * time().deltaTime}));
}
