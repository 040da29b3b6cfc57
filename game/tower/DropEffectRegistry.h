#pragma once
// DropEffectRegistry: the drop effects (decals) the ball leaves while a ring is the current one, listed
// under that ring, so that they go back to the particle pool with the ring when it is passed, broken or
// cleared. A decal that has faded is handed back on its own while its ring is still the current one.
//
// One list for every ring, in the order the effects came; room for as many as can be alive at once is
// taken at a run start, so a bounce never allocates.
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

class DropEffectRegistry {
public:
    // Room for every effect that can be alive at once.
    void Reserve();
    // Lists `effect` under `ring`, once.
    void Add(const engine::Transform* ring, engine::Transform* effect);
    // Returns `effect` to the particle pool if it is listed under `ring`.
    void Despawn(const engine::Transform* ring, engine::Transform* effect);
    // Returns every effect listed under `ring`, the latest first.
    void DespawnAll(const engine::Transform* ring);
    // Forgets every effect (their rings are cleared with them).
    void Clear() { platfromDropDic.clear(); }

    // How many effects are listed under `ring`.
    int CountOn(const engine::Transform* ring) const;
    int Count() const { return static_cast<int>(platfromDropDic.size()); }

private:
    using Entry = std::pair<const engine::Transform*, engine::Ref<engine::Transform>>;
    std::vector<Entry> platfromDropDic;  // ring and effect, in the order the effects came
};
