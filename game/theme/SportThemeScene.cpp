/*
 * Builds the extra scene objects of the two sport themes out of simple meshes; for other themes it
 * adds nothing. The basketball theme gets a ball model and a row of animated nets handed to
 * NetRow. The football theme gets a ball model, changed motion settings on the existing Ball, and
 * a keeper carried by the camera. The Ball therefore has to exist before the football objects are
 * added, or its settings are skipped.
 */
#include "game/theme/SportThemeScene.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/material/MaterialLibrary.h"
#include "engine/render/mesh/MeshDescriptor.h"
#include "engine/render/mesh/MeshLibrary.h"
#include "engine/render/scene/MeshRenderer.h"
#include "game/ball/Ball.h"
#include "game/camera/FollowBallNpc.h"
#include "game/theme/BacketBallNet.h"
#include "game/theme/NetRow.h"
#include "game/theme/ThemeBallModel.h"

namespace {

constexpr int kNets = 3;
constexpr float kRimRadius = 2.3f;
constexpr int kCords = 8;
// The net's other heights follow from this depth: the cords' centres lie 1.3 below the rim, the
// goal pivot 1.56 and the lower loop 2.47.
constexpr float kNetDepth = 2.6f;

engine::GameObject* Part(const SportThemeScene& where, engine::Transform* parent, const char* name,
                         const engine::MeshDescriptor& mesh, const char* material) {
    engine::GameObject* object = where.scene.CreateGameObject(name, parent);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(where.meshes.Get(mesh));
    renderer->SetSharedMaterial(where.materials.Find(material));
    return object;
}

engine::MeshDescriptor Annulus(float inner, float outer, float thickness) {
    engine::MeshDescriptor d;
    d.shape = engine::MeshShape::RingSector;
    d.innerRadius = inner;
    d.outerRadius = outer;
    // A full turn makes the ring sector a closed ring, used for both the rim and the loop.
    d.angle = 360.0f;
    d.thickness = thickness;
    d.bevel = 0.0f;
    return d;
}

engine::MeshDescriptor Box(float x, float y, float z) {
    engine::MeshDescriptor d;
    d.shape = engine::MeshShape::Box;
    d.size = {x, y, z};
    return d;
}

engine::MeshDescriptor Sphere(float radius) {
    engine::MeshDescriptor d;
    d.shape = engine::MeshShape::Sphere;
    d.radius = radius;
    d.segments = 16;
    return d;
}

engine::AnimationTrack ScaleTrack(std::vector<engine::AnimationKey> keys) {
    // The track finds its target by the name "cords", so it must match the child AddNet creates
    // under the animator's object. The rim is outside that child and stays still while the net
    // moves.
    return engine::AnimationTrack(engine::AnimatedProperty::LocalScale, std::move(keys),
                                  engine::Interpolation::Smooth, "cords");
}

engine::AnimationState State(const std::string& name, float length, engine::AnimationTrack track) {
    engine::AnimationState state;
    state.name = name;
    state.length = length;
    state.tracks.push_back(std::move(track));
    return state;
}

// The net's clips: the swish of a ball dropping through (the cords stretch down and spring back), a
// lean either way for the turn clips and a still idle pose.
std::vector<engine::AnimationState> NetClips(const BacketBallNet& net) {
    std::vector<engine::AnimationState> clips;
    // The cords stretch to 1.5 times their length and narrow to 0.82 at 0.12 s, overshoot to 0.88
    // at 0.32 s and are back at rest at 0.6 s. That equals NetRow::SwishSeconds, the time a passed
    // net stays, so a longer clip would need a longer stay.
    clips.push_back(State(net.passClipName, 0.6f,
                          ScaleTrack({{0.0f, {1, 1, 1}},
                                      {0.12f, {0.82f, 1.5f, 0.82f}},
                                      {0.32f, {1.06f, 0.88f, 1.06f}},
                                      {0.6f, {1, 1, 1}}})));
    // One loop makes both turn clips, which differ only in name and in the sign of the lean: 9
    // degrees about z, reached at 0.15 s and gone by 0.4 s.
    for (auto [name, lean] : {std::pair{net.cwClipName, 9.0f}, std::pair{net.ccwClipName, -9.0f}}) {
        clips.push_back(
            State(name, 0.4f,
                  engine::AnimationTrack(engine::AnimatedProperty::LocalEulerAngles,
                                         {{0.0f, {0, 0, 0}}, {0.15f, {0, 0, lean}}, {0.4f, {0, 0, 0}}},
                                         engine::Interpolation::Smooth, "cords")));
    }
    clips.push_back(State(net.idleClipName, 0.1f, ScaleTrack({{0.0f, {1, 1, 1}}})));
    return clips;
}

// A hoop: the orange rim, and under it a net of white cords narrowing towards a lower loop.
BacketBallNet* AddNet(const SportThemeScene& where, int index) {
    engine::GameObject* root = where.scene.CreateGameObject("BasketballNet" + std::to_string(index + 1));
    // The part's name is the path constant of BacketBallNet, as is the pivot's below, so renaming
    // either object has to go through that class.
    engine::Transform* rim = Part(where, root->transform(), BacketBallNet::RimPath,
                                  Annulus(kRimRadius - 0.3f, kRimRadius, 0.22f), "BasketBall01_HoopRim")
                                 ->transform();
    // An empty object under the rim, set 0.6 of the way down the net, so a goal burst parented to
    // it plays inside the cords.
    engine::GameObject* pivot = where.scene.CreateGameObject(BacketBallNet::PivotName, rim);
    pivot->transform()->SetLocalPosition({0.0f, -kNetDepth * 0.6f, 0.0f});
    engine::Transform* cords = where.scene.CreateGameObject("cords", root->transform())->transform();
    // The lean is the angle of a 0.8 sideways shift over the 2.6 depth, about 17.1 degrees.
    const float lean = std::atan2(0.8f, kNetDepth) * 180.0f / 3.14159265f;
    for (int k = 0; k < kCords; ++k) {
        // Eight cords stand 45 degrees apart. The turn sits on an arm object at the centre, so
        // each strand can have the same local position and lean whatever its direction.
        const float yaw = 360.0f * static_cast<float>(k) / kCords;
        engine::Transform* arm = where.scene.CreateGameObject("cord", cords)->transform();
        arm->SetLocalEulerAngles({0.0f, yaw, 0.0f});
        engine::Transform* cord =
            Part(where, arm, "strand", Box(0.07f, kNetDepth, 0.07f), "BasketBall01_NetCord")->transform();
        cord->SetLocalPosition({0.0f, -kNetDepth * 0.5f, kRimRadius - 0.55f});
        cord->SetLocalEulerAngles({-lean, 0.0f, 0.0f});
    }
    // The loop is a child of the cords, so it stretches and leans with them in the clips.
    Part(where, cords, "loop", Annulus(kRimRadius - 1.05f, kRimRadius - 0.95f, 0.06f), "BasketBall01_NetCord")
        ->transform()
        ->SetLocalPosition({0.0f, -kNetDepth * 0.95f, 0.0f});
    BacketBallNet prototype;
    auto* animator = root->AddComponent<engine::Animator>();
    // The clips take their names from the same prototype the component is made from, so the two
    // agree. The states are filled in before the BacketBallNet is added.
    animator->states = NetClips(prototype);
    return root->AddComponent<BacketBallNet>(prototype);
}

constexpr const char* kBasketballModel = "Ball_BasketBall_01";
constexpr const char* kFootballModel = "Ball_Football_01";  // skin 26's

void AddThemeBall(const SportThemeScene& where, const char* model, int pickedSkin) {
    ThemeBallModel prototype;
    prototype.modelName = model;
    prototype.pickedSkin = pickedSkin;
    where.scene.CreateGameObject("ThemeBallModel")->AddComponent<ThemeBallModel>(prototype);
}

void AddBasketball(const SportThemeScene& where) {
    AddThemeBall(where, kBasketballModel, kBasketballPickedBall);
    NetRow prototype;
    for (int i = 0; i < kNets; ++i) prototype.nets.emplace_back(AddNet(where, i));
    // The nets hang at the ball's own starting depth, which replaces NetRow's default lane.
    prototype.laneZ = Ball::StartLocalPos.z;
    where.scene.CreateGameObject("NetRow")->AddComponent<NetRow>(prototype);
}

// The keeper: yellow shirt, black shorts, blue gloves, arms up as if to catch.
engine::GameObject* AddKeeper(const SportThemeScene& where, engine::Transform* parent) {
    engine::GameObject* root = where.scene.CreateGameObject("Keeper", parent);
    engine::Transform* t = root->transform();
    // The figure's origin is near its feet: the legs run from -0.1 to 0.9, the shorts from 0.75 to
    // 1.35 and the shirt from 1.3 to 2.8. The parts overlap a little so no gap shows, and the
    // shorts are 0.02 wider and deeper so their faces do not coincide with the shirt's.
    Part(where, t, "Body", Box(1.3f, 1.5f, 0.7f), "Football01_Shirt")
        ->transform()
        ->SetLocalPosition({0, 2.05f, 0});
    Part(where, t, "Shorts", Box(1.32f, 0.6f, 0.72f), "Football01_Shorts")
        ->transform()
        ->SetLocalPosition({0, 1.05f, 0});
    Part(where, t, "Head", Sphere(0.45f), "Football01_Skin")->transform()->SetLocalPosition({0, 3.25f, 0});
    // The side mirrors each x position and the arm's tilt, so both halves come from one set of
    // numbers.
    for (float side : {-1.0f, 1.0f}) {
        engine::Transform* leg =
            Part(where, t, "Leg", Box(0.4f, 1.0f, 0.42f), "Football01_Skin")->transform();
        leg->SetLocalPosition({0.34f * side, 0.4f, 0});
        engine::Transform* arm =
            Part(where, t, "Arm", Box(0.32f, 1.2f, 0.34f), "Football01_Shirt")->transform();
        arm->SetLocalPosition({0.95f * side, 3.0f, 0});
        // The tilt moves the arm's upper end outwards, from directly above its centre to about x =
        // 1.23, y = 3.53 on the right side, which is where the glove is placed.
        arm->SetLocalEulerAngles({0, 0, -28.0f * side});
        Part(where, t, "Glove", Sphere(0.26f), "Football01_Gloves")
            ->transform()
            ->SetLocalPosition({1.25f * side, 3.6f, 0});
    }
    return root;
}

// The keeper stands in front of the tower, low on the left of the screen, a little below the ball: the
// figure's home, taken in a frame that follows the camera but stays upright.
void AddFootball(const SportThemeScene& where, engine::Transform* camera) {
    AddThemeBall(where, kFootballModel, kFootballPickedBall);
    if (Ball* ball = Ball::InstanceOrNull()) {
        ball->isPassFootball = true;
        ball->passDrag = kFootballPassDrag;
        ball->passEndSpeed = kFootballPassEndSpeed;
        ball->dropDrag = kFootballDropDrag;
        ball->dropGravity = kFootballDropGravity;
    }
    // Without a camera there is no keeper, but the ball model and motion settings above are
    // already in place.
    if (!camera) return;
    // This prototype supplies the home and away positions for the placement and then becomes the
    // keeper's component, so the frame's offset and the figure's movement use the same values.
    FollowBallNpc figure;
    const engine::Vector3 home = figure.oriLocalPos;
    // Where the keeper stands, from the camera: in front of the rings, below and left of the ball.
    const engine::Vector3 stand{-5.5f, -27.0f, 31.0f};
    engine::GameObject* frame = where.scene.CreateGameObject("KeeperFrame");
    // Taking the home position off here means that a keeper standing at its local home is exactly
    // `stand` away from the camera. The frame is placed before it is parented, and the world pose
    // is kept, so it does not take on the camera's tilt.
    frame->transform()->SetPosition(camera->position() + stand - home);
    frame->transform()->SetParent(camera, true);
    engine::GameObject* keeper = AddKeeper(where, frame->transform());
    // The keeper starts at its away position; moving it from there is left to FollowBallNpc.
    keeper->transform()->SetLocalPosition(figure.awayLocalPos);
    keeper->transform()->SetLocalEulerAngles({0.0f, 200.0f, 0.0f});
    keeper->AddComponent<FollowBallNpc>(figure);
}

}  // namespace

// At most one of the two branches runs, since the theme has a single value; the camera matters
// only to the football one.
void AddSportThemeObjects(const SportThemeScene& where, ThemeType theme, engine::Transform* camera) {
    if (theme == ThemeType::BasketBall01) AddBasketball(where);
    if (theme == ThemeType::football01) AddFootball(where, camera);
}
