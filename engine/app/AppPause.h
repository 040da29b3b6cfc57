#pragma once
// AppPause: the game stops while the player has turned away from it (the window lost the focus or was
// minimised, the page was hidden). The loops stop running frames, so game time stands still; the sound is
// muted, and the settings are written out at once, since a program in the background may be closed
// without another word. Coming back unmutes the sound as it was and the game goes on from the same frame.
// The window loop and the browser loop each hold one; the browser's follows its loop from one scene to
// the next.
#include <functional>

namespace engine {

class Scene;

class AppPause {
public:
    // `onFocus(false)` runs as the game pauses and `onFocus(true)` as it resumes (the host's business:
    // notifications, say); it may be empty.
    AppPause(Scene& scene, std::function<void(bool focused)> onFocus)
        : scene_(&scene), onFocus_(std::move(onFocus)) {}

    // The loop goes on with another scene (on the same sound and settings): a pause now holds that one.
    void Follow(Scene& scene) { scene_ = &scene; }

    // Pauses or resumes. True when that changed anything.
    bool Set(bool paused);
    bool Paused() const { return paused_; }

private:
    Scene* scene_;
    std::function<void(bool)> onFocus_;
    bool paused_ = false;
    bool wasMuted_ = false;  // the sound's own mute before the pause
};

}  // namespace engine
