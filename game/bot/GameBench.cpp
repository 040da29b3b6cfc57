#include "game/bot/GameBench.h"

#include <unistd.h>

#include <chrono>
#include <map>
#include <ostream>
#include <string>

#include "game/audio/SoundController.h"
#include "game/bot/BotPlayer.h"
#include "game/bot/BotScreens.h"
#include "game/bot/HeadlessGame.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/core/Prefs.h"
#include "game/pool/PoolManager.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// The sound controller's effect players: it adds one whenever more sounds overlap than ever before.
size_t EffectPlayers() {
    const SoundController* sound = SoundController::InstanceOrNull();
    return sound ? sound->audioSourceEffectList.size() : 0;
}

// Live (spawned) and total instances per pool right now.
void SamplePools(std::map<std::string, std::pair<int, int>>& peaks) {
    for (const auto& [name, poolRef] : PoolManager::Pools) {
        const SpawnPool* pool = poolRef.get();
        if (!pool) continue;
        int live = 0, total = 0;
        for (const auto& sub : pool->prefabPools()) {
            live += static_cast<int>(sub->spawned().size());
            total += sub->InstanceCount();
        }
        auto& peak = peaks[name];
        peak.first = std::max(peak.first, live);
        peak.second = std::max(peak.second, total);
    }
}

}  // namespace

int RunGameBench(const GameBenchOptions& options, std::ostream& out) {
    fs::path data = fs::temp_directory_path() / ("ringfall-bench-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(data, ec);
    fs::create_directories(data, ec);
    auto allocations = [&] { return options.allocationCount ? options.allocationCount() : 0LL; };
    int code = 0;
    {
        HeadlessGame::Options game;
        game.assets = options.assets;
        game.dataDir = data;
        game.seed = options.seed;
        game.startLevel = options.level;
        Clock::time_point setUp = Clock::now();
        HeadlessGame headless(game);
        BotPlayer* bot = headless.scene().CreateGameObject("Bot")->AddComponent<BotPlayer>();
        bot->allocationCount = options.allocationCount;
        headless.Frame();  // the scene starts: pools preload, the first tower is built
        double firstFrame = Seconds(setUp);

        // A run start on warm pools: the tower goes back to its pools and is built again.
        Clock::time_point rebuild = Clock::now();
        Messenger::Broadcast(ConstantVar::Messenger_StartGame);
        double towerBuild = Seconds(rebuild);

        std::map<std::string, std::pair<int, int>> peaks;
        // One play of the level by the bot; allocations are counted after `warmup` frames of it.
        struct Play {
            int frames = 0;
            long long counted = 0, countedFrames = 0, botCounted = 0;
            // Of the game's counted allocations, those of frames in which a sound player was added.
            long long soundGrowth = 0, soundGrowthFrames = 0;
            double wall = 0.0;
        };
        auto play = [&](int warmup) {
            Play p;
            Clock::time_point start = Clock::now();
            const int maxFrames = 60 * 240;
            while (p.frames < maxFrames && bot->outcome == BotPlayer::Outcome::Playing) {
                long long before = allocations();
                long long botBefore = bot->ownAllocations;
                const size_t playersBefore = EffectPlayers();
                headless.Frame();
                ++p.frames;
                // The frame that ends the run (screens open, progress is written) is not play.
                if (p.frames > warmup && bot->outcome == BotPlayer::Outcome::Playing) {
                    const long long all = allocations() - before;
                    const long long botOwn = bot->ownAllocations - botBefore;
                    const long long game = all - botOwn;
                    p.counted += all;
                    p.botCounted += botOwn;
                    ++p.countedFrames;
                    if (EffectPlayers() > playersBefore) {
                        p.soundGrowth += game;
                        ++p.soundGrowthFrames;
                    }
                }
                SamplePools(peaks);
            }
            p.wall = Seconds(start);
            return p;
        };
        const Play first = play(options.warmupFrames);
        bool won = bot->outcome == BotPlayer::Outcome::Won;
        code = won ? 0 : 1;
        const int frames = first.frames;

        // The same level once more, as a player who plays on would reach it: the stored level goes back
        // to it and the bot taps the success screen's next-level button. Everything the first play grew
        // (sound players, lists at their longest, settings keys) is there now, so this play shows the
        // steady state. Its allocations are counted from its first frame of play.
        Play second;
        bool secondWon = false;
        if (won) {
            Prefs::SetInt(ConstantVar::PlayerPrefs_CurrLevel, options.level);
            auto* screens = bot->gameObject()->AddComponent<BotScreens>();
            int waited = 0;
            while (bot->outcome != BotPlayer::Outcome::Playing && waited < 60 * 30) {
                headless.Frame();
                ++waited;
            }
            screens->SetEnabled(
                false);  // nothing to tap until the level ends; its look-ups stay out of the count
            second = play(0);
            secondWon = bot->outcome == BotPlayer::Outcome::Won;
            if (!secondWon) code = 1;
        }

        out << "level " << options.level << " played by the bot: " << (won ? "won" : "lost") << " in "
            << frames << " frames (" << frames / 60.0 << " s of game time)\n";
        out << "simulation: " << frames / first.wall << " frames per second of wall time, "
            << (frames / 60.0) / first.wall << " x real time\n";
        out << "start-up to the first frame (assets, pools, first tower): " << firstFrame * 1000.0 << " ms\n";
        out << "tower build at a run start on warm pools: " << towerBuild * 1000.0 << " ms\n";
        auto report = [&](const char* what, const Play& p) {
            if (!options.allocationCount || p.countedFrames == 0) return;
            long long gameOnly = p.counted - p.botCounted;
            out << "heap allocations of the game " << what << ": " << gameOnly << " in " << p.countedFrames
                << " frames (" << static_cast<double>(gameOnly) / p.countedFrames
                << " per frame; the bot's own thinking made " << p.botCounted << " more)\n";
            out << "  of which " << p.soundGrowth << " in the " << p.soundGrowthFrames
                << " frames that added a sound player; all other frames: " << gameOnly - p.soundGrowth
                << "\n";
        };
        report(("after frame " + std::to_string(options.warmupFrames)).c_str(), first);
        if (won) {
            out << "the level again, after the next-level button: " << (secondWon ? "won" : "lost") << " in "
                << second.frames << " frames\n";
            report("in all of its play", second);
        }
        for (const auto& [name, peak] : peaks) {
            out << "pool " << name << ": peak " << peak.first << " live, " << peak.second << " instances\n";
        }
    }
    fs::remove_all(data, ec);
    return code;
}
