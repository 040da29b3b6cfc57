#pragma once
// Recorder: a behaviour that writes each callback it receives as "<object>.<Callback>" into a shared journal,
// so tests can compare the engine's call order against the order they expect.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine::testing {

using Journal = std::vector<std::string>;

class Recorder : public Behaviour {
    ENGINE_COMPONENT(Recorder)

    Recorder() = default;
    explicit Recorder(Journal* journal, bool frames = false) : journal(journal), recordFrames(frames) {}

    Journal* journal = nullptr;
    bool recordFrames = false;  // Update, FixedUpdate and LateUpdate are noisy; off unless asked for

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        if (recordFrames) Note("FixedUpdate");
    }
    void Update() override {
        if (recordFrames) Note("Update");
    }
    void LateUpdate() override {
        if (recordFrames) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        if (journal) journal->push_back(gameObject()->name() + "." + what);
    }
};

// Creates an object named `name` under `parent` (or at the root) carrying a Recorder.
inline Recorder* AddRecorded(Scene& scene, Journal& journal, const std::string& name,
                             Transform* parent = nullptr, bool frames = false) {
    GameObject* o = scene.CreateGameObject(name, parent);
    return o->AddComponent<Recorder>(&journal, frames);
}

// Journal entries since `from`, for checking just the calls of one step of a test.
inline Journal Since(const Journal& journal, size_t from) {
    return Journal(journal.begin() + from, journal.end());
}

}  // namespace engine::testing
