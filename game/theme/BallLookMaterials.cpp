/*
 * Builds the ball's hot material, its trails and its particle and light materials in code and
 * registers them in the library by name. The trails share one generated band texture and the
 * particle and light materials one dot texture, so they differ only in shader and tint. Materials
 * that glow use the additive shader; those that must cover what lies behind them use the
 * alpha-blended one.
 */
#include "game/theme/BallLookMaterials.h"

#include <string>

#include "engine/render/ProceduralTextures.h"
#include "engine/render/material/MaterialLibrary.h"

namespace {

using namespace ball_materials;

// A trail: a soft band across the ribbon, tinted (0.5 is the ribbon's own colour).
void AddTrail(engine::MaterialLibrary& library, std::string_view name, const char* shader, engine::Color tint,
              const std::shared_ptr<engine::Texture>& band) {
    auto trail = library.Create(std::string(name), shader);
    trail->SetColor("_TintColor", tint);
    trail->SetTexture("_MainTex", band);
}

}  // namespace

void AddBallLookMaterials(engine::MaterialLibrary& library) {
    // The hot ball: glowing red, its rim burning yellow-white, so it reads as hot even on the colour sets
    // whose ball is red already.
    auto red = library.Create(std::string(kBallRed), "RimColumn");
    red->SetColor("_Color", engine::colors::white);
    red->SetColor("_MainColor", {1.0f, 0.2f, 0.08f, 1});
    red->SetColor("_RimColor", {1.0f, 0.85f, 0.35f, 1});
    red->SetColor("_ReflectColor", {1.0f, 0.95f, 0.75f, 0.45f});
    red->SetFloat("_RimPower", 1.6f);

    const auto band = engine::MakeSoftBandTexture();
    const auto dot = engine::MakeSoftDotTexture();
    // Blue and red get the same neutral tint, so their colour has to come from the ribbon. The
    // green trail's tint leans to green itself, with 0.55 in that channel against 0.3 and 0.32.
    AddTrail(library, kTrailBlue, "Additive", {0.5f, 0.5f, 0.5f, 0.5f}, band);
    AddTrail(library, kTrailRed, "Additive", {0.5f, 0.5f, 0.5f, 0.5f}, band);
    AddTrail(library, kTrailGreen, "Additive", {0.3f, 0.55f, 0.32f, 0.5f}, band);
    // Additive blending can only brighten what is behind it, so a dark brown has to be
    // alpha-blended to show.
    AddTrail(library, kTrailBrown, "AlphaBlended", {0.45f, 0.3f, 0.18f, 0.45f}, band);
    AddTrail(library, kTrailCheese, "Additive", {0.55f, 0.48f, 0.22f, 0.5f}, band);
    AddTrail(library, kTrailBrownBrown, "AlphaBlended", {0.36f, 0.22f, 0.12f, 0.45f}, band);
    AddTrail(library, kTrailBrownBrownCore, "Additive", {0.5f, 0.36f, 0.2f, 0.4f}, band);
    AddTrail(library, kTrailGlow, "Additive", {0.5f, 0.5f, 0.5f, 0.5f}, band);
    AddTrail(library, kTrailSolid, "AlphaBlended", {0.5f, 0.5f, 0.5f, 0.5f}, band);

    for (std::string_view name : {kSparkle, kSparkleRed, kFire, kLight}) {
        auto glow = library.Create(std::string(name), "Additive");
        glow->SetTexture("_MainTex", dot);
        glow->SetColor("_TintColor", {0.5f, 0.5f, 0.5f, 0.5f});
    }
    // These lookups rely on the loop above having created both materials. They replace the neutral
    // tint with a yellowish and a reddish one; fire and light keep the neutral tint.
    library.Find(std::string(kSparkle))->SetColor("_TintColor", {0.55f, 0.5f, 0.25f, 0.5f});
    library.Find(std::string(kSparkleRed))->SetColor("_TintColor", {0.6f, 0.18f, 0.1f, 0.5f});
    // Smoke stays out of the loop because it needs the alpha-blended shader: it has to veil the
    // background, not light it up.
    auto smoke = library.Create(std::string(kSmoke), "AlphaBlended");
    smoke->SetTexture("_MainTex", dot);
    smoke->SetColor("_TintColor", {0.5f, 0.5f, 0.5f, 0.5f});
}
