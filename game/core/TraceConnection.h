#pragma once
// TraceConnection: while it lives, every bus broadcast, analytics event and settings write goes to the
// run's trace. The desktop, headless and browser games each hold one for their run.
#include "engine/app/Trace.h"
#include "engine/io/SettingsStore.h"

class TraceConnection {
public:
    TraceConnection(engine::Trace& trace, engine::SettingsStore& store);
    ~TraceConnection();
    TraceConnection(const TraceConnection&) = delete;
    TraceConnection& operator=(const TraceConnection&) = delete;

private:
    engine::SettingsStore& store_;
};
