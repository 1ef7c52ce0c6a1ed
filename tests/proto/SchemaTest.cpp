// The schemas against the totals the message catalogue states: a missing,
// extra or mislabelled field anywhere shows up here.

#include "proto/MessageCatalog.h"
#include "proto/MessageDescriptor.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace Vek::Core::PB {
namespace {

// Sorts a field into one of the keys the totals below are counted under. The label decides first:
// both list labels drop the element type, so a packed Int32 list and a packed Bool list both count
// as "repeated packed". A single field gets its label and the group of its type, so an optional
// Int32 becomes "optional scalar".
std::string KindOf(const FieldDescriptor& f) {
    if (f.label == FieldLabel::Packed) return "repeated packed";
    if (f.label == FieldLabel::Repeated) return "repeated unpacked";
    // The two list labels have returned by now, so whatever is not Required here is taken as
    // optional.
    const std::string label = f.label == FieldLabel::Required ? "required " : "optional ";
    switch (f.type) {
        case FieldType::String:
            return label + "text";
        case FieldType::Bytes:
            return label + "bytes";
        case FieldType::Record:
            return label + "record";
        // Integers, floating point numbers and booleans land here together. A field that changes
        // from one to another leaves these totals as they were; the oracle test compares the exact
        // types.
        default:
            return label + "scalar";
    }
}

// Walks the whole catalogue once, tallies classes and fields into two maps and compares each map
// whole. A key enters a map when it is first counted, so a kind or direction nobody expected fails
// the test just as a wrong number does.
TEST(Schema, FieldAndClassTotalsMatchTheCatalogue) {
    std::map<std::string, int> fields, classes;
    for (const MessageDescriptor* d : MessageCatalog::Instance().All()) {
        // Records share one key; any other class counts under its direction letter.
        classes[d->IsRecord() ? std::string("record") : std::string(1, d->direction)]++;
        // This is a second count for the same class: an S class with no fields adds one to "S" and
        // one to "without fields".
        if (!d->fieldCount) classes["without fields"]++;
        for (const FieldDescriptor& f : d->Fields()) fields[KindOf(f)]++;
    }
    // The subtraction says that the schemas hold 547 lists, 176 of them packed and 371 not. The
    // packed total is also the number of names listed in ExactlyTheListedRepeatedFieldsArePacked,
    // so a new packed field has to be entered in both places.
    const std::map<std::string, int> expectedFields = {
        {"required scalar", 1708}, {"required text", 80},    {"required bytes", 2},
        {"required record", 22},   {"optional scalar", 533}, {"optional text", 32},
        {"optional bytes", 5},     {"optional record", 14},  {"repeated unpacked", 547 - 176},
        {"repeated packed", 176},
    };
    EXPECT_EQ(fields, expectedFields);
    // The last entry overlaps the others. Without it the counts add up to 567 + 734 + 7 + 11 + 2 +
    // 29 = 1350, the size the catalog test expects of All().
    const std::map<std::string, int> expectedClasses = {
        {"C", 567}, {"S", 734}, {"R", 7}, {"T", 11}, {"I", 2}, {"record", 29}, {"without fields", 196},
    };
    EXPECT_EQ(classes, expectedClasses);
}

// Few fields use these three features, so the test names them instead of counting them. Comparing
// whole sets shows a field that lost a feature as well as one that gained it, and makes the order
// of the catalogue irrelevant.
TEST(Schema, OnlyTheNamedFieldsUseDefaultsSint32AndFixed64) {
    std::set<std::string> defaults, sint32, fixed64;
    for (const MessageDescriptor* d : MessageCatalog::Instance().All()) {
        for (const FieldDescriptor& f : d->Fields()) {
            const std::string name = std::string(d->name) + "." + std::string(f.name);
            // A stored value of zero counts as no default, so a default equal to zero is not
            // listed. The number is part of the entry: a default of 1 on count gives
            // "C_Item_Sell_0x36.count=1", and a changed number fails like a changed field.
            if (f.defaultValue) defaults.insert(name + "=" + std::to_string(f.defaultValue));
            if (f.type == FieldType::SInt32) sint32.insert(name);
            if (f.type == FieldType::Fixed64) fixed64.insert(name);
        }
    }
    EXPECT_EQ(defaults,
              (std::set<std::string>{"C_Item_Sell_0x36.count=1", "C_Item_Use_0x37.count=1",
                                     "C_Item_Refine_0x3E.timecnt=1", "C_TreasureMap_Open_0x9D1.id=255"}));
    EXPECT_EQ(sint32, (std::set<std::string>{"S_Leadboard_MyRank_0x601.param"}));
    // The same four fields stand in an S and a T class, so a change to one has to be made in both;
    // ClassesThatShareABodyHaveTheSameFields compares the two classes in full.
    EXPECT_EQ(fixed64,
              (std::set<std::string>{"S_User_Encrypt_0x08.keyC1", "S_User_Encrypt_0x08.keyC2",
                                     "S_User_Encrypt_0x08.keyCIV1", "S_User_Encrypt_0x08.keyCIV2",
                                     "T_User_Encrypt_0x8010.keyC1", "T_User_Encrypt_0x8010.keyC2",
                                     "T_User_Encrypt_0x8010.keyCIV1", "T_User_Encrypt_0x8010.keyCIV2"}));
}

// Packing decides the wire form: a packed list is one length-prefixed run, an unpacked one repeats
// the tag before each element. A wrong label would therefore change the encoded bytes while the
// values stayed right, which is why each packed field is named here.
TEST(Schema, ExactlyTheListedRepeatedFieldsArePacked) {
    // Each entry is the class name, a dot and the field name, the form in which the loop below
    // builds its own. Records such as HeroData appear under their own name, not under the messages
    // that contain them.
    const std::set<std::string> listed = {
        "C_BField_ArmyStart_0x8A4.cities",
        "C_BField_OtherPlayerInfo_0x8B0.playerId",
        "C_Battle_Request_0x210.para",
        "C_Formation_IntoBattle_0x223.offList",
        "C_Formation_IntoBattle_0x223.onList",
        "C_Item_Assemble_0x39.item",
        "C_Item_BuyEssence_0x51.gemIds",
        "C_Item_DarkHeroPellet_0x5A.item",
        "C_Item_Exchange_0x3B.item",
        "C_NationWar_OtherPlayerInfo_0x830.playerId",
        "CommonAccessoryData.refine",
        "CommonBattleHeroAttr.attr",
        "CommonBattleHeroAttr.effects",
        "CommonOtherHeroHorse.horseSoul",
        "CommonOtherHeroInfo.attr",
        "CommonPlayerInfo.heroes",
        "HeroChange.gift",
        "HeroChange.giftState",
        "HeroChange.preciousId",
        "HeroChange.skillIDs",
        "HeroChange.skillLevels",
        "HeroData.gift",
        "HeroData.giftState",
        "HeroData.preciousId",
        "HeroData.skillIDs",
        "HeroData.skillLevels",
        "Item.attr",
        "S_ActDungeon_BattleSuccessAward_0x966.inst",
        "S_ActDungeon_BattleSuccessAward_0x966.items",
        "S_ActDungeon_RankAwardRes_0x965.inst",
        "S_ActDungeon_RankAwardRes_0x965.items",
        "S_ActFortune_Crack_0x95D.items",
        "S_ActFortune_Treasure_0x95E.items",
        "S_ActPoll_Info_0x96D.count",
        "S_BField_BarStatus_0x88E.cities",
        "S_BField_Cities_0x8C4.cities",
        "S_BField_CityPlayerBattle_0x886.battles",
        "S_BField_Info_0x881.buildCities",
        "S_BField_Info_0x881.cards",
        "S_BField_Lords_0x88B.lordsInfo",
        "S_BField_PlayerMove_0x889.jumps",
        "S_BField_PlayerMove_0x889.moves",
        "S_BField_PlayerNum_0x883.num",
        "S_BField_Quests_0x885.quests",
        "S_BField_Teams_0x88D.factionInfo",
        "S_Barbarian_Change_0x9A2.items",
        "S_Barbarian_Info_0x9A0.items",
        "S_Barbarian_Quests_0x9A4.quests",
        "S_Battle_End_0x211.items",
        "S_Battle_Request_0x210.bossItems",
        "S_Battle_Request_0x210.commonItems",
        "S_Battle_Request_0x210.para",
        "S_Carmot_Collect_0x325.items",
        "S_Carmot_TalentUpdate_0x327.carmotTalents",
        "S_Commerce_Info_0x80.trades",
        "S_DailySign_InfoRes_0x563.totalaward",
        "S_DailySign_ResTotalAward_0x562.inst",
        "S_DailySign_ResTotalAward_0x562.items",
        "S_DailySign_ResTotalAward_0x562.totalaward",
        "S_DailySign_SignCheckRes_0x561.inst",
        "S_DailySign_SignCheckRes_0x561.items",
        "S_DailySign_SignCheckRes_0x561.totalaward",
        "S_FineTreasure_Info_0xA50.items",
        "S_FineTreasure_Take_0xA52.items",
        "S_Formation_Info_0x220.formationLvl",
        "S_GuildClash_CartUpdate_0x4D9.heroes",
        "S_GuildClash_CartsPanel_0x4E0.guildIds",
        "S_GuildClash_Carts_0x4D8.carts",
        "S_GuildClash_Rank_0x4D5.ranks",
        "S_GuildWar_CampReward_0x870.items",
        "S_GuildWar_Enter_0x850.cards",
        "S_GuildWar_Status_0x851.alive",
        "S_GuildWar_Status_0x851.camps",
        "S_Guild_Happenings_0x489.params",
        "S_Guild_Happenings_0x489.players",
        "S_Guild_MyApplies_0x488.guildId",
        "S_Guild_NewHappenings_0x48A.params",
        "S_Guild_NewHappenings_0x48A.players",
        "S_Guild_PlayerOnline_0x48B.players",
        "S_Guild_Raid_0x4C0.players",
        "S_Guild_TreasureList_0x49C.data",
        "S_Hero_Info_0x120.carmotTalents",
        "S_Item_Change_0x31.change",
        "S_Item_Change_0x31.changeparam",
        "S_Item_Change_0x31.currency",
        "S_Item_Change_0x31.remove",
        "S_Item_Change_0x31.stackable",
        "S_Item_Change_0x31.stackstamp",
        "S_Item_JewelCrack_0x56.items",
        "S_Item_List_0x30.currency",
        "S_Item_List_0x30.protect",
        "S_Item_List_0x30.stackable",
        "S_Item_List_0x30.stackstamp",
        "S_Item_Relocate_0x32.position",
        "S_Item_Relocate_0x32.target",
        "S_Item_Sync_0x3C.currency",
        "S_Item_Sync_0x3C.items",
        "S_Mail_List_0x200.mailIdChanges",
        "S_Minion_AllInfo_0x530.minion",
        "S_Minion_AllInfo_0x530.shard",
        "S_Minion_InfoChange_0x536.minion",
        "S_Minion_InfoChange_0x536.shard",
        "S_NationWar_CapitalCap_0x831.cityId",
        "S_NationWar_Cities_0x833.cities",
        "S_NationWar_CityPlayerBattle_0x806.battles",
        "S_NationWar_Info_0x801.cards",
        "S_NationWar_Info_0x801.envoy",
        "S_NationWar_Info_0x801.treasure",
        "S_NationWar_Lords_0x80B.lordsInfo",
        "S_NationWar_PlayerMove_0x809.jumps",
        "S_NationWar_PlayerMove_0x809.moves",
        "S_NationWar_PlayerNum_0x803.num",
        "S_NationWar_Quests_0x805.quests",
        "S_NationWar_Treasure_0x830.treasure",
        "S_Nsnatch_ChangeAward_0x559.items",
        "S_Nsnatch_Res_0x554.award",
        "S_Nsnatch_Reward_0x557.items",
        "S_PickHeroPVP_DrawCardList_0x798.cards",
        "S_PickHeroPVP_Info_0x791.battles",
        "S_PickHeroPVP_Info_0x791.heroes",
        "S_PickHeroPVP_ReplayList2_0x795.replays",
        "S_Player_DailyInfo_0x26.dailyProg",
        "S_Player_DailyUpdate_0x29.data",
        "S_Player_GetConvertVipExp_0x1069.items",
        "S_Player_OtherInfo_0x28.flagId",
        "S_Player_OtherInfo_0x28.separateItems",
        "S_Player_OtherInfo_0x28.trainCount",
        "S_Player_Rebate_0x1064.items",
        "S_Quiz_FinishBoard_0x9C7.score",
        "S_Quiz_Rank_0x9C6.score",
        "S_Quiz_UpdateCount_0x9C5.actPlayers",
        "S_Quiz_UpdateCount_0x9C5.playerId",
        "S_Race_BetInfo_0x644.bets",
        "S_Race_Detail_0x641.events",
        "S_Race_Detail_0x641.horses",
        "S_Race_Detail_0x641.ranks",
        "S_Race_Detail_0x641.speed",
        "S_Snatch_Reward_0x553.inst",
        "S_Snatch_Reward_0x553.items",
        "S_Store_BuyRes_0x171.hero",
        "S_Store_BuyRes_0x171.inst",
        "S_Store_BuyRes_0x171.items",
        "S_Store_List_0x170.buyNum",
        "S_Story_Info2_0xA44.cityId",
        "S_Story_Info2_0xA44.randomHeroes",
        "S_Story_Info2_0xA44.squads",
        "S_Story_Info_0xA40.info",
        "S_TreasureMap_Info_0x9D0.quests",
        "S_TreasureMap_Open_0x9D1.quests",
        "S_Warfare_BarStart_0xA16.cities",
        "S_Warfare_CityChange_0xA11.cities",
        "S_Warfare_Enter_0xA01.cards",
        "S_Warfare_Enter_0xA01.specCities",
        "S_Warfare_Enter_0xA01.strategy",
        "S_Warfare_Info_0xA10.cart",
        "S_Warfare_Info_0xA10.cities",
        "S_Warfare_KnockResult_0xA26.cards",
        "S_Warfare_KnockResult_0xA26.items",
        "S_Warfare_Leaderboard_0xA1D.playerCount",
        "S_Warfare_Leaderboard_0xA1D.score",
        "S_Warfare_Panel_0xA1E.guildId",
        "S_Warfare_Quests_0xA18.quests",
        "S_WonderActivity_CodeUse_0x93B.items",
        "S_WonderActivity_FestivalGetRes_0x949.hero",
        "S_WonderActivity_FestivalGetRes_0x949.inst",
        "S_WonderActivity_FestivalGetRes_0x949.items",
        "S_WonderActivity_GetAwardRes_0x942.hero",
        "S_WonderActivity_GetAwardRes_0x942.inst",
        "S_WonderActivity_GetAwardRes_0x942.items",
        "S_WonderActivity_TurntableRes_0x950.hero",
        "S_WonderActivity_TurntableRes_0x950.inst",
        "S_WonderActivity_TurntableRes_0x950.items",
        "S_Workshop_Gather_0x588.items",
        "S_Worship_Aword_0x901.inst",
        "S_Worship_Aword_0x901.items",
        "SnatchHeroBase.items",
    };
    std::set<std::string> packed;
    for (const MessageDescriptor* d : MessageCatalog::Instance().All())
        for (const FieldDescriptor& f : d->Fields())
            if (f.label == FieldLabel::Packed)
                packed.insert(std::string(d->name) + "." + std::string(f.name));
    // Equality works in both directions: a packed field that is not listed fails, and so does a
    // listed one that has become unpacked, been renamed or gone.
    EXPECT_EQ(packed, listed);
}

// Compares the field tables of each pair position by position, so the same fields in another order
// fail too. Offsets, presence bits and default values are not compared.
TEST(Schema, ClassesThatShareABodyHaveTheSameFields) {
    // A replay is written as the one and read back as the other; the chat
    // server's key message carries the game server's.
    const std::pair<const char*, const char*> pairs[] = {
        {"C_Battle_ReplaySave_0x212", "S_Battle_ReplayLoad_0x212"},
        {"S_User_Encrypt_0x08", "T_User_Encrypt_0x8010"},
    };
    for (const auto& [first, second] : pairs) {
        // The trace carries only the first name of the pair, which is enough to tell the pairs
        // apart.
        SCOPED_TRACE(first);
        const MessageDescriptor* a = MessageCatalog::Instance().Find(first);
        const MessageDescriptor* b = MessageCatalog::Instance().Find(second);
        // Ends the test on an unknown name, before either pointer is used; the pairs after it are
        // then not looked at.
        ASSERT_TRUE(a && b);
        // Has to hold before the loop, which indexes both field arrays with the count of the first
        // class.
        ASSERT_EQ(a->fieldCount, b->fieldCount);
        for (std::uint32_t i = 0; i < a->fieldCount; ++i) {
            const FieldDescriptor& fa = a->fields[i];
            const FieldDescriptor& fb = b->fields[i];
            EXPECT_EQ(fa.name, fb.name);
            EXPECT_EQ(fa.tag, fb.tag);
            EXPECT_EQ(fa.type, fb.type);
            EXPECT_EQ(fa.label, fb.label);
            // For a field that holds a record, both classes must refer to the same record
            // description, not merely to one with similar fields.
            EXPECT_EQ(fa.record, fb.record);
        }
    }
}

} // namespace
} // namespace Vek::Core::PB
