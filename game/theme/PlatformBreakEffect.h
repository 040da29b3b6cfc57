#pragma once
// PlatformBreakEffect: the break particles shown where a passed ring was, for themes that break rings
// instead of scattering them. Empty for now: filled in with the hit and break effects.
#include "game/core/Singletons.h"

namespace engine {
class Transform;
}

class PlatformBreakEffect : public MSingleton<PlatformBreakEffect> {
    ENGINE_COMPONENT(PlatformBreakEffect)

    void ShowBreakEffect(engine::Transform* /*platTrans*/) {}
    void ShowSuperBreakEffect(engine::Transform* /*platTrans*/) {}
};
