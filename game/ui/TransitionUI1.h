#pragma once
// TransitionUI1: the curtain between two runs. On a restart or a next level it closes two panels over the
// screen, starts the next run while the screen is covered, and opens again. Its closing is also the one
// moment an interstitial ad may be asked for; with one on screen the closing starts 0.2 s later. Each
// step follows the end of the panels' movement.
// While a curtain is on its way it swallows touches and ignores further requests, so a restart pressed
// twice still starts exactly one run.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/CurtainPanels.h"

namespace engine {
class GameObject;
}

class TransitionUI1 : public engine::Behaviour {
    ENGINE_COMPONENT(TransitionUI1)

    static constexpr float AdDelay = 0.2f;

    CurtainPanels panels;
    engine::Ref<engine::GameObject> curtain;  // the object shown while the curtain runs
    engine::Ref<engine::GameObject> touchBlocker;

    void Init();
    void InitAnima();
    void DoBetweenTransitionUI();
    void Hide();

    // A curtain has been asked for and has not started the next run yet.
    bool IsClosing() const { return isClosing_; }

private:
    void ShowCurtain();
    bool isClosing_ = false;
};
