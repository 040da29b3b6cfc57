#pragma once
// The screens' colours: deep night blue backgrounds, warm gold for records, teal and green for going on,
// a soft red for leaving.
#include "engine/core/Math.h"
#include "game/ui/UIBuild.h"

struct UIPalette {
    static engine::Color Night(float a = 1.0f) { return Rgb(14, 18, 40, a); }
    static engine::Color Card() { return Rgb(32, 38, 74); }
    static engine::Color Text() { return Rgb(255, 255, 255); }
    static engine::Color Dim() { return Rgb(180, 188, 220); }
    static engine::Color Gold() { return Rgb(255, 214, 92); }
    static engine::Color Teal() { return Rgb(0, 214, 235); }
    static engine::Color Go() { return Rgb(70, 196, 120); }
    static engine::Color Leave() { return Rgb(226, 88, 96); }
    static engine::Color Track() { return Rgb(255, 255, 255, 0.18f); }
};
