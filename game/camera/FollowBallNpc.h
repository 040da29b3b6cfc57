#pragma once
// FollowBallNpc: the figure that stands near the football ball. On every bounce on a safe piece and at every
// run start the football ball calls it home: it glides back to its home position at 30 units a second and,
// 0.8 s after the glide began, stands exactly there however far it still had to go. A call while a glide
// home runs changes nothing, so a second bounce does not start the glide over.
#include "engine/core/Math.h"
#include "engine/sched/Routine.h"
#include "game/core/Singletons.h"

class FollowBallNpc : public MSingleton<FollowBallNpc> {
    ENGINE_COMPONENT(FollowBallNpc)

public:
    static constexpr float GlideSpeed = 30.0f;   // units per second
    static constexpr float GlideSeconds = 0.8f;  // after this the figure is put home

    engine::Vector3 oriLocalPos{0.0f, 14.27f, 45.88f};
    engine::Vector3 awayLocalPos{0.0f, 21.92f, 41.65f};  // no part of the game sends the figure there
    bool isMoveToOri = false;
    bool isMoveToTop = false;

    void MoveToOriginal();
    // A figure switched off loses its glide with its routines; the next call starts one afresh.
    void OnDisable() override;

private:
    engine::Wait GlideHome();

    engine::RoutineHandle glide_;
    float timer_ = 0.0f;
};
