/*
 * Runs one scene from construction to teardown: the constructor fills the scene's services, opens
 * the session that binds the game's static state to them, and then builds either the theme pick or
 * the game. After a theme pick ends, NextScene turns the controller's choice into the services for
 * a following instance.
 */
#include "game/scene/GameInstance.h"

#include "engine/app/Trace.h"
#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/io/Resources.h"
#include "game/core/TraceConnection.h"
#include "game/scene/ChangeScene.h"
#include "game/scene/ChangeSceneBuild.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSession.h"
#include "game/scene/SimulatedCalendar.h"
#include "game/services/DevHost.h"
#include "game/services/Host.h"
#include "game/services/Platform.h"
#include "game/ui/PauseMark.h"
#include "game/ui/lang/Lang.h"

GameInstance::GameInstance(const GameServices& services)
    : services_(services), trace_(services.trace), assets_(*services.resources) {
    Lang::Use(services.language);  // before the screens are built with their texts
    if (trace_) connection_ = std::make_unique<TraceConnection>(*trace_, *services.settings);
    scene_ = std::make_unique<engine::Scene>(services.seed);
    engine::Scene& scene = *scene_;
    engine::Services& s = scene.services();
    // These are filled before the session is made, because GameSession reads the settings and the
    // resources from the scene's services.
    s.resources = services.resources;
    s.settings = services.settings;
    s.input = services.input;
    s.systemInfo = services.systemInfo;
    s.audio = services.audio ? services.audio : &silent_;
    s.prefabs = &assets_.prefabs();
    s.trace = trace_;
    if (services.simulatedCalendar) {
        // First in the scene, so a date a script sets in a frame holds for everything else in that frame.
        auto* calendar = scene.CreateGameObject("Calendar")->AddComponent<SimulatedCalendar>();
        // The clock checks its reference at every call, so it still answers, with kEpoch, once the
        // calendar is gone.
        s.wallClock = [calendar = engine::Ref<SimulatedCalendar>(calendar)] {
            return calendar ? calendar->Now() : SimulatedCalendar::kEpoch;
        };
        if (services.calendarStart) calendar->Set(services.calendarStart);
        if (services.host) services.host->UseClock(s.wallClock);
    }
    if (trace_) trace_->SetClock(&scene.time());
    // Before the build, since the session resets the static state and binds the prefs and the host
    // that scene objects use.
    session_ = std::make_unique<GameSession>(scene, services.switches, services.host);
    if (services.themePick) {
        BuildChangeScene(scene);
    } else {
        BuildGameScene(scene, assets_, services.theme);
    }
}

GameInstance::~GameInstance() {
    // Explicit, because members are destroyed in reverse order and session_ would otherwise go
    // before scene_.
    scene_.reset();
    session_.reset();
    if (trace_) trace_->SetClock(nullptr);  // the scene's clock is gone
    connection_.reset();
    Lang::Use(Language::English);  // as at launch, for the next instance
}

std::unique_ptr<Host> MakeGameHost(bool dev, bool typeA, const std::filesystem::path& dataDir) {
    if (!dev) return nullptr;
    DevHost::Options options;
    options.analyticsFile = dataDir / "analytics.jsonl";
    options.typeA = typeA;
    return std::make_unique<DevHost>(options);
}

std::optional<GameServices> GameInstance::NextScene() {
    if (!services_.themePick) return std::nullopt;
    ChangeScene* pick = scene_->FindObjectOfType<ChangeScene>(true);
    if (!pick || !pick->playRequested()) return std::nullopt;
    GameServices next = services_;
    // With the flag cleared, the next instance builds the game and its own NextScene returns none,
    // which ends the chain.
    next.themePick = false;
    next.theme = pick->pickedTheme();
    return next;
}

void GameInstance::OnFocus(bool focused) {
    Platform::OnApplicationFocus(focused);
    if (PauseMark* mark = PauseMark::InstanceOrNull()) mark->Show(!focused);
}
