/*
 * Hangs a fixed set of nets below the next rings of the tower and lets each go once its ring is
 * passed. hangs_ runs parallel to nets: an entry is free, holding a ring, or released and waiting
 * out its swish, with a negative releasedAt meaning not released. Every LateUpdate lists the
 * wanted rings, updates or releases the nets in use, gives free nets to rings without one, and
 * last hides the nets left free.
 */
#include "game/theme/NetRow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/ball/Ball.h"
#include "game/ball/BallPhysics.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/Messenger.h"
#include "game/theme/BacketBallNet.h"
#include "game/tower/PlatformEntity.h"
#include "game/tower/PlatformManager.h"

void NetRow::Awake() {
    // Sized before ClearNets runs, which indexes hangs_ by net.
    hangs_.assign(nets.size(), Hang{});
    wanted_.reserve(nets.size());
    Messenger::AddListener(ConstantVar::Messenger_StartGame, this, &NetRow::ClearNets);
    ClearNets();
}

void NetRow::OnDestroy() {
    Messenger::RemoveListener(ConstantVar::Messenger_StartGame, this, &NetRow::ClearNets);
}

void NetRow::ClearNets() {
    for (size_t i = 0; i < nets.size(); ++i) {
        hangs_[i] = Hang{};
        if (nets[i]) nets[i]->gameObject()->SetActive(false);
    }
}

// The next rings of the tower from its current entry, as many as there are nets; trigger rings are left out.
void NetRow::NextRings(std::vector<engine::GameObject*>& out) const {
    out.clear();
    if (GameController::CurrGameType() != GameType::Story) return;
    const auto& entries = PlatformManager::currPlatforms;
    // A negative index is raised to 0 first; cast directly to size_t it would become huge and the
    // loop would find no rings.
    for (size_t i = static_cast<size_t>(std::max(0, PlatformManager::currPlatformIndex));
         i < entries.size() && out.size() < nets.size(); ++i) {
        engine::GameObject* entry = entries[i].get();
        const auto* entity = entry ? entry->GetComponent<PlatformEntity>() : nullptr;
        if (entity && !entity->isTriggerPlatform) out.push_back(entry);
    }
}

bool NetRow::Holds(const engine::GameObject* ring) const {
    return std::any_of(hangs_.begin(), hangs_.end(),
                       [ring](const Hang& h) { return h.releasedAt < 0.0f && h.ring.get() == ring; });
}

// The net's ring is no longer ahead of the ball: it was passed (or the tower was cleared).
void NetRow::Release(size_t i) {
    Hang& hang = hangs_[i];
    const float now = time().time;
    // Release is called each frame until the swish time is over, but this branch runs only on the
    // first, so the pass animation starts at most once.
    if (hang.releasedAt < 0.0f) {
        hang.releasedAt = now;
        const Ball* ball = Ball::InstanceOrNull();
        BallPhysics* physics = ball ? ball->gameObject()->GetComponent<BallPhysics>() : nullptr;
        const engine::Rigidbody* body = physics ? physics->Rigid() : nullptr;
        // Uses the height stored while the ring was still ahead. A ring that leaves the list
        // without the ball falling below it lets its net go silently.
        const bool dropped =
            ball && body && body->velocity.y < 0.0f && ball->transform()->position().y < hang.ringY;
        if (dropped && GameController::IsGameActive() && nets[i]) nets[i]->PlayPassAnim();
    }
    if (now - hang.releasedAt >= SwishSeconds) hang = Hang{};
}

void NetRow::Place(size_t i) {
    engine::Transform* net = nets[i] ? nets[i]->transform() : nullptr;
    if (!net) return;
    net->SetPosition({0.0f, hangs_[i].ringY - HangBelow, laneZ});
    if (!net->gameObject()->activeSelf()) net->gameObject()->SetActive(true);
}

void NetRow::LateUpdate() {
    NextRings(wanted_);
    for (size_t i = 0; i < nets.size(); ++i) {
        Hang& hang = hangs_[i];
        // Nothing to release here: the net is free, or its ring object vanished while held, which
        // leaves the entry looking free.
        if (!hang.ring && hang.releasedAt < 0.0f) continue;
        const bool ahead = std::find(wanted_.begin(), wanted_.end(), hang.ring.get()) != wanted_.end();
        if (hang.ring && hang.releasedAt < 0.0f && ahead) {
            hang.ringY = hang.ring->transform()->position().y;  // a continue may move the rings
            Place(i);
            continue;
        }
        Release(i);
    }
    // Rings come in tower order, so the nearest are served first. If released nets are still
    // swishing there may be none free, and the remaining rings try again next frame.
    for (engine::GameObject* ring : wanted_) {
        if (Holds(ring)) continue;
        auto free = std::find_if(hangs_.begin(), hangs_.end(),
                                 [](const Hang& h) { return !h.ring && h.releasedAt < 0.0f; });
        if (free == hangs_.end()) break;
        free->ring = ring;
        free->ringY = ring->transform()->position().y;
        Place(static_cast<size_t>(free - hangs_.begin()));
    }
    // Done after the handing out, so a net freed and reused in the same frame is not switched off
    // and on.
    for (size_t i = 0; i < nets.size(); ++i) {
        const Hang& hang = hangs_[i];
        if (!hang.ring && hang.releasedAt < 0.0f && nets[i] && nets[i]->gameObject()->activeSelf())
            nets[i]->gameObject()->SetActive(false);
    }
}
