// The other-equipment window over another player's gear: the pages by icon and tab,
// the greyed accessory area, the jewel sockets laid out by their count, and the pieces'
// pictures, signet effects and coloured names.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIAssetLoad.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "items/accessories/AccessoryItem.h"
#include "items/equipment/EquipmentItem.h"
#include "social/otherplayer/OtherEquipIcon.h"
#include "social/otherplayer/OtherEquipPages.h"
#include "social/otherplayer/OtherEquipView.h"
#include "social/otherplayer/OtherPlayerInfo.h"
#include "tests/social/otherplayer/GearTestKit.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/UIImage.h"

#include <gtest/gtest.h>

#include <any>

namespace Vek::Module::OtherPlayer::Testing {
namespace {

using Engine::GameObject;

// The fixture builds the window's object tree by hand, under the names the view and these tests
// look up. Show turns gear words into a record through the real OtherPlayerGear::BuildFrom and
// hands it to the view; the tests then drive icons, tabs and heroes and read back pages, labels
// and positions.
class OtherEquipViewTest : public ::testing::Test {
protected:
    OtherEquipViewTest() {
        scene.MakeActive();
        GameObject* window = GameObject::Create("OtherEquip");
        GameObject* icons = GameObject::Create("eqIcons", GameObject::Create("equipTransform", window));
        // Icons 0 to 5 stand for the wear slots and 6 to 8 for the accessories, so clicking icon 6
        // selects the first accessory.
        for (int i = 0; i < 9; ++i) {
            GameObject* icon = GameObject::Create(std::to_string(i), icons);
            GameObject::Create(OtherEquipIcon::kIconPath, icon)->AddComponent<CommonUI::ItemIcon>();
            icon->AddComponent<OtherEquipIcon>();
        }
        for (const char* area : {"accessoryContainer", "accessorygryContainer"})
            GameObject::Create(area, window);
        GameObject* pages = GameObject::Create("pages", window);
        GameObject* prop = GameObject::Create("0", pages);
        GameObject* jewels = GameObject::Create("jewelIcons", prop);
        // Six jewel icons exist whatever the piece; a row that opens four sockets leaves the last
        // two hidden.
        for (int k = 0; k < 6; ++k) GameObject::Create(std::to_string(k), jewels);
        GameObject* battle = GameObject::Create("battle", prop);
        for (const char* label : {"battlePoint", "battlePointText"})
            GameObject::Create(label, battle)->AddComponent<Engine::UILabel>();
        // The caption needs a text of its own, because the centring test counts its printed width.
        battle->FindChild("battlePointText")->GetComponent<Engine::UILabel>()->text("Power");
        // Pages 0 and 1 belong to equipment and pages 2 and 3 to accessories, each pair in tab
        // order.
        prop->AddComponent<OtherEquipProp>();
        GameObject::Create("1", pages)->AddComponent<OtherEquipRefine>();
        GameObject::Create("2", pages)->AddComponent<OtherAccessoryProp>();
        GameObject::Create("3", pages)->AddComponent<OtherAccessoryTemper>();
        view = window->AddComponent<OtherEquipView>();
    }
    // Reads the part's own active flag, not that of its parents. A path that isn't found also
    // gives false, so a false result alone doesn't prove that the part exists.
    bool Shown(const std::string& path) const {
        GameObject* part = view->GetGameObject()->FindChild(path);
        return part && part->ActiveSelf();
    }
    // Feeds the stream to the window as one record. The heroes argument sets only how many
    // positions the builder gets; the zero words in the stream split the gear between them.
    void Show(std::vector<std::uint64_t> words, std::size_t heroes = 1) {
        view->Data(OtherPlayerGear::BuildFrom(items.factory, Reply(std::move(words)), Heroes(heroes)));
    }

    Engine::Scene scene;
    // Built before the constructor body runs and kept for the whole test, so the factory is there
    // for each Show.
    FactoryOver items{GearBundle()};
    OtherEquipView* view = nullptr;
};

// An accessory head with 3 in the enhance bits from 16 up and no jewel or refine bits, so the next
// word in the stream is already another head or a group break.
std::uint64_t Ring(std::uint32_t id) { return id | 3ull << 16; }

// The page is the item's group plus the tab: icon 0 on the second tab gives 0 + 1, icon 6 keeps
// that tab and gives 2 + 1, and the first tab then gives 2 + 0.
TEST_F(OtherEquipViewTest, TheSecondTabShowsRefiningForEquipmentAndTemperingForAccessories) {
    Show({Head(kPiece), Ring(kRing)});
    EXPECT_EQ(view->shownPage(), 0);
    view->onToggle(1);
    EXPECT_EQ(view->shownPage(), 1);
    view->OnClickIcon(6);
    EXPECT_EQ(view->shownPage(), 3);
    // The current tab is counted over all four pages, so it reads 3 here and not the 1 given to
    // onToggle.
    EXPECT_EQ(view->currentTab(), 3);
    view->onToggle(0);
    EXPECT_EQ(view->shownPage(), 2);
    EXPECT_TRUE(Shown("pages/2"));
    EXPECT_FALSE(Shown("pages/0"));
}

TEST_F(OtherEquipViewTest, TheIconsShowTheHerosItemsAndTheBattlePointsSitAroundTheirBlocksCentre) {
    Show({Head(kPiece), Ring(kRing)});
    const auto icon = [this](int k) {
        return view->GetGameObject()
            ->FindChild("equipTransform/eqIcons/" + std::to_string(k))
            ->GetComponent<OtherEquipIcon>();
    };
    ASSERT_TRUE(icon(0)->Source());
    // The cast brings the piece's pointer to the base item type, so the two shared pointers
    // compare as the same object and not merely as equal contents.
    EXPECT_EQ(icon(0)->Source(), std::static_pointer_cast<CommonUI::Item>(view->IconSource(0).piece->item));
    ASSERT_TRUE(icon(6)->Source()) << "the accessory's item";
    EXPECT_EQ(icon(6)->Source(), view->IconSource(6).accessory->item);
    EXPECT_FALSE(icon(1)->Source()) << "an empty slot shows nothing";
    EXPECT_TRUE(icon(0)->Selected());
    view->OnClickIcon(6);
    EXPECT_FALSE(icon(0)->Selected());
    EXPECT_TRUE(icon(6)->Selected());

    // Back to the equipment icon, since the battle labels built by the fixture sit on page 0.
    view->OnClickIcon(0);
    auto* value = view->GetGameObject()->GetComponentAt<Engine::UILabel>("pages/0/battle/battlePoint");
    auto* caption = view->GetGameObject()->GetComponentAt<Engine::UILabel>("pages/0/battle/battlePointText");
    EXPECT_EQ(value->text(), std::to_string(view->IconSource(0).piece->item->BattlePoint()));
    // Half of both printed widths plus a gap of 8, in whole numbers. Widths of 30 and 50 would
    // give (30 + 50 + 8) / 2 = 44, placing the value at 158 and the caption at 246 around the
    // centre 202.
    const int h =
        (static_cast<int>(value->printedSize().x) + static_cast<int>(caption->printedSize().x) + 8) / 2;
    EXPECT_FLOAT_EQ(value->GetGameObject()->LocalPosition().x, 202.f - static_cast<float>(h));
    EXPECT_FLOAT_EQ(caption->GetGameObject()->LocalPosition().x, 202.f + static_cast<float>(h));
    // With two empty labels h would be exactly 8 / 2 = 4, so a larger value shows that real widths
    // went into the sums above.
    EXPECT_GT(h, 4) << "the labels have widths";
}

// The zero word splits the stream: the first hero gets ring 16901, the second gets 16902, whose id
// puts it in accessory slot 1 and leaves slot 0 empty.
TEST_F(OtherEquipViewTest, WithoutAnAccessoryInTheFirstSlotTheAreaIsGreyedAndAnAccessoryPageFallsBack) {
    Show({Ring(kRing), 0, Ring(kRing + 1)}, 2);
    EXPECT_TRUE(Shown("accessoryContainer"));
    // The window has to stand on an accessory page before the hero changes, or there would be
    // nothing to fall back from.
    view->OnClickIcon(6);
    EXPECT_EQ(view->shownPage(), 2);
    // The second hero holds an accessory only in slot 1.
    view->SelectHero(1);
    // The first accessory slot alone decides which area shows. The second hero does own an
    // accessory, yet the grey area replaces the normal one.
    EXPECT_FALSE(Shown("accessoryContainer"));
    EXPECT_TRUE(Shown("accessorygryContainer"));
    // The selection leaves icon 6 for icon 0, and the page follows it from 2 to 0.
    EXPECT_EQ(view->currentItem(), 0);
    EXPECT_EQ(view->shownPage(), 0);
    EXPECT_FLOAT_EQ(view->GetGameObject()->FindChild("equipTransform")->LocalPosition().y, -10.f);
}

TEST_F(OtherEquipViewTest, TheTemperingPageShowsTheRingsBattlePointsAndItsRefiningOrNone) {
    // The refine words name properties by id, so the property table is put in place before a ring
    // is built from them.
    Props::Testing::InstallTestTable();
    GameObject* page = view->GetGameObject()->FindChild("pages/3");
    // Only this test reads the tempering page's labels, so they are added here and not in the
    // fixture.
    for (const char* part : {"nullLabel", "equipName"})
        GameObject::Create(part, page)->AddComponent<Engine::UILabel>();
    GameObject::Create("0", GameObject::Create("propObj", page))->AddComponent<Engine::UILabel>();
    GameObject* battle = GameObject::Create("battle", page);
    for (const char* label : {"battlePoint", "battlePointText"})
        GameObject::Create(label, battle)->AddComponent<Engine::UILabel>();
    // Bit 51 announces one refine word after the head, so a zero in that place is read as an empty
    // refine word and doesn't end the hero's group.
    const std::uint64_t refined = kRing | 0b001ull << 51;
    struct Case {
        const char* what;
        std::uint32_t word;
        bool tempered;
    };
    // The second word carries the property id in its low bits and 40 from bit 7 up. The first
    // names no property, which is what brings up nullLabel in place of propObj.
    for (const Case& c : {Case{"a zero refine word", 0, false},
                          Case{"a refine word of HP", Props::PropId::Hp | 40u << 7, true}}) {
        Show({refined, Pair(c.word, 0)});
        view->OnClickIcon(6);
        view->onToggle(1);
        ASSERT_EQ(view->shownPage(), 3) << c.what;
        EXPECT_EQ(Shown("pages/3/nullLabel"), !c.tempered) << c.what;
        EXPECT_EQ(Shown("pages/3/propObj"), c.tempered) << c.what;
        // The record holds the accessory as a general item; the cast also proves that the factory
        // made a real AccessoryItem for it.
        auto* ring = dynamic_cast<Inventory::AccessoryItem*>(view->IconSource(6).accessory->item.get());
        ASSERT_TRUE(ring) << c.what;
        EXPECT_EQ(
            view->GetGameObject()->GetComponentAt<Engine::UILabel>("pages/3/battle/battlePoint")->text(),
            std::to_string(ring->BattlePoint()))
            << c.what;
        // Returns to the first tab, so both rounds reach page 3 by the same click and toggle.
        view->onToggle(0);
    }
}

TEST_F(OtherEquipViewTest, EveryOpenStartsOnTheFirstTabWhicheverTabTheWindowWasLeftOn) {
    auto record = std::make_shared<OtherPlayerInfo>();
    record->otherGear = OtherPlayerGear::BuildFrom(items.factory, Reply({Head(kPiece)}), Heroes(1));
    // The window takes its record from the first parameter. std::any gives a value back only under
    // its exact type, so the shared pointer itself is stored and not the record.
    view->parameters = std::make_shared<std::vector<std::any>>(std::vector<std::any>{record});
    view->OnDeferShow();
    EXPECT_EQ(view->shownPage(), 0);
    view->onToggle(1);
    ASSERT_EQ(view->shownPage(), 1);
    // The window is reused: its next open shows it again with the record.
    view->OnDeferShow();
    // The second open carries the same parameters, so only the tab left at 1 could have kept the
    // window on page 1.
    EXPECT_EQ(view->currentTab(), 0);
    EXPECT_EQ(view->shownPage(), 0);
    EXPECT_TRUE(Shown("pages/0"));
    EXPECT_FALSE(Shown("pages/1"));
}

TEST_F(OtherEquipViewTest, ThePagesShowTheFullPicturesTheSignetEffectAndTheNameInItsQualityColour) {
    std::vector<std::string> asked;
    // The hook notes each asked name and drops the callback, so no picture ever arrives. What the
    // pages show from here on can't depend on a finished load.
    Engine::UIAssetLoad::Hook() = [&asked](const std::string& name, bool, Core::LoadCallback) {
        asked.push_back(name);
    };
    struct Page {
        const char* path;
        const char* name;
    };
    // Index 6 of a path such as pages/3 is the page digit. Page 3 names its picture equipImage
    // while the others use itemImage, and the name labels differ between the first and second tab.
    for (const Page& page : {Page{"pages/0", "itemName"}, Page{"pages/1", "equipName"},
                             Page{"pages/2", "itemName"}, Page{"pages/3", "equipName"}}) {
        GameObject* object = view->GetGameObject()->FindChild(page.path);
        GameObject* picture = GameObject::Create(page.path[6] == '3' ? "equipImage" : "itemImage", object);
        picture->AddComponent<CommonUI::UIImage>();
        GameObject::Create(page.name, object)->AddComponent<Engine::UILabel>();
    }
    // The ring's picture was left faded out.
    GameObject* ringPicture = view->GetGameObject()->FindChild("pages/2/itemImage");
    // An alpha of 0 together with a tween starting from 0 is the state the ring's page has to undo
    // when it shows.
    ringPicture->AddComponent<Engine::TweenAlpha>()->from = 0.f;
    ringPicture->GetComponent<CommonUI::UIImage>()->alpha(0.f);

    // The sword carries a level-2 tiger signet, whose row names its effect.
    const std::uint32_t tigerAtLevel2 = 1u << 16 | 2u << 20;
    // Head shifts the attribute word up by 16. Its low 16 bits are the enhance level, here 0, then
    // come four bits of signet type and the signet level above them: 0x210000 is type 1 at level
    // 2. The ring is at level 7, the one level with a picture row.
    auto gear = OtherPlayerGear::BuildFrom(
        items.factory, Reply({Head(kPiece, tigerAtLevel2), Ring(kRing) | std::uint64_t(kRingLevel) << 16}),
        Heroes(1));
    Inventory::SignetSet signets;
    Inventory::SignetConfig tiger;
    tiger.id(1);
    // Type, grade and position have to match the sword's signet type, its level and its wear slot
    // 0 for this row to be found.
    tiger.type(1);
    tiger.grade(2);
    tiger.position(0);
    tiger.Fx2("Fx_Tiger");
    signets.Add(1, std::move(tiger));
    Inventory::EquipmentItem& sword = *gear->GetHeroEquip(1)->equipment[0]->item;
    // Set before the record goes to the view, because the page asks for the effect as soon as Data
    // shows it.
    sword.signetConfig = &signets;
    view->Data(gear);
    const std::string swordName = Utils::StringUtils::AddColor(sword.FullName(), sword.Color());
    // Without a colour mark the label checks below would also pass for a plain, uncoloured name.
    ASSERT_NE(swordName, sword.FullName()) << "the quality colour marks the name";
    EXPECT_EQ(view->GetGameObject()->GetComponentAt<Engine::UILabel>("pages/0/itemName")->text(), swordName);
    EXPECT_EQ(asked, (std::vector<std::string>{"Equip_2001", "Fx_Tiger"})) << "the picture, then its effect";

    // Emptied before each switch, so the list holds the requests of the next page alone.
    asked.clear();
    view->onToggle(1);
    EXPECT_EQ(view->GetGameObject()->GetComponentAt<Engine::UILabel>("pages/1/equipName")->text(), swordName);
    EXPECT_EQ(asked, (std::vector<std::string>{"Equip_2001", "Fx_Tiger"}));

    asked.clear();
    view->OnClickIcon(6);
    ASSERT_EQ(view->shownPage(), 3);
    // An accessory asks for its picture only; no effect request follows as it did for the sword.
    EXPECT_EQ(asked, std::vector<std::string>{kRingPicture});
    asked.clear();
    view->onToggle(0);
    ASSERT_EQ(view->shownPage(), 2);
    EXPECT_EQ(asked, std::vector<std::string>{kRingPicture});
    // The hook never answered the load, so the page itself must have set the alpha back to 1.
    EXPECT_FLOAT_EQ(ringPicture->GetComponent<CommonUI::UIImage>()->alpha(), 1.f) << "shown at once";
    // The hook is shared by all users of the loader and refers to this test's own list, so it must
    // not outlive the test.
    Engine::UIAssetLoad::Hook() = nullptr;
}

TEST_F(OtherEquipViewTest, FourSocketsSitInATwoByTwoBlockWhateverTheyHold) {
    // The piece's row opens four sockets: one jewel or four, the block is the same.
    for (const std::vector<std::uint64_t>& words :
         {std::vector<std::uint64_t>{Head(kPiece, 0, 0b011), Pair(1, 2), Pair(3, 4)},
          std::vector<std::uint64_t>{Head(kPiece, 0, 0b001), Pair(0, 2)}}) {
        // Both rounds use one window, so the second layout also has to replace what the first left
        // behind.
        Show(words);
        std::vector<std::pair<float, float>> shown;
        for (int k = 0; k < 6; ++k) {
            GameObject* icon = view->GetGameObject()->FindChild("pages/0/jewelIcons/" + std::to_string(k));
            // Hidden icons are left out, so the comparison below checks the number of visible
            // sockets as well as their places.
            if (icon->ActiveSelf()) shown.emplace_back(icon->LocalPosition().x, icon->LocalPosition().y);
        }
        // Two columns at x 130 and 276 and two rows at y -337 and -425, filled from left to right
        // and then downward. The count comes from the piece's row and not from its jewels.
        EXPECT_EQ(shown,
                  (std::vector<std::pair<float, float>>{{130, -337}, {276, -337}, {130, -425}, {276, -425}}))
            << words.size() << " words";
    }
}

} // namespace
} // namespace Vek::Module::OtherPlayer::Testing
