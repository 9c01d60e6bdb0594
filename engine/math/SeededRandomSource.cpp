/*
 * Produces a repeatable stream of 32-bit words from four words of state and maps them to integers
 * and floats. InitState replaces the whole state, and each call to Next advances it, so a result
 * depends on the seed and on how many words were taken before it.
 */
#include "engine/math/SeededRandomSource.h"

namespace {
std::uint64_t SplitMix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t RotateLeft(std::uint32_t x, int k)
{
    // k has to lie in 1 to 31, because k = 0 would shift right by 32, which is undefined.
    return (x << k) | (x >> (32 - k));
}
} // namespace

void SeededRandomSource::InitState(int seed)
{
    // Going through 32 unsigned bits keeps a negative seed from being sign-extended: -1 becomes
    // 0xFFFFFFFF.
    std::uint64_t x = static_cast<std::uint32_t>(seed);
    const std::uint64_t a = SplitMix64(x);
    const std::uint64_t b = SplitMix64(x);
    state_ = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
              static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
    // The generator is stuck at an all-zero state.
    if (state_ == std::array<std::uint32_t, 4>{})
        state_[0] = 1;
}

std::uint32_t SeededRandomSource::Next()
{
    const std::uint32_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

int SeededRandomSource::NextInt(int min, int maxExclusive)
{
    if (maxExclusive <= min)
        return min;
    // The subtraction is done in 64 bits because a range such as INT_MIN to INT_MAX overflows int;
    // its span still fits 32 unsigned bits.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // 2^32 mod span: the lowest draws that would make the low numbers more likely.
    const std::uint32_t threshold = (0u - span) % span;
    std::uint32_t draw = Next();
    // For span 3 the threshold is 1, as 2^32 leaves remainder 1: only a draw of 0 is repeated, and
    // the remaining draws split evenly over the three results.
    while (draw < threshold)
        draw = Next();
    return static_cast<int>(static_cast<std::int64_t>(min) + draw % span);
}

float SeededRandomSource::NextValue()
{
    return static_cast<float>(static_cast<double>(Next() >> 8) / 16777215.0);
}
