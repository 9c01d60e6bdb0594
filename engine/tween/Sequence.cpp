/*
 * Forwards the building calls of a sequence handle to the SequenceCore it shares with its copies.
 * An empty handle skips the call, and each builder returns the handle itself, so chains work
 * either way. Whether a change is still allowed is decided in the core, which logs a refusal; the
 * caller gets no result to test.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

#include <utility>

Sequence::Sequence(std::shared_ptr<SequenceCore> core) : Tween(std::move(core)) {}

SequenceCore* Sequence::timeline() const
{
    // Unchecked cast: it relies on _core holding the SequenceCore that the constructor demands.
    return static_cast<SequenceCore*>(_core.get());
}

Sequence& Sequence::Append(const Tween& tween)
{
    if (_core)
        timeline()->Append(tween.core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween)
{
    if (_core)
        timeline()->Join(tween.core());
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween)
{
    if (_core)
        timeline()->Insert(atSeconds, tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (_core)
        timeline()->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds)
{
    if (_core)
        timeline()->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    if (_core)
        timeline()->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback)
{
    if (_core)
        timeline()->InsertCallback(atSeconds, std::move(callback));
    return *this;
}
