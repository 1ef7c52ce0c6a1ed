// The settled-battle preview's player blocks and its row choice: the own side always shows
// the lord picture by sex, the enemy side the row's picture when it has one; the plain form
// knows the two computer names' pictures; the flag takes the row's prefix or the plain
// one; the name carries the level; the row is the last one of the battle type whose legion
// is 0 or the enemy legion (any legion in a fight between players).

#include "battle/core/model/BattlePreviewConfig.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/record/HeroInfo.h"
#include "battle/screen/BattleHeroList.h"
#include "battle/screen/BattlePreview.h"
#include "battle/screen/BattlePreviewPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/Localized.h"
#include "ui/text/NumberUtil.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/UIImage.h"

#include <gtest/gtest.h>

#include <functional>

namespace Vek::Module::Battle {
namespace {

using Utils::Text;

// Level and battle points are the same for each player built here, so the first test can expect
// one name suffix and one points text for all its cases; a test that needs other points overwrites
// battlePoint afterwards.
std::shared_ptr<CommonUI::CommonPlayer> PreviewPlayer(const std::string& name, std::uint32_t sex,
                                                      std::uint32_t faction) {
    auto player = std::make_shared<CommonUI::CommonPlayer>();
    player->name = name;
    player->sex = sex;
    player->faction = faction;
    player->level = 12;
    player->battlePoint = 1350;
    return player;
}

// LookOf works out picture, flag, name and points from its arguments alone, so this test needs no
// scene and no game objects.
TEST(BattlePreviewPlayersTest, PicturesFlagsNamesAndPointsByRowAndSide) {
    // Loaded before the players are built, because the two computer names below are looked up with
    // Text. The entry for 34 keeps its leading space, which is what separates number and suffix in
    // "A 12 lv".
    Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0,
                                           std::string("34; lv\n499;Power\n864;Warlord\n865;Raider\n"));
    BattlePreviewConfig row;
    row.bodyImage("Hero_FullBody_boss");
    // The faction number is appended to this prefix: faction 2 gives "T_Flag_Own_2".
    row.myFactionFix("T_Flag_Own_");
    const auto lady = PreviewPlayer("A", CommonUI::CommonPlayer::WOMAN, 2);
    const auto warlord = PreviewPlayer(Text(BattlePreviewPlayer::kWarlordText), 0, 3);
    const auto raider = PreviewPlayer(Text(BattlePreviewPlayer::kRaiderText), 0, 3);
    struct Case {
        const CommonUI::CommonPlayer* player;
        const BattlePreviewConfig* row;
        bool own;
        std::string picture, flag;
    };
    // The first two cases differ only in the side: the same row gives its boss picture and the
    // plain flag to the enemy, but the lord picture and the row's flag prefix to the own side. The
    // last case fixes the precedence: a row with a picture wins over the warlord's name, which
    // picks "Hero_FullBody_manwang" only when there is no row.
    const Case cases[] = {
        {lady.get(), &row, true, "Hero_FullBody_zhugong2", "T_Flag_Own_2"},
        {lady.get(), &row, false, "Hero_FullBody_boss", "T_CommonUI_SmallCountryFlag2"},
        {lady.get(), nullptr, false, "Hero_FullBody_zhugong2", "T_CommonUI_SmallCountryFlag2"},
        {warlord.get(), nullptr, false, "Hero_FullBody_manwang", "T_CommonUI_SmallCountryFlag3"},
        {raider.get(), nullptr, false, "Hero_FullBody_manbing", "T_CommonUI_SmallCountryFlag3"},
        {warlord.get(), &row, false, "Hero_FullBody_boss", "T_CommonUI_SmallCountryFlag3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player->name + (c.row ? " with a row" : " plain") + (c.own ? " own" : " enemy"));
        const BattlePreviewPlayer::PlayerLook look = BattlePreviewPlayer::LookOf(c.player, c.row, c.own);
        EXPECT_EQ(look.picture, c.picture);
        EXPECT_EQ(look.flag, c.flag);
        EXPECT_EQ(look.name, c.player->name + " 12 lv");
        // The expected number goes through the same formatter as the label, so the check does not
        // depend on how thousands are written.
        EXPECT_EQ(look.points, "Power " + Utils::NumberUtil::FormatNumber(std::uint64_t{1350}));
    }
    EXPECT_EQ(BattlePreviewPlayer::LookOf(nullptr, &row, false), BattlePreviewPlayer::PlayerLook{})
        << "no player, empty block";
}

// A block loads the full-body picture as an image, not a sprite name, fills its labels,
// and is emptied for a missing player; its line-up follows later.
TEST(BattlePreviewPlayersTest, TheBlockLoadsItsPictureFillsItsLabelsAndEmptiesWithoutAPlayer) {
    Engine::Scene scene;
    Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, std::string("34; lv\n499;Power\n"));
    Engine::GameObject* block = Engine::GameObject::Create("PlayerA");
    auto* avatar = Engine::GameObject::Create(BattlePreviewPlayer::kAvatarPath, block)
                       ->AddComponent<CommonUI::UIImage>();
    auto* flag = Engine::GameObject::Create(BattlePreviewPlayer::kFactionPath, block)
                     ->AddComponent<Engine::UISprite>();
    Engine::UILabel* labels[2];
    const char* paths[] = {BattlePreviewPlayer::kNamePath, BattlePreviewPlayer::kPointsPath};
    for (int i = 0; i < 2; ++i)
        labels[i] = Engine::GameObject::Create(paths[i], block)->AddComponent<Engine::UILabel>();
    Engine::GameObject* lineUp = Engine::GameObject::Create(BattlePreviewPlayer::kHeroListPath, block);
    Engine::GameObject::Create(BattleHeroList::kGridPath, lineUp);
    // The template stays inactive and is not counted as a cell: the list is expected to be empty
    // before SetHeroes and to hold exactly one cell after it.
    Engine::GameObject::Create(BattleHeroList::kCellTemplatePath, lineUp)->SetActive(false);
    auto* heroList = lineUp->AddComponent<BattleHeroList>();
    auto* player = block->AddComponent<BattlePreviewPlayer>();
    // This row has no body image. The block is filled as the own side, so the picture comes from
    // the player's sex and only the flag prefix is taken from the row.
    BattlePreviewConfig row;
    row.myFactionFix("T_Flag_Own_");
    const auto lady = PreviewPlayer("A", CommonUI::CommonPlayer::WOMAN, 2);
    player->SetPlayer(lady.get(), row, true);
    EXPECT_EQ(avatar->LoadAssetName(), "Hero_FullBody_zhugong2");
    EXPECT_EQ(flag->spriteName, "T_Flag_Own_2");
    EXPECT_EQ(labels[0]->text(), "A 12 lv");
    EXPECT_TRUE(heroList->cells.empty()) << "the line-up comes later";
    auto hero = std::make_shared<HeroInfo>();
    hero->name = "Guan";
    hero->leftHpPer = 0.25f;
    player->SetHeroes({hero});
    // The list keeps the heroes in source and their heads in cells, so both are checked: one hero
    // handed over, one head built.
    ASSERT_EQ(heroList->source.size(), 1u);
    EXPECT_EQ(heroList->cells.size(), 1u) << "a head for the hero";

    // The block was filled above, so the empty texts prove that a null player clears old content
    // and does not merely leave the block untouched.
    player->SetPlayer(nullptr);
    EXPECT_EQ(flag->spriteName, "");
    EXPECT_EQ(labels[0]->text(), "");
    EXPECT_EQ(labels[1]->text(), "");
}

TEST(BattlePreviewPlayersTest, ASettledBattleShowsTheBattlePointsOfItsOwnSummaries) {
    Engine::Scene scene;
    Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, std::string("34; lv\n499;Power\n"));
    Engine::GameObject* root = Engine::GameObject::Create("BattlePreview");
    // Each block gets only its points label. Filling it therefore also has to work without the
    // picture, flag, name and line-up parts.
    Engine::UILabel* points[2];
    const char* sides[] = {BattlePreview::kPlayerAPath, BattlePreview::kPlayerBPath};
    for (int i = 0; i < 2; ++i) {
        Engine::GameObject* block = Engine::GameObject::Create(sides[i], root);
        points[i] = Engine::GameObject::Create(BattlePreviewPlayer::kPointsPath, block)
                        ->AddComponent<Engine::UILabel>();
        block->AddComponent<BattlePreviewPlayer>();
    }
    auto* preview = root->AddComponent<BattlePreview>();
    // The account knows nothing of the line-ups that fought.
    const auto account = PreviewPlayer("A", 0, 1);
    // Zero makes the source of the number visible: a block filled from the account would show 0
    // points where 10831 is expected.
    account->battlePoint = 0;
    // The hook is static and shared by all previews. The lambda holds its own shared pointer, so
    // the account lives as long as the hook is set.
    BattlePreview::ownPlayer = [account] { return account; };
    BattleVO battle;
    battle.playerA = PreviewPlayer("A", 0, 1);
    battle.playerA->battlePoint = 10831;
    battle.playerB = PreviewPlayer("Border warden", 0, 3);
    battle.playerB->battlePoint = 1871;
    BattlePreviewConfig row;
    // Both ways of showing a battle run through the same checks. The lambdas capture by reference,
    // so preview, battle and row must outlive the loop.
    struct Case {
        const char* form;
        std::function<void()> show;
    } const cases[] = {{"with a row", [&] { preview->SetBattleVO(battle, row); }},
                       {"plain", [&] { preview->SetPlayers(battle); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // Emptied before each form, otherwise the plain form could pass on the text left by the
        // form with a row.
        points[0]->text("");
        points[1]->text("");
        c.show();
        EXPECT_EQ(points[0]->text(), "Power " + Utils::NumberUtil::FormatNumber(10831));
        EXPECT_EQ(points[1]->text(), "Power " + Utils::NumberUtil::FormatNumber(1871));
    }
    // Reset because the static hook would otherwise carry this account into later tests.
    BattlePreview::ownPlayer = nullptr;
    Engine::Object::DestroyImmediate(root);
}

TEST(BattlePreviewPlayersTest, TheRowIsTheLastOfTheTypeServingTheEnemyLegion) {
    BattlePreviewTable table;
    // The id serves as table key and as the row's own id, so the row found can be named by its id.
    // Ids rise in the order of adding.
    const auto add = [&table](int id, int type, int legion) {
        BattlePreviewConfig row;
        row.id(id);
        row.battleType(type);
        row.legionId(legion);
        table.Add(id, std::move(row));
    };
    add(1, 61, 0);
    add(2, 61, 1001);
    add(3, 62, 0);
    add(4, 61, 1002);
    struct Case {
        int type;
        bool pvp;
        int legion;
        int row; // 0: none
    };
    // For type 61, legion 1001 matches rows 1 and 2, and the later one wins. Legion 1003 has no
    // row of its own and falls back to row 1, whose legion is 0. Between players the legion is
    // ignored, so row 4 is taken although it names legion 1002. Type 62 has only its general row
    // 3, and type 63 has none.
    for (const Case& c : {Case{61, false, 1001, 2}, Case{61, false, 1003, 1}, Case{61, true, 1003, 4},
                          Case{62, false, 7, 3}, Case{63, false, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.type) + " legion " + std::to_string(c.legion));
        const BattlePreviewConfig* row = PreviewRowFor(&table, c.type, c.pvp, c.legion);
        // Ids start at 1, so 0 can stand for a null result and a failure prints the two ids.
        EXPECT_EQ(row != nullptr ? row->id() : 0, c.row);
    }
    // A missing table is a valid input and gives no row.
    EXPECT_EQ(PreviewRowFor(nullptr, 61, false, 0), nullptr);
}

} // namespace
} // namespace Vek::Module::Battle
