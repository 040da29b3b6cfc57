#include "game/bot/EndlessBotRun.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ostream>

#include "game/bot/BotPlayer.h"
#include "game/bot/BotScreens.h"
#include "game/bot/HeadlessGame.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/Messenger.h"
#include "game/tower/PlatformManager.h"
#include "game/ui/GameUI.h"

namespace fs = std::filesystem;

namespace {

constexpr uint64_t kHandSeed = 0x68616e64ull;  // the player's hand draws from the seed as in a session

// Into endless mode as the HUD's game-type button does it (the button itself shows only from level 5 on
// and behind its switch): the type changes and a new run starts.
void EnterEndlessMode(engine::Scene& scene) {
    if (auto* hud = scene.FindObjectOfType<GameUI>()) {
        hud->ClickChangeType();
        return;
    }
    Messenger::Broadcast(ConstantVar::Messenger_ChangeGameType, GameType::Endless);
    Messenger::Broadcast(ConstantVar::Messenger_StartGame);
}

int RingsPassed() {
    PlatformManager* tower = PlatformManager::InstanceOrNull();
    return tower ? tower->endless.passLevelCount : 0;
}

}  // namespace

EndlessRunResult PlayEndlessRun(const BotOptions& options, const fs::path& data, int warmRings) {
    EndlessRunResult r;
    HeadlessGame game(BotGameOptions(options, data, options.firstLevel));
    game.input().SetScreenSize(options.screenWidth, options.screenHeight);
    engine::GameObject* hand = game.scene().CreateGameObject("Bot");
    auto* bot = hand->AddComponent<BotPlayer>();
    auto* screens = hand->AddComponent<BotScreens>();
    bot->mistakes = options.mistakes;
    bot->SetSkill(PlayerSkill::Of(options.skill), options.seed ^ kHandSeed);
    bot->allocationCount = options.allocationCount;
    screens->continueMode = options.continues == BotOptions::Continue::Always ? BotScreens::Continue::Always
                                                                              : BotScreens::Continue::Never;
    game.Frame();  // the scene starts in story mode
    EnterEndlessMode(game.scene());
    if (GameController::CurrGameType() != GameType::Endless) return r;
    // However long the run, a ring a few seconds at the most.
    const long long maxFrames =
        std::max<long long>(options.maxFramesPerLevel, 60LL * 5 * options.endlessRings);
    const auto start = std::chrono::steady_clock::now();
    const long long frameCap =
        options.maxFrames > 0 ? std::min<long long>(maxFrames, options.maxFrames) : maxFrames;
    while (r.frames < frameCap && r.ringsPassed < options.endlessRings) {
        const long long before = options.allocationCount ? options.allocationCount() : 0;
        const long long botBefore = bot->ownAllocations;
        const bool warm = r.ringsPassed >= warmRings;
        // The screens' hand looks for buttons only while no run is in play: its look-ups are the
        // player's, not the game's.
        screens->SetEnabled(!GameController::IsGameActive());
        game.Frame();
        ++r.frames;
        // The restart after the last death starts a new run, with its count back at 0: the run is over.
        if (screens->restarts > 0) break;
        r.ringsPassed = std::max(r.ringsPassed, RingsPassed());
        r.score = std::max(r.score, GameUI::CurrScore());
        if (warm && options.allocationCount && GameController::IsGameActive()) {
            r.allocations += options.allocationCount() - before - (bot->ownAllocations - botBefore);
            ++r.countedFrames;
        }
        SamplePools(r.pools);
    }
    r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.deaths = bot->tally.deaths;
    r.continues = bot->tally.continues;
    r.reached = r.ringsPassed >= options.endlessRings;
    if (options.lastFrame) r.lastFrameFailed = !options.lastFrame(game.scene(), game.input());
    return r;
}

int RunEndlessBot(const BotOptions& options, std::ostream& out) {
    fs::path scratch = fs::temp_directory_path() / ("ringfall-endless-" + std::to_string(::getpid()));
    std::error_code ec;
    const fs::path data = options.dataDir.value_or(scratch);
    fs::create_directories(data, ec);
    // Past the first 200 rings every pool has grown to what the run needs.
    const int warmRings = std::min(200, options.endlessRings / 2);
    const EndlessRunResult r = PlayEndlessRun(options, data, warmRings);
    fs::remove_all(scratch, ec);
    out << "endless: " << r.ringsPassed << " of " << options.endlessRings << " rings passed"
        << (r.reached ? "" : " (the run ended)") << ", " << r.deaths << " deaths, " << r.continues
        << " continues used, score " << r.score << ", " << r.frames << " frames (" << r.frames / 60.0
        << " s of game time) in " << r.wallSeconds << " s of wall time (seed " << options.seed << ")\n";
    for (const auto& [name, peak] : r.pools) {
        out << "pool " << name << ": peak " << peak.first << " live, " << peak.second << " instances\n";
    }
    if (options.allocationCount && r.countedFrames > 0) {
        out << "heap allocations of the game after ring " << warmRings << ": " << r.allocations << " in "
            << r.countedFrames << " frames ("
            << static_cast<double>(r.allocations) / static_cast<double>(r.countedFrames) << " per frame)\n";
    }
    return r.reached && !r.lastFrameFailed ? 0 : 1;
}
