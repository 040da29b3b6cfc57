#pragma once
// BaseUI: the common part of every managed screen. A screen is a scene object that always exists under
// the UI root; opening it (Init) activates it and its background mask, closing it (Hide) deactivates both.
// A screen that another one covers is frozen: by default its mask stops catching touches.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/UIState.h"

namespace engine {
class GameObject;
}

class BaseUI : public engine::Behaviour {
public:
    UIState state;
    // A full-screen sprite under the screen's widgets that also swallows touches.
    engine::Ref<engine::GameObject> bgMask;

    bool IsOpen() const { return isOpen; }

    virtual void Init();
    virtual void Hide();
    virtual void Freeze();
    virtual void UnFreeze();
    // The back key while this screen is the topmost one: true when the screen took it (the gallery closes
    // itself); otherwise the screen manager opens the quit prompt.
    virtual bool OnBackKey() { return false; }

protected:
    // The mask sprite's alpha; nothing when the screen has no mask.
    void SetMaskAlpha(float alpha);

private:
    bool isOpen = false;
};
