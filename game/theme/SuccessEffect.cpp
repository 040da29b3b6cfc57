/*
 * Turns its own object on for each game-success message and off again through a timer, listening
 * from Awake until it is destroyed.
 */
#include "game/theme/SuccessEffect.h"

#include "engine/core/GameObject.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"

void SuccessEffect::Awake() {
    Messenger::AddListener(ConstantVar::Messenger_GameSuccess, this, &SuccessEffect::OnGameSuccess);
    gameObject()->SetActive(false);
}

void SuccessEffect::OnDestroy() {
    Messenger::RemoveListener(ConstantVar::Messenger_GameSuccess, this, &SuccessEffect::OnGameSuccess);
}

void SuccessEffect::OnGameSuccess() {
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    // Drops the hide still pending from an earlier win, which would cut this showing short.
    CancelInvoke("Hide");
    Invoke("Hide", ShowSeconds, &SuccessEffect::Hide);
}

void SuccessEffect::Hide() {
    gameObject()->SetActive(false);
}
