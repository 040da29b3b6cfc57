/*
 * Installs three observers that pass messages, analytics events and settings writes to one trace,
 * and replaces them with empty ones on destruction.
 */
#include "game/core/TraceConnection.h"

#include "game/core/Messenger.h"
#include "game/services/Platform.h"

TraceConnection::TraceConnection(engine::Trace& trace, engine::SettingsStore& store) : store_(store) {
    // The lambdas hold the trace by reference, so it must outlive this object, as must the store.
    Messenger::SetObserver(
        [&trace](std::string_view name, const nlohmann::json& args) { trace.Message(name, args); });
    Platform::SetAnalyticsObserver([&trace](std::string_view title, std::string_view name,
                                            std::string_view value) { trace.Analytics(title, name, value); });
    store.SetWriteObserver(
        [&trace](std::string_view key, std::string_view value) { trace.Prefs(key, value); });
}

TraceConnection::~TraceConnection() {
    Messenger::SetObserver({});
    Platform::SetAnalyticsObserver({});
    store_.SetWriteObserver({});
}
