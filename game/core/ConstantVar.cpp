/*
 * Keeps a copy of the writable resource paths as they stood when the program started and puts them
 * back on request. The copy is made during static initialisation, and ResetResourcePaths assigns
 * it over whatever later code has written. Only the path strings change; nothing already loaded
 * from them is touched.
 */
#include "game/core/ConstantVar.h"

namespace {

// The paths as the program starts, before a theme or the game controller writes them. Defined after the
// header's inline variables, so it is initialised after them.
struct LaunchPaths {
    std::string platform = ConstantVar::ResourcePath_Platform;
    std::string newPlatform = ConstantVar::ResourcePath_New_Platform;
    std::string triggerPlatform = ConstantVar::ResourcePath_TriggerPlatform;
    std::string breakEffect = ConstantVar::ResourcePath_Particle_BreakEffect;
    std::string superBreakEffect = ConstantVar::ResourcePath_Particle_SuperBreakEffect;
    std::string platformEffect = ConstantVar::ResourcePath_Particle_PlatformEffect;
    std::string shockEffect = ConstantVar::ResourcePath_Particle_ShockEffect;
    std::string goalEffect = ConstantVar::ResourcePath_Particle_GoalEffect;
    std::string dropEffect = ConstantVar::ResourcePath_Particle_DropEffect;
    // Copies all five strings, so later writes to single entries leave this copy as it was.
    std::array<std::string, 5> dropEffects = ConstantVar::ResourcePath_Particle_DropEffectArr;
};

const LaunchPaths kLaunch;

}  // namespace

// A path added to LaunchPaths needs its assignment here too, or it keeps its last written value
// after a reset.
void ConstantVar::ResetResourcePaths() {
    ResourcePath_Platform = kLaunch.platform;
    ResourcePath_New_Platform = kLaunch.newPlatform;
    ResourcePath_TriggerPlatform = kLaunch.triggerPlatform;
    ResourcePath_Particle_BreakEffect = kLaunch.breakEffect;
    ResourcePath_Particle_SuperBreakEffect = kLaunch.superBreakEffect;
    ResourcePath_Particle_PlatformEffect = kLaunch.platformEffect;
    ResourcePath_Particle_ShockEffect = kLaunch.shockEffect;
    ResourcePath_Particle_GoalEffect = kLaunch.goalEffect;
    ResourcePath_Particle_DropEffect = kLaunch.dropEffect;
    ResourcePath_Particle_DropEffectArr = kLaunch.dropEffects;
}
