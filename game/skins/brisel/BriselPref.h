#pragma once
// BriselPref: the player's coin balance, stored under "UserCoins". The daily bonus adds to it; nothing in
// the game spends it yet.
class BriselPref {
public:
    static constexpr const char* UserCoins = "UserCoins";
    static int GetCoins();
    static void AddCoins(int n);
};
