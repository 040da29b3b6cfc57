#pragma once
// AdOverlayUI: draws what the desktop dev host "shows" as an ad: a full-screen card over everything with
// the seconds left and, for the rewarded video, a skip button. It swallows every touch while an ad is up.
// Without a dev host it never shows.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class AdOverlayUI : public engine::Behaviour {
    ENGINE_COMPONENT(AdOverlayUI)

    engine::Ref<engine::GameObject> overlay;
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> countdown;
    engine::Ref<engine::GameObject> skipBtn;

    void Update() override;
    void ClickSkip();

private:
    std::string showing_;
};
