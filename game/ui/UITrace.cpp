/*
 * Each function writes one record to the scene's trace service and does nothing when the scene has
 * none.
 */
#include "game/ui/UITrace.h"

#include "engine/app/Trace.h"
#include "engine/core/Scene.h"

void TraceScreen(engine::Scene& scene, std::string_view screen, bool open) {
    if (engine::Trace* trace = scene.services().trace)
        trace->Write("ui", {{"screen", screen}, {"open", open}});
}

void TraceScore(engine::Scene& scene, int value) {
    if (engine::Trace* trace = scene.services().trace) trace->Write("score", {{"value", value}});
}
