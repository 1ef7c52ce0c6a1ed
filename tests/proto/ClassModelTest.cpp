// The class model: what a fresh message holds and writes, and how the presence
// operations of optional fields behave.

#include "HexBytes.h"
#include "proto/C_Item_Refine_0x3E.h"
#include "proto/C_Item_Sell_0x36.h"
#include "proto/C_Item_Use_0x37.h"
#include "proto/C_TreasureMap_Open_0x9D1.h"
#include "proto/Codec.h"
#include "proto/CommonPlayerInfo.h"
#include "proto/R_User_ChannelMsg_0x8002.h"
#include "proto/S_BField_MatchBattle_0x897.h"
#include "proto/S_Core_BigPacket_0x18.h"
#include "proto/S_Item_List_0x30.h"
#include "proto/S_Player_InfoChange_0x21.h"
#include "proto/S_Player_Info_0x20.h"

#include <gtest/gtest.h>

#include <functional>

namespace Vek::Core::PB {
namespace {

using Test::Hex;
using Test::ToHex;

TEST(ClassModel, FreshMessageWritesItsRequiredZerosInTagOrderAndNothingElse) {
    // Tag 4 (topupStatus2) is declared last but written between tags 3 and 5; the
    // optional vipMonthEnd (10) and the unset required texts (11, 14, 16) are left out.
    S_Player_Info_0x20 info;
    // Each pair is a key and a zero value, the key being tag * 8 for a varint: 20 is tag 4, and
    // the step from 48 to 60 skips tags 10 and 11.
    EXPECT_EQ(ToHex(Encode(info)),
              ToHex(Hex("08 00 10 00 18 00 20 00 28 00 30 00 38 00 40 00 48 00 60 00 68 00 78 00")));

    // Empty lists and absent optionals write nothing; the one required scalar is written.
    S_Item_List_0x30 list;
    EXPECT_TRUE(list.stackstamp.empty());
    EXPECT_TRUE(list.separate.empty());
    EXPECT_EQ(ToHex(Encode(list)), "28 00");
}

TEST(ClassModel, OptionalScalarIsWrittenWhenPresentWhateverItsValue) {
    S_Player_InfoChange_0x21 change;
    // Reading an absent field returns its default and does not make it present.
    EXPECT_EQ(change.lord(), 0u);
    EXPECT_FALSE(change.lordSpecified());
    EXPECT_TRUE(Encode(change).empty());

    change.lord(0);
    EXPECT_TRUE(change.lordSpecified());
    EXPECT_TRUE(change.ShouldSerializelord());
    // Calling the setter is what marks the field present, so even 0 is written, under key 18 for
    // tag 3.
    EXPECT_EQ(ToHex(Encode(change)), "18 00");

    change.Resetlord();
    EXPECT_FALSE(change.lordSpecified());
    EXPECT_TRUE(Encode(change).empty());
}

TEST(ClassModel, DefaultsChangeOnlyWhatAnAbsentFieldReads) {
    struct Case {
        const char* name;
        // Each case wraps its own message type, so one loop can test them all through the same
        // signature.
        std::function<std::uint32_t(std::span<const std::uint8_t>)> readAfterDecode;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {"C_Item_Sell_0x36.count", [](auto b) { return DecodeAs<C_Item_Sell_0x36>(b)->count(); }, 1},
        {"C_Item_Use_0x37.count", [](auto b) { return DecodeAs<C_Item_Use_0x37>(b)->count(); }, 1},
        {"C_Item_Refine_0x3E.timecnt", [](auto b) { return DecodeAs<C_Item_Refine_0x3E>(b)->timecnt(); }, 1},
        {"C_TreasureMap_Open_0x9D1.id", [](auto b) { return DecodeAs<C_TreasureMap_Open_0x9D1>(b)->id(); },
         255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty body is a valid message in which all fields are absent, so each read falls back
        // to the default.
        EXPECT_EQ(c.readAfterDecode(Bytes{}), c.expected);
    }

    // The default is never written for an absent field, and a present one is
    // written even when it equals the default.
    C_Item_Sell_0x36 sell;
    sell.item = 9;
    EXPECT_EQ(ToHex(Encode(sell)), "08 09");
    // Switching presence on stores the default, which is why count appears on the wire as 10 01.
    sell.countSpecified(true);
    EXPECT_EQ(sell.count(), 1u);
    EXPECT_EQ(ToHex(Encode(sell)), "08 09 10 01");
    sell.count(0);
    EXPECT_EQ(ToHex(Encode(sell)), "08 09 10 00");
    // Switching off discards the stored 0, so the next read gives the default 1 again.
    sell.countSpecified(false);
    EXPECT_EQ(sell.count(), 1u);
    EXPECT_EQ(ToHex(Encode(sell)), "08 09");

    C_TreasureMap_Open_0x9D1 open;
    EXPECT_EQ(open.id(), 255u);
    EXPECT_TRUE(Encode(open).empty());
}

TEST(ClassModel, OptionalTextBecomesEmptyTextWhenSwitchedOn) {
    CommonPlayerInfo player;
    EXPECT_EQ(player.name(), "");
    EXPECT_FALSE(player.nameSpecified());

    player.nameSpecified(true);
    EXPECT_TRUE(player.nameSpecified());
    // 12 00 is tag 2 with length 0: the name is present but empty.
    EXPECT_EQ(ToHex(Encode(player)), "08 00 12 00 18 00 20 00");

    player.name("Lu Bu");
    player.nameSpecified(true); // already present: no change
    EXPECT_EQ(player.name(), "Lu Bu");
    // Assigning no value removes the field, and the whole 12 entry disappears from the output.
    player.name(std::nullopt);
    EXPECT_FALSE(player.nameSpecified());
    EXPECT_EQ(ToHex(Encode(player)), "08 00 18 00 20 00");
}

TEST(ClassModel, OptionalBytesStayAbsentWhenSwitchedOnWithoutValue) {
    R_User_ChannelMsg_0x8002 msg;
    // Unlike text, bytes get no empty value here, so the call has nothing to store and the field
    // stays absent.
    msg.audioSpecified(true);
    EXPECT_FALSE(msg.audioSpecified());
    EXPECT_FALSE(msg.audio().has_value());

    // Empty bytes are a value, so only this assignment makes the field present.
    msg.audio(Bytes{});
    EXPECT_TRUE(msg.audioSpecified());
    msg.audioSpecified(false);
    EXPECT_FALSE(msg.audio().has_value());
}

TEST(ClassModel, RequiredTextBytesAndRecordsAreWrittenOnlyWhenHeld) {
    S_Core_BigPacket_0x18 big;
    EXPECT_EQ(ToHex(Encode(big)), "08 00");
    // Unset and empty differ: unset data writes nothing, while empty data writes its key and a
    // zero length.
    big.data = Bytes{};
    EXPECT_EQ(ToHex(Encode(big)), "08 00 12 00");

    S_BField_MatchBattle_0x897 battle;
    // A required record that is not held is left out without an error.
    EXPECT_TRUE(Encode(battle).empty());
    battle.player = std::make_unique<CommonPlayerInfo>();
    // 0a is tag 1 with a length, and 06 counts the bytes of the nested record: three required
    // zeros of two bytes each. Its unset name is left out.
    EXPECT_EQ(ToHex(Encode(battle)), "0a 06 08 00 18 00 20 00");
}

TEST(ClassModel, ExtensionObjectIsCreatedOnlyWhenAskedFor) {
    C_Item_Sell_0x36 sell;
    // Asking with false only looks and does not create the object.
    EXPECT_EQ(sell.GetExtensionObject(false), nullptr);
    Extension* created = sell.GetExtensionObject(true);
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->Empty());
    // Once created the object stays with the message, so a later look returns the same pointer.
    EXPECT_EQ(sell.GetExtensionObject(false), created);
}

} // namespace
} // namespace Vek::Core::PB
