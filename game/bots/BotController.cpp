/*
 * Runs a bot fisherman as a four-state machine stepped by the physics update. Standing and fishing
 * count down a timer, walking checks the distance to its target, and each of them ends in
 * GenerateRandomState, which picks the next state and enters it through Hold, StartFishing or
 * MoveTo. A state that cannot be entered falls back to standing or to a new roll from standing.
 * The look chosen on enabling supplies the animator and the rods, and their uses check for null,
 * so a bot without a look still runs.
 */
#include "game/bots/BotController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/bots/BotRods.h"
#include "game/bots/BotSkin.h"
#include "game/bots/LocationBotPoints.h"
#include "game/islands/Location.h"
#include "game/islands/LocationManager.h"

#include <algorithm>

namespace {
constexpr float kHoldingMinSeconds = 5.0f;
constexpr float kHoldingMaxSeconds = 30.0f;
constexpr float kFishingMinSeconds = 5.0f;
constexpr float kFishingMaxSeconds = 10.0f;
// Keep the longest delay below kFishingMinSeconds: the fishing timer starts together with the
// delay, so a 3 second delay in a 5 second stay leaves about 2 seconds with the line out.
constexpr float kCastMinDelaySeconds = 0.5f;
constexpr float kCastMaxDelaySeconds = 3.0f;
constexpr float kTurnSeconds = 0.3f;
// The spot search: water this far out, under rays cast from this high, tried every 30 degrees.
constexpr float kSpotMinRange = 5.0f;
constexpr float kSpotMaxRange = 10.0f;
constexpr float kSpotMaxOffsetDegrees = 90.0f;
constexpr float kSpotRayHeight = 30.0f;
constexpr float kSpotRayLength = 100.0f;
constexpr int kSpotTries = 12;
constexpr float kSpotStepDegrees = 30.0f;
constexpr float kNavmeshSearchDistance = 999.0f;
// Remaining path this short, with the target still further than the arrival distance, is a walk
// that ended where its path did (a partial path to a target it cannot reach).
constexpr float kPathEndTolerance = 0.05f;
// Bots sent to a hold point that another bot holds stand beside it, on a ring this far out.
constexpr float kStandApart = 1.0f;
constexpr int kSpotsAround = 6;
// Rolls out of 100: a fishing bot fishes again below 50; otherwise it walks to the beach below 50,
// to a hold point below 80 and else stands; a walk ends early below 20.
constexpr int kRolls = 100;
constexpr int kFishAgainBelow = 50;
constexpr int kToBeachBelow = 50;
constexpr int kToHoldBelow = 80;
constexpr int kStopEarlyBelow = 20;
constexpr int kNameMin = 1000;
constexpr int kNameMaxExclusive = 10000;
} // namespace

std::string BotController::StateName(State state)
{
    switch (state) {
    case State::holding:
        return "holding";
    case State::fishing:
        return "fishing";
    case State::moveToFishPoint:
        return "moveToFishPoint";
    case State::moveToHoldPoint:
        return "moveToHoldPoint";
    }
    return "unknown";
}

void BotController::Awake()
{
    _agent = GetComponent<NavMeshAgent>();
    // The suffix, 1000 to 9999, helps to tell bots apart in the log; two bots can still draw the
    // same one.
    gameObject().SetName(gameObject().name() + Format(" {0}", Random::Range(kNameMin, kNameMaxExclusive)));
}

// Starts over from a known state, since a pooled bot may have been hidden in the middle of a walk
// or a cast. The look comes first because the rods and the animator used afterwards belong to it.
void BotController::OnEnable()
{
    ChooseSkin();
    const LocationManager* locations = LocationManager::Instance();
    _currentLocation = locations != nullptr ? locations->CurrentLocation() : nullptr;
    if (_currentSkin && _currentSkin->BackRods) {
        // The hand rods get the index drawn for the back rods, so both lists need matching rods in
        // the same order.
        const int id = _currentSkin->BackRods->ShowRandomRod();
        if (_currentSkin->HandRods)
            _currentSkin->HandRods->ShowRod(id);
    }
    SetFishing(false);
    _currentState = State::holding;
    GenerateRandomState();
}

// A cast still waiting could otherwise bring the rod out on a hidden bot, or on one shown again
// and already walking.
void BotController::OnDisable()
{
    _turn.Kill();
    _cast.Kill();
}

void BotController::ChooseSkin()
{
    // The draw covers empty slots too; drawing one hides every look and leaves the bot without
    // skin and animator.
    const int chosen = Random::Range(0, static_cast<int>(_skins.size()));
    _currentSkin = nullptr;
    for (size_t i = 0; i < _skins.size(); ++i) {
        if (!_skins[i])
            continue;
        const bool isChosen = static_cast<int>(i) == chosen;
        _skins[i]->gameObject().SetActive(isChosen);
        if (isChosen)
            _currentSkin = _skins[i];
    }
    _animator = _currentSkin ? _currentSkin->GetComponent<Animator>() : nullptr;
}

// Back rods and hand rods are opposites; the float and the line go with the hand rods. Switching
// on reads _fishingPoint, so that must be set before the delayed cast runs.
void BotController::SetFishing(bool isActive)
{
    if (_animator)
        _animator->SetBool("fishing", isActive);
    if (_currentSkin && _currentSkin->BackRods)
        _currentSkin->BackRods->gameObject().SetActive(!isActive);
    if (_currentSkin && _currentSkin->HandRods)
        _currentSkin->HandRods->gameObject().SetActive(isActive);
    if (_bobber)
        _bobber->SetActive(isActive);
    if (_lineRenderer)
        _lineRenderer->gameObject().SetActive(isActive);
    if (!isActive)
        return;
    if (_bobber)
        _bobber->transform().SetPosition(_fishingPoint);
    if (_lineRenderer) {
        _lineRenderer->SetPosition(0, _fishingPoint);
        // At once, so the line never shows a stale end until the next physics step.
        if (const Transform* tip = RodTip())
            _lineRenderer->SetPosition(1, tip->position());
    }
}

const Transform* BotController::RodTip() const
{
    return _currentSkin && _currentSkin->HandRods ? _currentSkin->HandRods->End() : nullptr;
}

void BotController::FixedUpdate()
{
    const float step = Time::fixedDeltaTime();
    switch (_currentState) {
    case State::fishing:
        if (const Transform* tip = RodTip(); tip != nullptr && _lineRenderer)
            _lineRenderer->SetPosition(1, tip->position());
        _fishingTimer -= step;
        if (_fishingTimer <= 0.0f)
            GenerateRandomState();
        break;
    case State::holding:
        _holdingTimer -= step;
        if (_holdingTimer <= 0.0f)
            GenerateRandomState();
        break;
    case State::moveToFishPoint:
    case State::moveToHoldPoint:
        PathMoving();
        break;
    }
}

// The end of a walk leads straight to its activity; only fishing and standing roll. A fishing bot
// can roll twice, which makes it fish again 50 %, walk to the beach 25 %, walk to a hold point 15
// % and stand 10 % of the time.
BotController::State BotController::GetNextState() const
{
    switch (_currentState) {
    case State::moveToHoldPoint:
        return State::holding;
    case State::moveToFishPoint:
        return State::fishing;
    case State::fishing:
        if (Random::Range(0, kRolls) < kFishAgainBelow)
            return State::fishing;
        [[fallthrough]];
    case State::holding:
        break;
    }
    const int roll = Random::Range(0, kRolls);
    if (roll < kToBeachBelow)
        return State::moveToFishPoint;
    if (roll < kToHoldBelow)
        return State::moveToHoldPoint;
    return State::holding;
}

void BotController::GenerateRandomState()
{
    // The rod comes in before whatever comes next, so no float is left on the water of a walking
    // bot; a bot that fishes again casts anew.
    if (_currentState == State::fishing)
        SetFishing(false);
    // The choice depends on the state just ended, so _currentState must keep its old value until
    // here; the methods called below replace it.
    const State next = GetNextState();
    switch (next) {
    case State::holding:
        Hold();
        break;
    case State::fishing:
        StartFishing();
        break;
    case State::moveToFishPoint:
    case State::moveToHoldPoint:
        MoveTo(next);
        break;
    }
}

// Leaves the walk animation alone: PathMoving has already ended it, and a StartMove that fails has
// not begun it.
void BotController::Hold()
{
    _currentState = State::holding;
    _holdingTimer = Random::Range(kHoldingMinSeconds, kHoldingMaxSeconds);
}

void BotController::StartFishing()
{
    _currentState = State::fishing;
    const std::optional<Vector3> spot = FindWaterSpot();
    if (!spot) {
        Debug::LogError("Check " + name());
        // From standing the roll never gives fishing, so this ends.
        _currentState = State::holding;
        GenerateRandomState();
        return;
    }
    // The height difference is dropped so that the bot turns level instead of tilting down toward
    // the water.
    const Vector3 toSpot = *spot - transform().position();
    _turn = Tweens::Rotate(transform(), Quaternion::LookRotation({toSpot.x, 0.0f, toSpot.z}), kTurnSeconds);
    // The shortest delay, 0.5 seconds, outlasts the 0.3 second turn, so the bot faces the water
    // before it casts. The callback reads _fishingPoint when it runs, which is why the point can
    // be set after this call.
    _cast =
        Tweens::DelayedCall(
            Random::Range(kCastMinDelaySeconds, kCastMaxDelaySeconds), [this] { SetFishing(true); }, false)
            .SetLink(gameObject());
    _fishingPoint = *spot;
    _fishingTimer = Random::Range(kFishingMinSeconds, kFishingMaxSeconds);
}

// Tries twelve directions at one random distance. With a yaw of 90 and an offset of -30 the angles
// are 60, 90, 120 and so on to 390, a full circle that begins within 90 degrees of straight ahead.
std::optional<Vector3> BotController::FindWaterSpot() const
{
    const float range = Random::Range(kSpotMinRange, kSpotMaxRange);
    const float yaw = transform().eulerAngles().y;
    const float offset = Random::Range(-kSpotMaxOffsetDegrees, kSpotMaxOffsetDegrees);
    const Vector3 above = transform().position() + Vector3::up() * kSpotRayHeight;
    for (int i = 0; i < kSpotTries; ++i) {
        const float angle = yaw + offset + kSpotStepDegrees * static_cast<float>(i);
        const Vector3 direction = Quaternion::Euler(0.0f, angle, 0.0f) * Vector3::forward();
        RaycastHit hit;
        // The ray starts 30 above the bot and ends 70 below it. Only the hit it reports counts, so
        // a collider lying over the water rules that direction out.
        if (Physics::Raycast(above + direction * range, Vector3::down(), hit, kSpotRayLength) &&
            hit.collider != nullptr && hit.collider->CompareTag("Water"))
            return hit.point;
    }
    return std::nullopt;
}

void BotController::MoveTo(State state)
{
    _currentState = state;
    const LocationBotPoints* points = BotPoints();
    if (points == nullptr) {
        Debug::LogWarning(name() + " has no island to walk on and stands");
        Hold();
        return;
    }
    // Only hold points are spread out; a beach point is taken as drawn. The move onto the
    // navigation mesh comes last, so the final target may lie a little off the ring.
    const Vector3 point = state == State::moveToFishPoint ? points->GetRandomPointOnBechLine()
                                                          : FreeSpotNear(points->GetRandomHoldPoint());
    StartMove(PointToNavmesh(point));
}

Vector3 BotController::FreeSpotNear(const Vector3& point) const
{
    std::vector<Vector3> taken;
    for (const BotController* other : Engine::Current().FindObjectsOfType<BotController>(false)) {
        if (other == this)
            continue;
        // A walking bot counts twice, where it is and where it is heading, so that two bots sent
        // to the same shop in turn do not choose the same spot.
        taken.push_back(other->transform().position());
        if (other->_currentState == State::moveToHoldPoint || other->_currentState == State::moveToFishPoint)
            taken.push_back(other->_targetPosition);
    }
    // Height is ignored. The limit of 0.9 lies just under the ring's radius of 1, so a bot exactly
    // on the point does not block the ring. Neighbouring spots, 60 degrees apart, are also 1 from
    // each other and do not block one another.
    const auto isTaken = [&taken](const Vector3& spot) {
        return std::any_of(taken.begin(), taken.end(), [&spot](const Vector3& other) {
            return Vector3::Distance({spot.x, 0.0f, spot.z}, {other.x, 0.0f, other.z}) < kStandApart * 0.9f;
        });
    };
    Vector3 spot = point;
    // Tests the point itself, then the ring at 0, 60, 120, 180 and 240 degrees, and stops at the
    // first free spot. When all of these are taken, the spot at 300 degrees is used untested.
    for (int i = 0; i < kSpotsAround && isTaken(spot); ++i)
        spot = point + Quaternion::Euler(0.0f, 360.0f / kSpotsAround * static_cast<float>(i), 0.0f) *
                           Vector3::forward() * kStandApart;
    return spot;
}

void BotController::StartMove(const Vector3& point)
{
    _targetPosition = point;
    if (!_agent || !_agent->SetDestination(point)) {
        Debug::LogWarning(Format("{0} finds no path to {1} and stands", name(), point.ToString()));
        Hold();
        return;
    }
    _agent->isStopped = false;
    if (_animator)
        _animator->SetInteger("move", 1);
    // Rolls 0 to 19 let the walk end anywhere within 10 of its target. The state then becomes a
    // hold point walk, so a beach walk cut short ends in standing and not in fishing; the target
    // stays the same.
    _stopWhenMoving = Random::Range(0, kRolls) < kStopEarlyBelow;
    if (_stopWhenMoving)
        _currentState = State::moveToHoldPoint;
}

void BotController::PathMoving()
{
    const float distance = Vector3::Distance(transform().position(), _targetPosition);
    if (!WalkIsOver(distance))
        return;
    // Stopping comes before the next state is chosen: when no water is found, that choice can
    // start a new walk at once, and stopping afterwards would cancel it.
    if (_agent)
        _agent->isStopped = true;
    if (_animator)
        _animator->SetInteger("move", 0);
    GenerateRandomState();
}

bool BotController::WalkIsOver(float distance) const
{
    // Tested first so that a normal arrival logs no warning. At a distance of 8 a walk marked for
    // an early stop is over, while another one goes on.
    if (distance < kArrivalDistance || (_stopWhenMoving && distance < kEarlyStopDistance))
        return true;
    // With 3 still to go to the target, 2.5 of path left means walking on, but 0.04 left, or no
    // path or agent, ends the walk.
    if (_agent && _agent->hasPath() && _agent->remainingDistance() > kPathEndTolerance)
        return false;
    Debug::LogWarning(Format("{0} stops {1} short of its target, where its path ends", name(), distance));
    return true;
}

LocationBotPoints* BotController::BotPoints() const
{
    return _currentLocation ? _currentLocation->BotPoints.get() : nullptr;
}

Vector3 BotController::PointToNavmesh(const Vector3& point)
{
    NavMeshHit hit;
    NavMesh::SamplePosition(point, hit, kNavmeshSearchDistance, NavMesh::AllAreas);
    return hit.position;
}
