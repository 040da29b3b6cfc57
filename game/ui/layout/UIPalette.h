#pragma once
// The screens' colours beside the atlas's own: deep night blue masks and curtains, white text on them,
// dark ink on the light cards, warm gold for records.
#include "engine/core/Math.h"
#include "game/ui/UIBuild.h"

struct UIPalette {
    static engine::Color Night(float a = 1.0f) { return Rgb(14, 18, 40, a); }
    static engine::Color Text() { return Rgb(255, 255, 255); }
    static engine::Color Dim() { return Rgb(180, 188, 220); }
    static engine::Color Ink() { return Rgb(70, 80, 112); }  // secondary text on a light card
    static engine::Color Gold() { return Rgb(255, 214, 92); }
};
