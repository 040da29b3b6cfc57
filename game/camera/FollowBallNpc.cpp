#include "game/camera/FollowBallNpc.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void FollowBallNpc::MoveToOriginal() {
    if (isMoveToOri) return;
    if (glide_) StopRoutine(glide_);
    isMoveToTop = false;
    isMoveToOri = true;
    timer_ = 0.0f;
    glide_ = StartRoutine([this] { return GlideHome(); });
    // An inactive figure starts no routine: it is simply put home.
    if (!glide_ && isMoveToOri) {
        transform()->SetLocalPosition(oriLocalPos);
        isMoveToOri = false;
    }
}

void FollowBallNpc::OnDisable() {
    isMoveToOri = false;
    glide_ = {};
}

// One frame of the glide, the first in the frame the glide starts.
engine::Wait FollowBallNpc::GlideHome() {
    const float dt = time().deltaTime;
    timer_ += dt;
    const engine::Vector3 at = transform()->localPosition();
    const engine::Vector3 way = oriLocalPos - at;
    const float length = glm::length(way);
    const float step = GlideSpeed * dt;
    transform()->SetLocalPosition(length <= step || length == 0.0f ? oriLocalPos
                                                                   : at + way * (step / length));
    if (timer_ <= GlideSeconds) return engine::Wait::NextFrame();
    transform()->SetLocalPosition(oriLocalPos);
    isMoveToOri = false;
    glide_ = {};
    return engine::Wait::Done();
}
