#include "engine/app/AppFrame.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/SettingsStore.h"

namespace engine {

bool AppFrame::Run(Scene& scene, float deltaSeconds) {
    Services& services = scene.services();
    if (services.input) services.input->BeginFrame();
    scene.RunFrame(deltaSeconds);
    return services.settings ? services.settings->FlushIfDirty() : true;
}

}  // namespace engine
