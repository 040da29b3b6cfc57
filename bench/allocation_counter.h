#pragma once
// Counts the heap allocations of the bench program (see allocation_counter.cpp).

// Allocations made through operator new since the program started.
long long AllocationCount();
// True when allocations really pass through the counting operator new, so a zero means something.
bool AllocationsAreCounted();
