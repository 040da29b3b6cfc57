#pragma once
// PoolPeaks: the most live (spawned) and the most instances each pool has held, sampled frame by frame.
#include <map>
#include <string>
#include <utility>

using PoolPeaks = std::map<std::string, std::pair<int, int>>;  // pool name: peak live, peak instances

// Raises the peaks to the pools' counts right now.
void SamplePools(PoolPeaks& peaks);
