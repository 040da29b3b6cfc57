#pragma once
// The screens' lines in the run's trace: a screen that opens or closes
// ({"kind":"ui","screen":"DeadUI","open":true}) and the HUD score when it changes
// ({"kind":"score","value":120}).
#include <string_view>

namespace engine {
class Scene;
}

void TraceScreen(engine::Scene& scene, std::string_view screen, bool open);
void TraceScore(engine::Scene& scene, int value);
