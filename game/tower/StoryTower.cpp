/*
 * Builds a story level's tower from its table row and extends it during the run. Start picks the
 * row, prepares the pieces and places the opening rings; BornNextPlatform then adds one at a time
 * through BornStoryItemNew, which chooses the piece, and FinishRing, which gives it column, pillar
 * and triggers. These steps share the tower's currentYOffset and constructAngle and the static
 * list currPlatforms, where a ring follows its own triggers. BornNextPlatform and GetProcess count
 * on that stride of five entries per ring. Reset has to run before Start.
 */
#include "game/tower/StoryTower.h"
#include "game/core/SceneGeometry.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/core/ABTest.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/PlayerPrefsManger.h"
#include "game/data/DataManager.h"
#include "game/difficulty/DifficultyLevelController.h"
#include "game/services/FlurryManager.h"
#include "game/tower/PlatformCylinders.h"
#include "game/tower/PlatformEntity.h"
#include "game/tower/PlatformManager.h"
#include "game/tower/PlatformPath.h"
#include "game/tower/PlatformProp_Acc.h"
#include "game/tower/StoryReserve.h"
#include "game/tower/TowerTheme.h"

namespace {

// The row the story tower is built from: the level's row of the story table, or in group B the row of the
// player's difficulty segment.
const StageStory* StoryRow() {
    // The older story table is the one the level rows came from before the newer one replaced it.
    const bool newer = ABTest::IsReadNewStoryData();
    const int rows = newer ? DataManager::GetStageStoryNewCount() : DataManager::GetStageStoryCount();
    // A level past the end of the table replays the last one: with 50 rows, level 73 asks for ID
    // 50.
    const int level = std::min(PlayerPrefsManger::CURRLEVEL(), rows);
    if (level < 100)
        FlurryManager::RecordFlurry(FlurryManager::Event_Level::Level_Start, std::to_string(level));
    const StageStory* row =
        newer ? DataManager::GetStageStoryNewByID(level) : DataManager::GetStageStoryByID(level);
    // The segment's row replaces the level's row entirely, and without a controller it is segment
    // 1. The event above still carries the level, not the segment.
    if (ABTest::IsUseDifficultyLevelLogic()) {
        DifficultyLevelController* difficulty = DifficultyLevelController::InstanceOrNull();
        row = DataManager::GetSegmentByID(difficulty ? difficulty->CurrDifficultyLevel() : 1);
    }
    return row;
}

// One draw from 0 to 99 below 5: the band hands the ring to the band below it now and then.
bool Rarely(engine::Random& random) {
    return random.Range(0, 100) < 5;
}

constexpr float kSpacing = SceneGeometry::kRingSpacing;
// A spacing of 16 gives 3.2. Dividing by five for four triggers leaves the fifth step to the ring
// above.
constexpr float kTriggerStep = kSpacing / 5.0f;  // four triggers between two rings
constexpr float kReviveHeight = PlatformManager::kReviveHeight;
constexpr float kReviveTriggerStep = 3.0f;  // a continue's triggers, below its safe ring

}  // namespace

// The order of the tests matters. With startCount 2, easyCount 3, middleCount 4 and count 12,
// rings 0 and 1 are Start, 2 to 4 Easy, 5 to 8 Middle, 9 to 11 Hard and 12 Goal. Goal is tested
// before Middle, so a large middleCount cannot run past the level's end. Start and Easy are tested
// before Goal, so startCount plus easyCount must not exceed count.
StoryRingKind StoryRingKindOf(const StageStory& row, int index) {
    const int S = row.startCount, E = row.easyCount, M = row.middleCount, C = row.count;
    if (index == -1) return StoryRingKind::First;
    if (index < S) return StoryRingKind::Start;
    if (index < S + E) return StoryRingKind::Easy;
    if (index >= C) return StoryRingKind::Goal;
    if (index < S + E + M) return StoryRingKind::Middle;
    return StoryRingKind::Hard;
}

std::vector<std::string> StoryRunPieces(const StageStory& row) {
    // The bands (start, easy, normal, hard) each kind of ring draws from, as BornStoryItemNew draws.
    bool draws[4] = {};
    for (int index = 0; index <= row.count; ++index) {
        CylinderHeightTypeNew a;
        CylinderHeightType b;
        if (!StoryColumnTypes(row, index, a, b)) continue;  // no ring there
        // These sets mirror the draws in BornStoryItemNew, the rare ones included. A band added to
        // a draw there has to be added here too, or its pieces are not among those Start prepares.
        switch (StoryRingKindOf(row, index)) {
            case StoryRingKind::Start:
                draws[0] = true;
                break;
            case StoryRingKind::Easy:
                draws[0] = draws[1] = true;
                break;
            case StoryRingKind::Middle:
                draws[0] = draws[1] = draws[2] = true;
                break;
            case StoryRingKind::Hard:
                draws[1] = draws[2] = draws[3] = true;
                break;
            case StoryRingKind::First:
            case StoryRingKind::Goal:
                break;
        }
    }
    const std::array<std::vector<std::string>, 5> bands = PlatformPath::GetBandPaths();
    std::vector<std::string> pieces;
    // GetBandPaths returns five lists; the four read here line up with the entries of draws.
    for (size_t band = 0; band < 4; ++band) {
        if (draws[band]) pieces.insert(pieces.end(), bands[band].begin(), bands[band].end());
    }
    return pieces;
}

void StoryTower::Reset() {
    // Start counts on from this value without zeroing it. Left at 6 from an earlier start, it
    // would reach 12, and the next ring asked for would be 11 instead of 5.
    currBornIndex = 0;
    currStageStory = nullptr;
}

void StoryTower::Start(PlatformManager& tower) {
    currStageStory = StoryRow();
    if (!currStageStory) {
        const std::string why = "no story row for level " + std::to_string(PlayerPrefsManger::CURRLEVEL());
        engine::Log::Error("PlatformManager: the level cannot start: " + why);
        tower.scene().RequestFailure("the level cannot start: " + why);
        return;
    }
    // When the pieces cannot be prepared no ring is placed, and clearing the row makes
    // BornNextPlatform do nothing and GetProcess return 0.
    if (!tower.PreparePieces(StoryRunPieces(*currStageStory), PlatformManager::kPiecePreload)) {
        currStageStory = nullptr;
        return;
    }
    ReserveStoryRun(tower, *currStageStory);
    // The first ring and rings 0 to 4 leave currBornIndex at 6, one more than the next ring's
    // index, because the count includes ring -1.
    for (int index = -1; index <= 4; ++index) {
        BornStoryItemNew(tower, *currStageStory, index);
        currBornIndex += 1;
    }
    if (!ThemeUsesHeightTypedColumns()) tower.column.BornStoryCylinders(tower);
}

float StoryTower::GetProcess() const {
    if (!currStageStory) return 0.0f;
    // The first ring is one entry, and each of the count + 1 rings below it makes five with its
    // triggers: 1 + 5 * (count + 1) = 5 * count + 6. With count 10 that is 56, so entry index 28
    // reads as 0.5. A negative index reads as 0.
    return static_cast<float>(std::max(0, PlatformManager::currPlatformIndex)) /
           static_cast<float>(5 * currStageStory->count + 6);
}

void StoryTower::Turn(PlatformManager& tower, float minAngle, float maxAngle, int groupAMin,
                      int groupAMaxExclusive) {
    engine::Random& random = tower.scene().random();
    // The integer draw gives -5 to 4, five values on each side of the test, so both directions are
    // equally likely.
    const float sign = random.Range(-5, 5) >= 0 ? 1.0f : -1.0f;
    // Group B draws a fraction between the row's own angles; otherwise whole degrees are drawn
    // without the upper bound, so 20 and 60 give 20 to 59.
    const float magnitude = ABTest::IsUseDifficultyLevelLogic()
                                ? random.Range(minAngle, maxAngle)
                                : static_cast<float>(random.Range(groupAMin, groupAMaxExclusive));
    tower.constructAngle += sign * magnitude;
}

engine::Transform* StoryTower::PlaceRing(PlatformManager& tower, std::string_view path, float angle) {
    engine::Transform* ring = tower.SpawnPlatformPiece(path);
    if (!ring) return nullptr;
    // The ring has to be the last entry when FinishRing runs, because BornTriggerPlatform finds
    // the triggers' place from the end of the list.
    PlatformManager::currPlatforms.emplace_back(ring->gameObject());
    if (ring->parent() != tower.transform()) ring->SetParent(tower.transform(), false);
    ring->SetLocalPosition({0.0f, tower.currentYOffset, 0.0f});
    ring->SetLocalRotation(engine::AngleAxis(angle, {0.0f, 1.0f, 0.0f}));
    ring->SetLocalScale({1.0f, 1.0f, 1.0f});
    return ring;
}

engine::Transform* StoryTower::BornStoryItemNew(PlatformManager& tower, const StageStory& row, int index) {
    const int C = row.count;
    engine::Random& random = tower.scene().random();
    engine::Transform* ring = nullptr;
    CylinderHeightTypeNew a;
    CylinderHeightType b;
    // BornNextPlatform keeps asking after the goal ring is placed, so a refusal past count is
    // expected and stays silent; one up to count means the row is inconsistent and is logged.
    if (!StoryColumnTypes(row, index, a, b)) {
        if (index <= C) {
            engine::Log::Error("PlatformManager: level row " + std::to_string(row.id) +
                               " has no band for ring " + std::to_string(index) + " of " + std::to_string(C));
        }
        return nullptr;
    }
    switch (StoryRingKindOf(row, index)) {
        case StoryRingKind::First:
            ring = PlaceRing(tower, PlatformPath::GetFirstPlatformPath(), 0.0f);
            break;
        case StoryRingKind::Start:
            // The offset drops before the piece is requested, so a missing piece leaves a gap of
            // one spacing and the rings after it keep their heights.
            tower.currentYOffset -= kSpacing;
            ring = PlaceRing(tower, PlatformPath::GetStartPath(), tower.constructAngle);
            // Start and Easy turn the tower after placing their ring, Middle and Hard before. The
            // first middle ring after an easy one therefore gets both turns, outside group B one
            // of 60 to 79 degrees and one of 80 to 119, each with its own sign.
            Turn(tower, row.startAngleMin, row.startAngleMax, 20, 60);
            break;
        case StoryRingKind::Easy:
            tower.currentYOffset -= kSpacing;
            ring =
                PlaceRing(tower, Rarely(random) ? PlatformPath::GetStartPath() : PlatformPath::GetEasyPath(),
                          tower.constructAngle);
            Turn(tower, row.easyAngleMin, row.easyAngleMax, 60, 80);
            break;
        case StoryRingKind::Goal:
            tower.currentYOffset -= kSpacing;
            ring = PlaceRing(tower, PlatformPath::GetLastPlatformPath(), 0.0f);
            break;
        case StoryRingKind::Middle: {
            Turn(tower, row.middleAngleMin, row.middleAngleMax, 80, 120);
            tower.currentYOffset -= kSpacing;
            // The second draw happens only when the first fails, so a start piece comes up 5% of
            // the time, an easy one 4.75% and a normal one 90.25%.
            const std::string& path = Rarely(random)   ? PlatformPath::GetStartPath()
                                      : Rarely(random) ? PlatformPath::GetEasyPath()
                                                       : PlatformPath::GetNormalPath();
            ring = PlaceRing(tower, path, tower.constructAngle);
            break;
        }
        case StoryRingKind::Hard: {
            Turn(tower, row.hardAngleMin, row.hardAngleMax, 90, 180);
            tower.currentYOffset -= kSpacing;
            const std::string& path = Rarely(random)   ? PlatformPath::GetEasyPath()
                                      : Rarely(random) ? PlatformPath::GetNormalPath()
                                                       : PlatformPath::GetHardPath();
            ring = PlaceRing(tower, path, tower.constructAngle);
            break;
        }
    }
    if (ring) FinishRing(tower, ring, index == -1, index == C, a, b);
    // Props are numbered from 1, so ring 0 passes 1; the first and goal rings get none.
    if (ring && index >= 0 && index < C) {
        if (auto* props = PlatformProp_Acc::InstanceOrNull()) props->BornProp(ring, index + 1);
    }
    return ring;
}

void StoryTower::FinishRing(PlatformManager& tower, engine::Transform* ring, bool isFirst, bool isGoal,
                            CylinderHeightTypeNew a, CylinderHeightType b) {
    // The tween is stopped first because the column segments and triggers below are placed from
    // the ring's current position.
    PlatformManager::StopPositionTween(ring);
    StoryColumn& column = tower.column;
    column.BornStoryFixedHeightCylinder(tower, ring->position(), b);
    column.BornStoryFixedHeightCylinderNew(tower, ring, a);
    // The column carries on beyond both ends of the level: ten segments at 18 to 180 above the
    // first ring, and six at 15 to 90 below the goal.
    if (isFirst) {
        for (int i = 0; i < 10; ++i) {
            column.BornStoryFixedHeightCylinderNew(
                tower, ring->position() + engine::Vector3(0.0f, 18.0f * (i + 1), 0.0f),
                CylinderHeightTypeNew::height180);
        }
    }
    if (isGoal) {
        for (int i = 0; i < 6; ++i) {
            column.BornStoryFixedHeightCylinderNew(
                tower, ring->position() - engine::Vector3(0.0f, 15.0f * (i + 1), 0.0f),
                CylinderHeightTypeNew::height150);
        }
    }
    // A ring whose transform already has an entity in the map keeps it, and Init is not called on
    // it again here.
    auto it = tower.platformTransEntityDic.find(ring);
    if (it == tower.platformTransEntityDic.end() || !it->second) {
        PlatformEntity* entity = tower.EntityOf(ring, true);
        tower.platformTransEntityDic[ring] = entity;
        entity->Init();
    }
    if (!isFirst) BornTriggerPlatform(tower, ring);
    if (!isGoal) {
        if (auto* pillars = PlatformCylinders::InstanceOrNull()) pillars->BornCylinder(ring, kSpacing);
    }
}

void StoryTower::BornTriggerPlatform(PlatformManager& tower, engine::Transform* ring) {
    auto& entries = PlatformManager::currPlatforms;
    // The size is taken once, before the inserts, so n - 1 stays the slot the ring had at first.
    // For ring 0 the list holds two entries and n - 1 is 1: the triggers end up at 1 to 4 and the
    // ring at 5.
    const auto n = static_cast<std::ptrdiff_t>(entries.size());
    PlatformCylinders* pillars = PlatformCylinders::InstanceOrNull();
    for (int i = 0; i < PlatformManager::GetTriggerPlatformCount(); ++i) {
        engine::Transform* trigger = tower.SpawnPlatformPiece(ConstantVar::ResourcePath_TriggerPlatform);
        if (!trigger) return;
        trigger->SetParent(tower.TriggerPlatformParent(), true);
        trigger->SetLocalScale({1.0f, 1.0f, 1.0f});
        trigger->SetPosition(ring->position() + engine::Vector3(0.0f, kTriggerStep * i + kTriggerStep, 0.0f));
        // Every trigger goes in just before the ring, so the list ends 12.8, 9.6, 6.4, 3.2 above it.
        entries.insert(entries.begin() + (n - 1), engine::Ref<engine::GameObject>(trigger->gameObject()));
        if (pillars) pillars->BornCylinder(trigger, kSpacing);
    }
}

void StoryTower::BornNextPlatform(PlatformManager& tower) {
    if (GameController::CurrGameType() != GameType::Story || !currStageStory) return;
    // With five entries per ring the remainder is 1 at one index in each stride: index 1 brings
    // ring 5, index 6 brings ring 6.
    if (PlatformManager::currPlatformIndex % 5 != 1) return;
    BornStoryItemNew(tower, *currStageStory, currBornIndex - 1);
    currBornIndex += 1;
}

void StoryTower::Revive(PlatformManager& tower, engine::Transform* died, engine::Transform* revive) {
    const int index = PlatformManager::currPlatformIndex;
    // The triggers go in first and the safe ring then takes the same index, which puts it ahead of
    // them. These five new entries keep the remainder test in BornNextPlatform in step.
    BornReviveTriggerPlatform(tower, died, index);
    if (auto* pillars = PlatformCylinders::InstanceOrNull()) pillars->BornCylinder(revive, kReviveHeight);
    auto& entries = PlatformManager::currPlatforms;
    entries.insert(entries.begin() + index, engine::Ref<engine::GameObject>(revive->gameObject()));
    tower.column.Revive(tower, died, revive);
}

void StoryTower::BornReviveTriggerPlatform(PlatformManager& tower, engine::Transform* ring, int index) {
    PlatformCylinders* pillars = PlatformCylinders::InstanceOrNull();
    auto& entries = PlatformManager::currPlatforms;
    for (int i = 0; i < PlatformManager::GetTriggerPlatformCount(); ++i) {
        engine::Transform* trigger = tower.SpawnPlatformPiece(ConstantVar::ResourcePath_TriggerPlatform);
        if (!trigger) return;
        trigger->SetParent(tower.TriggerPlatformParent(), true);
        trigger->SetLocalScale({1.0f, 1.0f, 1.0f});
        // Heights 3, 6, 9 and 12 cut the 15 up to the safe ring into five equal steps. Inserting
        // at an unchanged index puts the highest first, the order in which a falling ball meets
        // them.
        trigger->SetPosition(ring->position() + engine::Vector3(0.0f, kReviveTriggerStep * (i + 1), 0.0f));
        entries.insert(entries.begin() + index, engine::Ref<engine::GameObject>(trigger->gameObject()));
        if (pillars) pillars->BornCylinder(trigger, kReviveHeight);
    }
}
