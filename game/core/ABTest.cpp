#include "game/core/ABTest.h"

#include "game/core/Prefs.h"
#include "game/services/Platform.h"

void ABTest::InitABType() {
    if (isInit) return;
    if (Prefs::HasKey(ABTest_CurrType)) {
        abType = Prefs::GetInt(ABTest_CurrType) == 1 ? ABType::Type_B : ABType::Type_A;
    } else {
        abType = Platform::GetIsTypeA() ? ABType::Type_A : ABType::Type_B;
    }
    isInit = true;
}
