/*
 * Switches the paused overlay; without a mark assigned, Shown is false.
 */
#include "game/ui/PauseMark.h"

#include "engine/core/GameObject.h"

void PauseMark::Show(bool paused) {
    if (mark) mark->SetActive(paused);
}

bool PauseMark::Shown() const {
    return mark && mark->activeSelf();
}
