#include "game/skins/brisel/BriselPref.h"

#include <limits>

#include "game/core/Prefs.h"

int BriselPref::GetCoins() {
    return Prefs::GetInt(UserCoins, 0);
}

void BriselPref::AddCoins(int n) {
    // A balance that cannot grow further stays at the top rather than turning negative.
    const long long sum = static_cast<long long>(GetCoins()) + n;
    const long long top = std::numeric_limits<int>::max();
    Prefs::SetInt(UserCoins, static_cast<int>(sum > top ? top : sum < 0 ? 0 : sum));
}
