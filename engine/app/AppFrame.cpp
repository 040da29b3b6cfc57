/*
 * Runs one frame in a fixed order: input, scene, then settings.
 */
#include "engine/app/AppFrame.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/io/SettingsStore.h"

namespace engine {

bool AppFrame::Run(Scene& scene, float deltaSeconds) {
    Services& services = scene.services();
    InputRecorder* recorder = services.input ? services.input->recorder() : nullptr;
    if (recorder) {
        const Input& input = *services.input;
        // Called before BeginFrame, so the count is still that of the previous frame and 1 is
        // added.
        recorder->FrameStarts(input.framesBegun() + 1, deltaSeconds, input.screenWidth(),
                              input.screenHeight());
    }
    if (services.input) services.input->BeginFrame();
    scene.RunFrame(deltaSeconds);
    if (recorder) recorder->FrameEnds();
    // Without a settings store there is nothing to save, which counts as success.
    return services.settings ? services.settings->FlushIfDirty() : true;
}

}  // namespace engine
