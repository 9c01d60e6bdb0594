/*
 * Moves an object along a planned path by advancing a separate agent position and copying it to
 * the transform when updatePosition is set. Update calls Sync first, to settle differences between
 * mesh version, transform and agent, and then brakes, advances, corrects the height and turns.
 * SetDestination and isOnNavMesh call Sync as well, so they work before the first Update. While
 * _hasPath is set, _corner must index a corner of _path; Follow and ResetPath change the three
 * together.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshSystem.h"

#include <algorithm>
#include <cmath>

namespace {
// Remaining distances this close to the stop count as arrived.
constexpr float kArrivalTolerance = 1e-3f;
// Below this horizontal speed, in units per second, the agent keeps its facing.
constexpr float kMinTurnSpeed = 1e-4f;

// Settings from content count as 0 when negative or not a number.
float Rate(float value)
{
    return std::isfinite(value) && value > 0.0f ? value : 0.0f;
}
} // namespace

bool NavMeshAgent::SetDestination(const Vector3& target)
{
    // An agent just enabled has no place yet, so _onMesh means nothing until Sync has run.
    if (isActiveAndEnabled())
        Sync();
    if (!isActiveAndEnabled() || !_onMesh) {
        Debug::LogError(
            "\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh.");
        return false;
    }
    // Planning into a local path leaves the current one untouched on failure.
    NavMeshPath path;
    if (!NavMeshSystem::Get().CalculatePath(_position, target, areaMask, path))
        return false;
    // Keeps the requested point, not the path's end, so Replan aims for the request again even
    // after a partial path.
    _target = target;
    Follow(path);
    return true;
}

Vector3 NavMeshAgent::destination() const
{
    return _hasPath ? _path.corners.back() : _position;
}

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& path)
{
    path.ClearCorners();
    if (!isActiveAndEnabled() || !isOnNavMesh())
        return false;
    return NavMeshSystem::Get().CalculatePath(_position, target, areaMask, path);
}

void NavMeshAgent::ResetPath()
{
    _path.ClearCorners();
    _hasPath = false;
    _corner = 0;
    Halt();
}

bool NavMeshAgent::Warp(const Vector3& position)
{
    const auto point = NavMeshSystem::Get().PlaceOnMesh(position, areaMask);
    if (!point)
        return false;
    ResetPath();
    Adopt(*point, true);
    return true;
}

bool NavMeshAgent::isOnNavMesh()
{
    if (isActiveAndEnabled())
        Sync();
    return isActiveAndEnabled() && _onMesh;
}

float NavMeshAgent::remainingDistance() const
{
    if (!_hasPath)
        return 0.0f;
    float distance = Vector3::Distance(_position, _path.corners[_corner]);
    for (size_t i = _corner + 1; i < _path.corners.size(); ++i)
        distance += Vector3::Distance(_path.corners[i - 1], _path.corners[i]);
    // An agent that has arrived is within its stopping distance, not a rounding error beyond it.
    const float stop = Rate(stoppingDistance);
    // With a stopping distance of 1, a distance of 1.0005 reads as 1, while 1.01 is returned
    // unchanged.
    return distance - stop <= kArrivalTolerance ? std::min(distance, stop) : distance;
}

Vector3 NavMeshAgent::steeringTarget() const
{
    return _hasPath ? _path.corners[_corner] : _position;
}

void NavMeshAgent::OnEnable()
{
    // The place is taken on first use: the mesh may not be built yet while the scene wakes.
    _placed = false;
    ResetPath();
}

void NavMeshAgent::Update()
{
    Sync();
    const float seconds = Time::deltaTime();
    // The negated comparison also turns away a NaN frame time.
    if (!_onMesh || !(seconds > 0.0f))
        return;
    const float toStop = remainingDistance() - Rate(stoppingDistance);
    if (isStopped || !_hasPath || toStop <= kArrivalTolerance) {
        Halt();
        return;
    }
    const float braking = Rate(acceleration);
    // The highest speed from which constant braking still halts in time, v = sqrt(2as): at
    // acceleration 8 with 0.25 units left it is 2 units per second.
    const float wanted = std::min(Rate(speed), std::sqrt(2.0f * braking * toStop));
    _speed = Mathf::MoveTowards(_speed, wanted, braking * seconds);
    // The cap at toStop keeps a long frame from carrying the agent past its stopping point.
    Advance(std::min(_speed * seconds, toStop));
    KeepToSurface();
    _velocity = (_path.corners[_corner] - _position).normalized() * _speed;
    // Runs after the velocity is set, so an arriving agent ends with zero velocity and Turn leaves
    // its facing alone. The transform is still written for this last step.
    if (remainingDistance() - Rate(stoppingDistance) <= kArrivalTolerance)
        Halt();
    if (updatePosition)
        WriteTransform();
    if (updateRotation)
        Turn(seconds);
}

void NavMeshAgent::Sync()
{
    const NavMeshSystem& system = NavMeshSystem::Get();
    // The order matters. A first use or a new mesh version needs a fresh place. Otherwise a
    // transform that differs from the last written value was moved by other code, and the agent
    // follows it. That test counts only if updatePosition was also on last time; if it was just
    // switched on, the agent's position wins and the transform is overwritten.
    if (!_placed || _meshVersion != system.version()) {
        Place(!_placed || updatePosition ? transform().position() : _position);
        Replan();
    } else if (updatePosition && _followedLast && transform().position() != _written) {
        Place(transform().position());
        Replan();
    } else if (updatePosition && !_followedLast) {
        WriteTransform();
    }
    _followedLast = updatePosition;
}

void NavMeshAgent::Place(const Vector3& from)
{
    const auto point = NavMeshSystem::Get().PlaceOnMesh(from, areaMask);
    // Off the mesh the agent stays at `from` with _onMesh false, and Update does nothing until
    // Sync places it again.
    Adopt(point.value_or(from), point.has_value());
}

void NavMeshAgent::Adopt(const Vector3& position, bool onMesh)
{
    _placed = true;
    _meshVersion = NavMeshSystem::Get().version();
    _onMesh = onMesh;
    _position = position;
    Halt();
    if (updatePosition)
        WriteTransform();
}

void NavMeshAgent::Replan()
{
    if (!_hasPath)
        return;
    // The old corners belong to the earlier place or mesh, so they go even if planning then fails.
    // ResetPath leaves _target alone, which the new plan needs.
    ResetPath();
    NavMeshPath path;
    if (_onMesh && NavMeshSystem::Get().CalculatePath(_position, _target, areaMask, path))
        Follow(path);
}

// Needs at least one corner, since size() - 1 would wrap around for an empty path. A path of one
// corner makes that corner the goal.
void NavMeshAgent::Follow(const NavMeshPath& path)
{
    _path = path;
    _hasPath = true;
    // Corner 0 is where the agent stands.
    _corner = std::min<size_t>(1, _path.corners.size() - 1);
}

// Spends the distance across as many corners as it covers: with corners 1 and 4 units ahead, a
// step of 3 uses 1 to reach the first and 2 on the next leg. Needs a path.
void NavMeshAgent::Advance(float distance)
{
    while (distance > 0.0f) {
        const Vector3 corner = _path.corners[_corner];
        const float toCorner = Vector3::Distance(_position, corner);
        if (toCorner > distance) {
            _position += (corner - _position) * (distance / toCorner);
            return;
        }
        _position = corner;
        distance -= toCorner;
        if (_corner + 1 >= _path.corners.size())
            return;
        ++_corner;
    }
}

// Takes only the height from the mesh; x and z stay on the line between corners, so the remaining
// distance isn't disturbed sideways.
void NavMeshAgent::KeepToSurface()
{
    if (const auto point = NavMeshSystem::Get().PlaceOnMesh(_position, areaMask))
        _position.y = point->y;
}

void NavMeshAgent::Halt()
{
    _speed = 0.0f;
    _velocity = Vector3::zero();
}

void NavMeshAgent::WriteTransform()
{
    transform().SetPosition(_position);
    // Read back instead of copied from _position, so that a rounding difference in the transform
    // isn't mistaken by Sync for a move by other code.
    _written = transform().position();
}

void NavMeshAgent::Turn(float seconds)
{
    // Dropping the vertical part keeps the object from pitching on slopes.
    const Vector3 flat{_velocity.x, 0.0f, _velocity.z};
    if (flat.magnitude() < kMinTurnSpeed)
        return;
    const Quaternion goal = Quaternion::LookRotation(flat);
    transform().SetRotation(
        Quaternion::RotateTowards(transform().rotation(), goal, Rate(angularSpeed) * seconds));
}
