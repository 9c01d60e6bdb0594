#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "game/configs/BoatConfig.h"

class Animator;
class Rigidbody;

namespace Gaitwerk::Player {
class HumanoidCore;
}

// The drivable boat. Parked, its model bobs and rocks and its drive does nothing. Boarding hides
// and parks the player's body inside it, shows the boat's own driver figure and pulls the camera
// back; the player's move input then drives it along its forward direction, turning about its own
// up axis, while a torque keeps it upright. Getting out puts the body back at the exit point.
class Boat : public Behaviour
{
public:
    enum class AnimType
    {
        stand = 0,
        sit = 1,
    };

    // Raised when someone boards.
    static inline PerRun<Event<>> OnSit;

    // The boat most recently started; none once that boat is destroyed, until another one starts.
    static Boat* Instance() { return _instance.get(); }

    // The row of the boat table with its three driving values; without it the boat does not move.
    void SetData(const BoatConfig::BoatData& data);
    // `transform` is the character's visible body, the one its core turns.
    void Sit(Transform& transform);
    // The boat stops at once; the body shows up at the exit point one physics step later.
    void GetOut();
    // Where the driver figure sits.
    Vector3 SitPoint() const;
    bool IsUnderControl() const { return _isUnderControl; }

    void Start() override;
    void FixedUpdate() override;

    Ref<Transform> _visual;
    Ref<Animator> _obby;
    AnimType _obbyAnimation = AnimType::stand;
    Ref<Transform> _exitPoint;
    float _cameraDistance = 5.0f;
    // x steers (-1 left to 1 right), z is the throttle (-1 back to 1 forward).
    Vector3 moveAxis;

protected:
    bool _isUnderControl = false;

private:
    void StartIdleMotion();
    void ShowDriver(bool show);
    void SetDriven(bool driven);
    void Drive(float dt);
    void SelfRight();
    Routine PutCharacterAtExit();

    float _moveSpeed = 0.0f;
    float _steeringSpeed = 0.0f;
    float _acceleration = 0.0f;
    // Signed, along the boat's forward direction.
    float _currentSpeed = 0.0f;
    Ref<Rigidbody> _rb;
    Ref<Gaitwerk::Player::HumanoidCore> _character;

    static inline Ref<Boat> _instance;
};
