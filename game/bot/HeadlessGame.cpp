#include "game/bot/HeadlessGame.h"

#include "engine/app/AppFrame.h"
#include "engine/app/HeadlessApp.h"
#include "engine/app/Trace.h"
#include "game/core/ConstantVar.h"
#include "game/scene/GameScene.h"

HeadlessGame::HeadlessGame(const Options& options)
    : resources_(options.assets),
      settings_(options.dataDir),
      systemInfo_(engine::SystemInfo::Detect()),
      assets_(resources_),
      scene_(std::make_unique<engine::Scene>(options.seed)) {
    if (options.startLevel > 0) settings_.SetInt(ConstantVar::PlayerPrefs_CurrLevel, options.startLevel);
    engine::Services& services = scene_->services();
    services.resources = &resources_;
    services.settings = &settings_;
    services.input = &input_;
    services.systemInfo = &systemInfo_;
    services.audio = &audio_;
    services.prefabs = &assets_.prefabs();
    services.trace = options.trace;
    if (options.trace) {
        trace_ = options.trace;
        trace_->SetClock(&scene_->time());
        traceConnection_ = std::make_unique<TraceConnection>(*trace_, settings_);
    }
    session_ = std::make_unique<GameSession>(*scene_);
    BuildGameScene(*scene_, assets_);
}

HeadlessGame::~HeadlessGame() {
    scene_->Quit();
    settings_.Flush();
    scene_.reset();  // before the session unbinds the prefs the scene's objects write on the way out
    session_.reset();
    traceConnection_.reset();
    if (trace_) trace_->SetClock(nullptr);
}

bool HeadlessGame::Frame() {
    return engine::AppFrame::Run(*scene_, engine::HeadlessApp::kFrameSeconds);
}
