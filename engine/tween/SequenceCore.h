#pragma once

#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

// A timeline of tweens, callbacks and pauses. Its own ease is not used: the children keep theirs.
class SequenceCore : public TweenCore
{
public:
    void Append(const std::shared_ptr<TweenCore>& child);
    void Join(const std::shared_ptr<TweenCore>& child);
    void Insert(double atSeconds, const std::shared_ptr<TweenCore>& child);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(double atSeconds, std::function<void()> callback);

    double LoopDuration() const override;
    void Release() override;

protected:
    void Sweep(double from, double to, double increments, bool silent) override;

private:
    struct Entry
    {
        double start = 0.0;
        double interval = 0.0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };
    static double Length(const Entry& entry);
    bool CanChange(std::string_view what) const;
    bool CanAdopt(const std::shared_ptr<TweenCore>& child) const;
    void AddTween(double atSeconds, const std::shared_ptr<TweenCore>& child);
    void AddEntry(Entry entry);
    void SweepForward(double from, double to, bool silent);
    void SweepBackward(double from, double to, bool silent);

    // Sorted by start; entries with the same start keep the order they were added in.
    std::vector<Entry> _entries;
    double _lastTweenStart = 0.0;
    // Nothing shown yet (or rewound): a forward sweep from 0 includes what sits at 0.
    bool _beforeStart = true;
};
