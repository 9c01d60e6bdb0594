/*
 * Picks indices with a chance in proportion to their weights, by drawing a number up to the sum
 * and walking the running total until it reaches that number. Both methods first check with
 * IsDrawable that the sum fits the int range of the draw.
 */
#include "game/configs/MathfUtils.h"

#include "engine/math/Random.h"

#include <cstddef>
#include <limits>
#include <numeric>

namespace {
// Sums are taken in 64 bits; a draw from 1 to the sum needs sum + 1 as an int range's end.
constexpr long long kLargestDrawableSum = std::numeric_limits<int>::max() - 1LL;

bool IsDrawable(long long sum)
{
    return sum >= 1 && sum <= kLargestDrawableSum;
}

int DrawFromOneTo(long long sum)
{
    return Random::Range(1, static_cast<int>(sum) + 1);
}
} // namespace

int MathfUtils::GetRandomIndexByWeight(std::span<const int> weights)
{
    const long long sum = std::accumulate(weights.begin(), weights.end(), 0LL);
    if (!IsDrawable(sum))
        return -1;
    const int draw = DrawFromOneTo(sum);
    long long total = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // With weights 5, -2 and 3 the sum is 6: draws 1 to 5 give index 0 and a draw of 6 gives
        // index 2.
        if (weights[i] <= 0)
            continue;
        total += weights[i];
        if (total >= draw)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<int> MathfUtils::GetUniqueRandomIndicesByWeight(std::span<const int> weights, int count)
{
    std::vector<int> result;
    std::vector<int> remaining(weights.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    for (int pick = 0; pick < count && !remaining.empty(); ++pick) {
        // Summed afresh for each pick, as the previous one took its weight out. Weights 5 and 3
        // with a first draw of 6 pick index 1; the next draw runs from 1 to 5.
        long long sum = 0;
        for (const int index : remaining)
            sum += weights[index];
        if (!IsDrawable(sum))
            break;
        const int draw = DrawFromOneTo(sum);
        long long total = 0;
        for (auto index = remaining.begin(); index != remaining.end(); ++index) {
            total += weights[*index];
            if (total >= draw) {
                result.push_back(*index);
                remaining.erase(index);
                // The erase has invalidated the iterator, so the walk must end here.
                break;
            }
        }
    }
    return result;
}
