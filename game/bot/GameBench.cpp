#include "game/bot/GameBench.h"

#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <ostream>
#include <string>

#include "game/audio/SoundController.h"
#include "game/bot/BotPlayer.h"
#include "game/bot/BotScreens.h"
#include "game/bot/HeadlessGame.h"
#include "game/bot/PoolPeaks.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/core/Prefs.h"
#include "game/pool/PoolManager.h"
#include "game/ui/UIManager.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// CPU time of this thread: what the game costs, whatever else the machine runs meanwhile.
double CpuSeconds() {
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0)
        return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Megabytes the heap holds now (glibc's count of what is handed out, small blocks and mapped ones); 0
// where the C library does not say.
double HeapMegabytes() {
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
#else
    return 0.0;
#endif
}

// The sound controller's effect players: it adds one whenever more sounds overlap than ever before.
size_t EffectPlayers() {
    const SoundController* sound = SoundController::InstanceOrNull();
    return sound ? sound->audioSourceEffectList.size() : 0;
}

// One play of the level by the bot, and what it allocated.
struct Play {
    int frames = 0;
    bool won = false;
    long long counted = 0, countedFrames = 0, botCounted = 0;
    // Of the game's counted allocations, those of frames in which a sound player was added.
    long long soundGrowth = 0, soundGrowthFrames = 0;
    double wall = 0.0;
    // CPU seconds of the frames of play, and of the bot's thinking in them.
    double cpu = 0.0, botCpu = 0.0;
    int cpuFrames = 0;
    // The longest frame of play: its wall time, and the game's CPU time in it (the bot's thinking left out).
    double longestWall = 0.0, longestCpu = 0.0;
    double heapPeak = 0.0;  // megabytes, sampled after every frame
};

// The benchmarked game: one headless game with the bot in it, on a data folder of its own.
class BenchGame {
public:
    BenchGame(const GameBenchOptions& options, const fs::path& data)
        : options_(options), game_(GameOptions(data)) {
        bot_ = game_.scene().CreateGameObject("Bot")->AddComponent<BotPlayer>();
        bot_->allocationCount = options.allocationCount;
        bot_->cpuClock = CpuSeconds;
    }

    // The scene starts: pools preload, the first tower is built. Returns the seconds it took.
    double Start() {
        Clock::time_point start = Clock::now();
        game_.Frame();
        return Seconds(start);
    }

    // A run start on warm pools: the tower goes back to its pools and is built again.
    double RebuildTower() {
        Clock::time_point start = Clock::now();
        Messenger::Broadcast(ConstantVar::Messenger_StartGame);
        return Seconds(start);
    }

    // Plays until the run ends; allocations are counted after `warmup` frames. The frame that ends the
    // run (screens open, progress is written) is not play.
    Play PlayLevel(int warmup) {
        Play p;
        Clock::time_point start = Clock::now();
        const int maxFrames = 60 * 240;
        while (p.frames < maxFrames && bot_->outcome == BotPlayer::Outcome::Playing) {
            const long long before = Allocations();
            const long long botBefore = bot_->ownAllocations;
            const size_t playersBefore = EffectPlayers();
            const double cpuBefore = CpuSeconds(), botCpuBefore = bot_->ownCpuSeconds;
            const Clock::time_point wallBefore = Clock::now();
            game_.Frame();
            const double wall = Seconds(wallBefore);
            const double cpu = CpuSeconds() - cpuBefore;
            ++p.frames;
            if (bot_->outcome == BotPlayer::Outcome::Playing) {
                const double botCpu = bot_->ownCpuSeconds - botCpuBefore;
                p.cpu += cpu;
                p.botCpu += botCpu;
                ++p.cpuFrames;
                p.longestWall = std::max(p.longestWall, wall);
                p.longestCpu = std::max(p.longestCpu, cpu - botCpu);
            }
            if (p.frames > warmup && bot_->outcome == BotPlayer::Outcome::Playing) {
                const long long all = Allocations() - before;
                const long long botOwn = bot_->ownAllocations - botBefore;
                p.counted += all;
                p.botCounted += botOwn;
                ++p.countedFrames;
                if (EffectPlayers() > playersBefore) {
                    p.soundGrowth += all - botOwn;
                    ++p.soundGrowthFrames;
                }
            }
            SamplePools(peaks_);
            p.heapPeak = std::max(p.heapPeak, HeapMegabytes());
        }
        p.wall = Seconds(start);
        p.won = bot_->outcome == BotPlayer::Outcome::Won;
        return p;
    }

    // After a win, back to the same level as a player who plays on would reach it: the stored level is set
    // back and the bot taps the success screen's next-level button. False when play did not start again.
    bool ComeBackToTheLevel() {
        Prefs::SetInt(ConstantVar::PlayerPrefs_CurrLevel, options_.level);
        auto* screens = bot_->gameObject()->AddComponent<BotScreens>();
        for (int waited = 0; bot_->outcome != BotPlayer::Outcome::Playing && waited < 60 * 30; ++waited) {
            game_.Frame();
        }
        screens->SetEnabled(
            false);  // nothing to tap until the level ends; its look-ups stay out of the count
        return bot_->outcome == BotPlayer::Outcome::Playing;
    }

    // Opens the skin gallery over whatever shows (as its button does at the dark point of the fade) and
    // closes it again. Returns the seconds and heap allocations of the opening and its frame.
    std::pair<double, long long> OpenGallery() {
        UIManager* ui = UIManager::InstanceOrNull();
        if (!ui) return {0.0, 0};
        const long long before = Allocations();
        Clock::time_point start = Clock::now();
        ui->ShowUI(UIForm::BallUI);
        game_.Frame();
        const double seconds = Seconds(start);
        const long long allocations = Allocations() - before;
        ui->HideWindow();
        game_.Frame();
        return {seconds, allocations};
    }

    // Chooses another skin, as a tap on its cell does: the ball wears its model from now on.
    void ChangeSkin(int id) { Messenger::Broadcast(ConstantVar::Messenger_ChangeSelectBall, id); }

    // Peak live and total instances per pool.
    const PoolPeaks& Peaks() const { return peaks_; }

private:
    HeadlessGame::Options GameOptions(const fs::path& data) const {
        HeadlessGame::Options game;
        game.assets = options_.assets;
        game.dataDir = data;
        game.seed = options_.seed;
        game.startLevel = options_.level;
        game.switches = options_.switches;
        game.theme = options_.theme;
        return game;
    }
    long long Allocations() const { return options_.allocationCount ? options_.allocationCount() : 0; }

    const GameBenchOptions& options_;
    HeadlessGame game_;
    BotPlayer* bot_ = nullptr;
    PoolPeaks peaks_;
};

void ReportCpu(std::ostream& out, const std::string& what, const Play& p) {
    if (p.cpuFrames == 0) return;
    const double perFrame = 1e6 / p.cpuFrames;
    out << "CPU per frame " << what << " (this thread's CPU time): the game " << (p.cpu - p.botCpu) * perFrame
        << " us, the bot's thinking " << p.botCpu * perFrame << " us, over " << p.cpuFrames << " frames\n";
    out << "  longest frame " << what << ": " << p.longestWall * 1e3
        << " ms of wall time (the bot's thinking included); the most CPU time the game took in a frame: "
        << p.longestCpu * 1e3 << " ms\n";
}

void ReportAllocations(std::ostream& out, const std::string& what, const Play& p) {
    if (p.countedFrames == 0) return;
    const long long gameOnly = p.counted - p.botCounted;
    out << "heap allocations of the game " << what << ": " << gameOnly << " in " << p.countedFrames
        << " frames (" << static_cast<double>(gameOnly) / static_cast<double>(p.countedFrames)
        << " per frame; the bot's own thinking made " << p.botCounted << " more)\n";
    out << "  of which " << p.soundGrowth << " in the " << p.soundGrowthFrames
        << " frames that added a sound player; all other frames: " << gameOnly - p.soundGrowth << "\n";
}

}  // namespace

int RunGameBench(const GameBenchOptions& options, std::ostream& out) {
    const bool ownData = !options.dataDir;
    fs::path data = options.dataDir.value_or(fs::temp_directory_path() /
                                             ("ringfall-bench-" + std::to_string(::getpid())));
    std::error_code ec;
    if (ownData) fs::remove_all(data, ec);
    fs::create_directories(data, ec);
    int code = 0;
    {
        const Clock::time_point startWall = Clock::now();
        const double startCpu = CpuSeconds();
        BenchGame game(options, data);
        const double firstFrame = game.Start();
        if (SoundController* sound = SoundController::InstanceOrNull()) sound->TakeClipsNow();
        const double wholeStart = Seconds(startWall);
        const double wholeStartCpu = CpuSeconds() - startCpu;
        const double heapAtStart = HeapMegabytes();
        const double towerBuild = game.RebuildTower();
        const Play first = game.PlayLevel(options.warmupFrames);
        // The same level once more: everything the first play grew (sound players, lists at their
        // longest, settings keys) is there now, so this play shows the steady state from its first frame.
        // The skin gallery twice, and a skin whose model has many parts and all the streak fire for the
        // second play.
        const auto galleryFirst = game.OpenGallery();
        const auto galleryAgain = game.OpenGallery();
        constexpr int kBenchSkin = 29;
        game.ChangeSkin(kBenchSkin);
        Play second;
        const bool cameBack = first.won && game.ComeBackToTheLevel();
        if (cameBack) second = game.PlayLevel(0);
        code = first.won && second.won ? 0 : 1;

        const int frames = first.frames;
        out << "level " << options.level << " played by the bot: " << (first.won ? "won" : "lost") << " in "
            << frames << " frames (" << frames / 60.0 << " s of game time)\n";
        out << "simulation: " << frames / first.wall << " frames per second of wall time, "
            << (frames / 60.0) / first.wall << " x real time\n";
        ReportCpu(out, "of play", first);
        out << "start-up, the whole of it (assets, scene, pools, first tower, first frame, the sounds on the "
               "device): "
            << wholeStart * 1000.0 << " ms, " << wholeStartCpu * 1000.0 << " ms of this thread's CPU time\n";
        out << "  of which the first frame (pools, first tower): " << firstFrame * 1000.0 << " ms\n";
        out << "tower build at a run start on warm pools: " << towerBuild * 1000.0 << " ms\n";
        const bool counted = static_cast<bool>(options.allocationCount);
        if (counted) ReportAllocations(out, "after frame " + std::to_string(options.warmupFrames), first);
        out << "skin gallery opened the first time: " << galleryFirst.first * 1000.0 << " ms"
            << (counted ? ", " + std::to_string(galleryFirst.second) + " heap allocations" : "") << "\n";
        out << "skin gallery opened again: " << galleryAgain.first * 1000.0 << " ms"
            << (counted ? ", " + std::to_string(galleryAgain.second) + " heap allocations" : "") << "\n";
        out << "skin " << kBenchSkin << " chosen before the level is played again\n";
        if (first.won) {
            out << "the level again, after the next-level button: "
                << (!cameBack    ? "did not start"
                    : second.won ? "won"
                                 : "lost")
                << " in " << second.frames << " frames\n";
            ReportCpu(out, "of the second play", second);
            if (counted) ReportAllocations(out, "in all of its play", second);
        }
        out << "heap of the game: " << heapAtStart << " MB after the start, at most "
            << std::max(first.heapPeak, second.heapPeak) << " MB in play, " << HeapMegabytes()
            << " MB at the end\n";
        for (const auto& [name, peak] : game.Peaks()) {
            out << "pool " << name << ": peak " << peak.first << " live, " << peak.second << " instances\n";
        }
    }
    if (ownData) fs::remove_all(data, ec);
    return code;
}
