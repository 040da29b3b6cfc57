#pragma once
// Time: the clock of one scene, advanced by the frame loop. `time` and `deltaTime` are game time, scaled by
// `timeScale`; during a fixed step `deltaTime` equals `fixedDeltaTime`. Unscaled time ignores the scale; real
// time is the wall clock since start-up (the headless loop advances it by the frame length too, so runs
// stay reproducible). Game code reads it and may set timeScale, fixedDeltaTime and maximumDeltaTime; the
// scene keeps the running clocks itself, so writing the other fields changes nothing for long.
namespace engine {

struct Time {
    float time = 0.0f;             // game seconds since the scene started
    float deltaTime = 0.0f;        // game seconds of this frame (or of this fixed step)
    float fixedTime = 0.0f;        // game time of the last fixed step
    float fixedDeltaTime = 0.02f;  // length of one fixed step
    float timeScale = 1.0f;
    float unscaledTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float realtimeSinceStartup = 0.0f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a longer frame is cut to this, so a stall runs few fixed steps
    int frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine
