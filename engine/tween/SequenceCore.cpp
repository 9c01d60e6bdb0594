/*
 * Keeps a sorted timeline of entries and plays any stretch of it in either direction. The building
 * methods work only until the sequence starts, and place each entry by the length of what is
 * already there. Playback arrives from TweenCore::MoveTo through Sweep, which cuts the move into
 * pieces and hands them to SweepForward or SweepBackward. Those position children with
 * GotoInSequence and run callbacks through Notify, so the sequence can be killed in the middle of
 * a sweep.
 */
#include "engine/tween/SequenceCore.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"

#include <algorithm>
#include <utility>

namespace {
double SafeSeconds(double seconds)
{
    // NaN fails the comparison as well and becomes 0, which keeps the entries sortable.
    return seconds > 0.0 ? seconds : 0.0;
}
} // namespace

double SequenceCore::Length(const Entry& entry)
{
    return entry.tween ? entry.tween->SpanInSequence() : entry.interval;
}

double SequenceCore::LoopDuration() const
{
    // The entry that starts last need not end last: a 5 s tween at 0 outlasts a 1 s tween at 3, so
    // the result is 5.
    double end = 0.0;
    for (const Entry& entry : _entries)
        end = std::max(end, entry.start + Length(entry));
    return end;
}

bool SequenceCore::CanChange(std::string_view what) const
{
    if (!hasStarted() && IsActive())
        return true;
    Debug::LogWarning(Format("A sequence that has started or been killed cannot {0}", what));
    return false;
}

bool SequenceCore::CanAdopt(const std::shared_ptr<TweenCore>& child) const
{
    if (!CanChange("take another tween"))
        return false;
    // The ancestor test keeps the nesting a tree. A sequence holding itself would make
    // LoopDuration recurse without end.
    if (!child || !child->IsActive() || child->isNested() || child->hasStarted() ||
        IsSelfOrAncestor(*child)) {
        Debug::LogWarning(
            "A tween can join a sequence only once, before it has started and while it is alive");
        return false;
    }
    return true;
}

void SequenceCore::AddEntry(Entry entry)
{
    // upper_bound lands behind entries with an equal start, which is what keeps them in the order
    // they were added.
    const auto at = std::upper_bound(_entries.begin(), _entries.end(), entry.start,
                                     [](double start, const Entry& other) { return start < other.start; });
    _entries.insert(at, std::move(entry));
}

void SequenceCore::AddTween(double atSeconds, const std::shared_ptr<TweenCore>& child)
{
    if (!CanAdopt(child))
        return;
    // Needs this sequence to be owned by a shared_ptr already. Attaching also turns an endless
    // child into a single loop before its length counts in the timeline.
    child->AttachTo(shared_from_this());
    _lastTweenStart = SafeSeconds(atSeconds);
    AddEntry({_lastTweenStart, 0.0, child, nullptr});
}

void SequenceCore::Append(const std::shared_ptr<TweenCore>& child)
{
    AddTween(LoopDuration(), child);
}

void SequenceCore::Join(const std::shared_ptr<TweenCore>& child)
{
    // Intervals and callbacks leave _lastTweenStart alone: after a 2 s tween, an appended tween
    // and a 1 s interval, a joined tween still starts at 2.
    AddTween(_lastTweenStart, child);
}

void SequenceCore::Insert(double atSeconds, const std::shared_ptr<TweenCore>& child)
{
    AddTween(atSeconds, child);
}

void SequenceCore::AppendInterval(double seconds)
{
    if (CanChange("take an interval"))
        AddEntry({LoopDuration(), SafeSeconds(seconds), nullptr, nullptr});
}

void SequenceCore::PrependInterval(double seconds)
{
    if (!CanChange("take an interval"))
        return;
    const double shift = SafeSeconds(seconds);
    for (Entry& entry : _entries)
        entry.start += shift;
    // Moved along with the entries, so that a later Join still lines up with the same tween.
    _lastTweenStart += shift;
    _entries.insert(_entries.begin(), Entry{0.0, shift, nullptr, nullptr});
}

void SequenceCore::AppendCallback(std::function<void()> callback)
{
    if (CanChange("take a callback"))
        AddEntry({LoopDuration(), 0.0, nullptr, std::move(callback)});
}

void SequenceCore::InsertCallback(double atSeconds, std::function<void()> callback)
{
    if (CanChange("take a callback"))
        AddEntry({SafeSeconds(atSeconds), 0.0, nullptr, std::move(callback)});
}

void SequenceCore::Release()
{
    TweenCore::Release();
    // Taken out first, so a nested call finds an empty timeline while this loop still holds the
    // children.
    const std::vector<Entry> entries = std::move(_entries);
    _entries.clear();
    for (const Entry& entry : entries)
        if (entry.tween)
            entry.tween->Release();
}

// Example: a move from 0.5 to 2 over a tween ending at 1 and a callback at 1 becomes 0.5 to 1,
// then 1 to 2. The increments are ignored, so an incremental loop replays the same timeline.
void SequenceCore::Sweep(double from, double to, double, bool silent)
{
    // Cut the move at every start and end inside it, so that what a long frame steps over happens
    // in timeline order: a child that ends before a callback completes before it fires.
    std::vector<double> stops;
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    for (const Entry& entry : _entries)
        for (const double stop : {entry.start, entry.start + Length(entry)})
            if (stop > low && stop < high)
                stops.push_back(stop);
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    if (to < from)
        std::reverse(stops.begin(), stops.end());
    // The goal is added even when nothing lies between, so a move of zero length still makes one
    // sweep.
    stops.push_back(to);

    double at = from;
    for (const double stop : stops) {
        if (!IsActive())
            return;
        if (to >= from)
            SweepForward(at, stop, silent);
        else
            SweepBackward(at, stop, silent);
        at = stop;
    }
}

void SequenceCore::SweepForward(double from, double to, bool silent)
{
    // The range normally excludes `from`, because the previous piece already fired what sits
    // there. Only the first piece after the start or a silent jump back to it includes that point.
    const bool includeFrom = std::exchange(_beforeStart, false);
    for (const Entry& entry : _entries) {
        // Entries are sorted by start, so none after this one can be reached either.
        if (!IsActive() || entry.start > to)
            return;
        if (entry.callback) {
            const bool reached = includeFrom ? entry.start >= from : entry.start > from;
            if (reached && !silent)
                Notify(entry.callback);
        } else if (entry.tween && entry.start + Length(entry) >= from) {
            // May lie beyond the child's end; MoveTo clamps it, and so the child lands exactly on
            // its end.
            entry.tween->GotoInSequence(to - entry.start, silent);
        }
    }
}

void SequenceCore::SweepBackward(double from, double to, bool silent)
{
    // Last entry first, so that of two children moving the same value, the earlier one has the
    // final say on the way back.
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
        const Entry& entry = *it;
        if (!IsActive())
            return;
        if (entry.start > from)
            continue;
        if (entry.callback) {
            // Mirrors the forward range: `to` counts and `from` does not. A callback at the
            // turning point of a yoyo therefore fires once, not once in each direction.
            if (!silent && entry.start >= to && entry.start < from)
                Notify(entry.callback);
        } else if (entry.tween && entry.start + Length(entry) >= to) {
            // Negative when the move passes the child's start: a started child returns to its
            // beginning, one that never started stays untouched.
            entry.tween->GotoInSequence(to - entry.start, silent);
        }
    }
    // A jump back to the start (restart, rewind) plays what sits at 0 again next time.
    if (silent && to <= 0.0)
        _beforeStart = true;
}
