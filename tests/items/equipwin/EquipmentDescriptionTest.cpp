// The equipment description: its two section titles made from the title template, one
// row per mounted jewel with the jewel's picture, name and first attribute, and for a
// piece without sockets the no-jewel text centred on the panel. The bag's equipment panel
// describes its piece anew when the piece changes.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "items/bag/DescWidgets.h"
#include "items/equipment/EquipmentItem.h"
#include "items/equipwin/EquipServices.h"
#include "items/equipwin/EquipmentDescription.h"
#include "items/equipwin/EquipmentInfo.h"
#include "items/jewels/JewelItem.h"
#include "items/jewels/SubSysJewel.h"
#include "proto/EquipmentConfig.h"
#include "proto/ItemConfig.h"
#include "ui/text/Localized.h"
#include "widgets/icons/UIImage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vek::Module::Inventory {
namespace {

// Ties the jewel to the piece: it is the piece's uid and also goes into the ruby's position, so
// the two have to stay equal for the jewel to count as mounted.
constexpr std::uint32_t kDescribedPiece = 600;

// Each test picks a socket count and then hands the piece over. The ruby is in the jewel store
// from the start, so a test without sockets still has a jewel that must not be drawn.
class EquipmentDescriptionTest : public ::testing::Test {
protected:
    // The description component is added last, when the panel and the title template it builds
    // from already hang under the same root.
    EquipmentDescriptionTest() {
        scene.MakeActive();
        rubyRow.id(23);
        rubyRow.name("Ruby");
        rubyRow.icon("Icon/Jewel/23");
        ruby->itemConfig = &rubyRow;
        // The position packs the host's uid above the low three bits, which hold 1 here: 600 << 3
        // | 1 = 4801. The uid is widened to 64 bits before the shift so that no high bits are
        // lost.
        static_cast<Item&>(*ruby).Position(std::int64_t{kDescribedPiece} << 3 | 1);
        jewels.Add(ruby);
        piece->data.uid = kDescribedPiece;
        piece->eqConfig = &pieceRow;
        services.jewels = &jewels;
        // The last test expects this 30 after the slash of the enhance line, as in "0/30".
        services.accountLevel = [] { return 30; };
        EquipServices::current = &services;
        Engine::GameObject* root = Engine::GameObject::Create("Desc");
        auto* panel = Engine::GameObject::Create("Panel", root)->AddComponent<Engine::UIPanel>();
        // The third value is the width: the titles come out 320 wide and the centred text stands
        // at 320 / 2 = 160.
        panel->baseClipRegion = {160, -90, 320, 180};
        Engine::GameObject* title = Engine::GameObject::Create("TitleTemplate", root);
        title->AddComponent<Engine::UISprite>();
        Engine::GameObject::Create("Label", title)->AddComponent<Engine::UILabel>();
        title->AddComponent<CommonTitle>();
        title->SetActive(false);
        desc = root->AddComponent<EquipmentDescription>();
    }
    // The static pointer refers to a member of this fixture, so it is cleared before that member
    // goes away.
    ~EquipmentDescriptionTest() override { EquipServices::current = nullptr; }
    // Changes the row the piece already points at. Call it before the piece is handed over,
    // because the rows are built from the count at that moment.
    void Sockets(int count) { pieceRow.slots(count); }

    // Looks at direct children of the panel only, in their order. The title template hangs on the
    // root, so just the titles made from it are found, though they share its name.
    std::vector<Engine::GameObject*> Built(std::string_view name) const {
        std::vector<Engine::GameObject*> found;
        for (Engine::GameObject* child : desc->GetGameObject()->FindChild("Panel")->Children())
            if (child->Name() == name) found.push_back(child);
        return found;
    }

    Engine::Scene scene;
    Core::PB::ItemConfig rubyRow;
    Core::PB::EquipmentConfig pieceRow;
    std::shared_ptr<JewelItem> ruby = std::make_shared<JewelItem>();
    std::shared_ptr<EquipmentItem> piece = std::make_shared<EquipmentItem>();
    SubSysJewel jewels;
    EquipServices services;
    EquipmentDescription* desc = nullptr;
};

TEST_F(EquipmentDescriptionTest, AMountedJewelShowsItsPictureBesideItsNameUnderTheJewelTitle) {
    Sockets(2);
    desc->Data(piece);
    const auto titles = Built("TitleTemplate");
    ASSERT_EQ(titles.size(), 2u) << "the enhance and the jewel titles";
    EXPECT_EQ(titles[0]->GetComponent<Engine::UISprite>()->width(), 320) << "as wide as the panel";
    const auto pictures = Built("Picture");
    // Two sockets but one mounted jewel, hence one picture.
    ASSERT_EQ(pictures.size(), 1u);
    const auto* picture = pictures[0]->GetComponent<CommonUI::UIImage>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->LoadAssetName(), "Icon/Jewel/23");
    EXPECT_EQ(picture->width(), 24);
    EXPECT_FLOAT_EQ(pictures[0]->LocalPosition().x, 22);
    const auto lines = desc->Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), ruby->HtmlName()), lines.end());
}

TEST_F(EquipmentDescriptionTest, APieceWithoutSocketsCentresTheNoJewelText) {
    Sockets(0);
    desc->Data(piece);
    EXPECT_TRUE(Built("Picture").empty());
    // The expected text goes through the same localisation key as the description, so the check
    // holds whatever words the table gives.
    const std::string none =
        "[806949]" + Utils::Localized::Instance().Replace(EquipmentDescription::STR_NON_JEWEL_EQUIPED) +
        "[-]";
    Engine::UILabel* shown = nullptr;
    for (Engine::GameObject* child : desc->GetGameObject()->FindChild("Panel")->Children())
        if (auto* label = child->GetComponent<Engine::UILabel>(); label && label->text() == none)
            shown = label;
    ASSERT_NE(shown, nullptr);
    EXPECT_FLOAT_EQ(shown->GetGameObject()->LocalPosition().x, 160) << "half the panel's width";
    // With a top pivot the label's x is the middle of its text, so standing at 160 really centres
    // it.
    EXPECT_EQ(shown->pivot(), Engine::Pivot::Top);
}

TEST_F(EquipmentDescriptionTest, TheBagsPanelDescribesItsPieceAgainWhenThePieceChanges) {
    Sockets(1);
    Engine::GameObject* info = Engine::GameObject::Create("EquipmentInfo");
    // The description becomes a child of the panel before the panel component is added, and from
    // here on the test speaks to the panel alone.
    desc->GetGameObject()->SetParent(info);
    auto* panel = info->AddComponent<EquipmentInfo>();
    const auto described = [this](const std::string& level) {
        const auto lines = desc->Lines();
        return std::find(lines.begin(), lines.end(), "[d7bd70]" + level + "/30[-]") != lines.end();
    };
    panel->Source(piece);
    EXPECT_TRUE(described("0"));
    // The source is not set again, so the new line can only come from the piece's own change: the
    // level goes from "0/30" to "5/30".
    piece->ApplyAttrs({5});
    EXPECT_TRUE(described("5")) << "the enhance level the item change brought";
}

} // namespace
} // namespace Vek::Module::Inventory
