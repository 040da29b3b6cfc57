/*
 * Creates the bounce and break effects' materials, giving three of them textures painted in code
 * and leaving the key light to colour and strength alone.
 */
#include "game/theme/EffectMaterials.h"

#include "engine/render/ProceduralTextures.h"
#include "engine/render/material/MaterialLibrary.h"
#include "game/theme/EffectTextures.h"

void DefineEffectMaterials(engine::MaterialLibrary& library) {
    auto spark = library.Create("Effect_Spark", "Additive");
    spark->SetColor("_TintColor", {0.5f, 0.5f, 0.5f, 0.5f});
    spark->SetTexture("_MainTex", engine::MakeSoftDotTexture(64));

    auto ring = library.Create("Effect_Ring", "Additive");
    ring->SetColor("_TintColor", {0.5f, 0.5f, 0.5f, 0.5f});
    ring->SetTexture("_MainTex", MakeRingTexture());

    // A key's light on a bounce: its colour part steps "_ReflectColor" through the ring's three colours.
    auto keyLight = library.Create("Piano_KeyLight", "ReflectGlow");
    keyLight->SetColor("_ReflectColor", {0, 160.0f / 255.0f, 1, 1});
    keyLight->SetFloat("_Strength", 0.35f);

    auto decal = library.Create("Effect_Decal", "UnlitTransparent");
    // A starting value: DropDecals writes its own colour and fading alpha to "_Color" on its
    // renderer's material.
    decal->SetColor("_Color", {1, 1, 1, 1});
    decal->SetTexture("_MainTex", MakeSplashTexture());
}
