// The VIP-plus box: ahead, reached and claimed, and what a press does.

#include "VipTestKit.h"

#include "activities/shop/vip/VipPlusBoxCell.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/ColorPalette.h"

namespace Vek::Module::Vip::Testing {
namespace {

using Look = VipPlusBoxCell::Look;

// Most tests use a box on no game object and read its state from Shown; the others place one on an
// object to check its widgets and its click. The port set here records messages that carry an
// argument, which the base fixture leaves out.
class VipPlusBoxCellTest : public VipFixture {
protected:
    void SetUp() override {
        VipFixture::SetUp();
        box.service = &service;
        service.ports.showSysmsgWith = [this](int id, std::string arg) { argMessages.push_back({id, arg}); };
    }
    VipPlusBoxCell box;
    std::vector<std::pair<int, std::string>> argMessages;
};

// The box has index 2. With box 1 the last one reached it is still ahead, with 2 or 3 it can be
// claimed. The claim argument concerns this box by itself: 1 marks box 2 as claimed, where a mask
// over all boxes would need 4. A claim outweighs being reached, and it alone switches the collider
// off; a box ahead stays pressable so that a press can name its threshold.
TEST_F(VipPlusBoxCellTest, StatesByTheLastBoxReachedAndTheClaimBit) {
    struct Case {
        int openIndex;
        std::uint32_t claimed;
        Look look;
        bool collider;
        const char* sprite;
    };
    const Case cases[] = {
        {-1, 0, Look::Ahead, true, "T_OpenAct_Open5"},    {1, 0, Look::Ahead, true, "T_OpenAct_Open5"},
        {2, 0, Look::Reachable, true, "T_OpenAct_Open5"}, {3, 0, Look::Reachable, true, "T_OpenAct_Open5"},
        {2, 1, Look::Claimed, false, "T_OpenAct_Close5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.openIndex);
        box.SetDate(500, c.claimed, 2);
        box.SetIsOpen(c.openIndex);
        EXPECT_EQ(box.Shown().look, c.look);
        EXPECT_EQ(box.Shown().collider, c.collider);
        EXPECT_EQ(box.Shown().sprite, c.sprite);
        EXPECT_EQ(box.Shown().icon2, c.look == Look::Reachable);
    }
}

TEST_F(VipPlusBoxCellTest, AZeroThresholdHidesTheTotal) {
    box.SetDate(0, 0, 0);
    EXPECT_FALSE(box.Shown().totalShown);
    box.SetDate(1, 0, 0);
    EXPECT_TRUE(box.Shown().totalShown);
}

TEST_F(VipPlusBoxCellTest, TheBoxWearsItsStateOnItsWidgets) {
    Engine::GameObject* object = Engine::GameObject::Create("box");
    object->AddComponent<Engine::UISprite>();
    auto* collider = object->AddComponent<Engine::UICollider>();
    // The labels and parts are in place before the cell is added, so it can find them by name from
    // its first call on.
    for (const char* label : {"expLabel", "totalExpLabel"})
        Engine::GameObject::Create(label, object)->AddComponent<Engine::UILabel>();
    for (const char* part : {"icon1", "icon2", "effect"}) Engine::GameObject::Create(part, object);
    auto* placed = object->AddComponent<VipPlusBoxCell>();
    const auto shown = [object](const char* part) { return object->FindChild(part)->ActiveSelf(); };
    const auto caption = [object] { return object->GetComponentAt<Engine::UILabel>("expLabel")->text(); };
    // Builds the colour tag a caption must begin with. The checks below use rfind with position 0,
    // which can match at the very start or not at all.
    const auto colour = [](int id) {
        return "[" + std::string(Utils::ColorPalette::ColorTextById(id)) + "]";
    };

    placed->SetDate(500, 1, 2);
    placed->SetIsOpen(2);
    // Has to come after SetDate, which hides the effect again, as the second half of this test
    // shows.
    placed->PlayEffect(true);
    EXPECT_EQ(object->GetComponent<Engine::UISprite>()->spriteName, "T_OpenAct_Close5");
    EXPECT_EQ(object->GetComponentAt<Engine::UILabel>("totalExpLabel")->text(), "500");
    EXPECT_TRUE(shown("totalExpLabel"));
    EXPECT_TRUE(shown("icon1"));
    EXPECT_FALSE(shown("icon2"));
    EXPECT_TRUE(shown("effect"));
    EXPECT_EQ(caption().rfind(colour(VipPlusBoxCell::kClaimedColour), 0), 0u);
    EXPECT_FALSE(collider->Enabled()) << "a claimed box cannot be pressed";

    // Reuses the claimed box with new data: the claim is gone, so the collider must come back on,
    // and the threshold of 0 hides the total.
    placed->SetDate(0, 0, 2);
    placed->SetIsOpen(3);
    EXPECT_FALSE(shown("effect")) << "a new date hides the effect";
    EXPECT_FALSE(shown("totalExpLabel"));
    EXPECT_TRUE(shown("icon2"));
    EXPECT_EQ(caption().rfind(colour(VipPlusBoxCell::kReachedColour), 0), 0u);
    EXPECT_TRUE(collider->Enabled());
    // Changes the last box reached without a new SetDate; threshold, claim and index are kept, and
    // box 2 falls back to the colour of a box ahead.
    placed->SetIsOpen(1);
    EXPECT_EQ(caption().rfind(colour(VipPlusBoxCell::kAheadColour), 0), 0u);
    // Removes the object with its children at once, so it is gone before the next test builds its
    // own "box".
    Engine::Object::DestroyImmediate(object);
}

TEST_F(VipPlusBoxCellTest, APressBelowTheThresholdSaysWhatIsMissing) {
    // One short of the threshold. The message's argument is the whole threshold, 500, not the 1
    // still to go, and SetIsOpen is not needed for the refusal.
    user->Account.totalTopup = 499;
    box.SetDate(500, 0, 2);
    box.OnClickVipPlus();
    EXPECT_EQ(argMessages, (std::vector<std::pair<int, std::string>>{{2520, "500"}}));
}

TEST_F(VipPlusBoxCellTest, APressOnTheBoxClaimsIt) {
    user->Account.totalTopup = 499;
    Engine::GameObject* object = Engine::GameObject::Create("box");
    auto* placed = object->AddComponent<VipPlusBoxCell>();
    placed->service = &service;
    placed->SetDate(500, 0, 2);
    // Goes through the object's click listener instead of calling the method. The total is below
    // the threshold, so the message is the visible sign that the click reached the cell.
    Engine::UIEventListener::Get(object)->onClick(object);
    EXPECT_EQ(argMessages, (std::vector<std::pair<int, std::string>>{{2520, "500"}}));
    Engine::Object::DestroyImmediate(object);
}

} // namespace
} // namespace Vek::Module::Vip::Testing
