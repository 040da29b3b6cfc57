#pragma once
// A fresh "launch" for the run spine's tests: an in-memory settings store bound to the game, no host, and
// the static run state back at its launch values.
#include "engine/io/MemorySettingsStore.h"
#include "game/core/ABTest.h"
#include "game/core/GameController.h"
#include "game/core/Prefs.h"
#include "game/scene/ProcessState.h"
#include "game/services/Platform.h"

struct SpineLaunch {
    engine::MemorySettingsStore store;
    SpineLaunch() { Relaunch(); }
    ~SpineLaunch() {
        ResetProcessState();
        Platform::SetAnalyticsObserver(nullptr);
    }
    // A new process on the same store.
    void Relaunch() {
        ResetProcessState();
        Prefs::Bind(&store);
    }
};
