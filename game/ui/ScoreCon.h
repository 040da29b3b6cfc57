#pragma once
// ScoreCon: the HUD's score and best-score labels and the best-score icon.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class GameObject;
}  // namespace engine

class ScoreCon : public engine::Behaviour {
    ENGINE_COMPONENT(ScoreCon)

    engine::Ref<engine::Label> scoreLabel;
    engine::Ref<engine::Label> bestLabel;
    engine::Ref<engine::GameObject> bestUISprite;
    std::string preStr;

    void ShowScore(int score);
    // "最高 : N" in the A/B group that wants it, "最大:N" otherwise.
    void ShowBestScore(int best);
    // The start of a run shows the best-score icon; play shows the score alone.
    void ShowBestScore();
    void ShowGameScore();
};
