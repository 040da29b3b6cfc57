#include "game/theme/GameMaterials.h"

#include "engine/render/material/MaterialLibrary.h"
#include "engine/render/material/ShaderCatalogue.h"
#include "game/theme/BallLookMaterials.h"
#include "game/theme/ColorSets.h"
#include "game/theme/EffectMaterials.h"
#include "game/theme/StaveTexture.h"

namespace {

using engine::Color;
using engine::MaterialLibrary;
using namespace game_materials;

std::string Name(std::string_view name) {
    return std::string(name);
}

// Ivory keys: bright on top where the light falls, a cool grey on their fronts, a soft sheen along the
// rounded front edge.
void AddKeys(MaterialLibrary& library) {
    auto white = library.Create(Name(kPianoWhite), "RimColumn");
    white->SetColor("_MainColor", {0.97f, 0.95f, 0.9f, 1});
    white->SetColor("_RimColor", {0.55f, 0.6f, 0.7f, 0.35f});
    white->SetColor("_ReflectColor", {1, 1, 1, 0.35f});
    white->SetFloat("_RimPower", 3.0f);

    // Pressed: a warm glow, as if lit from inside.
    auto hit = library.Create(Name(kPianoWhiteHit), "RimColumn");
    hit->SetColor("_MainColor", {1.0f, 0.92f, 0.72f, 1});
    hit->SetColor("_RimColor", {1.0f, 0.75f, 0.3f, 0.9f});
    hit->SetColor("_ReflectColor", {1, 1, 1, 0.4f});
    hit->SetFloat("_RimPower", 1.8f);

    // Hazards: black keys whose sides glow red: the faces turn from black on top to red as they turn
    // away from the light, so every edge of a hazard burns red and it reads as danger at a glance.
    auto black = library.Create(Name(kPianoBlackFail), "RingGradient");
    black->SetColor("_TopColor", {0.06f, 0.045f, 0.06f, 1});
    black->SetColor("_BottomColor", {1.0f, 0.04f, 0.08f, 1});
    // Their frame: a warm coral line, unlit so it reads the same on every side of the tower; light enough
    // (about 0.6 in grey against the face's 0.05) that a player who cannot see the red still sees it.
    library.Create(Name(kPianoHazardMark), "Unlit")->SetColor("_Color", {1.0f, 0.5f, 0.38f, 1});

    auto goal = library.Create(Name(kPianoGoal), "RimColumn");
    goal->SetColor("_MainColor", {1.0f, 0.78f, 0.28f, 1});
    goal->SetColor("_RimColor", {1.0f, 0.95f, 0.6f, 0.9f});
    goal->SetColor("_ReflectColor", {1.0f, 1.0f, 0.85f, 0.5f});
    goal->SetFloat("_RimPower", 2.0f);

    auto line = library.Create(Name(kPianoLightLine), "Additive");
    line->SetColor("_TintColor", {1.0f, 0.85f, 0.5f, 0.6f});

    auto shock = library.Create(Name(kBeShockPlatform), "RingGradient");
    shock->SetColor("_TopColor", {1.0f, 0.45f, 0.35f, 1});
    shock->SetColor("_BottomColor", {0.8f, 0.2f, 0.3f, 1});
}

// The column is dark and warm, so the keys stand out against it, with a rim of warm light. It is drawn
// opaque (a see-through column shows its segments' caps through its walls); a fading segment's own copy
// goes to the see-through queue for its "_Color" alpha fade.
void AddColumn(MaterialLibrary& library) {
    auto column = library.Create(Name(kColumnPiano), "RimColumn");
    column->SetColor("_Color", engine::colors::white);
    column->SetColor("_MainColor", {0.2f, 0.17f, 0.24f, 1});
    column->SetColor("_RimColor", {1.0f, 0.8f, 0.55f, 0.8f});
    column->SetColor("_ReflectColor", {1, 1, 1, 0.12f});
    column->SetFloat("_RimPower", 2.2f);

    auto stave = library.Create(Name(kStave), "UnlitTransparent");
    stave->SetColor("_Color", {0.1f, 0.08f, 0.12f, 1});
    stave->SetTexture("_MainTex", MakeStaveTexture());

    // The music stave's notes: white heads, and the one lit, whose colour the stave animates.
    library.Create(Name(kStaveNote), "Unlit")->SetColor("_Color", {0.95f, 0.93f, 0.88f, 1});
    library.Create(Name(kStaveNoteLit), "Unlit")->SetColor("_Color", engine::colors::white);

    auto pillar = library.Create(Name(kPillarPiano), "RimColumn");
    pillar->SetColor("_MainColor", {0.1f, 0.07f, 0.08f, 1});
    pillar->SetColor("_RimColor", {0.8f, 0.55f, 0.35f, 0.6f});
    pillar->SetColor("_ReflectColor", {1, 0.9f, 0.8f, 0.3f});

    // A soft dark band under the collar, fading out towards its lower edge; "_MainColor" is the colour
    // set's shadow tint.
    auto shadow = library.Create(Name(kPillarShadow), "BackgroundGradient");
    shadow->SetColor("_MainColor", {0.05f, 0.02f, 0.06f, 1});
    shadow->SetColor("_TopColor", {1, 1, 1, 0.6f});
    shadow->SetColor("_BottomColor", {1, 1, 1, 0});
    shadow->SetRenderQueue(engine::render_queue::transparent);

    // Trigger rings are felt, not seen.
    auto trigger = library.Create(Name(kTriggerInvisible), "UnlitTransparent");
    trigger->SetColor("_Color", engine::colors::clear);
}

// The speed-up pick-up: a bright ball in a halo, with a chevron pointing down the tower.
void AddProps(MaterialLibrary& library) {
    auto core = library.Create(Name(kPropAcc), "RingGradient");
    core->SetColor("_TopColor", {0.55f, 1.0f, 0.95f, 1});
    core->SetColor("_BottomColor", {0.1f, 0.75f, 0.55f, 1});
    library.Create(Name(kPropAccGlow), "Additive")->SetColor("_TintColor", {0.3f, 1.0f, 0.8f, 0.55f});
    library.Create(Name(kPropAccArrow), "Unlit")->SetColor("_Color", engine::colors::white);
}

void AddBallAndBackground(MaterialLibrary& library) {
    auto ball = library.Create(Name(kBall), "RingGradient");
    ball->SetColor("_TopColor", {1.0f, 0.36f, 0.59f, 1});
    ball->SetColor("_BottomColor", {0.78f, 0.12f, 0.43f, 1});

    // The ball skins' models: every part tints it with its own colour, with a soft rim and a gloss.
    auto skin = library.Create(Name(kBallSkin), "RimColumn");
    skin->SetColor("_MainColor", {1.0f, 1.0f, 1.0f, 1});
    skin->SetColor("_RimColor", {1.0f, 1.0f, 1.0f, 0.35f});
    skin->SetColor("_ReflectColor", {1, 1, 1, 0.45f});
    skin->SetFloat("_RimPower", 2.6f);

    auto trail = library.Create(Name(kBallTrail), "Additive");
    trail->SetColor("_TintColor", {1.0f, 0.5f, 0.7f, 0.5f});

    auto background = library.Create(Name(kBackground), "BackgroundGradient");
    background->SetColor("_MainColor", engine::colors::white);
    background->SetColor("_TopColor", {0.06f, 0.08f, 0.25f, 1});
    background->SetColor("_BottomColor", {0.33f, 0.44f, 0.8f, 1});
}

}  // namespace

void DefineGameMaterials(MaterialLibrary& library) {
    AddKeys(library);
    AddColumn(library);
    AddBallAndBackground(library);
    AddProps(library);
    AddColorSetMaterials(library);
    AddBallLookMaterials(library);
    DefineEffectMaterials(library);
}
