#pragma once
// EndlessTower: the tower of endless mode, built for as long as the ball survives. It keeps the live rings
// in a queue, top first (the tower's static `platformsQueue`): every ring the ball passes is destroyed
// and one new ring goes in at the bottom, so the queue keeps its length. The rings come from the endless
// table row by row: a row is a stretch of rings whose start and easy rings come in order and whose later
// rings draw their band (middle, hard or very hard) from the row's counts; when a row is used up the next
// one takes over, and the last row repeats for ever. There are no trigger rings, pillars or goal ring;
// the column is a few segments recycled from the top as the ball descends (or, in a theme with
// height-typed segments, one segment per ring).
//
// The tower builder (PlatformManager) owns one and hands it the endless work; the builder is passed in
// on every call, since the builder is copied by value when a scene is cloned.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/tower/CylinderHeightType.h"

namespace engine {
class Transform;
}
struct StageEndless;
class PlatformManager;

class EndlessTower {
public:
    // The live column segments, top first.
    std::vector<engine::Ref<engine::Transform>> cylindersQueue;
    int currEndlessLevel = 1;        // the id of the endless row in use
    int endlessPlatformsAmount = 0;  // rings of that row placed so far
    int passLevelCount = 0;          // rings passed in this run
    int preLoadPlatformCount = 10;   // rings placed at a run start besides the first one
    int preLoadCylindersCount = 3;   // background column segments kept alive
    float cyclindersUpdateHeight = 93.0f;
    engine::Vector3 firstCyclinderPos{0.0f, 18.0f, 0.0f};

    // The run start: the first ring and the first rings of row 1; then the background column.
    void InitEndlessPlatform(PlatformManager& tower);
    void InitEndlessCylinders(PlatformManager& tower);
    // Places ring `index` of `row` (-1: the first ring) below the last one; none when the piece is missing.
    engine::Transform* BornEndlessItem(PlatformManager& tower, const StageEndless& row, int index);
    void InitEndlessFixedHeightCylinders(PlatformManager& tower, const engine::Vector3& position,
                                         CylinderHeightType type);
    // The ball passed the head ring (with its streak before the pass): it goes, one ring comes below.
    void UpdateBornPlatform(PlatformManager& tower, int continuousCount);
    // The highest column segment goes back to its pool (and, for a background column, one comes below).
    void UpdateBornCylinderPlatform(PlatformManager& tower);

    // The level progress of endless mode: 1 after 30 rings, and growing.
    float GetProcess() const { return static_cast<float>(passLevelCount) / 30.0f; }
    // Returns every column segment to its pool; the rings are cleared with the story tower's.
    void ClearCylinders();

    // A continue: the safe ring `revive` becomes the head of the queue.
    void Revive(engine::Transform* revive);

private:
    // Every band's pieces pooled, and room in the pools, lists and parents for everything a run holds at
    // once, so play creates nothing; false when a piece is missing or broken (the start is refused).
    bool WarmPools(PlatformManager& tower);
    // The drawn piece, or, when every instance of it is alive (a long run can hold more rings of one piece
    // than the preload made), the next piece of its band that has one idle.
    static const std::string& Available(const std::string& drawn, const std::vector<std::string>& band);

    // The pieces of each band (start, easy, normal, hard, very hard), listed at a run start.
    std::array<std::vector<std::string>, 5> bandPieces;
};
