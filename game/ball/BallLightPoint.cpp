/*
 * Switches the yellow and rabbit lights independently, so a model may wear both, one or neither;
 * Show and Hide also put the red point out.
 */
#include "game/ball/BallLightPoint.h"

#include "game/ball/LookTrace.h"
#include "game/theme/BallLightPointChangeColor.h"

void BallLightPoint::Show() {
    isShow = true;
    SetLookShown(yellowLightPoint.get(), "BallLightPoint", "yellow", true);
    SetLookShown(redPoint.get(), "BallLightPoint", "red", false);
}

void BallLightPoint::Hide() {
    isShow = false;
    SetLookShown(yellowLightPoint.get(), "BallLightPoint", "yellow", false);
    SetLookShown(redPoint.get(), "BallLightPoint", "red", false);
}

void BallLightPoint::ShowRabbit() {
    isShowRabbit = true;
    SetLookShown(rabbitLightPoint.get(), "BallLightPoint", "rabbit", true);
    // The colour reaction is optional and is switched together with the rabbit light.
    if (blpcc) blpcc->Show();
}

void BallLightPoint::HideRabbit() {
    isShowRabbit = false;
    SetLookShown(rabbitLightPoint.get(), "BallLightPoint", "rabbit", false);
    if (blpcc) blpcc->Hide();
}
