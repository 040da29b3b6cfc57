/*
 * Switches a look object and hands the change to the scene's trace service as a "look" record; the
 * switch itself does not depend on a trace being open.
 */
#include "game/ball/LookTrace.h"

#include <string>

#include "engine/app/Trace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

void TraceLook(engine::Scene& scene, std::string_view part, std::string_view name, std::string_view state) {
    engine::Trace* trace = scene.services().trace;
    if (!trace || !trace->IsOpen()) return;
    std::string object(part);
    object.append(".").append(name);
    trace->Write("look", {{"object", object}, {"state", state}});
}

void SetLookShown(engine::GameObject* object, std::string_view part, std::string_view name, bool shown) {
    if (!object || object->activeSelf() == shown) return;
    // Switched first, so the record names a state already set.
    object->SetActive(shown);
    TraceLook(object->scene(), part, name, shown ? "shown" : "hidden");
}
