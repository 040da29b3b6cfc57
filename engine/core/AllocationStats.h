#pragma once
// AllocationStats: how a program that counts its heap allocations tells the engine and the game. Counting
// takes a global operator new of the program's own (the benchmark programs have one); such a program
// installs its counter here when it starts, and code that reports allocations (the game's bench and
// endless runs) reads it without knowing which program it is in. A program that installs none, such as
// the game's own with the standard operator new, counts nothing, and the reports leave the figures out.
namespace engine {

// Allocations made through the program's operator new since it started.
using AllocationCounter = long long (*)();

// Installs the program's counter; null takes it away.
void InstallAllocationCounter(AllocationCounter counter);
// The installed counter, or null when the program counts nothing.
AllocationCounter InstalledAllocationCounter();

}  // namespace engine
