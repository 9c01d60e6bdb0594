/*
 * Sorts the triggers the body meets by tag and turns a seat or a seller into an offer on the
 * shared interact button. The action runs later, when the button is tapped, so it checks again
 * what it needs. Apart from that, each physics step looks for a body that has fallen too low and
 * lifts it back.
 */
#include "game/player/CharacterDetectorCollider.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/boat/Boat.h"
#include "game/ui/InteractButton.h"
#include "game/ui/UIManager.h"

namespace {
constexpr const char* kSeatTag = "BoatSitTrigger";
constexpr const char* kSellerTag = "BoatSeller";
// Below this height the body has fallen out of the world; it comes back at the safe height.
constexpr float kLowestHeight = -5.0f;
constexpr float kSafeHeight = 1.0f;
// The seat's button floats this far above the driver's place.
constexpr float kSeatButtonRise = 0.5f;

// Runs at the tap and looks the UI up then, so it relies on nothing that was found when the offer
// was made.
void ShowBoatPopup()
{
    if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->BoatPopup)
        ui->BoatPopup->SetActive(true);
}
} // namespace

void CharacterDetectorCollider::OnTriggerEnter(Collider& other)
{
    if (other.CompareTag(kSeatTag))
        OfferSeat(other);
    else if (other.CompareTag(kSellerTag))
        OfferBoatShop(other);
}

void CharacterDetectorCollider::OnTriggerExit(Collider& other)
{
    // One button serves both offers, so leaving either kind of trigger hides it; other triggers
    // must not touch it.
    if (!other.CompareTag(kSeatTag) && !other.CompareTag(kSellerTag))
        return;
    if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->InteractButton)
        ui->InteractButton->gameObject().SetActive(false);
}

void CharacterDetectorCollider::FixedUpdate()
{
    const Vector3 position = transform().position();
    // A body at exactly -5 is left alone; only one below it is moved.
    if (!(position.y < kLowestHeight))
        return;
    // Keeps the place on the ground plane: (3, -5.2, 7) becomes (3, 1, 7).
    transform().SetPosition({position.x, kSafeHeight, position.z});
    // Without this the body would keep its falling speed after the move.
    if (auto* body = GetComponent<Rigidbody>())
        body->SetVelocity(Vector3::zero());
}

void CharacterDetectorCollider::OfferSeat(Collider& seat)
{
    Boat* boat = seat.GetComponentInParent<Boat>();
    UIManager* ui = UIManager::Instance();
    // Checked before the UI, so a seat without a boat is logged even in a scene that has no
    // UIManager.
    if (boat == nullptr) {
        Debug::LogError(Format("The seat {0} belongs to no boat", seat.name()));
        return;
    }
    if (ui == nullptr)
        return;
    // The boat or the body may be gone by the time the button is tapped.
    const Ref<Boat> seatOf(boat);
    const Ref<Transform> body(transform());
    // The button's position is worked out once, on entry: a driver's place at height 1.2 puts it
    // at 1.7.
    ui->SetActiveInteractButton(
        true,
        [seatOf, body] {
            if (seatOf && body)
                seatOf->Sit(*body);
        },
        boat->SitPoint() + Vector3::up() * kSeatButtonRise, "Sit down", "Seat");
}

void CharacterDetectorCollider::OfferBoatShop(Collider& seller)
{
    if (UIManager* ui = UIManager::Instance())
        ui->SetActiveInteractButton(true, &ShowBoatPopup, seller.bounds().center, "See boats", "Boat seller");
}
