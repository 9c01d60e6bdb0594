#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <memory>

class SequenceCore;

// A timeline of tweens, callbacks and pauses that plays as one tween (loops, delay, callbacks,
// link). It is built before it starts, in the frame it is made; a tween joins one sequence only,
// before it has started. The children keep their own eases; the sequence's ease is not used. In a
// long frame everything stepped over still happens, in timeline order; when a yoyo loop runs the
// timeline backwards, its callbacks fire on the way back too.
class Sequence : public Tween
{
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core);

    // At the current end of the timeline.
    Sequence& Append(const Tween& tween);
    // Together with the tween added last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    SequenceCore* timeline() const;
};
