#pragma once

#include "engine/tween/Easing.h"
#include "engine/tween/LoopType.h"

#include <functional>
#include <memory>

class GameObject;
class Object;
class TweenCore;

// A handle on a tween or sequence; copies share it, and an empty handle ignores every call. Made
// by `Tweens`. A tween begins in the tween pass of the frame after it was made (after its delay it
// reads its start value, so a delayed fade starts from the value it finds then), runs on game time
// and is killed when it completes. The setters return the handle for chaining:
//
//     Tweens::LocalMoveY(transform, -0.1f, 1.5f).SetRelative().SetLoops(-1, LoopType::Yoyo)
//         .SetEase(Ease::InOutSine).SetLink(gameObject);
//
// A tween that is part of a sequence is played by it: Kill, Complete, Pause, Play, Restart and
// Rewind on it do nothing.
class Tween
{
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core);

    // Default: Easing::defaultEase.
    Tween& SetEase(Ease ease);
    // Seconds before the start; only before the tween has started.
    Tween& SetDelay(float seconds);
    // -1 loops forever; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    // True: real time, which the time scale does not slow or stop. False (default): game time.
    Tween& SetUpdate(bool ignoreTimeScale);
    // Tied to the object's lifetime: killed, with no callback, once it is destroyed.
    Tween& SetLink(GameObject& object);
    // The object the tween animates: `Tweens::Kill(object)` finds it, and it is killed, with no
    // callback, once the target is destroyed. Transform tweens set their transform.
    Tween& SetTarget(Object& target);
    // False keeps the tween alive at its end, to be restarted or rewound.
    Tween& SetAutoKill(bool autoKill);
    // The end value is an offset from the start value (rotations: a turn after the start rotation).
    Tween& SetRelative(bool relative = true);

    // Once, when the last loop ends (also on Complete).
    Tween& OnComplete(std::function<void()> callback);
    // After every move of the value.
    Tween& OnUpdate(std::function<void()> callback);
    // When the tween is killed, by Kill or on completion; not when its link or target dies.
    Tween& OnKill(std::function<void()> callback);

    // With `complete` the tween first jumps to its end and runs OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end (a tween looping forever: to the end of its current loop) and completes.
    void Complete();
    void Pause();
    void Play();
    // Back to the start, paused; start values stay as first read.
    void Rewind();
    // Back to the start and playing again, delay included.
    void Restart();

    // Not killed (a finished tween with auto-kill is killed).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;

    const std::shared_ptr<TweenCore>& core() const { return _core; }

protected:
    std::shared_ptr<TweenCore> _core;
};
