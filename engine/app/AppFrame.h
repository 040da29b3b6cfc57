#pragma once
// AppFrame: the one frame function that the headless, window and browser loops all call, so the game
// runs the same way in each. One frame, in order:
//
//   1. input      Input::BeginFrame: the events the platform queued since the last frame become this
//                 frame's state (touches, mouse, keys, screen size, scripted taps)
//   2. scene      Scene::RunFrame(dt): Start of new behaviours, fixed steps of 0.02 s (FixedUpdate,
//                 physics, triggers), Update, delayed calls and routines, LateUpdate, deferred destroys
//   3. settings   SettingsStore::FlushIfDirty: what the frame wrote is saved before anything is drawn
//
// Drawing the frame is the caller's, after Run returns. Services the scene does not have are skipped. When
// the input has a recorder, it hears the frame's start (its length) before the input and its end after
// the scene.
namespace engine {

class Scene;

class AppFrame {
public:
    // Runs one frame of `deltaSeconds` real time. Returns false when the settings could not be saved
    // (the store logs why and tries again next frame).
    static bool Run(Scene& scene, float deltaSeconds);
};

}  // namespace engine
