#pragma once
// Counts the heap allocations of the bench program (see allocation_counter.cpp).

// Allocations made through operator new since the program started.
long long AllocationCount();
// True when allocations really pass through the counting operator new, so a zero means something.
bool AllocationsAreCounted();

// Bytes held through operator new now: the program's own (its code and the C++ library's), their peak
// since the program started or since ResetOwnHeapPeak, and those of the other shared libraries (the GL
// driver's LLVM and Mesa). What the libraries take with malloc is in neither; the C library's count of
// the whole heap (mallinfo2) has it.
struct HeapBytes {
    long long own = 0;
    long long ownPeak = 0;
    long long other = 0;
};
HeapBytes CountedHeapBytes();
// Starts the peak of the program's own bytes again from what it holds now.
void ResetOwnHeapPeak();
