/*
 * Owns what a game instance runs on, steps it by a fixed frame time and ends it with a save. The
 * game gets pointers to members of this object, which therefore have to outlive it.
 */
#include "game/bot/HeadlessGame.h"

#include "engine/app/AppFrame.h"
#include "engine/app/HeadlessApp.h"
#include "game/core/ConstantVar.h"

HeadlessGame::HeadlessGame(const Options& options)
    : resources_(options.assets),
      settings_(options.dataDir, engine::FileSettingsStore::Saves::InTheBackground),
      systemInfo_(engine::SystemInfo::Detect()),
      host_(MakeGameHost(options.devHost, options.typeA, options.dataDir)) {
    // Written before the game is made, so that it starts with this level in the store.
    if (options.startLevel > 0) settings_.SetInt(ConstantVar::PlayerPrefs_CurrLevel, options.startLevel);
    GameServices services;
    services.resources = &resources_;
    services.settings = &settings_;
    services.input = &input_;
    services.systemInfo = &systemInfo_;
    services.trace = options.trace;
    services.host = host_.get();
    services.simulatedCalendar = true;
    services.seed = options.seed;
    services.language = options.language;
    services.switches = options.switches;
    services.theme = options.theme;
    services.themePick = options.themePick;
    game_ = std::make_unique<GameInstance>(services);
}

HeadlessGame::~HeadlessGame() {
    // The result is dropped here; a caller who must know whether the save worked calls Finish
    // itself.
    if (!finished_) Finish();
    game_.reset();
}

bool HeadlessGame::Finish() {
    finished_ = true;
    // Quit comes before the flush so that settings written while quitting are saved too.
    game_->scene().Quit();
    return settings_.Flush();
}

bool HeadlessGame::Frame() {
    return engine::AppFrame::Run(game_->scene(), engine::HeadlessApp::kFrameSeconds);
}
