/*
 * Turns one or two parameter values into a weight per child. ComputeWeights is the entry: it deals
 * with empty trees and non-finite input, so both private methods can read the first child and
 * compare freely. Only the first kMaxChildren children take part.
 */
#include "engine/anim/BlendTree.h"

#include <algorithm>
#include <cmath>

namespace {
float Finite(float value)
{
    return std::isfinite(value) ? value : 0.0f;
}
} // namespace

BlendTree::Weights BlendTree::ComputeWeights(float x, float y) const
{
    if (children.empty())
        return {};
    return type == Type::Simple1D ? Weights1D(Finite(x)) : Weights2D({Finite(x), Finite(y)});
}

BlendTree::Weights BlendTree::Weights1D(float x) const
{
    Weights weights{};
    const int count = std::min(static_cast<int>(children.size()), kMaxChildren);
    if (!(x > children.front().threshold)) {
        weights[0] = 1.0f;
        return weights;
    }
    for (int i = 1; i < count; ++i) {
        const float from = children[i - 1].threshold;
        const float to = children[i].threshold;
        if (x > to)
            continue;
        // With thresholds 0, 1 and 3, x = 2 gives t = 0.5, so the second and third child share
        // equally.
        const float t = to > from ? (x - from) / (to - from) : 1.0f;
        weights[i - 1] = 1.0f - t;
        weights[i] = t;
        return weights;
    }
    weights[count - 1] = 1.0f;
    return weights;
}

BlendTree::Weights BlendTree::Weights2D(Vector2 point) const
{
    Weights weights{};
    const int count = std::min(static_cast<int>(children.size()), kMaxChildren);
    float sum = 0.0f;
    for (int i = 0; i < count; ++i) {
        const Vector2 own = children[i].position;
        float weight = 1.0f;
        for (int j = 0; j < count && weight > 0.0f; ++j) {
            if (j == i)
                continue;
            const Vector2 band = children[j].position - own;
            const float bandLength = Vector2::Dot(band, band);
            // Children on the same point have no direction between them; they skip each other and
            // get equal weights.
            if (!(bandLength > 0.0f))
                continue;
            // h falls from 1 at the child's own point to 0 at the other's; the smallest h over the
            // others counts.
            const float h = 1.0f - Vector2::Dot(point - own, band) / bandLength;
            weight = std::min(weight, std::clamp(h, 0.0f, 1.0f));
        }
        weights[i] = weight;
        sum += weight;
    }
    if (!(sum > 0.0f)) {
        weights[0] = 1.0f;
        return weights;
    }
    for (int i = 0; i < count; ++i)
        weights[i] /= sum;
    return weights;
}
