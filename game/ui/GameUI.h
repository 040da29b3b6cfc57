#pragma once
// GameUI: the in-game HUD. For now only the flag the turning input reads: filled in with the HUD.
class GameUI {
public:
    // True while one of the HUD's buttons is held down; the tower does not turn then.
    inline static bool isPressGameUIBtn = false;
    static bool IsPressGameUIBtn() { return isPressGameUIBtn; }
};
