#pragma once
// PlatformManager: the tower. It owns the entry list the ball falls through (every ring, each preceded by
// four invisible trigger rings), the column segments, and the bookkeeping of which entry is current. It
// builds a story level six rings ahead and one more per ring passed, makes passed rings fly apart and
// returns them to their pool, fades the column segment above a ring the ball reaches, and puts a safe
// ring back above the ring of a death when the player continues. The entry list and the current index are
// run state, kept static like the game controller's.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/Singletons.h"
#include "game/tower/CylinderHeightType.h"
#include "game/tower/EndlessTower.h"
#include "game/tower/PartTween.h"
#include "game/tower/RingMap.h"

namespace engine {
class GameObject;
class Transform;
class Rigidbody;
class Material;
}  // namespace engine
struct StageStory;
struct StageEndless;
class PlatformEntity;
class CylinderEntity;

class PlatformManager : public MSingleton<PlatformManager> {
    ENGINE_COMPONENT(PlatformManager)

    // Run state, one copy for the process.
    inline static std::vector<engine::Ref<engine::GameObject>> currPlatforms;
    inline static int currPlatformIndex = 0;
    // The endless rings, head first: the ring the ball has to pass next.
    inline static std::vector<engine::Ref<engine::Transform>> platformsQueue;

    // The story tower.
    const StageStory* currStageStory = nullptr;
    int currBornIndex = 0;
    float currentYOffset = 0.0f;
    float constructAngle = -20.0f;
    bool isInitPool = false;
    std::map<const engine::Transform*, engine::Ref<PlatformEntity>> platformTransEntityDic;
    std::vector<engine::Ref<engine::GameObject>> currCylinders;
    RingMap<engine::Ref<engine::Transform>> platformCylinderDic;
    float cylinderHeight = 125.6f;
    bool isFixedHeightCylinderNew = true;

    // Rings flying apart, drop effects on rings, column segments fading.
    std::vector<engine::Ref<PlatformEntity>> destroyingPlatformEntities;
    RingMap<std::vector<engine::Ref<engine::Transform>>> platfromDropDic;
    std::vector<engine::Ref<CylinderEntity>> ceList;

    // The endless tower: its queues, the row in use and the rings passed.
    EndlessTower endless;

    // Scene settings. Unset parents fall back to the builder's own object.
    bool isMusicBoxCylinders = false;
    engine::Ref<engine::Transform> cylindersParent;
    engine::Ref<engine::Transform> ____TriggerPlatformParent;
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
    bool InitPool();
    void ClearPlatforms();
    void ClearCylinders();
    engine::Transform* BornStoryItemNew(const StageStory& row, int index);
    void BornTriggerPlatform(engine::Transform* ring, int type);
    void BornStoryFixedHeightCylinder(const engine::Vector3& position, CylinderHeightType type);
    void BornStoryFixedHeightCylinderNew(engine::Transform* ring, CylinderHeightTypeNew type);
    void BornStoryFixedHeightCylinderNew(const engine::Vector3& position, CylinderHeightTypeNew type);
    void BornStoryCylinders();
    void BornMusicBoxCylinders();

    // Passing and destroying rings.
    void DestroyCurrPlatform(int continuousCount);
    void DestroyCurrPlatform_Showck(int continuousCount, bool isShock);
    void CheckBeforeTrigger(const engine::Vector3& position);
    void HitPlatform(bool isShowPiano);
    void SpawnDropEffect(engine::Transform* dropEffect);
    void DespawnSingleDropEffect(engine::Transform* dropEffect);
    void DespawnDropEffect(engine::Transform* ring);
    void DespawnCurrPlatformDropEffect();
    void DestroyPlatformMethod(engine::Transform* ring);
    void ExplodePlatform(PlatformEntity* entity);
    void DoExplode(engine::Rigidbody* body);

    // Continue after a death.
    void Revive();
    void BornReviveTriggerPlatform(engine::Transform* ring, int index);

    // The endless tower (EndlessTower does the work).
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

private:
    friend class EndlessTower;
    void _DestroyCurrPlatform(int continuousCount, bool isShock);
    void BornNextPlatform();
    void RestorePlatform(PlatformEntity* entity);
    void FadeCylinder(engine::Transform* segment);
    engine::Transform* SpawnPlatformPiece(std::string_view path);
    engine::Transform* PlaceRing(std::string_view path, float angle);
    void FinishRing(engine::Transform* ring, bool isFirst, bool isGoal, CylinderHeightTypeNew a,
                    CylinderHeightType b);
    void RestartMovingParts(PlatformEntity& entity);
    void WarmPools(const StageStory& row);
    // Room in the run's lists and under the tower's parents for everything the level places.
    void ReserveRunLists(const StageStory& row, int entriesAtOnce);
    // The column segment types of ring `index` of a level (false when that index places no ring).
    static bool ColumnTypesOf(const StageStory& row, int index, CylinderHeightTypeNew& a, CylinderHeightType& b);
    engine::Transform* SpawnColumnSegment(std::string_view path);
    void Turn(float minAngle, float maxAngle, int groupAMin, int groupAMaxExclusive);
    PlatformEntity* EntityOf(engine::Transform* ring, bool addIfMissing);
    engine::Transform* CylindersParent();
    engine::Transform* TriggerPlatformParent();
    static void StopPositionTween(engine::Transform* ring);
};
