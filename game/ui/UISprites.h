#pragma once
// The names of the atlas sprites the screens draw with (assets/UI/atlas.json), in one place.

// The normal and pressed looks of a button.
struct ButtonLook {
    const char* normal;
    const char* pressed;
};

struct UISprites {
    static constexpr const char* Solid = "white";  // a plain square, tinted by the widget colour
    static constexpr const char* Panel = "panel";  // a rounded card, drawn sliced
    static constexpr const char* PanelDark = "panel_dark";
    static constexpr const char* Toast = "toast_bg";
    static constexpr const char* Ribbon = "ribbon";  // the success banner
    static constexpr const char* Glow = "glow";
    static constexpr const char* Dot = "dot";                // loading dots
    static constexpr const char* Badge = "level_badge";      // the level numbers at the bar's ends
    static constexpr const char* Ring = "ring_countdown";    // the continue countdown, drawn filled
    static constexpr const char* BarBack = "progress_bg";    // progress bar track
    static constexpr const char* BarFill = "progress_fill";  // and its fill
    static constexpr const char* Crown = "icon_crown";       // the best-score icon
    static constexpr const char* Hand = "hand";              // the drag guide's finger
    static constexpr const char* Ball = "icon_ball";         // the skin button
    static constexpr const char* Video = "icon_video";       // continue by watching a video
    static constexpr const char* SoundOn = "shengYin_01";    // the sound button while sound is on
    static constexpr const char* SoundOff = "shengYin_02";   // and while it is off
    static constexpr const char* Arrow = "guide_arrow";      // the tip pointing at the hazard
    static constexpr const char* TipRing = "tip_ring";       // around the hazard
    static constexpr const char* Back = "icon_back";         // back out of a screen
    static constexpr const char* Close = "icon_close";       // close a dialog
    static constexpr const char* Coin = "icon_coin";         // the coin balance

    static constexpr ButtonLook Green{"btn_green_normal", "btn_green_pressed"};
    static constexpr ButtonLook Blue{"btn_blue_normal", "btn_blue_pressed"};
    static constexpr ButtonLook Yellow{"btn_yellow_normal", "btn_yellow_pressed"};
    static constexpr ButtonLook Round{"btn_circle_normal", "btn_circle_pressed"};
};
