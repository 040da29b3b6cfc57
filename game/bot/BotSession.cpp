#include "game/bot/BotSession.h"

#include <unistd.h>

#include <charconv>
#include <ostream>

#include "game/bot/BotPlayer.h"
#include "game/bot/HeadlessGame.h"

namespace fs = std::filesystem;

BotLevelResult PlayLevelWithBot(int level, const BotOptions& options, const fs::path& scratch) {
    fs::path data = scratch / ("level-" + std::to_string(level));
    std::error_code ec;
    fs::remove_all(data, ec);
    fs::create_directories(data, ec);
    BotLevelResult result;
    result.level = level;
    {
        HeadlessGame::Options game;
        game.assets = options.assets;
        game.dataDir = data;
        game.seed = options.seed;
        game.startLevel = level;
        game.trace = options.trace;
        HeadlessGame headless(game);
        BotPlayer* bot = headless.scene().CreateGameObject("Bot")->AddComponent<BotPlayer>();
        for (int frame = 0; frame < options.maxFramesPerLevel; ++frame) {
            headless.Frame();
            if (bot->outcome != BotPlayer::Outcome::Playing) break;
        }
        result.won = bot->outcome == BotPlayer::Outcome::Won;
        result.frames = headless.scene().time().frameCount;
        result.bounces = bot->bounces;
        result.smashes = bot->smashes;
    }
    fs::remove_all(data, ec);
    return result;
}

int RunBot(const BotOptions& options, std::ostream& out) {
    fs::path scratch = fs::temp_directory_path() / ("ringfall-bot-" + std::to_string(::getpid()));
    int won = 0, played = 0;
    long long frames = 0;
    for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
        BotLevelResult r = PlayLevelWithBot(level, options, scratch);
        ++played;
        won += r.won;
        frames += r.frames;
        out << "level " << r.level << ": " << (r.won ? "won" : "lost") << ", " << r.frames << " frames, "
            << r.bounces << " bounces, " << r.smashes << " rings smashed\n";
        out.flush();
    }
    std::error_code ec;
    fs::remove_all(scratch, ec);
    out << "bot: " << won << " of " << played << " levels won, " << frames << " frames in all (seed "
        << options.seed << ")\n";
    return won == played ? 0 : 1;
}

bool ParseLevelRange(const std::string& text, BotOptions& options, std::string& error) {
    auto number = [](std::string_view s, int& out) {
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && p == s.data() + s.size() && out >= 1 && out <= 100000;
    };
    size_t dash = text.find('-');
    std::string_view all(text);
    bool ok = dash == std::string::npos ? number(all, options.firstLevel) && number(all, options.lastLevel)
                                        : number(all.substr(0, dash), options.firstLevel) &&
                                              number(all.substr(dash + 1), options.lastLevel);
    if (!ok || options.firstLevel > options.lastLevel) {
        error = "--levels wants a level or a range like 1-100, not '" + text + "'";
        return false;
    }
    return true;
}
