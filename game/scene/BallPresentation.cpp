/*
 * Builds the scene objects that dress the ball: the squash and swing nodes, the trails, the streak
 * fire and the light points, plus a theme's own trail and light point. Small helpers each make one
 * child with its renderer, and larger ones group them under a root with the component that changes
 * their colours. Many roots are switched off while their component is added and its fields are
 * filled, then on again, so that it wakes with everything set. The two public functions return
 * pointers to the parts that callers need later.
 */
#include "game/scene/BallPresentation.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/material/MaterialLibrary.h"
#include "engine/render/scene/GlowSprite.h"
#include "engine/render/scene/ParticleRenderer.h"
#include "engine/render/scene/TrailRenderer.h"
#include "game/ball/BallLightPoint.h"
#include "game/ball/BallParticle.h"
#include "game/ball/BallRotate.h"
#include "game/ball/BallScale.h"
#include "game/ball/BallTrail.h"
#include "game/scene/GameAssets.h"
#include "game/theme/BallLightPointChangeColor.h"
#include "game/theme/BallLookMaterials.h"
#include "game/theme/ThemeLook.h"
#include "game/theme/TrailChangeColor.h"
#include "game/theme/TrailChangeColor1.h"
#include "game/theme/TrialChangeColor2.h"

namespace {

using engine::Color;
using engine::GameObject;
using namespace ball_materials;

engine::GameObject* Child(GameObject& parent, const std::string& name) {
    return parent.scene().CreateGameObject(name, parent.transform());
}

// The squash: flattened on the key, stretched as it leaves, settled; authored over 1.5 s and played at the
// squash node's speed (6: a quarter of a second).
engine::AnimationState SquashClip(const std::string& name) {
    using engine::AnimatedProperty;
    // The width grows as the height drops and the other way round: 1.32 wide at 0.66 high, then
    // 0.88 wide at 1.16 high. The first and last keys are both full size, so the ball ends the
    // clip as it began. At speed 6 the flattest key, at 0.25 s, comes after about 0.04 s.
    engine::AnimationTrack scale(AnimatedProperty::LocalScale,
                                 {{0.0f, {1.0f, 1.0f, 1.0f}},
                                  {0.25f, {1.32f, 0.66f, 1.32f}},
                                  {0.7f, {0.88f, 1.16f, 0.88f}},
                                  {1.1f, {1.04f, 0.97f, 1.04f}},
                                  {1.5f, {1.0f, 1.0f, 1.0f}}},
                                 engine::Interpolation::Smooth);
    engine::AnimationState state;
    state.name = name;
    state.length = 1.5f;
    state.tracks.push_back(std::move(scale));
    return state;
}

// --- Trails -------------------------------------------------------------------------------------------

struct RibbonLook {
    // Only a view of the material name, so the text behind it must outlive the look.
    std::string_view material;
    Color head, tail;
    float width;
};

// Makes one ribbon as a child of the parent. It narrows to 15 percent of its width at the tail, so
// a 2.2 wide ribbon ends at 0.33, while its colour runs from head to tail.
engine::TrailRenderer* Ribbon(GameObject& parent, const std::string& name, const RibbonLook& look,
                              engine::MaterialLibrary& materials) {
    auto* trail = Child(parent, name)->AddComponent<engine::TrailRenderer>();
    trail->time = 0.3f;
    trail->startWidth = look.width;
    trail->endWidth = look.width * 0.15f;
    trail->startColor = look.head;
    trail->endColor = look.tail;
    trail->minVertexDistance = 0.25f;
    trail->SetSharedMaterial(materials.Find(look.material));
    return trail;
}

// The red twin a pair gets unless the caller passes its own, as the theme trails do. Its tail has
// zero alpha, so it fades out rather than ending in a hard edge.
constexpr RibbonLook kRedRibbon{kTrailRed, {1.0f, 0.42f, 0.14f, 1.0f}, {1.0f, 0.05f, 0.0f, 0.0f}, 2.4f};

// A pair that swaps to its red twin past two rings in a row.
GameObject* PairTrail(GameObject& parent, const std::string& name, const RibbonLook& normal,
                      engine::MaterialLibrary& materials, const RibbonLook& red = kRedRibbon) {
    GameObject* root = Child(parent, name);
    // TrailChangeColor1 must not wake before both ribbons are assigned, so the root stays off
    // until they are.
    root->SetActive(false);
    auto* change = root->AddComponent<TrailChangeColor1>();
    change->mTR = Ribbon(*root, "Normal", normal, materials);
    change->redTR = Ribbon(*root, "Red", red, materials);
    root->SetActive(true);
    return root;
}

// A ribbon whose tint turns red from the second entry passed.
GameObject* TintedTrail(GameObject& parent, const std::string& name, const RibbonLook& look, Color normalTint,
                        engine::MaterialLibrary& materials) {
    GameObject* root = Child(parent, name);
    root->SetActive(false);
    Ribbon(*root, "Ribbon", look, materials);
    auto* change = root->AddComponent<TrailChangeColor>();
    // Looked up by the same name as the ribbon's material, because the tint is changed on the
    // material and not on the ribbon.
    change->mMat = materials.Find(look.material);
    change->oriColor = normalTint;
    // Red keeps the normal tint's alpha, so the trail changes hue without becoming more or less
    // solid: the green trail stays at 0.5.
    change->redColor = {0.62f, 0.16f, 0.08f, normalTint.a};
    root->SetActive(true);
    return root;
}

// Sparkles left along the fall, denser and red on a streak.
GameObject* SparkleTrail(GameObject& parent, engine::MaterialLibrary& materials) {
    GameObject* root = Child(parent, "Trail_PS_Yellow");
    root->SetActive(false);
    auto* ps = root->AddComponent<engine::ParticleRenderer>();
    ps->shape = engine::ParticleShape::Sphere;
    ps->shapeRadius = 0.9f;
    ps->startSpeed = 0.6f;
    ps->startSize = 0.7f;
    ps->sizeJitter = 0.5f;
    ps->lifetimeJitter = 0.3f;
    ps->endSizeScale = 0.2f;
    ps->startColor = {1.0f, 0.92f, 0.55f, 1.0f};
    ps->maxParticles = 200;
    auto* change = root->AddComponent<TrialChangeColor2>();
    // The renderer gets no material in this function; both the normal and the red one are handed
    // to the component along with it.
    change->ps = ps;
    change->mMat = materials.Find(kSparkle);
    change->redMat = materials.Find(kSparkleRed);
    root->SetActive(true);
    return root;
}

// The order of this list matters: BuildBallPresentation takes entry 0 as the Blue pair and reads
// its TrailChangeColor1. Putting a tinted or sparkle trail first would break that, as those roots
// carry a different component.
std::vector<engine::Ref<GameObject>> BuildTrails(GameObject& node, engine::MaterialLibrary& materials) {
    std::vector<engine::Ref<GameObject>> trails;
    trails.emplace_back(PairTrail(node, "Trail_Blue",
                                  {kTrailBlue, {0.62f, 0.86f, 1.0f, 0.95f}, {0.3f, 0.5f, 1.0f, 0.0f}, 2.2f},
                                  materials));
    trails.emplace_back(TintedTrail(node, "Trail_Green",
                                    {kTrailGreen, {0.5f, 1.0f, 0.6f, 1.0f}, {0.2f, 0.9f, 0.5f, 0.0f}, 2.2f},
                                    {0.3f, 0.55f, 0.32f, 0.5f}, materials));
    trails.emplace_back(TintedTrail(node, "Trail_Brown",
                                    {kTrailBrown, {1.0f, 0.8f, 0.55f, 1.0f}, {1.0f, 0.7f, 0.4f, 0.0f}, 2.0f},
                                    {0.45f, 0.3f, 0.18f, 0.45f}, materials));
    trails.emplace_back(SparkleTrail(node, materials));
    trails.emplace_back(PairTrail(node, "Trail_Cheese",
                                  {kTrailCheese, {1.0f, 0.95f, 0.6f, 1.0f}, {1.0f, 0.8f, 0.3f, 0.0f}, 2.6f},
                                  materials));
    GameObject* twoTone =
        TintedTrail(node, "Trail_BrownBrown",
                    {kTrailBrownBrown, {1.0f, 0.78f, 0.5f, 1.0f}, {0.9f, 0.6f, 0.3f, 0.0f}, 2.6f},
                    {0.36f, 0.22f, 0.12f, 0.45f}, materials);
    // A narrow bright ribbon, 0.9 against 2.6, along the same path as the wide one. It has its own
    // material, so the red tint set up for the outer ribbon is not aimed at it.
    Ribbon(*twoTone, "Core", {kTrailBrownBrownCore, {1.0f, 0.9f, 0.7f, 1.0f}, {1.0f, 0.8f, 0.5f, 0.0f}, 0.9f},
           materials);
    trails.emplace_back(twoTone);
    return trails;
}

// --- Streak fire --------------------------------------------------------------------------------------

struct FlameLook {
    // Filled by position in FireTier, so the order of these fields must not change: {70, 0.16,
    // 1.9, 2} means 70 particles a second, each lasting 0.16 s, of size 1.9 and speed 2.
    float rate, lifetime, size, speed;
    Color color;
};

// Flames left behind the falling ball: bright where they leave it, reddening and shrinking as they fade.
engine::ParticleRenderer* Flames(GameObject& parent, const char* name, const FlameLook& look,
                                 engine::MaterialLibrary& materials) {
    auto* ps = Child(parent, name)->AddComponent<engine::ParticleRenderer>();
    ps->shape = engine::ParticleShape::Sphere;
    ps->shapeRadius = 0.6f;
    ps->emissionRate = look.rate;
    ps->startLifetime = look.lifetime;
    ps->lifetimeJitter = 0.35f;
    ps->startSize = look.size;
    ps->sizeJitter = 0.35f;
    ps->startSpeed = look.speed;
    ps->speedJitter = 0.5f;
    ps->endSizeScale = 0.6f;
    ps->startColor = look.color;
    ps->lifetimeColorStart = {1.0f, 1.0f, 1.0f, 1.0f};
    ps->lifetimeColorEnd = {1.0f, 0.25f, 0.1f, 0.0f};
    // Rate times lifetime is roughly how many flames are alive at once, and 16 more leave room for
    // variation. For the first tier 70 * 0.16 gives 11.2, cut to 11, so the cap is 27.
    ps->maxParticles = static_cast<int>(look.rate * look.lifetime) + 16;
    ps->SetSharedMaterial(materials.Find(kFire));
    return ps;
}

// Soft smoke that rises a little and spreads as it thins.
engine::ParticleRenderer* Smoke(GameObject& parent, float rate, float size,
                                engine::MaterialLibrary& materials) {
    auto* ps = Child(parent, "Smoke")->AddComponent<engine::ParticleRenderer>();
    ps->shape = engine::ParticleShape::Sphere;
    ps->shapeRadius = 0.8f;
    ps->emissionRate = rate;
    ps->startLifetime = 0.55f;
    ps->lifetimeJitter = 0.3f;
    ps->startSize = size;
    ps->sizeJitter = 0.3f;
    ps->startSpeed = 1.5f;
    // Negative gravity is what makes the smoke rise.
    ps->gravityModifier = -0.4f;
    ps->endSizeScale = 2.2f;
    ps->startColor = {0.62f, 0.55f, 0.55f, 0.55f};
    ps->lifetimeColorEnd = {0.5f, 0.45f, 0.45f, 0.0f};
    // The 0.55 repeats the start lifetime set above, so the two must change together. A rate of 30
    // gives 16.5, cut to 16, plus 8: a cap of 24.
    ps->maxParticles = static_cast<int>(rate * 0.55f) + 8;
    ps->SetSharedMaterial(materials.Find(kSmoke));
    return ps;
}

// Every light uses the same material and differs only in size and colour. The sprite's object is
// left active, so callers that want it dark must switch it off themselves.
engine::GlowSprite* Light(GameObject& parent, const char* name, float size, Color color,
                          engine::MaterialLibrary& materials) {
    auto* glow = Child(parent, name)->AddComponent<engine::GlowSprite>();
    glow->size = size;
    glow->color = color;
    glow->SetSharedMaterial(materials.Find(kLight));
    return glow;
}

// Each tier is a complete effect of its own, not an addition to the one below: smoke joins at tier
// 2, and a core and a light at tier 4. Flames grow denser, larger and faster from tier to tier
// while their alpha drops from 0.6 to 0.45.
GameObject* FireTier(GameObject& node, const char* name, int tier, engine::MaterialLibrary& materials) {
    GameObject* root = Child(node, name);
    switch (tier) {
        case 1:
            Flames(*root, "Fire", {70.0f, 0.16f, 1.9f, 2.0f, {1.0f, 0.6f, 0.2f, 0.6f}}, materials);
            break;
        case 2:
            Smoke(*root, 30.0f, 1.8f, materials);
            Flames(*root, "Fire", {130.0f, 0.2f, 2.6f, 2.5f, {1.0f, 0.45f, 0.12f, 0.55f}}, materials);
            break;
        case 3:
            Smoke(*root, 45.0f, 2.4f, materials);
            Flames(*root, "Fire", {200.0f, 0.24f, 3.3f, 3.0f, {1.0f, 0.4f, 0.1f, 0.5f}}, materials);
            break;
        // Tier 4 lands here, as would any number other than 1 to 3.
        default:
            Smoke(*root, 55.0f, 2.8f, materials);
            Flames(*root, "Fire", {240.0f, 0.26f, 3.8f, 3.5f, {1.0f, 0.4f, 0.1f, 0.45f}}, materials);
            Flames(*root, "Core", {90.0f, 0.12f, 2.2f, 1.0f, {1.0f, 0.85f, 0.5f, 0.45f}}, materials);
            Light(*root, "Light", 10.0f, {1.0f, 0.45f, 0.15f, 0.5f}, materials);
            break;
    }
    return root;
}

// --- Light points -------------------------------------------------------------------------------------

void BuildLightPoints(GameObject& node, BallLightPoint& points, engine::MaterialLibrary& materials) {
    points.yellowLightPoint =
        Light(node, "YellowLightPoint", 5.5f, {1.0f, 0.85f, 0.35f, 0.7f}, materials)->gameObject();
    points.redPoint = Light(node, "RedPoint", 5.5f, {1.0f, 0.2f, 0.1f, 0.8f}, materials)->gameObject();
    GameObject* rabbit = Child(node, "RabbitLightPoint");
    // Off until both lights are assigned, so the colour component wakes with them in place; the
    // root is switched off again at the end with the other points.
    rabbit->SetActive(false);
    auto* change = rabbit->AddComponent<BallLightPointChangeColor>();
    change->mLightPoint = Light(*rabbit, "Light", 5.0f, {0.75f, 0.85f, 1.0f, 0.55f}, materials)->gameObject();
    change->redLightPoint =
        Light(*rabbit, "RedLight", 6.0f, {1.0f, 0.22f, 0.1f, 0.85f}, materials)->gameObject();
    rabbit->SetActive(true);
    points.rabbitLightPoint = rabbit;
    points.blpcc = change;
    // Every point starts off; the model's BallEntity chooses.
    for (GameObject* p : {points.yellowLightPoint.get(), points.redPoint.get(), rabbit}) p->SetActive(false);
}

// --- A theme's own trail and light point ---------------------------------------------------------------

RibbonLook ThemeRibbon(const TrailRibbon& r) {
    // Only the material is chosen here, solid or glowing; colours and width pass through
    // unchanged.
    return {r.solid ? kTrailSolid : kTrailGlow, r.head, r.tail, r.width};
}

}  // namespace

// Builds the parts under the ball and leaves both roots active; showing or hiding them is up to
// the caller. The look must have a hot ribbon at every index that has a normal ribbon wider than
// zero, as the two lists are read side by side.
ThemeBallParts BuildThemeBallLook(GameObject& ball, const ThemeBallLook& look, const std::string& theme,
                                  GameAssets& assets) {
    engine::MaterialLibrary& materials = assets.materials();
    ThemeBallParts parts;
    parts.trail = Child(ball, theme + " Trail");
    for (size_t i = 0; i < look.ribbons.size(); ++i) {
        const TrailRibbon& normal = look.ribbons[i];
        // A width of zero or less marks an unused slot. Numbering follows the slot: if the middle
        // one of three is unused, the children are Ribbon0 and Ribbon2 while trailChanges has two
        // entries, so its indexes need not match the look's.
        if (normal.width <= 0.0f) continue;
        GameObject* pair = PairTrail(*parts.trail, "Ribbon" + std::to_string(i), ThemeRibbon(normal),
                                     materials, ThemeRibbon(look.hotRibbons[i]));
        // The offset goes on the pair's root, so the normal ribbon and its hot twin share one
        // position.
        pair->transform()->SetLocalPosition(normal.offset);
        parts.trailChanges.push_back(pair->GetComponent<TrailChangeColor1>());
    }

    parts.lightPoint = Child(ball, theme + " LightPoint");
    parts.lightPoint->SetActive(false);
    auto* change = parts.lightPoint->AddComponent<BallLightPointChangeColor>();
    change->mLightPoint =
        Light(*parts.lightPoint, "Light", look.pointSize, look.point, materials)->gameObject();
    // The hot light is a tenth larger than the normal one: a point size of 5 gives 5.5.
    change->redLightPoint =
        Light(*parts.lightPoint, "HotLight", look.pointSize * 1.1f, look.hotPoint, materials)->gameObject();
    parts.lightPoint->SetActive(true);
    // Called only after both lights are assigned and the node is active again.
    change->Show();
    return parts;
}

// Builds each group under its own child of the ball and returns the three pointers that are needed
// later. The ball object must already be in a scene, since the children are created through it.
BallPresentationParts BuildBallPresentation(GameObject& ball, GameAssets& assets) {
    engine::MaterialLibrary& materials = assets.materials();
    BallPresentationParts parts;

    GameObject* scaleNode = Child(ball, "BallScale");
    scaleNode->SetActive(false);
    auto* animator = scaleNode->AddComponent<engine::Animator>();
    auto* scale = scaleNode->AddComponent<BallScale>();
    // The clip takes its name from BallScale, so that component has to be added before the clip is
    // made. Both stay asleep until the node is switched on below.
    animator->states.push_back(SquashClip(scale->scaleAnimaClip));
    scale->anima = animator;
    // Nested inside the squash node, so models placed here swing on their own and are still
    // squashed and hidden along with it.
    GameObject* rotateNode = Child(*scaleNode, "BallRotate");
    rotateNode->AddComponent<BallRotate>();
    scaleNode->SetActive(true);
    parts.visible = scaleNode;
    parts.modelsParent = rotateNode;

    // The trails and fire tiers wake first (their colour reactions listen from then on, the particle
    // systems take their room), then their owner wakes and switches them all off.
    GameObject* trailNode = Child(ball, "BallTrail");
    std::vector<engine::Ref<GameObject>> trails = BuildTrails(*trailNode, materials);
    // Switched off only after the trails were built and had woken. BallTrail can then be added and
    // given its list before it wakes itself.
    trailNode->SetActive(false);
    auto* trail = trailNode->AddComponent<BallTrail>();
    trail->trailRenderers = std::move(trails);
    // Read through the component, because the local list was moved from on the line before. Entry
    // 0 is the Blue pair.
    parts.trailChange = trail->trailRenderers[0]->GetComponent<TrailChangeColor1>();
    trailNode->SetActive(true);

    GameObject* particleNode = Child(ball, "BallParticle");
    // Braced initialisers run from left to right, so the tiers are created in order and index 0 is
    // the weakest fire.
    GameObject* tiers[] = {FireTier(*particleNode, "Fire", 1, materials),
                           FireTier(*particleNode, "FireSmoke", 2, materials),
                           FireTier(*particleNode, "LargeFireSmoke", 3, materials),
                           FireTier(*particleNode, "LargeFireSmokeLight", 4, materials)};
    particleNode->SetActive(false);
    auto* particle = particleNode->AddComponent<BallParticle>();
    // Each speed-up list takes one tier, from plain flames at 01 to smoke, core and light at 04.
    // They are filled while the node is off, so BallParticle wakes with all four.
    particle->speedUp01Effects.emplace_back(tiers[0]);
    particle->speedUp02Effects.emplace_back(tiers[1]);
    particle->speedUp03Effects.emplace_back(tiers[2]);
    particle->speedUp04Effects.emplace_back(tiers[3]);
    particleNode->SetActive(true);

    GameObject* lightNode = Child(ball, "BallLightPoint");
    auto* points = lightNode->AddComponent<BallLightPoint>();
    // The component is passed along so that the light points can be stored in it as they are made.
    BuildLightPoints(*lightNode, *points, materials);
    return parts;
}
