#pragma once
// BotScreens: the bot's hand on the screens. It looks at what a player would see and taps the buttons by
// name, through the input's taps (the same hit test a finger's tap goes through), once they react: today's
// tile of the daily bonus (or its close button when nothing is due), the tip
// mask once its "tap to continue" hint shows, the fail screen's continue (while a video is offered, when
// the bot continues) or its restart, the rate prompt's "no", and the success screen's next-level button.
// A video plays to its end by itself. Like a player, it reacts to a button some time after the button
// shows, not in the frame it appears.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class UiCamera;
}

class BotScreens : public engine::Behaviour {
    ENGINE_COMPONENT(BotScreens)

    enum class Continue { Always, Never };
    Continue continueMode = Continue::Always;
    bool nextLevel = true;  // press the success screen's next-level button
    float reactionSeconds = 0.5f;

    // Taps made since the counts were last cleared.
    int videos = 0;    // continues chosen on the fail screen
    int restarts = 0;  // restarts chosen on the fail screen
    int nextLevels = 0;

    void LateUpdate() override;

private:
    // Taps the widget once it has been there to tap for the reaction time.
    bool TryTap(const char* widget);
    // The interface camera, looked up again only when the one kept is gone or switched off.
    const engine::UiCamera* Ui();
    int cooldown_ = 0;                                // frames to wait after a tap, for the screen to react
    std::map<std::string, float, std::less<>> seen_;  // since when each widget could be tapped
    engine::Ref<engine::UiCamera> ui_;
};
