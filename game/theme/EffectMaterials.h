#pragma once
// The materials of the hit and break effects, by the names the effect assets use:
//   "Effect_Spark"  additive soft dots: sparks, droplets, flashes and glows (the particles' colour shows)
//   "Effect_Ring"   an additive thin ring: ripples and shock waves
//   "Effect_Decal"  the see-through splash mark a bounce leaves; "_Color" is the mark's colour and fade
//   "Piano_KeyLight" the glow over a key of the ring the ball bounces on, in "_ReflectColor"
namespace engine {
class MaterialLibrary;
}

void DefineEffectMaterials(engine::MaterialLibrary& library);
