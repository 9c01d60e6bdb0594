/*
 * Holds the playback state shared by tweens and sequences: the delay used up, the position in
 * seconds across all loops, and the started, completed and killed flags. A tween on its own is
 * driven by Advance, a child by its sequence through GotoInSequence; both go through Enter, MoveTo
 * and SettleCompletion in that order. MoveTo translates the position into loops and leaves the
 * visible work to Sweep. Callbacks may kill the tween at any point, so activity is checked again
 * after they can have run.
 */
#include "engine/tween/TweenCore.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {
// A burst of whole loops inside one move (a tiny duration, a long frame) leaves nothing behind but
// callbacks; past this many, the ones in between are skipped.
constexpr long long kMaxLoopsPerMove = 2;
} // namespace

void TweenCore::Notify(const std::function<void()>& callback)
{
    if (!callback)
        return;
    // A copy: the callback may kill its own tween, which drops the original.
    const std::function<void()> call = callback;
    Engine::SafeCall(call);
}

double TweenCore::TotalDuration() const
{
    const double duration = LoopDuration();
    // Tested before the loop count, so a tween without length has a total of 0 even when it loops
    // forever, and can complete.
    if (duration <= 0.0)
        return 0.0;
    if (loops < 0)
        return std::numeric_limits<double>::infinity();
    return duration * loops;
}

bool TweenCore::IsActive() const
{
    if (_killed)
        return false;
    if (!_nested)
        return true;
    const auto parent = _parent.lock();
    // A child lives only as long as its sequence. The parent is held weakly, so the two do not
    // keep each other alive.
    return parent && parent->IsActive();
}

bool TweenCore::IsPlaying() const
{
    if (_nested) {
        const auto parent = _parent.lock();
        return parent && parent->IsPlaying();
    }
    return !_killed && !paused && !_completed;
}

namespace {
// Gone, or going at the end of this frame: a tween lets go of it at once.
bool Doomed(const Object* object)
{
    if (object == nullptr || object->IsDestroyRequested())
        return true;
    const auto* component = dynamic_cast<const Component*>(object);
    return component != nullptr && component->gameObject().IsDestroyRequested();
}
} // namespace

bool TweenCore::LinksAlive() const
{
    // A link or target counts only if it was set; once set, a null reference means the object is
    // gone.
    return !(hasLink && Doomed(link.get())) && !(hasTarget && Doomed(target.get()));
}

bool TweenCore::Targets(const Object& object) const
{
    const Object* current = target.get();
    if (!hasTarget || current == nullptr)
        return false;
    if (current == &object)
        return true;
    const auto* component = dynamic_cast<const Component*>(current);
    // Also matches the game object that owns the target, so asking for that object finds tweens on
    // its components.
    return component != nullptr && &component->gameObject() == &object;
}

void TweenCore::AttachTo(const std::shared_ptr<TweenCore>& parent)
{
    _parent = parent;
    _nested = true;
    // Inside a sequence a tween has a length; looping forever counts as one loop.
    if (loops < 0)
        loops = 1;
}

bool TweenCore::IsSelfOrAncestor(const TweenCore& other) const
{
    if (this == &other)
        return true;
    const auto parent = _parent.lock();
    return parent && parent->IsSelfOrAncestor(other);
}

void TweenCore::Advance(double deltaSeconds)
{
    if (_killed || paused || _completed)
        return;
    if (!LinksAlive()) {
        KillSilently();
        return;
    }
    if (_delayElapsed < delay) {
        _delayElapsed += deltaSeconds;
        if (_delayElapsed < delay)
            return;
        // Only the time beyond the delay is played: delay 1, 0.9 elapsed and a step of 0.25 leave
        // 0.15.
        deltaSeconds = _delayElapsed - delay;
    }
    Enter();
    MoveTo(_position + deltaSeconds, false);
    SettleCompletion(false);
}

void TweenCore::Complete()
{
    if (_killed || _nested)
        return;
    if (!LinksAlive()) {
        KillSilently();
        return;
    }
    _delayElapsed = delay;
    Enter();
    // Looping forever, it completes at the end of the loop it is in.
    if (loops < 0)
        loops = static_cast<int>(
            std::min<long long>(CursorAt(_position).loop + 1, std::numeric_limits<int>::max()));
    // The loop count is finite by now, so there is an end to go to: at position 5 with 2 s loops,
    // an endless tween gets 3 loops and ends at 6.
    MoveTo(TotalDuration(), false);
    SettleCompletion(false);
}

void TweenCore::Kill(bool complete)
{
    if (_killed || _nested)
        return;
    if (complete)
        Complete();
    // With autoKill set, Complete has already killed the tween and run onKill; going on would run
    // it twice.
    if (_killed)
        return;
    // Set before the callback, so a Kill made from inside it returns at once.
    _killed = true;
    Notify(onKill);
}

void TweenCore::KillSilently()
{
    _killed = true;
}

void TweenCore::Rewind()
{
    if (_killed || _nested)
        return;
    // Silent, so stepping back fires no callbacks. A tween that never started has no start value
    // to return to.
    if (_started)
        MoveTo(0.0, true);
    _delayElapsed = 0.0;
    _completed = false;
    paused = true;
}

void TweenCore::Release()
{
    // A callback may have captured a handle on this very tween; dropping it breaks that ring of
    // ownership.
    onComplete = nullptr;
    onUpdate = nullptr;
    onKill = nullptr;
}

void TweenCore::GotoInSequence(double secondsSinceEntry, bool silent)
{
    double position = secondsSinceEntry - delay;
    if (position < 0.0) {
        if (!_started)
            return;
        position = 0.0;
    }
    Enter();
    // Enter refuses when the link or target is gone, and then there is nothing to move.
    if (!_started)
        return;
    MoveTo(position, silent);
    SettleCompletion(silent);
}

void TweenCore::Enter()
{
    if (_started || !LinksAlive())
        return;
    // Stays set through Rewind, so Begin runs once per tween.
    _started = true;
    Begin();
}

TweenCore::Cursor TweenCore::CursorAt(double position) const
{
    const double duration = LoopDuration();
    // The very end belongs to the last loop, not to the start of another: with 3 loops of 2 s,
    // position 6 gives loop 2 at time 2. A zero duration also leaves here, before the division.
    if (position >= TotalDuration())
        return {std::max(loops, 1) - 1LL, duration};
    const double loop = std::floor(position / duration);
    // Far beyond any real play time; keeps the conversion defined.
    const long long index = static_cast<long long>(std::min(loop, 1e15));
    return {index, std::clamp(position - loop * duration, 0.0, duration)};
}

double TweenCore::LocalTime(long long loop, double time) const
{
    // Odd loops run backwards: 0.5 s into loop 1 of a 2 s yoyo is local time 1.5.
    if (loopType == LoopType::Yoyo && loop % 2 == 1)
        return LoopDuration() - time;
    return time;
}

double TweenCore::Increments(long long loop) const
{
    return loopType == LoopType::Incremental ? static_cast<double>(loop) : 0.0;
}

void TweenCore::MoveTo(double position, bool silent)
{
    if (!IsActive() || !LinksAlive())
        return;
    position = std::clamp(position, 0.0, TotalDuration());
    // The first move must go through even at position 0, or the start would never be shown.
    if (_rendered && position == _position)
        return;
    const double duration = LoopDuration();
    if (duration <= 0.0) {
        // Nothing to play through: the first entry shows the end and fires what sits at time 0.
        if (_rendered)
            return;
        Sweep(0.0, 0.0, 0.0, silent);
    } else {
        Cursor current = CursorAt(_position);
        const Cursor goal = CursorAt(position);
        double local = LocalTime(current.loop, current.time);
        // Plays the current loop out to its edge, then enters the next. Restart and Incremental
        // jump silently from one edge to the other; a yoyo already stands where its next loop
        // begins.
        while (current.loop != goal.loop) {
            const long long step = goal.loop > current.loop ? 1 : -1;
            const double edge = LocalTime(current.loop, step > 0 ? duration : 0.0);
            Sweep(local, edge, Increments(current.loop), silent);
            if (!IsActive())
                return;
            // Going from loop 0 to loop 10 plays the rest of 0, skips to 9, then enters 10.
            current.loop = std::llabs(goal.loop - current.loop) > kMaxLoopsPerMove ? goal.loop - step
                                                                                   : current.loop + step;
            local = LocalTime(current.loop, step > 0 ? 0.0 : duration);
            if (local != edge)
                Sweep(edge, local, Increments(current.loop), true);
        }
        Sweep(local, LocalTime(goal.loop, goal.time), Increments(goal.loop), silent);
    }
    _position = position;
    _rendered = true;
    if (!silent && IsActive())
        Notify(onUpdate);
}

void TweenCore::SettleCompletion(bool silent)
{
    if (!IsActive())
        return;
    // Moving back before the end clears the flag even when silent, which lets a child complete
    // again in the next loop of its sequence.
    if (_position < TotalDuration()) {
        _completed = false;
        return;
    }
    if (_completed || silent)
        return;
    // Set before the callback, so a nested call cannot report completion a second time.
    _completed = true;
    Notify(onComplete);
    // Children stay alive at their end because their sequence may still play them again.
    if (!_nested && autoKill)
        Kill(false);
}
