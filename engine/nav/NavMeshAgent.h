#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"

// Walks its object over the navigation mesh, in its Update on game time.
//
// The agent keeps its own position on the mesh (`nextPosition`), taken from the transform the first
// time it is needed after it is enabled (so a scene can build its mesh after the agent wakes). With
// `updatePosition` the transform is set to that position every frame, and code that moves the
// transform moves the agent there (onto the mesh, its path planned anew). Without it the agent walks
// on while the transform stays where other code puts it; when the switch comes back on, the
// transform jumps to the agent. `updateRotation` turns the transform toward the walking direction at
// `angularSpeed`, whichever way the position is handled.
//
// The agent follows the corners of its path at the height of the mesh's surface under it (a
// straight line between two corners would cut under a ridge or float over a hollow); its speed grows and
// shrinks by `acceleration` up to `speed`, and it brakes so as to halt `stoppingDistance` short of the end.
// On arrival the path is kept (`hasPath`, `remainingDistance` at most `stoppingDistance`) and the velocity is
// zero. `isStopped` freezes the agent on its path. Paths are planned at once, so `pathPending` is false.
class NavMeshAgent : public Behaviour
{
public:
    // Units per second.
    float speed = 3.5f;
    // Degrees per second.
    float angularSpeed = 120.0f;
    // Units per second squared, for speeding up and braking alike.
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    bool isStopped = false;
    bool updatePosition = true;
    bool updateRotation = true;
    int areaMask = NavMesh::AllAreas;

    // Plans a path to `target` and walks it; false (and the old path kept) when no path is found.
    bool SetDestination(const Vector3& target);
    // The end of the path; the agent's position without one.
    Vector3 destination() const;
    // Plans from the agent's position without walking; true for a complete or partial path.
    bool CalculatePath(const Vector3& target, NavMeshPath& path);
    void ResetPath();
    // Moves the agent onto the mesh point at `position` and drops its path; false (nothing changed)
    // when the point is not on the mesh.
    bool Warp(const Vector3& position);

    bool isOnNavMesh();
    bool hasPath() const { return _hasPath; }
    bool pathPending() const { return false; }
    NavMeshPathStatus pathStatus() const { return _path.status; }
    const NavMeshPath& path() const { return _path; }
    // Along the path's corners from the agent to the end; 0 without a path. Within a millimetre of
    // the stopping distance it reads as at most that distance, so an arrived agent is within it.
    float remainingDistance() const;
    Vector3 velocity() const { return _velocity; }
    // The corner the agent is heading for; its position without a path.
    Vector3 steeringTarget() const;
    Vector3 nextPosition() const { return _position; }

    void OnEnable() override;
    void Update() override;

private:
    // Takes its place on a new mesh, follows a moved transform, or drags the transform back.
    void Sync();
    void Place(const Vector3& from);
    void Adopt(const Vector3& position, bool onMesh);
    void Replan();
    void Follow(const NavMeshPath& path);
    void Advance(float distance);
    void KeepToSurface();
    void Halt();
    void WriteTransform();
    void Turn(float seconds);

    NavMeshPath _path;
    Vector3 _target;
    Vector3 _position;
    Vector3 _velocity;
    Vector3 _written;
    size_t _corner = 0;
    float _speed = 0.0f;
    unsigned _meshVersion = 0;
    bool _placed = false;
    bool _onMesh = false;
    bool _hasPath = false;
    bool _followedLast = false;
};
