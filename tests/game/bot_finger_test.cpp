// The bot's finger on the real game: it stays on the screen however far the tower turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "game/bot/BotPlayer.h"
#include "game/bot/HeadlessGame.h"
#include "game/tower/PlatformControl.h"
#include "tests/engine/settings_temp_folder.h"

namespace {

TEST(BotFinger, StaysOnTheScreenWhileTheTowerTurnsRound) {
    TempFolder data;
    HeadlessGame::Options options;
    options.assets = std::string(RINGFALL_SOURCE_DIR) + "/assets";
    options.dataDir = data.Path();
    options.startLevel = 12;  // long enough, with wide turns
    HeadlessGame game(options);
    auto* bot = game.scene().CreateGameObject("Bot")->AddComponent<BotPlayer>();
    const engine::Input& input = game.input();
    float lowest = 1e9f, highest = -1e9f, turned = 0.0f, lastAngle = 0.0f;
    for (int frame = 0; frame < 60 * 120 && bot->outcome == BotPlayer::Outcome::Playing; ++frame) {
        game.Frame();
        if (const engine::Touch* finger = input.FindTouch(0)) {
            lowest = std::min(lowest, finger->position.x);
            highest = std::max(highest, finger->position.x);
        }
        if (const auto* control = game.scene().FindObjectOfType<PlatformControl>()) {
            turned += std::abs(engine::DeltaAngle(lastAngle, control->currentAngle));
            lastAngle = control->currentAngle;
        }
    }
    EXPECT_EQ(bot->outcome, BotPlayer::Outcome::Won);
    EXPECT_GT(turned, 360.0f);  // the tower went round, over seven screen widths of drag...
    EXPECT_GE(lowest, 0.0f);    // ...and the finger never left the screen
    EXPECT_LE(highest, static_cast<float>(input.screenWidth()));
}

}  // namespace
