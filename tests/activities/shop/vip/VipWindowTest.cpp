// The VIP window's rules: which products the top-up page lists and in what order, the
// privilege lines of a level and its gift slots, the red point, and the table's line form.

#include "VipTestKit.h"

#include "activities/shop/vip/VIPPanel.h"
#include "activities/shop/vip/VipCsv.h"
#include "activities/shop/vip/VipPrivileges.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "proto/Codec.h"
#include "ui/util/ColorUtil.h"

namespace Vek::Module::Vip::Testing {
namespace {

// Adds products that compete in the list: kFirst3 and kNormal3 share index 3, so one status bit
// decides between them. kUnused is the dearest row and would lead the products if its kind did not
// keep it out.
class VipWindowTest : public VipFixture {
protected:
    void SetUp() override {
        VipFixture::SetUp();
        AddTopup(Topup(kFirst3, 12, 3, VIPModel::FIRST_TOPUP));
        AddTopup(Topup(kNormal3, 30, 3, VIPModel::NORMAL_TOPUP));
        AddTopup(Topup(kUnused, 500, 0, VIPModel::UNUSE_TOPUP));
    }
    // Reduces the list to item ids in display order; the card ids are passed in, so the rule
    // depends on nothing but its arguments.
    std::vector<int> Listed(std::uint32_t status, bool flag1 = false) {
        std::vector<int> ids;
        for (const TopupConfig* row :
             VIPPanel::TopupShowList(*service.topupConfigSet, status, kMonthCard, kForeverCard, flag1))
            ids.push_back(row->itemId());
        return ids;
    }
    static constexpr int kFirst3 = 910, kNormal3 = 911, kUnused = 912;
};

// The cards stand outside the price order: the month card at 30 comes before the forever card at
// 198. A first-purchase row is listed while its index bit is clear, a normal row once it is set.
TEST_F(VipWindowTest, TopupOrderFollowsTheFlagWord) {
    // Cards first, then kind-0 rows whose bit is clear, dearest first.
    EXPECT_EQ(Listed(0), (std::vector<int>{kMonthCard, kForeverCard, kFirst3, kPack}));
    // Bit 3: the normal product replaces the first-purchase one of the same index.
    EXPECT_EQ(Listed(1u << 3), (std::vector<int>{kMonthCard, kForeverCard, kNormal3, kPack}));
    // Bit 30: the owned forever card goes last, except in the flag-1 edition.
    EXPECT_EQ(Listed(VIPModel::kForeverCardBit),
              (std::vector<int>{kMonthCard, kFirst3, kPack, kForeverCard}));
    // Same word as above, but with the flag the owned card keeps its place.
    EXPECT_EQ(Listed(VIPModel::kForeverCardBit, true),
              (std::vector<int>{kMonthCard, kForeverCard, kFirst3, kPack}));
    // Bit 5 removes the pack and bit 7 brings in the normal product at 68, ahead of kFirst3 at 12.
    // Bit 3 is clear, so kNormal3 stays out.
    EXPECT_EQ(Listed((1u << 5) | (1u << 7)), (std::vector<int>{kMonthCard, kForeverCard, kNormal, kFirst3}));
}

TEST_F(VipWindowTest, AGiftSlotShowsTheItemsPictureAndItsNameInTheItemsColour) {
    Engine::Scene scene;
    scene.MakeActive();
    // A level above the fixture's table, with a single gift of three packs. The account is raised
    // to it below, so the page has this row to show.
    VipConfig top = Vip(4, 400);
    Core::PB::ItemNum& gift = top.giftItemNums.emplace_back();
    gift.id(kPack);
    gift.num(3);
    service.vipConfigSet->Add(4, std::move(top));
    user->Account.vip = 4;
    Engine::GameObject* root = Engine::GameObject::Create("VIPPanel");
    Engine::GameObject::Create("topup_ContentContainer", root);
    Engine::GameObject* page = Engine::GameObject::Create("privilege_CotentContainer", root);
    // The names matter, since the panel finds its widgets by them. This template has two gift
    // slots, one more than the row has gifts, to show what happens to the spare one.
    Engine::GameObject* gifts = Engine::GameObject::Create("privilege_vipold1", page);
    for (const char* slot : {"gift0", "gift1"}) {
        Engine::GameObject* icon = Engine::GameObject::Create(slot, gifts);
        icon->AddComponent<Engine::UISprite>()->spriteName = "T_ItemIcon_BG1";
        Engine::GameObject::Create("Name", icon)->AddComponent<Engine::UILabel>();
    }
    std::vector<std::string> warnings;
    // Collects warnings about gift slots and ignores other log lines. The listener writes to a
    // local vector, so it is removed before the first assertion that could leave the test early.
    const int log = Engine::EngineLog::AddListener(
        [&warnings](Engine::LogType type, std::string_view message, std::string_view, bool) {
            if (type == Engine::LogType::Warning && message.find("vipold1/gift") != std::string_view::npos)
                warnings.emplace_back(message);
        });
    auto* panel = root->AddComponent<VIPPanel>();
    panel->service = &service;
    panel->OnVIPButtonClick();
    Engine::EngineLog::RemoveListener(log);
    EXPECT_EQ(warnings, std::vector<std::string>{}) << "the page looks for no gift slot the template lacks";
    ASSERT_TRUE(page->ActiveSelf()) << "the header button turns to the privilege page";
    Engine::GameObject* first = gifts->FindChild("gift0");
    EXPECT_EQ(first->GetComponent<Engine::UISprite>()->spriteName, "icon903");
    // The count is the gift's 3, not the item's own Count of 1, and it stands outside the colour
    // tag.
    EXPECT_EQ(first->FindChild("Name")->GetComponent<Engine::UILabel>()->text(), "[FFFFFF]Pack(first)[-] x3");
    EXPECT_FALSE(gifts->FindChild("gift1")->ActiveSelf()) << "one gift fills one slot";
    Engine::Object::DestroyImmediate(root);
}

TEST(VipPrivileges, KeysReadTheColouredValueExceptForFlags) {
    VipConfig row = Vip(2, 300);
    row.mysteriousShopBuyCount(5);
    row.isDungeonWipeOpen(true);
    row.cartFirstQualityWord("Blue");
    // Ids count from 1, so 4 picks keys[3]. 39 lies past the 38 keys and 0 before the first; both
    // are skipped. The wipe entry is a flag, and its {0} stays as written because there is no
    // value to put in.
    row.sortIds = {1, 4, 18, 39, 0};
    std::vector<std::string> keys(38, "k");
    keys[0] = "Shop buys {0} a day";
    keys[3] = "Sweep {0}";
    keys[17] = "Cart {0}";
    const std::string colour(Utils::ColorUtil::COLOR_BY_ID_String2[2]);
    EXPECT_EQ(PrivilegeLines(row, keys),
              (std::vector<std::string>{"Shop buys " + colour + "5[-] a day", "Sweep {0}",
                                        "Cart " + colour + "Blue[-]"}));
    EXPECT_EQ(PrivilegeValues(row).size(), 38u);
    // With three keys left, ids 4 and 18 fall outside too, and the shop line is the one that
    // remains.
    keys.resize(3);
    EXPECT_EQ(PrivilegeLines(row, keys).size(), 1u);
}

TEST(VipRedPoint, AnUnclaimedGiftOrBoxShowsIt) {
    // Level 1's gift is bit 10, so level 3's is bit 12. It is clear here and the point shows; once
    // it is set nothing is left to take, and level 0 has no gift.
    EXPECT_TRUE(VIPPanel::GiftRedPoint((1u << 10) | (1u << 11), 3));
    EXPECT_FALSE(VIPPanel::GiftRedPoint((1u << 10) | (1u << 11) | (1u << 12), 3));
    EXPECT_FALSE(VIPPanel::GiftRedPoint(0, 0));
    EXPECT_FALSE(VIPPanel::VipPlusRedPoint(-1, 0));
    // Boxes 0 and 1 are reached and the mask marks box 0 as claimed, so box 1 is still waiting.
    // With -1 no box is reached, whatever the mask says.
    EXPECT_TRUE(VIPPanel::VipPlusRedPoint(1, 0b01));
    EXPECT_FALSE(VIPPanel::VipPlusRedPoint(1, 0b11));
}

TEST(VipCsv, LinesBecomeRows) {
    // The header gives no row. Level -1 carries the privilege texts from the fifth column on. In
    // the level 2 line, quotes protect commas inside a field, and a bar separates the gifts, each
    // an id and a number. Its values start with 4 in the fifth column; the 34 commas lead from the
    // fourth value to the 38th and last, the 9.
    const std::string text =
        "level,topUp,gifts\n"
        "-1,,,,Shop {0},Boss {0}\n"
        "2,300,\"2,1000|1,50\",\"3,25\",4,5,6,1" +
        std::string(34, ',') +
        "9\n"
        "3,x\n";
    std::vector<std::string> problems;
    const std::vector<Core::PB::Bytes> rows = VipRowsFromCsvText(text, problems);
    // Must hold before the rows are indexed below, so it ends the test on failure instead of
    // carrying on.
    ASSERT_EQ(rows.size(), 3u);
    VipConfig keys, two, three;
    ASSERT_TRUE(Core::PB::Decode(keys, rows[0]));
    ASSERT_TRUE(Core::PB::Decode(two, rows[1]));
    ASSERT_TRUE(Core::PB::Decode(three, rows[2]));
    EXPECT_EQ(keys.level(), -1);
    EXPECT_EQ(keys.privilegeKeys, (std::vector<std::string>{"Shop {0}", "Boss {0}"}));
    EXPECT_EQ(two.topUp(), 300);
    ASSERT_EQ(two.giftItemNums.size(), 2u);
    EXPECT_EQ(two.giftItemNums[0].id(), 2);
    EXPECT_EQ(two.giftItemNums[0].num(), 1000);
    EXPECT_EQ(two.sortIds, (std::vector<int>{3, 25}));
    EXPECT_EQ(two.mysteriousShopBuyCount(), 4);
    EXPECT_TRUE(two.isDungeonWipeOpen());
    EXPECT_EQ(two.divineVipCount(), 9);
    // The x is no number: the field becomes 0 and one problem is noted, but the row is kept. The
    // columns absent from that short line are not reported.
    EXPECT_EQ(three.topUp(), 0);
    EXPECT_EQ(problems.size(), 1u);
}

} // namespace
} // namespace Vek::Module::Vip::Testing
