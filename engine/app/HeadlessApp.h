#pragma once
// HeadlessApp: runs a scene without window or audio for a fixed number of frames of exactly 1/60 s (or as
// long as the script's "dt" lines say), fed by scripted input, so a run is reproducible: the same scene,
// seed and input give the same trace. The
// scene's Random is seeded by whoever builds the scene (Scene's constructor takes the seed), who also
// points the trace at the scene's clock.
//
// Each frame: the script's events for that frame are queued on the scene's Input, then AppFrame::Run
// (input, scene, settings flush). After the last frame (or the frame in which the game asked to quit)
// the scene gets OnApplicationQuit and the settings are flushed once more.
#include "engine/input/ScriptedInput.h"

namespace engine {

class Scene;

class HeadlessApp {
public:
    static constexpr float kFrameSeconds = ScriptedInput::kFrameSeconds;

    // `script` may be null (no input); it must outlive the app.
    HeadlessApp(Scene& scene, const ScriptedInput* script) : scene_(scene), script_(script) {}

    // Runs `frames` frames and returns the exit code: 0, or 1 when the settings could not be saved at
    // the end or the trace failed. Needs scene.services().input when there is a script.
    int Run(int frames);

private:
    Scene& scene_;
    const ScriptedInput* script_;
};

}  // namespace engine
