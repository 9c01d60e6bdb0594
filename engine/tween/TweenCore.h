#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Easing.h"
#include "engine/tween/LoopType.h"

#include <cstdint>
#include <functional>
#include <memory>

class GameObject;

// The shared state of one tween or sequence behind its `Tween` handles. A tween's time runs from 0
// (its start, after the delay) to its loop duration times its loops; every move of that time is
// rendered as sweeps over the loop's own timeline, so a sequence can fire the callbacks and finish
// the children that a long frame steps over, in timeline order.
class TweenCore : public std::enable_shared_from_this<TweenCore>
{
public:
    virtual ~TweenCore() = default;

    // Settings; the handle writes them, before or while the tween plays.
    Ease ease = Easing::defaultEase;
    float delay = 0.0f;
    int loops = 1; // -1 loops forever
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;
    bool autoKill = true;
    bool relative = false;
    bool paused = false;
    bool hasLink = false;
    Ref<GameObject> link;
    bool hasTarget = false;
    Ref<Object> target;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<void()> onKill;
    // Tweens made during a frame start counting time in the next frame's tween pass.
    std::uint64_t bornFrame = 0;

    // One frame of time for a tween outside any sequence.
    void Advance(double deltaSeconds);
    void Complete();
    void Kill(bool complete);
    // The linked object or the target is gone: no callback runs, since they belong to it.
    void KillSilently();
    void Rewind();
    // Drops callbacks and children so that handles captured in them cannot keep each other alive.
    virtual void Release();

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const { return _completed; }
    bool hasStarted() const { return _started; }
    bool isNested() const { return _nested; }
    bool LinksAlive() const;
    // Whether `object` is the target, or owns the component that is.
    bool Targets(const Object& object) const;

    // Sequence side. The child's time is counted from its entry in the sequence, delay included.
    void AttachTo(const std::shared_ptr<TweenCore>& parent);
    bool IsSelfOrAncestor(const TweenCore& other) const;
    double SpanInSequence() const { return delay + TotalDuration(); }
    void GotoInSequence(double secondsSinceEntry, bool silent);

    virtual double LoopDuration() const = 0;
    // Infinite while looping forever.
    double TotalDuration() const;

protected:
    // First entry after the delay: read the start values.
    virtual void Begin() {}
    // Renders a move of the loop's local time from `from` to `to` (either way). Silent moves are
    // jumps (a restarting loop, a rewind) and fire no callbacks.
    virtual void Sweep(double from, double to, double increments, bool silent) = 0;
    static void Notify(const std::function<void()>& callback);

private:
    struct Cursor
    {
        long long loop;
        double time;
    };
    Cursor CursorAt(double position) const;
    double LocalTime(long long loop, double time) const;
    double Increments(long long loop) const;
    void Enter();
    void MoveTo(double position, bool silent);
    void SettleCompletion(bool silent);

    std::weak_ptr<TweenCore> _parent;
    bool _nested = false;
    bool _killed = false;
    bool _started = false;
    bool _rendered = false;
    bool _completed = false;
    double _delayElapsed = 0.0;
    double _position = 0.0;
};
