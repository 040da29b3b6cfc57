/*
 * Makes the two effect behaviours known to the component registry, with the decal's colour as
 * loadable data.
 */
#include "game/theme/EffectComponents.h"

#include "engine/io/ComponentRegistry.h"
#include "game/theme/DropDecals.h"
#include "game/theme/SuccessEffect.h"

void RegisterEffectComponents(engine::ComponentRegistry& registry) {
    registry.Register<DropDecals>().Field("oriColor", &DropDecals::oriColor);
    registry.Register<SuccessEffect>();
}
