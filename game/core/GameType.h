#pragma once
// GameType: the kind of run. TimeLimit is declared and never used.
enum class GameType { Story = 0, Endless = 1, TimeLimit = 2 };
