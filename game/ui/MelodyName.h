#pragma once
// MelodyName: the name of the run's melody, under the HUD's level label. The sound controller announces it
// at each run start ("Messenger_ChangeMusic"); the name shows for 3 s and then fades out over half a
// second. It listens for as long as it lives, since the announcement comes before the HUD opens.
#include <string>

#include "engine/core/Behaviour.h"

class MelodyName : public engine::Behaviour {
    ENGINE_COMPONENT(MelodyName)

    static constexpr float ShowSeconds = 3.0f;
    static constexpr float FadeSeconds = 0.5f;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void ChangeMusic(std::string name);

private:
    void SetAlpha(float alpha);

    float shownAt_ = -1.0f;  // game time the name was shown, or < 0: hidden
};
