#pragma once
// RateUI: the two-step prompt a won level may show: "do you like the game?", then "rate it?". Any answer
// closes it and counts as answered, so it is never offered again.
#include "engine/core/Ref.h"
#include "game/ui/PromptUI.h"

namespace engine {
class GameObject;
}

class RateUI : public PromptUI {
    ENGINE_COMPONENT(RateUI)

    engine::Ref<engine::GameObject> obj1;  // first page
    engine::Ref<engine::GameObject> obj2;  // second page

    void Init() override;

    void ClickYesBtn();
    void ClickRateBtn();
    void ClickCloseBtn();
};
