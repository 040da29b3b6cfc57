/*
 * Shows the melody's name at full strength when a music message comes, then Update lowers the
 * label's alpha until it is hidden and goes idle.
 */
#include "game/ui/MelodyName.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/widgets/Label.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"

void MelodyName::Awake() {
    Messenger::AddListener(ConstantVar::Messenger_ChangeMusic, this, &MelodyName::ChangeMusic);
    SetAlpha(0.0f);
}

void MelodyName::OnDestroy() {
    Messenger::RemoveListener(ConstantVar::Messenger_ChangeMusic, this, &MelodyName::ChangeMusic);
}

void MelodyName::ChangeMusic(std::string name) {
    if (auto* label = gameObject()->GetComponent<engine::Label>()) label->text = std::move(name);
    shownAt_ = time().time;
    SetAlpha(1.0f);
}

void MelodyName::Update() {
    if (shownAt_ < 0.0f) return;
    const float age = time().time - shownAt_;
    // The clamp holds alpha at 1 for the first 3 s; at an age of 3.25 s it is 1 - 0.25 / 0.5 =
    // 0.5.
    const float alpha = std::clamp(1.0f - (age - ShowSeconds) / FadeSeconds, 0.0f, 1.0f);
    SetAlpha(alpha);
    if (alpha <= 0.0f) shownAt_ = -1.0f;
}

void MelodyName::SetAlpha(float alpha) {
    if (auto* label = gameObject()->GetComponent<engine::Label>()) label->color.a = alpha;
}
