#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

#include <optional>
#include <string>
#include <vector>

class Animator;
class BotSkin;
class GameObject;
class LineRenderer;
class Location;
class LocationBotPoints;
class NavMeshAgent;

// A bot fisherman: stands, walks over the navigation mesh to the island's hold points and beach
// line, and fishes at water it finds itself, by a small random state machine run every physics
// step. Its look and rods are drawn anew each time it is shown.
class BotController : public Behaviour
{
public:
    enum class State
    {
        holding = 0,
        fishing = 1,
        moveToFishPoint = 2,
        moveToHoldPoint = 3,
    };

    static constexpr float kArrivalDistance = 0.2f;
    static constexpr float kEarlyStopDistance = 10.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    State CurrentState() const { return _currentState; }
    static std::string StateName(State state);

    std::vector<Ref<BotSkin>> _skins;
    // The float shown at the fishing spot.
    Ref<GameObject> _bobber;
    // Point 0 at the spot, point 1 at the rod tip.
    Ref<LineRenderer> _lineRenderer;

private:
    void ChooseSkin();
    void SetFishing(bool isActive);
    // The hand rods' tip, where the line leaves; none without a look.
    const Transform* RodTip() const;
    State GetNextState() const;
    void GenerateRandomState();
    void Hold();
    void StartFishing();
    std::optional<Vector3> FindWaterSpot() const;
    void MoveTo(State state);
    // The point, or a spot on a ring about it when another bot stands there or walks there.
    Vector3 FreeSpotNear(const Vector3& point) const;
    void StartMove(const Vector3& point);
    void PathMoving();
    // The walk is over: at the target, within the early stop of it, or where the path ended.
    bool WalkIsOver(float distance) const;
    LocationBotPoints* BotPoints() const;
    static Vector3 PointToNavmesh(const Vector3& point);

    Ref<NavMeshAgent> _agent;
    Ref<BotSkin> _currentSkin;
    Ref<Animator> _animator;
    State _currentState = State::holding;
    Ref<Location> _currentLocation;
    Vector3 _targetPosition;
    Vector3 _fishingPoint;
    float _holdingTimer = 0.0f;
    float _fishingTimer = 0.0f;
    bool _stopWhenMoving = false;
    // The turn toward the spot and the cast after it, dropped when the bot is hidden.
    Tween _turn;
    Tween _cast;
};
