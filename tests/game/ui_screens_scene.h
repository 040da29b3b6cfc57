#pragma once
// A game scene for the screens' tests: the pools, the host pump, the game controller and every screen as
// the game builds them (BuildScreens), over an in-memory settings store, a host whose ads the test controls,
// real input (taps by widget name, the back key) and a trace the test can read. The run's messages that the
// ball and the tower would send are broadcast by the tests themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/AppFrame.h"
#include "engine/app/Trace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/MemorySettingsStore.h"
#include "engine/io/Resources.h"
#include "game/core/ABTest.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/Messenger.h"
#include "game/core/Prefs.h"
#include "game/pool/PoolController.h"
#include "game/pool/PoolManager.h"
#include "game/scene/GameAssets.h"
#include "game/scene/GameSession.h"
#include "game/scene/HostPump.h"
#include "game/services/Host.h"
#include "game/services/Platform.h"
#include "game/ui/BuildScreens.h"
#include "game/ui/GameUI.h"
#include "game/ui/UIManager.h"
#include "game/ui/lang/Lang.h"
#include "tests/engine/settings_temp_folder.h"

namespace screens_test {

// A host whose ads are ready when the test says so; it counts what the game asked of it.
struct TestHost : Host {
    bool videoReady = false;
    bool interstitialReady = false;
    bool bannerReady = false;
    bool network = true;
    int videosShown = 0;
    int interstitialsAsked = 0;
    int bannersShown = 0;
    int bannersHidden = 0;
    int ratings = 0;
    int alarms = 0;

    bool IsVideoAdsReady() override { return videoReady; }
    bool IsInterstitialAdReady() override { return interstitialReady; }
    bool IsBannerAdsReady() override { return bannerReady; }
    bool CheckNetworkAccess() override { return network; }
    void ShowVideoAds() override { ++videosShown; }
    void ShowAdsInterstitial() override { ++interstitialsAsked; }
    void ShowAdsBanner() override { ++bannersShown; }
    void HideAdsBanner() override { ++bannersHidden; }
    void Rating() override { ++ratings; }
    void SetNotificationAlarm() override { ++alarms; }
};

// The game's texts in a language while it lives; English again afterwards, as every other test expects.
struct InLanguage {
    explicit InLanguage(Language language) { Lang::Use(language); }
    ~InLanguage() { Lang::Use(Language::English); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

// Counts the broadcasts of each message name.
struct MessageLog {
    std::vector<std::string> names;
    MessageLog() {
        Messenger::SetObserver(
            [this](std::string_view name, const nlohmann::json&) { names.emplace_back(name); });
    }
    ~MessageLog() { Messenger::SetObserver({}); }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
};

// One launch of the game: a new scene on the same settings store (a new process), "first" or not.
class ScreensScene {
    // Declared first so they outlive the scene.
    TempFolder folder_;
    std::unique_ptr<engine::Trace> trace_;
    engine::Resources resources_;
    GameAssets assets_;

public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit ScreensScene(engine::MemorySettingsStore& store, Host* host = nullptr)
        : resources_(std::string(RINGFALL_SOURCE_DIR) + "/assets"), assets_(resources_) {
        std::string error;
        trace_ = engine::Trace::Open(folder_.Path() / "trace.jsonl", error);
        EXPECT_TRUE(trace_) << error;
        engine::Services& s = scene.services();
        s.resources = &resources_;
        s.settings = &store;
        s.input = &input;
        s.trace = trace_.get();
        s.prefabs = &assets_.prefabs();
        s.wallClock = [] { return int64_t{1551787200}; };
        trace_->SetClock(&scene.time());
        session_.emplace(scene, SwitchSettings{}, host);  // the process state as at launch, the host bound
        scene.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
        scene.Find("PoolManager")->AddComponent<PoolController>();
        scene.CreateGameObject("Platform")->AddComponent<HostPump>();
        scene.CreateGameObject("GameController")->AddComponent<GameController>();
        BuildScreens(scene, assets_);
        manager = UIManager::Instance();
    }
    ~ScreensScene() { Platform::Bind(nullptr); }
    ScreensScene(const ScreensScene&) = delete;
    ScreensScene& operator=(const ScreensScene&) = delete;

    void Frame(float seconds = kFrame) { engine::AppFrame::Run(scene, seconds); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Runs frames until `seconds` more of unscaled time have gone by.
    void Wait(float seconds) {
        const float end = scene.time().unscaledTime + seconds;
        while (scene.time().unscaledTime < end - 1e-4f) Frame();
    }
    // The game clock at `t` seconds (in frames of at most a quarter second).
    void RunUntil(float t) {
        while (scene.time().time < t - 1e-4f) Frame(std::min(0.25f, t - scene.time().time));
    }
    // A scripted tap on a widget by name, seen in the next frame.
    void Tap(const std::string& name) {
        input.Queue(engine::InputEvent::MakeTap(name));
        Frame();
    }
    void Back() {
        input.QueueKey(engine::KeyCode::Escape, true);
        input.QueueKey(engine::KeyCode::Escape, false);
        Frame();
    }
    void Broadcast(const char* message) { Messenger::Broadcast(message); }

    engine::GameObject* Find(const std::string& path) const { return scene.Find(path); }
    bool Active(const std::string& path) const {
        engine::GameObject* o = scene.Find(path);
        return o && o->activeInHierarchy();
    }
    template <class T>
    T* Screen(const char* name) const {
        engine::GameObject* o = FindAny(name);
        return o ? o->GetComponent<T>() : nullptr;
    }

    // The trace as written so far.
    std::vector<nlohmann::json> Trace() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(folder_.Path() / "trace.jsonl");
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }
    // "DeadUI+" / "DeadUI-" for every screen opened or closed, in order.
    std::vector<std::string> ScreenEvents() const {
        std::vector<std::string> out;
        for (const auto& l : Trace()) {
            if (l["kind"] == "ui")
                out.push_back(l["screen"].get<std::string>() + (l["open"].get<bool>() ? "+" : "-"));
        }
        return out;
    }
    std::vector<int> Scores() const {
        std::vector<int> out;
        for (const auto& l : Trace()) {
            if (l["kind"] == "score") out.push_back(l["value"].get<int>());
        }
        return out;
    }

    engine::Input input;
    engine::Scene scene;
    UIManager* manager = nullptr;

private:
    std::optional<GameSession> session_;

    engine::GameObject* FindAny(const std::string& name) const {
        engine::GameObject* root = scene.Find("UIRoot");
        if (!root) return nullptr;
        for (int i = 0; i < root->transform()->childCount(); ++i) {
            engine::GameObject* child = root->transform()->GetChild(i)->gameObject();
            if (child->name() == name) return child;
        }
        return nullptr;
    }
};

// The five pass events of each of `rings` rings, as the tower sends them.
inline void ScoreRings(int rings) {
    for (int r = 0; r < rings; ++r) {
        for (int i = 0; i < 5; ++i) Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, i);
    }
}

inline int CountOf(const std::vector<std::string>& v, const std::string& item) {
    return static_cast<int>(std::count(v.begin(), v.end(), item));
}

}  // namespace screens_test
