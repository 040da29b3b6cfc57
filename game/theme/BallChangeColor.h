#pragma once
// BallChangeColor: a ball model's red look while it falls through rings without touching. Empty for now:
// filled in with the colour reactions.
#include "engine/core/Behaviour.h"

class BallChangeColor : public engine::Behaviour {
    ENGINE_COMPONENT(BallChangeColor)

    bool isListening = false;

    // The model shown and hidden: its reactions to the bus come and go with it.
    void AddListener() { isListening = true; }
    void RemoveListener() { isListening = false; }
    void BeRed() {}
    void BeOri() {}
};
