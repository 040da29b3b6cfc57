/*
 * Keeps a short run of stave segments, taken from a pool and returned to it. BornCylinders adds
 * segments up to three; MoveCylinders, run for each piano key hit that counts, extends the run
 * downwards, trims it to two from the top, lights one note and restarts the spin. Update then
 * plays out the spin and the light on two clocks that share the same phase times. cylinders and
 * staveEntities are parallel lists: an index means the same segment in both, so they must change
 * together.
 */
#include "game/audio/StaveController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/material/Material.h"
#include "engine/render/scene/MeshRenderer.h"
#include "game/audio/StaveEntity.h"
#include "game/core/ABTest.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/pool/PoolController.h"
#include "game/pool/PoolManager.h"

namespace {

// Both times are read on the clock that starts with the note: rise until 0.4 s, fall until 0.55 s,
// which gives the fall exactly kEase.
constexpr float kSpinUpSeconds = 0.4f;
constexpr float kSpinDownSeconds = 0.55f;
constexpr float kEase = 0.15f;
constexpr float kTopSpeed = 65.0f;  // degrees per second
constexpr float kLiftPerDegree = 0.025f;
constexpr float kLitScale = 1.3f;

float Share(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

// Callers feed the last result back as from, so the steps compound, and the value lands on to once
// t reaches 1.
float Towards(float from, float to, float t) {
    return from + (to - from) * Share(t);
}

}  // namespace

const std::array<const char*, 4> StaveController::SegmentPaths = {
    "PoolManager/Note/cylinder_stave", "PoolManager/Note/cylinder_stave1", "PoolManager/Note/cylinder_stave2",
    "PoolManager/Note/cylinder_stave3"};

StaveController::StaveController() : isShowStave(&ABTest::IsShowStave) {}

void StaveController::Awake() {
    MSingleton<StaveController>::Awake();
    if (!parent) parent = transform();
}

bool StaveController::IsOn() const {
    return GameController::CurrGameType() != GameType::Endless && isShowStaveNote && isShowStave &&
           isShowStave();
}

float StaveController::RingHeight() const {
    return currentRingHeight ? currentRingHeight() : 0.0f;
}

engine::Transform* StaveController::Root() {
    return parent ? parent.get() : transform();
}

int StaveController::NearestNote(const std::vector<float>& yaws, float yaw) {
    if (yaws.empty()) return -1;
    auto distance = [&](int i) {
        // Yaws are brought into 0 to 360 first: -160 becomes 200, which is at distance 0 from
        // NoteYaw.
        float y = std::fmod(yaws[static_cast<size_t>(i)], 360.0f);
        return std::abs((y < 0 ? y + 360.0f : y) - yaw);
    };
    // A midpoint closer than both its neighbours is taken at once; otherwise both halves are searched and
    // the closer answer kept, the upper half's on a tie.
    std::function<int(int, int)> search = [&](int lo, int hi) {
        if (lo >= hi) return lo;
        int mid = (lo + hi) / 2;
        bool left = mid == lo || distance(mid) < distance(mid - 1);
        bool right = mid == hi || distance(mid) < distance(mid + 1);
        if (left && right) return mid;
        int a = search(lo, mid), b = search(mid + 1, hi);
        return distance(b) <= distance(a) ? b : a;
    };
    return search(0, static_cast<int>(yaws.size()) - 1);
}

bool StaveController::AddSegment(const engine::Vector3& position, engine::Transform* like) {
    PoolController* pools = PoolController::InstanceOrNull();
    if (!pools) return false;
    const char* path = SegmentPaths[static_cast<size_t>(scene().random().Range(0, 4))];
    engine::Transform* segment = pools->SpawnItem(path, ConstantVar::Pool_Note);
    if (!segment) return false;
    segment->SetParent(Root(), true);
    segment->SetLocalScale({1, 1, 1});
    segment->SetPosition(position);
    if (like) segment->SetRotation(like->rotation());
    // A segment without a StaveEntity still adds an empty entry, which keeps the two lists in
    // step.
    cylinders.emplace_back(segment);
    staveEntities.emplace_back(segment->gameObject()->GetComponent<StaveEntity>());
    oriPos = cylinders.front()->position();
    return true;
}

void StaveController::RemoveTopSegment() {
    if (SpawnPool* pool = PoolManager::Get(ConstantVar::Pool_Note); pool && cylinders.front())
        pool->Despawn(cylinders.front().get());
    cylinders.erase(cylinders.begin());
    staveEntities.erase(staveEntities.begin());
}

void StaveController::BornCylinders(engine::Transform* cylinderTrans) {
    if (!IsOn() || !cylinderTrans) return;
    // With the ring at height 0 and the offset at -15, a last segment at -17 is 2 below the line
    // and nothing is added; at -15.5 it is 0.5 below and the run may grow.
    if (isShowFew && !cylinders.empty() &&
        (RingHeight() + currPlatformOffset) - cylinders.back()->position().y > 1.0f)
        return;
    if (cylinders.size() >= 3) return;
    const engine::Vector3 step{0, SegmentSpacing, 0};
    engine::Vector3 at =
        cylinders.empty() ? cylinderTrans->position() + step : cylinders.back()->position() - step;
    AddSegment(at, cylinderTrans);
}

void StaveController::MoveCylinders() {
    if (!IsOn()) return;
    const engine::Vector3 step{0, SegmentSpacing, 0};
    while (isShowFew && !cylinders.empty() &&
           (RingHeight() - 15.0f) - cylinders.back()->position().y < 3.0f) {
        engine::Transform* last = cylinders.back().get();
        // A failed spawn leaves the last segment where it is, so without the break the loop would
        // never end.
        if (!AddSegment(last->position() - step, last)) break;
    }
    while (cylinders.size() > 2) RemoveTopSegment();
    // Lighting comes after the trim because it works out its segment from the final count.
    LightNote();
    isRotate = true;
    rotateTime = 0.0f;
    rotateSpeed = 0.0f;
}

void StaveController::LightNote() {
    if (staveEntities.empty() || !staveEntities.back()) return;
    const StaveEntity& last = *staveEntities.back();
    std::vector<float> yaws;
    // A missing note keeps its place in yaws, so that the index found fits notes as well.
    for (const auto& note : last.notes) yaws.push_back(note ? note->eulerAngles().y : 1e9f);
    int index = NearestNote(yaws, NoteYaw);
    if (index < 0 || !last.notes[static_cast<size_t>(index)]) return;

    const float b = last.notes[static_cast<size_t>(index)]->position().y;
    // The line is 15 below the ring. q counts whole spacings from it down to the note, k adds 0 to
    // 2 more, and the sum is how far above the bottom segment to light. Of two segments, with the
    // note 3 below the line and a spacing above 3, q is 0 and k is 1, so segment 0, the upper one,
    // is lit. The clamp holds other results inside the list.
    const float c = RingHeight() - 15.0f;
    const int q = static_cast<int>((c - b) / SegmentSpacing);
    const float d = std::fmod(c - b, SegmentSpacing);
    const int k = b > c + 0.5f ? 0 : (d < 8.5f ? 1 : 2);
    const int count = static_cast<int>(staveEntities.size());
    const int segment = std::clamp(count - q - k - 1, 0, count - 1);
    const StaveEntity* lit = staveEntities[static_cast<size_t>(segment)].get();
    if (!lit || index >= static_cast<int>(lit->notes.size()) || !lit->notes[static_cast<size_t>(index)])
        return;
    auto* renderer =
        lit->notes[static_cast<size_t>(index)]->gameObject()->GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    // Notes lit earlier stay in the list, so a new note restarts the light for them too and they
    // go out together.
    changeColorMats.emplace_back(renderer);
    if (beMat) {
        beMat->SetColor(shaderColorName, engine::colors::white);
        renderer->SetSharedMaterial(beMat);
    }
    isChangeColor = true;
    changeColorTime = 0.0f;
    changeColorScale = 1.0f;
    changeColor = engine::colors::white;
}

void StaveController::Update() {
    const float dt = time().deltaTime;
    Spin(dt);
    FadeLight(dt);
}

void StaveController::Spin(float dt) {
    if (!isRotate) return;
    if (rotateTime <= kSpinUpSeconds) {
        rotateTime += dt;
        // At 0.03 s a frame the speed goes to 13, then 33.8; from 0.15 s on the share is 1 and it
        // holds 65.
        rotateSpeed = Towards(rotateSpeed, kTopSpeed, rotateTime / kEase);
    } else if (rotateTime <= kSpinDownSeconds) {
        rotateTime += dt;
        rotateSpeed = Towards(rotateSpeed, 0.0f, (rotateTime - kSpinUpSeconds) / kEase);
    } else {
        isRotate = false;
        return;
    }
    engine::Transform* root = Root();
    root->SetRotation(engine::EulerToQuaternion({0, -rotateSpeed * dt, 0}) * root->rotation());
    // The lift follows the angle turned: at 65 degrees per second it is 1.625 units per second.
    root->SetPosition(root->position() + engine::Vector3{0, rotateSpeed * dt * kLiftPerDegree, 0});
}

void StaveController::FadeLight(float dt) {
    if (!isChangeColor) return;
    changeColorTime += dt;
    if (changeColorTime <= kSpinUpSeconds) {
        changeColor = engine::Lerp(engine::colors::white, noteColor, Share(changeColorTime / kEase));
        changeColorScale = Towards(changeColorScale, kLitScale, changeColorTime / kEase);
    } else if (changeColorTime <= kSpinDownSeconds) {
        // The colour drops to white in one step while the size eases back.
        changeColor = engine::colors::white;
        changeColorScale = Towards(changeColorScale, 1.0f, (changeColorTime - kSpinUpSeconds) / kEase);
    } else {
        isChangeColor = false;
        PutOutNotes();
        return;
    }
    if (beMat) beMat->SetColor(shaderColorName, changeColor);
    for (const auto& note : changeColorMats) {
        if (note) note->transform()->SetLocalScale({changeColorScale, changeColorScale, 1});
    }
}

void StaveController::PutOutNotes() {
    if (beMat) beMat->SetColor(shaderColorName, engine::colors::white);
    for (const auto& note : changeColorMats) {
        if (!note) continue;
        if (mat) note->SetSharedMaterial(mat);
        note->transform()->SetLocalScale({1, 1, 1});
    }
    changeColorMats.clear();
}

void StaveController::DespawnAllCylinders() {
    isChangeColor = false;
    // Notes are put out before their segments go back to the pool, so that a reused segment does
    // not come out lit or enlarged.
    PutOutNotes();
    isRotate = false;
    SpawnPool* pool = PoolManager::Get(ConstantVar::Pool_Note);
    for (const auto& segment : cylinders) {
        if (segment && pool) pool->Despawn(segment.get());
    }
    cylinders.clear();
    staveEntities.clear();
}
