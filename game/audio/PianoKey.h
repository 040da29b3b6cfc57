#pragma once
// PianoKey: a safe segment of a piano-look ring that sounds the melody's next note, dips and lights up when
// the ball lands on it. For now it carries its authored fields so the pieces load, and reacts to nothing:
// filled in with the piano and music visuals.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/audio/PianoType.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

class PianoKey : public engine::Behaviour {
    ENGINE_COMPONENT(PianoKey)

    PianoType keySoundType = PianoType::piano_01;
    engine::Ref<engine::GameObject> lightLine;
    engine::Ref<engine::MeshRenderer> lightLineMeshRenderer;

    void RemapReferences(const engine::CloneMap& map) override {
        lightLine = map.Map(lightLine.get());
        lightLineMeshRenderer = map.Map(lightLineMeshRenderer.get());
    }

    // Press and light line without a note (the ball died on the key).
    void PlayEffect() {}
    // Back at rest before the ring returns to its pool.
    void DestroyPlatform() {}
};
