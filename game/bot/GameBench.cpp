#include "game/bot/GameBench.h"

#include <unistd.h>

#include <chrono>
#include <map>
#include <ostream>
#include <string>

#include "game/bot/BotPlayer.h"
#include "game/bot/HeadlessGame.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/pool/PoolManager.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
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
        Clock::time_point play = Clock::now();
        long long counted = 0, countedFrames = 0, botCounted = 0;
        int frames = 0;
        const int maxFrames = 60 * 240;
        while (frames < maxFrames && bot->outcome == BotPlayer::Outcome::Playing) {
            long long before = allocations();
            long long botBefore = bot->ownAllocations;
            headless.Frame();
            ++frames;
            if (frames > options.warmupFrames) {
                counted += allocations() - before;
                botCounted += bot->ownAllocations - botBefore;
                ++countedFrames;
            }
            SamplePools(peaks);
        }
        double wall = Seconds(play);
        bool won = bot->outcome == BotPlayer::Outcome::Won;
        code = won ? 0 : 1;

        out << "level " << options.level << " played by the bot: " << (won ? "won" : "lost") << " in "
            << frames << " frames (" << frames / 60.0 << " s of game time)\n";
        out << "simulation: " << frames / wall << " frames per second of wall time, "
            << (frames / 60.0) / wall << " x real time\n";
        out << "start-up to the first frame (assets, pools, first tower): " << firstFrame * 1000.0 << " ms\n";
        out << "tower build at a run start on warm pools: " << towerBuild * 1000.0 << " ms\n";
        if (options.allocationCount && countedFrames > 0) {
            long long gameOnly = counted - botCounted;
            out << "heap allocations of the game after frame " << options.warmupFrames << ": " << gameOnly
                << " in " << countedFrames << " frames (" << static_cast<double>(gameOnly) / countedFrames
                << " per frame; the bot's own thinking made " << botCounted << " more)\n";
        }
        for (const auto& [name, peak] : peaks) {
            out << "pool " << name << ": peak " << peak.first << " live, " << peak.second << " instances\n";
        }
    }
    fs::remove_all(data, ec);
    return code;
}
