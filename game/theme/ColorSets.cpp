#include "game/theme/ColorSets.h"

#include "engine/render/material/MaterialLibrary.h"

namespace {

// Colours as 0..255 triples read best when choosing them by eye.
constexpr engine::Color Rgb(int r, int g, int b, float a = 1.0f) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}

}  // namespace

// Each background sits behind white and black keys, so none is close to either: deep at the top, lighter
// towards the bottom where the ball is heading. The ball always stands out from its own background.
const std::array<ColorSet, kColorSetCount>& ColorSets() {
    static const std::array<ColorSet, kColorSetCount> sets = {{
        {"dusk violet", Rgb(58, 36, 96), Rgb(214, 120, 150), Rgb(255, 214, 120), Rgb(200, 120, 60),
         Rgb(255, 196, 64), Rgb(235, 110, 40), Rgb(40, 12, 50)},
        {"ocean teal", Rgb(14, 62, 92), Rgb(86, 190, 184), Rgb(255, 150, 160), Rgb(190, 70, 100),
         Rgb(255, 112, 92), Rgb(210, 40, 70), Rgb(4, 30, 44)},
        {"forest green", Rgb(22, 70, 54), Rgb(168, 210, 128), Rgb(250, 230, 140), Rgb(190, 150, 50),
         Rgb(255, 120, 150), Rgb(200, 40, 100), Rgb(10, 36, 24)},
        {"midnight blue", Rgb(16, 20, 64), Rgb(84, 112, 206), Rgb(150, 230, 255), Rgb(60, 130, 210),
         Rgb(255, 92, 150), Rgb(200, 30, 110), Rgb(6, 8, 36)},
        {"sunset amber", Rgb(120, 40, 52), Rgb(255, 178, 102), Rgb(180, 230, 255), Rgb(80, 140, 220),
         Rgb(120, 220, 255), Rgb(40, 120, 230), Rgb(60, 16, 20)},
    }};
    return sets;
}

std::string ColorSetMaterialName(std::string_view kind, int index) {
    return std::string(kind) + "_" + std::to_string(index);
}

void AddColorSetMaterials(engine::MaterialLibrary& library) {
    using namespace color_set_kind;
    for (int i = 0; i < kColorSetCount; ++i) {
        const ColorSet& set = ColorSets()[static_cast<size_t>(i)];
        auto bg = library.Create(ColorSetMaterialName(kBackground, i), "BackgroundGradient");
        bg->SetColor("_TopColor", set.bgTop);
        bg->SetColor("_BottomColor", set.bgBottom);
        bg->SetColor("_MainColor", engine::colors::white);

        auto trigger = library.Create(ColorSetMaterialName(kTrigger, i), "RingGradient");
        trigger->SetColor("_TopColor", set.triggerTop);
        trigger->SetColor("_BottomColor", set.triggerBottom);

        auto ball = library.Create(ColorSetMaterialName(kBall, i), "RingGradient");
        ball->SetColor("_TopColor", set.ballTop);
        ball->SetColor("_BottomColor", set.ballBottom);

        auto shadow = library.Create(ColorSetMaterialName(kPlatformShadow, i), "BackgroundGradient");
        shadow->SetColor("_MainColor", set.platformShadow);
    }
}
