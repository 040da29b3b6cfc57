#pragma once
// PlatformManager: the tower. It owns the entry list the ball falls through (every ring, each preceded by
// four invisible trigger rings), the record of which entry is current, and the scene's settings for the
// tower (parents, materials, the moving parts' easing). The work is done by its parts, each a value it
// owns and hands itself to on every call (the tower is copied by value when a scene is cloned):
//
//   StoryTower          the story level's rings: six ahead at a run start, one more per ring passed,
//                       the goal ring, the trigger rings, and the safe ring of a continue
//   StoryColumn         the column of the story tower: a segment above every ring, or the tall column
//   RingPass            a passed ring flying apart (or breaking) and its restore 0.8 s later
//   ColumnFader         the column segment above a ring the ball reaches, fading out
//   DropEffectRegistry  the drop decals the ball leaves on each ring, returned with their ring
//   EndlessTower        the endless tower, built for as long as the ball survives
//
// The operations below keep the names the game has always called them by; most hand the work on. The
// entry list and the current index are run state, kept static like the game controller's.
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/Singletons.h"
#include "game/tower/ColumnFader.h"
#include "game/tower/CylinderHeightType.h"
#include "game/tower/DropEffectRegistry.h"
#include "game/tower/EndlessTower.h"
#include "game/tower/PartTween.h"
#include "game/tower/RingPass.h"
#include "game/tower/StoryColumn.h"
#include "game/tower/StoryTower.h"

namespace engine {
class GameObject;
class Transform;
class Rigidbody;
class Material;
}  // namespace engine
struct StageStory;
struct StageEndless;
class PlatformEntity;

class PlatformManager : public MSingleton<PlatformManager> {
    ENGINE_COMPONENT(PlatformManager)

    // The height of a continue's safe ring above the ring of the death.
    static constexpr float kReviveHeight = 15.0f;
    // Instances the pool makes of a ring piece when the piece is first pooled, and of the trigger ring.
    static constexpr int kPiecePreload = 5;
    static constexpr int kTriggerPreload = 30;

    // Run state, one copy for the process.
    inline static std::vector<engine::Ref<engine::GameObject>> currPlatforms;
    inline static int currPlatformIndex = 0;
    // The endless rings, head first: the ring the ball has to pass next.
    inline static std::vector<engine::Ref<engine::Transform>> platformsQueue;

    // Where the next ring goes: its height under the tower and its turn.
    float currentYOffset = 0.0f;
    float constructAngle = -20.0f;
    bool isInitPool = false;  // the fixed pieces (first and goal ring, column, trigger ring) are pooled
    // Every ring piece of the pool, with its entity, recorded when the piece is pooled.
    std::map<const engine::Transform*, engine::Ref<PlatformEntity>> platformTransEntityDic;
    float cylinderHeight = 125.6f;

    StoryTower story;
    StoryColumn column;
    RingPass pass;
    ColumnFader fader;
    DropEffectRegistry drops;
    EndlessTower endless;

    // Scene settings. Unset parents fall back to the builder's own object.
    bool isMusicBoxCylinders = false;
    engine::Ref<engine::Transform> cylindersParent;
    engine::Ref<engine::Transform> triggerPlatformParent;
    engine::Ref<engine::Transform> musicBoxTrans;
    engine::Ref<engine::GameObject> musicBoxAnim;  // the object carrying the music box's animator
    std::shared_ptr<engine::Material> normalPlatformMat, failPlatformMat, triggerPlatformMat,
        beShockPlatformMat;
    std::shared_ptr<engine::Material> pianoKeyOriMat, pianoKeyBeHitMat;
    engine::AnimationCurve platformRotateCurve = OutAndBackCurve();  // the easing of every moving ring part
    // The tower's easing for moving parts, by reference; an empty curve (the tween's own easing) without a
    // tower.
    static const engine::AnimationCurve& MovingPartCurve();

    void CylinderHeight(float height) { cylinderHeight = height; }  // the theme writes its column height

    void Awake() override;
    void OnDestroy() override;

    // Queries.
    engine::Transform* GetCurrPlatform() const;
    engine::Vector3 GetCurrPlatformPos() const;
    float GetProcess() const;
    static int GetTriggerPlatformCount() { return 4; }

    // Run start and the story tower.
    void Init();
    // Pools the pieces every run places (first and goal ring, column, trigger ring); false when one is
    // missing or broken. The band pieces are pooled per run, as a run's bands need them (PreparePieces).
    bool InitPool();
    // Makes sure the platform pool holds `preload` instances of every piece in `paths` (pieces pooled
    // before keep what they have), parsing the new ones on worker threads, and records their entities.
    // False, with the level's start refused and the piece named, when one is missing or broken.
    bool PreparePieces(const std::vector<std::string>& paths, int preload);
    void ClearPlatforms();
    void ClearCylinders();
    engine::Transform* BornStoryItemNew(const StageStory& row, int index) {
        return story.BornStoryItemNew(*this, row, index);
    }
    void BornTriggerPlatform(engine::Transform* ring, int /*type*/) {
        story.BornTriggerPlatform(*this, ring);
    }
    void BornStoryFixedHeightCylinder(const engine::Vector3& position, CylinderHeightType type) {
        column.BornStoryFixedHeightCylinder(*this, position, type);
    }
    void BornStoryFixedHeightCylinderNew(engine::Transform* ring, CylinderHeightTypeNew type) {
        column.BornStoryFixedHeightCylinderNew(*this, ring, type);
    }
    void BornStoryFixedHeightCylinderNew(const engine::Vector3& position, CylinderHeightTypeNew type) {
        column.BornStoryFixedHeightCylinderNew(*this, position, type);
    }
    void BornStoryCylinders() { column.BornStoryCylinders(*this); }
    void BornMusicBoxCylinders() { column.BornMusicBoxCylinders(*this); }

    // Passing and destroying rings.
    void DestroyCurrPlatform(int continuousCount) { PassCurrPlatform(continuousCount, false); }
    void DestroyCurrPlatform_Showck(int continuousCount, bool isShock) {
        PassCurrPlatform(continuousCount, isShock);
    }
    void CheckBeforeTrigger(const engine::Vector3& position) { pass.CheckBeforeTrigger(*this, position); }
    void HitPlatform(bool isShowPiano);
    void SpawnDropEffect(engine::Transform* dropEffect);
    void DespawnSingleDropEffect(engine::Transform* dropEffect) {
        drops.Despawn(GetCurrPlatform(), dropEffect);
    }
    void DespawnDropEffect(engine::Transform* ring) { drops.DespawnAll(ring); }
    void DespawnCurrPlatformDropEffect() { DespawnDropEffect(GetCurrPlatform()); }
    void DestroyPlatformMethod(engine::Transform* ring) { pass.DestroyPlatformMethod(*this, ring); }
    void ExplodePlatform(PlatformEntity* entity) { pass.ExplodePlatform(*this, entity); }
    void DoExplode(engine::Rigidbody* body) { pass.DoExplode(*this, body); }

    // Continue after a death.
    void Revive();
    void BornReviveTriggerPlatform(engine::Transform* ring, int index) {
        story.BornReviveTriggerPlatform(*this, ring, index);
    }

    // The endless tower.
    void InitEndlessPlatform() { endless.InitEndlessPlatform(*this); }
    void InitEndlessCylinders() { endless.InitEndlessCylinders(*this); }
    engine::Transform* BornEndlessItem(const StageEndless& row, int index) {
        return endless.BornEndlessItem(*this, row, index);
    }
    void InitEndlessFixedHeightCylinders(const engine::Vector3& position, CylinderHeightType type) {
        endless.InitEndlessFixedHeightCylinders(*this, position, type);
    }
    void UpdateBornPlatform(int continuousCount) { endless.UpdateBornPlatform(*this, continuousCount); }
    void UpdateBornCylinderPlatform() { endless.UpdateBornCylinderPlatform(*this); }

    // The run state back to its launch values; a new process starts this way.
    static void ResetStaticState();

    // What the parts share.
    // A piece from the platform pool (none, with a log line, when it is missing or broken).
    engine::Transform* SpawnPlatformPiece(std::string_view path);
    // A column segment under the column's parent, level and unscaled.
    engine::Transform* SpawnColumnSegment(std::string_view path);
    PlatformEntity* EntityOf(engine::Transform* ring, bool addIfMissing);
    engine::Transform* CylindersParent();
    engine::Transform* TriggerPlatformParent();
    static void StopPositionTween(engine::Transform* ring);

private:
    // The ball passed the current entry, smashing it when `isShock` with a streak of three or more.
    void PassCurrPlatform(int continuousCount, bool isShock);
};
