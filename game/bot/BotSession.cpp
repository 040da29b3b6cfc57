/*
 * Plays the asked levels on headless games and turns the results into a report and an exit status.
 * RunBot runs the theme pick first when asked, then takes one of three ways: the endless run,
 * fresh games with several tries a level, or one game carried through all the levels. Fresh play
 * and the session share one FrameBudget, passed down by reference, so the frame limit holds across
 * levels and games. Trouble travels up as the problem text of a level's result, and a failed hook
 * as a flag in the budget.
 */
#include "game/bot/BotSession.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <iostream>
#include <optional>
#include <ostream>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/io/DataDir.h"
#include "engine/ui/UiCamera.h"
#include "game/bot/BotPlayer.h"
#include "game/bot/BotScreens.h"
#include "game/bot/EndlessBotRun.h"
#include "game/bot/HeadlessGame.h"
#include "game/scene/ChangeScene.h"
#include "game/theme/ThemeCatalogue.h"

namespace fs = std::filesystem;

// The screen size is not among these options: whoever builds a game from them sets it on the
// game's input before the first frame.
HeadlessGame::Options BotGameOptions(const BotOptions& options, const fs::path& data, int level) {
    HeadlessGame::Options game;
    game.assets = options.assets;
    game.dataDir = data;
    game.seed = options.seed;
    game.startLevel = level;
    game.trace = options.trace;
    game.devHost = options.devHost;
    game.typeA = options.typeA;
    game.switches = options.switches;
    game.theme = options.theme;
    game.language = options.language;
    return game;
}

namespace {

// The person's errors are drawn apart from the game's random numbers.
constexpr uint64_t kHandSeed = 0x68616e64ull;

// What is left of the frames the bot may play in all (`maxFrames`), and what the last frame's hook said.
struct FrameBudget {
    // A limit of 0 or less becomes -1, which Take leaves alone, so Spent stays false. With a limit
    // of 3, left goes 3, 2, 1, 0 and the play loops stop after the third frame.
    explicit FrameBudget(const BotOptions& options) : left(options.maxFrames > 0 ? options.maxFrames : -1) {}
    bool Spent() const { return left == 0; }
    void Take() {
        if (left > 0) --left;
    }
    int left;  // -1: no limit
    // Kept here because the budget outlives each game, so RunBot can still read it for the exit
    // status.
    bool hookFailed = false;
};

// Hands the game of the last frame played to the options' hook: the last level's, or the one where the
// frames ran out.
void EndOfGame(HeadlessGame& game, const BotOptions& options, bool last, FrameBudget& budget) {
    // The hook reads a live scene, so this has to run before the game is destroyed. When the
    // budget is spent no further game is started, so the hook is called at most once in a run.
    if (!options.lastFrame || !(last || budget.Spent())) return;
    if (!options.lastFrame(game.scene(), game.input())) budget.hookFailed = true;
}

void Report(std::ostream& out, const BotLevelResult& r) {
    out << "level " << r.level << ": " << (r.won ? "won" : "lost") << ", " << r.frames << " frames, "
        << r.bounces << " bounces, " << r.smashes << " rings smashed, " << r.deaths << " deaths, "
        << r.continues << " continues used, " << r.restarts << " restarts";
    if (r.tries > 1) out << ", " << r.tries << " tries";
    out << "\n";
    // Flushed so that each level's line shows as soon as the level ends, even when the output is
    // buffered.
    out.flush();
}

// The frames are the caller's own count of Frame calls. A level counts as won however many deaths
// came before the win; without screens there is nobody to press restart, so the restarts are 0.
BotLevelResult Tallied(int level, const BotPlayer& bot, const BotScreens* screens, int frames) {
    BotLevelResult r;
    r.level = level;
    r.won = bot.tally.wins > 0;
    r.frames = frames;
    r.bounces = bot.tally.bounces;
    r.smashes = bot.tally.smashes;
    r.deaths = bot.tally.deaths;
    r.continues = bot.tally.continues;
    r.restarts = screens ? screens->restarts : 0;
    return r;
}

// Why `game`, on the data folder `data`, cannot be played or kept, so far; empty when nothing is wrong.
std::string GameProblem(HeadlessGame& game) {
    if (!game.SettingsReadError().empty())
        return "cannot read the saved progress in " + game.SettingsReadError() + "; it is left as it is";
    if (!game.scene().failure().empty()) return "the run stopped: " + game.scene().failure();
    return {};
}

// Ends the game; the problem of the level, with a failed save.
std::string FinishGame(HeadlessGame& game, const fs::path& data, std::string problem) {
    // Finish runs even when the level already has a problem. The earlier problem is kept, so a
    // failed save does not hide what went wrong first.
    const bool saved = game.Finish();
    if (problem.empty() && !saved) problem = "the progress could not be saved in " + data.string();
    return problem;
}

// The session: one game, level after level, through every screen.
std::vector<BotLevelResult> PlaySession(const BotOptions& options, const fs::path& data, std::ostream& out,
                                        FrameBudget& budget) {
    std::vector<BotLevelResult> results;
    HeadlessGame game(BotGameOptions(options, data, options.firstLevel));
    game.input().SetScreenSize(options.screenWidth, options.screenHeight);
    if (std::string problem = GameProblem(game); !problem.empty()) {
        results.push_back(BotLevelResult{.level = options.firstLevel, .problem = problem});
        return results;
    }
    engine::GameObject* hand = game.scene().CreateGameObject("Bot");
    auto* bot = hand->AddComponent<BotPlayer>();
    bot->SetSkill(PlayerSkill::Of(options.skill), options.seed ^ kHandSeed);
    auto* screens = hand->AddComponent<BotScreens>();
    bot->mistakes = options.mistakes;
    screens->continueMode = options.continues == BotOptions::Continue::Always ? BotScreens::Continue::Always
                                                                              : BotScreens::Continue::Never;
    for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
        // The bot and its screens live through the whole session, so the counts are cleared for
        // each level. A win left over from the level before would end the loop below without a
        // single frame.
        bot->tally = {};
        screens->restarts = 0;
        int frames = 0;
        // A death does not end the level here, since BotScreens goes on through continue or
        // restart. The frames after a win, with the success screen and its next-level tap, are
        // played in the next turn of the outer loop and count for the next level.
        while (frames < options.maxFramesPerLevel && bot->tally.wins == 0 && game.scene().failure().empty() &&
               !budget.Spent()) {
            game.Frame();
            budget.Take();
            ++frames;
        }
        results.push_back(Tallied(level, *bot, screens, frames));
        results.back().problem = GameProblem(game);
        Report(out, results.back());
        if (!results.back().won || budget.Spent()) break;  // the next level is not open, or time is up
    }
    EndOfGame(game, options, true, budget);
    // The game is finished once, after the last level played, so a failed save is put down to that
    // level. There has to be at least one result here, which holds while firstLevel is not above
    // lastLevel.
    results.back().problem = FinishGame(game, data, results.back().problem);
    return results;
}

// One run of a level from a fresh data folder, to its first death or its win.
// `lastLevel`, `lastTry`: the bot's last level and its last try, whose last frame (or a win's, or where the
// frames run out) goes to the options' hook.
BotLevelResult PlayOnce(int level, const BotOptions& options, const fs::path& data, uint64_t seed,
                        bool lastLevel, bool lastTry, FrameBudget& budget) {
    std::error_code ec;
    // Clears what an earlier try or run left in the folder, so that no saved progress carries over
    // into this one.
    fs::remove_all(data, ec);
    BotLevelResult result;
    if (!engine::PrepareDataDir(data)) {
        result.level = level;
        result.problem = "cannot use the data folder " + data.string() + " (see above)";
        return result;
    }
    {
        // The block ends the game's life before the folder is removed below.
        HeadlessGame::Options run = BotGameOptions(options, data, level);
        run.seed = seed;
        HeadlessGame game(run);
        game.input().SetScreenSize(options.screenWidth, options.screenHeight);
        BotPlayer* bot = game.scene().CreateGameObject("Bot")->AddComponent<BotPlayer>();
        bot->SetSkill(PlayerSkill::Of(options.skill), seed ^ kHandSeed);
        int frames = 0;
        // Watches the outcome, not the win count, so the first death ends the run. No BotScreens
        // is added to this game, so nothing taps continue or restart.
        while (frames < options.maxFramesPerLevel && bot->outcome == BotPlayer::Outcome::Playing &&
               GameProblem(game).empty() && !budget.Spent()) {
            game.Frame();
            budget.Take();
            ++frames;
        }
        result = Tallied(level, *bot, nullptr, frames);
        // With three tries and a win on the second, the hook gets the second game; with no win it
        // gets the third.
        EndOfGame(game, options, lastLevel && (result.won || lastTry), budget);
        result.problem = FinishGame(game, data, GameProblem(game));
    }
    fs::remove_all(data, ec);
    return result;
}

}  // namespace

uint64_t TrySeed(uint64_t seed, int attempt) {
    // The first try keeps the seed as given. The multiplier is odd, so different attempts give
    // different products modulo 2^64, and no two tries of a level share a seed.
    return attempt == 0 ? seed : seed ^ (0x9E3779B97F4A7C15ull * static_cast<uint64_t>(attempt));
}

namespace {

BotLevelResult PlayTries(int level, const BotOptions& options, const fs::path& scratch, bool last,
                         FrameBudget& budget) {
    // All tries of a level use this one folder, which PlayOnce empties before and after each run.
    const fs::path data = scratch / ("level-" + std::to_string(level));
    BotLevelResult sum;
    sum.level = level;
    sum.tries = 0;
    // A tries value below 1 still gives one run. maxFramesPerLevel bounds each try and not their
    // sum: two losses and then a win report three tries, with the frames and deaths of all three
    // added up.
    for (int attempt = 0; attempt < std::max(1, options.tries) && !sum.won && !budget.Spent(); ++attempt) {
        const bool lastTry = attempt + 1 == std::max(1, options.tries);
        const BotLevelResult r =
            PlayOnce(level, options, data, TrySeed(options.seed, attempt), last, lastTry, budget);
        sum.won = r.won;
        sum.frames += r.frames;
        sum.bounces += r.bounces;
        sum.smashes += r.smashes;
        sum.deaths += r.deaths;
        ++sum.tries;
        if (!r.problem.empty()) {
            sum.problem = r.problem;
            break;
        }
    }
    return sum;
}

}  // namespace

BotLevelResult PlayLevelWithBot(int level, const BotOptions& options, const fs::path& scratch) {
    // The budget is made for this call alone, so maxFrames limits this one level with all its
    // tries.
    FrameBudget budget(options);
    return PlayTries(level, options, scratch, true, budget);
}

namespace {

// Plays the theme pick scene as a player would: the theme's button, then the play button, each tapped
// once the scene lets it be. The theme picked, or none when the scene never took the play button.
std::optional<ThemeType> PickTheme(const BotOptions& options, const fs::path& data) {
    HeadlessGame::Options run = BotGameOptions(options, data, 0);
    run.themePick = true;
    HeadlessGame game(run);
    game.input().SetScreenSize(options.screenWidth, options.screenHeight);
    const char* taps[] = {options.theme == ThemeType::football01 ? "FootBall" : "Basketball", "Play"};
    size_t next = 0;
    for (int frame = 0; frame < 600 && game.scene().failure().empty(); ++frame) {
        const engine::UiCamera* ui = game.scene().FindObjectOfType<engine::UiCamera>();
        // A tap is tried at frames 29, 59, 89 and so on, 20 chances in 600 frames. The index moves
        // on only when a tap is queued, so play is not tapped before the theme, and a button that
        // is not ready is tried again 30 frames later.
        if (frame % 30 == 29 && next < std::size(taps) && ui && ui->CanTap(taps[next]))
            game.input().Queue(engine::InputEvent::MakeTap(taps[next++]));
        game.Frame();
        ChangeScene* pick = game.scene().FindObjectOfType<ChangeScene>(true);
        // The answer is the theme the scene reports, not the one asked for, and the levels are
        // then played in it.
        if (pick && pick->playRequested()) return pick->pickedTheme();
    }
    return std::nullopt;
}

}  // namespace

int RunBot(const BotOptions& given, std::ostream& out) {
    BotOptions options = given;
    if (options.themePick) {
        // The process id in the name keeps bots running at the same time out of each other's
        // folders.
        const fs::path data = options.dataDir.value_or(fs::temp_directory_path() /
                                                       ("ringfall-bot-pick-" + std::to_string(::getpid())));
        if (!engine::PrepareDataDir(data)) {
            std::cerr << "ringfall: bot: cannot use the data folder " << data.string() << " (see above)\n";
            return 1;
        }
        std::optional<ThemeType> picked = PickTheme(options, data);
        // Only the temporary folder is removed; one given by the caller stays.
        if (!options.dataDir) fs::remove_all(data);
        if (!picked) {
            std::cerr << "ringfall: bot: the theme pick scene did not take the play button\n";
            return 1;
        }
        out << "bot: picked " << ThemeTypeName(*picked) << " in the theme pick scene\n";
        options.theme = *picked;
        options.themePick = false;
    }
    if (options.endlessRings > 0) return RunEndlessBot(options, out);
    fs::path scratch = fs::temp_directory_path() / ("ringfall-bot-" + std::to_string(::getpid()));
    std::error_code ec;
    std::vector<BotLevelResult> results;
    FrameBudget budget(options);
    if (options.fresh) {
        for (int level = options.firstLevel; level <= options.lastLevel && !budget.Spent(); ++level) {
            // Fresh play works under the scratch folder and leaves the options' dataDir alone.
            results.push_back(PlayTries(level, options, scratch, level == options.lastLevel, budget));
            Report(out, results.back());
        }
    } else {
        // The same preparation as a play run's: a folder that cannot be made is an error, not a game
        // whose progress silently goes nowhere.
        fs::path data = options.dataDir.value_or(scratch / "session");
        if (engine::PrepareDataDir(data)) {
            results = PlaySession(options, data, out, budget);
        } else {
            results.push_back(
                BotLevelResult{.level = options.firstLevel,
                               .problem = "cannot use the data folder " + data.string() + " (see above)"});
        }
    }
    fs::remove_all(scratch, ec);
    bool troubled = false;
    for (const BotLevelResult& r : results) {
        if (r.problem.empty()) continue;
        std::cerr << "ringfall: bot: level " << r.level << ": " << r.problem << "\n";
        troubled = true;
    }

    int won = 0, deaths = 0, continues = 0, restarts = 0;
    long long frames = 0;
    for (const BotLevelResult& r : results) {
        // Adds the bool as 0 or 1.
        won += r.won;
        frames += r.frames;
        deaths += r.deaths;
        continues += r.continues;
        restarts += r.restarts;
    }
    // Counts the levels asked for, not those played: for 1-5 with play ending after three wins, it
    // is 3 of 5 and the exit status is 1.
    const int asked = options.lastLevel - options.firstLevel + 1;
    out << "bot: " << won << " of " << asked << " levels won, " << frames << " frames in all, " << deaths
        << " deaths, " << continues << " continues used, " << restarts << " restarts (seed " << options.seed;
    if (options.skill != PlayerSkill::Level::Expert) out << ", " << PlayerSkill::Of(options.skill).name;
    out << (options.fresh ? ", a fresh data folder per level" : ", one session") << ")\n";
    if (budget.Spent()) {
        // Tested first, because a spent budget also leaves levels unwon and would otherwise be put
        // down to the limit per level. In the branch below neither the budget nor a problem ended
        // the session, so only maxFramesPerLevel can have.
        out << "bot: stopped after " << options.maxFrames << " frames (--frames)\n";
    } else if (!options.fresh && won < asked && !results.empty() && results.back().problem.empty()) {
        out << "bot: level " << results.back().level << " was not won within " << options.maxFramesPerLevel
            << " frames";
        if (results.back().level < options.lastLevel) out << "; the levels after it were not played";
        out << "\n";
    }
    return won == asked && !troubled && !budget.hookFailed ? 0 : 1;
}

bool ParseLevelRange(const std::string& text, BotOptions& options, std::string& error) {
    // The whole text has to be a number from 1 to 100000. from_chars stops at the first character
    // it cannot use, so the check on the end pointer turns down "5x"; an empty part, as in "3-",
    // fails with an error code.
    auto number = [](std::string_view s, int& out) {
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && p == s.data() + s.size() && out >= 1 && out <= 100000;
    };
    size_t dash = text.find('-');
    std::string_view all(text);
    // "7" is read into both ends and means level 7 alone; "1-100" splits at the first dash into 1
    // and 100. In "1--5" the second part reads as -5 and fails the lower bound.
    bool ok = dash == std::string::npos ? number(all, options.firstLevel) && number(all, options.lastLevel)
                                        : number(all.substr(0, dash), options.firstLevel) &&
                                              number(all.substr(dash + 1), options.lastLevel);
    if (!ok || options.firstLevel > options.lastLevel) {
        error = "--levels wants a level or a range like 1-100, not '" + text + "'";
        return false;
    }
    return true;
}
