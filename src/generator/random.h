// The generator's own random numbers: xoshiro256** seeded through splitmix64, with
// integer draws of our own, so that a seed gives the same numbers with every compiler
// and standard library.
#pragma once

#include <cstdint>

namespace zeka::generator {

inline std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

class Random {
  public:
    explicit Random(std::uint64_t seed) {
        std::uint64_t state = seed;
        for (std::uint64_t& word : s_)
            word = SplitMix64(state);
    }

    std::uint64_t Next() {
        const std::uint64_t result = Rotate(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotate(s_[3], 45);
        return result;
    }

    // 0 .. n - 1 (n > 0), by rejection so that every value is equally likely.
    int Below(int n) {
        const auto range = static_cast<std::uint64_t>(n);
        const std::uint64_t limit = ~std::uint64_t{0} - (~std::uint64_t{0} % range);
        std::uint64_t value = Next();
        while (value >= limit)
            value = Next();
        return static_cast<int>(value % range);
    }
    // first .. last inclusive.
    int Between(int first, int last) { return first + Below(last - first + 1); }
    // True with probability percent / 100.
    bool Chance(int percent) { return Below(100) < percent; }

  private:
    static std::uint64_t Rotate(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t s_[4]{};
};

}  // namespace zeka::generator
