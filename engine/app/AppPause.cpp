/*
 * Acts only on a change of the paused state, carrying it over to the sound, the settings and the
 * focus callback.
 */
#include "engine/app/AppPause.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/SettingsStore.h"

namespace engine {

bool AppPause::Set(bool paused) {
    // A second Set(true) must not get past here: it would store the pause's own mute in wasMuted_,
    // and resuming would leave the sound off.
    if (paused == paused_) return false;
    paused_ = paused;
    Services& services = scene_->services();
    if (paused) {
        Log::Info("The game pauses: the player has turned away");
        if (services.audio) {
            wasMuted_ = services.audio->IsMuted();
            services.audio->SetMuted(true);
        }
        if (services.settings) services.settings->FlushIfDirty();  // a failure is logged by the store
    } else {
        Log::Info("The game goes on");
        if (services.audio) services.audio->SetMuted(wasMuted_);
    }
    if (onFocus_) onFocus_(!paused);
    return true;
}

}  // namespace engine
