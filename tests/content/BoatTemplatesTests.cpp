/*
 * Instantiates boats from the templates registered for the shipped table and checks how they are
 * put together. The fixture installs the content, loads the table and registers a template for its
 * rows; the tests then fetch templates by the row's Prefab path. One test goes through the parts,
 * layers and colliders of every row, the other seats someone in the first boat and looks at the
 * driver.
 */
#include "content/GameContent.h"
#include "content/templates/BoatTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/boat/Boat.h"
#include "game/configs/ConfigAssets.h"
#include "tests/support/EngineFixture.h"

namespace {
// Every boat of the shipped table from its template, as the boat shop launches it.
class BoatTemplatesTest : public EngineFixture
{
protected:
    BoatTemplatesTest()
    {
        GameContent::Install(*engine);
        boats = ConfigAssets::Load(ConfigAssets::DataDir()).BoatConfig;
        BoatTemplates::Register(*boats, ConfigAssets::DataDir());
    }

    // Shares ownership of the table, which therefore outlives the temporary ConfigAssets it was
    // loaded through.
    std::shared_ptr<BoatConfig> boats;
};

TEST_F(BoatTemplatesTest, EachRowsTemplateIsABoatWithItsPartsOnTheRightLayers)
{
    const int boatLayer = LayerMask::NameToLayer("Boat");
    // With an empty table the loop below would check nothing and the test would pass.
    ASSERT_FALSE(boats->BoatDatas().empty());
    for (const BoatConfig::BoatData& row : boats->BoatDatas()) {
        SCOPED_TRACE(row.Id);
        const Template* prefab = Resources::Load(row.Prefab);
        ASSERT_NE(prefab, nullptr);
        GameObject& object = Instantiate(*prefab, {0, 0, 0}, Quaternion::identity());
        Step();

        Boat* boat = object.GetComponent<Boat>();
        ASSERT_NE(boat, nullptr);
        const Rigidbody* body = object.GetComponent<Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->isKinematic) << "parked until someone sits down";
        ASSERT_TRUE(boat->_visual && boat->_obby && boat->_exitPoint);
        EXPECT_FALSE(boat->_obby->gameObject().activeSelf());
        // The driver hangs under the visual part and so moves with it, while the colliders checked
        // below must stay outside it.
        EXPECT_TRUE(boat->_obby->transform().IsChildOf(*boat->_visual));

        int solidOnBoatLayer = 0;
        int seats = 0;
        for (const Collider* collider : object.GetComponentsInChildren<Collider>(true)) {
            // Only solid colliders on the Boat layer count here, so solid parts on other layers
            // are allowed. The seat is a trigger and is told by its tag.
            if (!collider->isTrigger && collider->gameObject().layer() == boatLayer)
                ++solidOnBoatLayer;
            if (collider->isTrigger && collider->CompareTag("BoatSitTrigger"))
                ++seats;
            EXPECT_FALSE(collider->transform().IsChildOf(*boat->_visual)) << "colliders do not bob";
            EXPECT_EQ(collider->GetComponentInParent<Boat>(), boat);
        }
        EXPECT_EQ(solidOnBoatLayer, 1);
        EXPECT_EQ(seats, 1);
        EXPECT_NE(object.GetComponentInChildren<MeshCollider>(), nullptr);
        EXPECT_GT(Vector3::Distance(boat->_exitPoint->position(), object.transform().position()), 1.0f);
        // Each row's boat is placed at the origin, so the last one has to go before the next
        // appears.
        Object::Destroy(object);
        Step();
    }
}

TEST_F(BoatTemplatesTest, TheDriverPlaysItsPoseWhenSomeoneSitsDown)
{
    const Template* prefab = Resources::Load(boats->BoatDatas().front().Prefab);
    GameObject& object = Instantiate(*prefab, {0, 0, 0}, Quaternion::identity());
    Step();
    Boat& boat = *object.GetComponent<Boat>();
    // Any transform will do as the sitter, so a bare object stands in for the player.
    boat.Sit(GameObject::Create("Body").transform());
    Step();
    EXPECT_TRUE(boat._obby->gameObject().activeSelf());
    // The expected pose follows the boat's own setting: "sit" for AnimType::sit, "stand" for any
    // other value.
    const char* pose = boat._obbyAnimation == Boat::AnimType::sit ? "sit" : "stand";
    EXPECT_TRUE(boat._obby->GetCurrentAnimatorStateInfo(0).IsName(pose));
    EXPECT_NE(boat._obby->GetBoneTransform(HumanBodyBones::Head), nullptr);
}
} // namespace
