/*
 * Writes the two score labels and toggles the best-score icon; the ShowBestScore overload with a
 * number changes only text, the one without only the icon, so a caller wanting both makes both
 * calls.
 */
#include "game/ui/ScoreCon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/widgets/Label.h"
#include "game/core/ABTest.h"
#include "game/ui/lang/Captions.h"
#include "game/ui/lang/Lang.h"

void ScoreCon::ShowScore(int score) {
    if (scoreLabel) scoreLabel->text = std::to_string(score);
}

void ScoreCon::ShowBestScore(int best) {
    if (!bestLabel) return;
    bestLabel->text = Lang::Get(ABTest::IsBestHasEmpty() ? Captions::BestSpaced : Captions::Best, best);
}

void ScoreCon::ShowBestScore() {
    preStr.clear();
    if (bestUISprite) bestUISprite->SetActive(true);
}

void ScoreCon::ShowGameScore() {
    preStr.clear();
    if (bestUISprite) bestUISprite->SetActive(false);
}
