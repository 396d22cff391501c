#include "board/Random.h"

#include <chrono>

namespace kruizel {

int Random::pick(int n)
{
    const int k = static_cast<int>(next() * n);
    return k < n ? k : n - 1; // guards a generator that rounds up to 1.0
}

double ClockRandom::next()
{
    // 53 random bits give every double in [0, 1) on the grid of 2^-53; never 1.0.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void ClockRandom::randomize()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count()
                   ^ std::chrono::system_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint64_t>(now));
}

} // namespace kruizel
