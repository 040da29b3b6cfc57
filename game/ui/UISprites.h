#pragma once
// The names of the atlas sprites the screens draw with, in one place.
struct UISprites {
    static constexpr const char* Solid = "white";          // a plain square, tinted by the widget colour
    static constexpr const char* Panel = "panel_round";    // a rounded box, drawn sliced
    static constexpr const char* Button = "btn_round";     // a rounded button, drawn sliced
    static constexpr const char* Circle = "circle";        // a disc: level badges, round buttons
    static constexpr const char* Ring = "ring";            // the continue countdown ring, drawn filled
    static constexpr const char* Bar = "bar";              // progress bar background and fill
    static constexpr const char* Crown = "crown";          // the best-score icon
    static constexpr const char* Hand = "hand";            // the drag guide's finger
    static constexpr const char* Ball = "ball_icon";       // the skin button
    static constexpr const char* Play = "play";            // the continue (watch a video) button's icon
    static constexpr const char* SoundOn = "shengYin_01";  // the sound button while sound is on
    static constexpr const char* SoundOff = "shengYin_02"; // and while it is off
    static constexpr const char* Arrow = "arrow_up";       // the tip under the hazard that killed the ball
};
