#include "engine/app/HeadlessApp.h"

#include <string>

#include "engine/app/AppFrame.h"
#include "engine/app/Trace.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/SettingsStore.h"

namespace engine {

int HeadlessApp::Run(int frames) {
    Services& services = scene_.services();
    if (script_ && !services.input) {
        Log::Error("Scripted input needs an Input in the scene's services");
        return 1;
    }
    if (script_ && script_->LastFrame() > scene_.time().frameCount + frames) {
        Log::Warning("The input script has events up to frame " + std::to_string(script_->LastFrame()) +
                     "; the run stops at frame " + std::to_string(scene_.time().frameCount + frames));
    }
    for (int i = 0; i < frames; ++i) {
        const int frame = scene_.time().frameCount + 1;
        if (script_) script_->Feed(*services.input, frame);
        // A recorded run's frames last as long as they did when it was played. A failed save is retried
        // each frame and checked below.
        AppFrame::Run(scene_, script_ ? script_->FrameSeconds(frame) : kFrameSeconds);
        if (scene_.quitRequested()) break;
    }
    scene_.Quit();
    bool saved = services.settings ? services.settings->Flush() : true;
    bool traced = services.trace ? !services.trace->Failed() : true;
    return saved && traced && scene_.failure().empty() ? 0 : 1;
}

}  // namespace engine
