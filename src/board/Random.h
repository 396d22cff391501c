// The program's one random generator, handed to every rule that draws.
#pragma once

#include <cstdint>
#include <random>

namespace kruizel {

class Random {
public:
    virtual ~Random() = default;
    // A value u with 0 <= u < 1.
    virtual double next() = 0;
    // Reseeds from the clock.
    virtual void randomize() = 0;

    // A choice among n things: the whole part of u * n, so 0 <= result < n.
    int pick(int n);
};

// The generator the game plays with.
class ClockRandom : public Random {
public:
    explicit ClockRandom(std::uint64_t seed) : engine_(seed) {}
    double next() override;
    void randomize() override;

private:
    std::mt19937_64 engine_;
};

} // namespace kruizel
