// Encoding rules beyond the class model: field order, unknown fields, packed and
// unpacked lists, merging, zigzag and fixed-width values.

#include "HexBytes.h"
#include "proto/C_Item_Sell_0x36.h"
#include "proto/Codec.h"
#include "proto/CommonPlayerInfo.h"
#include "proto/FixtureLists.h"
#include "proto/FixtureNode.h"
#include "proto/FixtureScalars.h"
#include "proto/MessageCatalog.h"
#include "proto/MessageDescriptor.h"
#include "proto/S_BField_MatchBattle_0x897.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_Item_Change_0x31.h"
#include "proto/S_Item_List_0x30.h"
#include "proto/S_Leadboard_MyRank_0x601.h"
#include "proto/S_Player_Info_0x20.h"
#include "proto/S_User_Encrypt_0x08.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <thread>

namespace Vek::Core::PB {
namespace {

using Test::Hex;
using Test::ToHex;

template <class T>
std::unique_ptr<T> MustDecode(const Bytes& body) {
    DecodeResult result;
    auto message = DecodeAs<T>(body, &result);
    EXPECT_TRUE(result) << DecodeErrorText(result.error) << " at " << result.offset;
    return message;
}

TEST(Encoding, UnknownFieldsSurviveDecodeAndEncodeAfterTheKnownOnes) {
    struct Case {
        const char* wireType;
        const char* unknown;
    };
    const Case cases[] = {
        {"varint", "f8 01 07"},
        {"fixed64", "39 01 02 03 04 05 06 07 08"},
        {"length-delimited", "2a 03 61 62 63"},
        {"fixed32", "35 01 02 03 04"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wireType);
        auto sell = MustDecode<C_Item_Sell_0x36>(Hex(std::string(c.unknown) + " 08 05 10 03"));
        ASSERT_TRUE(sell);
        EXPECT_EQ(sell->item, 5u);
        EXPECT_EQ(sell->count(), 3u);
        EXPECT_EQ(ToHex(Encode(*sell)), ToHex(Hex(std::string("08 05 10 03 ") + c.unknown)));
    }

    // Unknown fields of a nested record stay with that record.
    auto battle = MustDecode<S_BField_MatchBattle_0x897>(Hex("0a 09 f8 01 07 08 02 18 00 20 00"));
    ASSERT_TRUE(battle && battle->player);
    EXPECT_EQ(ToHex(Encode(*battle)), "0a 09 08 02 18 00 20 00 f8 01 07");
}

TEST(Encoding, FieldsMayArriveInAnyOrderAndAreWrittenInTagOrder) {
    const Bytes reversed =
        Hex("82 01 01 7a 78 00 72 01 61 68 02 60 03 5a 01 73 50 04 48 05 40 06 38 07 30 08 28 09 20 0a 18 0b "
            "10 0c 08 0d");
    auto info = MustDecode<S_Player_Info_0x20>(reversed);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->facAndSex, 13u);
    EXPECT_EQ(info->topupStatus2, 10u);
    EXPECT_EQ(info->level, 9u);
    EXPECT_EQ(info->vipMonthEnd(), 4u);
    EXPECT_EQ(info->serverName, "s");
    EXPECT_EQ(info->phoneNumber, "z");
    EXPECT_EQ(ToHex(Encode(*info)), ToHex(Hex("08 0d 10 0c 18 0b 20 0a 28 09 30 08 38 07 40 06 48 05 50 04 "
                                              "5a 01 73 60 03 68 02 72 01 61 78 00 82 01 01 7a")));
}

TEST(Encoding, PackedAndUnpackedFormsAreBothAccepted) {
    // stackstamp (tag 1) is packed, so it is written packed whichever form it came in;
    // runs in either form are appended in arrival order.
    for (const char* body : {"0a 03 01 96 01", "08 01 08 96 01", "08 01 0a 02 96 01"}) {
        SCOPED_TRACE(body);
        auto list = MustDecode<S_Item_List_0x30>(Hex(body));
        ASSERT_TRUE(list);
        EXPECT_EQ(list->stackstamp, (std::vector<std::uint32_t>{1, 150}));
        EXPECT_EQ(ToHex(Encode(*list)), "0a 03 01 96 01 28 00");
    }
    // protect (tag 12) of S_Item_Change_0x31 is unpacked and is written one entry per element.
    for (const char* body : {"62 03 01 96 01", "60 01 60 96 01"}) {
        SCOPED_TRACE(body);
        auto change = MustDecode<S_Item_Change_0x31>(Hex(body));
        ASSERT_TRUE(change);
        EXPECT_EQ(change->protect, (std::vector<std::uint32_t>{1, 150}));
        EXPECT_EQ(ToHex(Encode(*change)), "08 00 58 00 60 01 60 96 01");
    }
}

TEST(Encoding, NestedRecordArrivingTwiceIsMergedWhileScalarsKeepTheLastValue) {
    auto battle = MustDecode<S_BField_MatchBattle_0x897>(Hex("0a 04 08 07 28 01   0a 05 12 01 78 28 02"));
    ASSERT_TRUE(battle && battle->player);
    EXPECT_EQ(battle->player->userId, 7u);
    EXPECT_EQ(battle->player->name(), "x");
    EXPECT_EQ(battle->player->heroes, (std::vector<std::uint32_t>{1, 2}));

    auto sell = MustDecode<C_Item_Sell_0x36>(Hex("08 01 08 02"));
    ASSERT_TRUE(sell);
    EXPECT_EQ(sell->item, 2u);
}

TEST(Encoding, MissingRequiredFieldsKeepTheirConstructedValues) {
    auto player = MustDecode<CommonPlayerInfo>(Hex("20 05"));
    ASSERT_TRUE(player);
    EXPECT_EQ(player->userId, 0u);
    EXPECT_EQ(player->battlePoint, 5u);
    EXPECT_EQ(ToHex(Encode(*player)), "08 00 18 00 20 05");
}

TEST(Encoding, ClassesWithoutFieldsHaveEmptyBodies) {
    int empty = 0;
    for (const MessageDescriptor* d : MessageCatalog::Instance().All()) {
        if (d->fieldCount) continue;
        ++empty;
        EXPECT_TRUE(Encode(*d->Create()).empty()) << d->name;
    }
    EXPECT_EQ(empty, 196);
}

TEST(Encoding, Sint32TravelsZigzag) {
    struct Case {
        std::int32_t value;
        const char* body;
    };
    const Case cases[] = {{0, "20 00"},
                          {-1, "20 01"},
                          {1, "20 02"},
                          {-64, "20 7f"},
                          {64, "20 80 01"},
                          {INT32_MAX, "20 fe ff ff ff 0f"},
                          {INT32_MIN, "20 ff ff ff ff 0f"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        S_Leadboard_MyRank_0x601 rank;
        rank.param(c.value);
        EXPECT_EQ(ToHex(Encode(rank)), ToHex(Hex(std::string("08 00 10 00 ") + c.body)));
        auto back = MustDecode<S_Leadboard_MyRank_0x601>(Encode(rank));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->param(), c.value);
    }
}

TEST(Encoding, Fixed64IsEightLittleEndianBytes) {
    S_User_Encrypt_0x08 keys;
    keys.keyC1 = 0x0102030405060708ull;
    keys.keyCIV2 = ~0ull;
    EXPECT_EQ(ToHex(Encode(keys)),
              "09 08 07 06 05 04 03 02 01 11 00 00 00 00 00 00 00 00 "
              "19 00 00 00 00 00 00 00 00 21 ff ff ff ff ff ff ff ff");
}

TEST(Encoding, PackedListsOfEveryScalarKindRoundTrip) {
    FixtureLists lists;
    lists.zigzag = {-1, 1, INT32_MIN};
    lists.wide = {1, ~0ull};
    lists.flags = {true, false, true};
    lists.looseZigzag = {-2};
    lists.blobs = {Bytes{}, Bytes{0xAB}};
    const Bytes body = Encode(lists);
    EXPECT_EQ(ToHex(body), ToHex(Hex("0a 07 01 02 ff ff ff ff 0f "
                                     "12 10 01 00 00 00 00 00 00 00 ff ff ff ff ff ff ff ff "
                                     "1a 03 01 00 01 20 03 2a 00 2a 01 ab")));
    auto back = MustDecode<FixtureLists>(body);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->zigzag, lists.zigzag);
    EXPECT_EQ(back->wide, lists.wide);
    EXPECT_EQ(back->flags, lists.flags);
    EXPECT_EQ(back->looseZigzag, lists.looseZigzag);
    EXPECT_EQ(back->blobs, lists.blobs);
}

TEST(Encoding, ListsOfEveryLengthKeepEveryValueWhetherTheyEndTheBodyOrNot) {
    // Values of one to ten bytes, in an order that puts every width at the end of
    // some run; each list alone in the body, then with another field after it.
    const std::int64_t widths[] = {1, -1, 300, -70000, 1ll << 40, INT64_MIN, 5, 1ll << 20, INT64_MAX, 0};
    const char* const lists[] = {"packed int32", "packed sint64", "int32 one per entry"};
    FixtureScalars after;
    after.single(1.5f);
    const Bytes more = Encode(after);
    for (std::size_t length = 0; length <= 40; ++length) {
        for (int list = 0; list < 3; ++list) {
            FixtureScalars written;
            for (std::size_t i = 0; i < length; ++i) {
                const std::int64_t v = widths[(i * 7 + length) % std::size(widths)];
                if (list == 0) written.signedList.push_back(static_cast<std::int32_t>(v));
                if (list == 1) written.zigzagList.push_back(v);
                if (list == 2) written.looseSigned.push_back(static_cast<std::int32_t>(v));
            }
            Bytes body = Encode(written);
            for (bool followed : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << lists[list] << " of " << length << (followed ? ", followed" : ""));
                if (followed) body.insert(body.end(), more.begin(), more.end());
                auto back = MustDecode<FixtureScalars>(body);
                ASSERT_TRUE(back);
                EXPECT_EQ(back->signedList, written.signedList);
                EXPECT_EQ(back->zigzagList, written.zigzagList);
                EXPECT_EQ(back->looseSigned, written.looseSigned);
                EXPECT_EQ(back->singleSpecified(), followed);
            }
        }
    }
}

TEST(Encoding, SignedVarintsFloatsAndDoublesHaveTheirStandardWireForms) {
    struct Case {
        const char* what;
        std::function<void(FixtureScalars&)> set;
        const char* body;
    };
    const Case cases[] = {
        {"int32 150", [](FixtureScalars& m) { m.signed32(150); }, "08 96 01"},
        {"int32 -1 is sign-extended", [](FixtureScalars& m) { m.signed32(-1); },
         "08 ff ff ff ff ff ff ff ff ff 01"},
        {"int32 lowest", [](FixtureScalars& m) { m.signed32(INT32_MIN); },
         "08 80 80 80 80 f8 ff ff ff ff 01"},
        {"int64 -2", [](FixtureScalars& m) { m.signed64(-2); }, "10 fe ff ff ff ff ff ff ff ff 01"},
        {"sint64 -1", [](FixtureScalars& m) { m.zigzag64(-1); }, "18 01"},
        {"sint64 lowest", [](FixtureScalars& m) { m.zigzag64(INT64_MIN); },
         "18 ff ff ff ff ff ff ff ff ff 01"},
        {"float 1.5", [](FixtureScalars& m) { m.single(1.5f); }, "25 00 00 c0 3f"},
        {"float 0 when present", [](FixtureScalars& m) { m.single(0.0f); }, "25 00 00 00 00"},
        {"double -2", [](FixtureScalars& m) { m.precise(-2.0); }, "29 00 00 00 00 00 00 00 c0"},
        {"packed floats",
         [](FixtureScalars& m) {
             m.singles = {1.5f, -0.0f};
         },
         "32 08 00 00 c0 3f 00 00 00 80"},
        {"packed doubles", [](FixtureScalars& m) { m.doubles = {1.0}; }, "3a 08 00 00 00 00 00 00 f0 3f"},
        {"packed int32 with a negative",
         [](FixtureScalars& m) {
             m.signedList = {-1, 1};
         },
         "42 0b ff ff ff ff ff ff ff ff ff 01 01"},
        {"packed sint64",
         [](FixtureScalars& m) {
             m.zigzagList = {1, -2};
         },
         "4a 02 02 03"},
        {"unpacked floats",
         [](FixtureScalars& m) {
             m.looseSingles = {1.5f, 2.0f};
         },
         "55 00 00 c0 3f 55 00 00 00 40"},
        {"unpacked int32", [](FixtureScalars& m) { m.looseSigned = {-1}; },
         "58 ff ff ff ff ff ff ff ff ff 01"},
        {"lowest defaults written when present",
         [](FixtureScalars& m) {
             m.lowest32(m.lowest32());
             m.lowest64(m.lowest64());
         },
         "60 80 80 80 80 f8 ff ff ff ff 01 68 80 80 80 80 80 80 80 80 80 01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureScalars message;
        c.set(message);
        const Bytes body = Encode(message);
        EXPECT_EQ(ToHex(body), ToHex(Hex(c.body)));
        auto back = MustDecode<FixtureScalars>(body);
        ASSERT_TRUE(back);
        EXPECT_EQ(ToHex(Encode(*back)), ToHex(body));
    }
}

TEST(Encoding, VarintsOfEveryWidthTakeTheirShortestForm) {
    // Both sides of every 7-bit boundary, alone and in packed runs of mixed widths,
    // for the 32-bit kind (at most five bytes) and the 64-bit one (at most ten).
    const auto varint = [](Bytes& out, std::uint64_t v) {
        for (; v >= 0x80; v >>= 7) out.push_back(static_cast<std::uint8_t>(v | 0x80));
        out.push_back(static_cast<std::uint8_t>(v));
    };
    std::vector<std::uint64_t> values = {UINT64_MAX};
    for (int bits = 0; bits < 64; ++bits) values.insert(values.end(), {(1ull << bits) - 1, 1ull << bits});
    S_Item_List_0x30 lists;
    Bytes stackstamp, stackable;
    for (const std::uint64_t v : values) {
        SCOPED_TRACE(v);
        const auto narrow = static_cast<std::uint32_t>(v);
        CommonPlayerInfo single;
        single.userId = narrow;
        single.info = v;
        Bytes expected = {0x08};
        varint(expected, narrow);
        expected.push_back(0x18);
        varint(expected, v);
        expected.insert(expected.end(), {0x20, 0x00}); // battlePoint
        EXPECT_EQ(ToHex(Encode(single)), ToHex(expected));
        lists.stackstamp.push_back(narrow);
        lists.stackable.push_back(v);
        varint(stackstamp, narrow);
        varint(stackable, v);
    }
    Bytes expected = {0x0a};
    varint(expected, stackstamp.size());
    expected.insert(expected.end(), stackstamp.begin(), stackstamp.end());
    expected.push_back(0x12);
    varint(expected, stackable.size());
    expected.insert(expected.end(), stackable.begin(), stackable.end());
    expected.insert(expected.end(), {0x28, 0x00}); // ver
    const Bytes body = Encode(lists);
    EXPECT_EQ(ToHex(body), ToHex(expected));
    auto back = MustDecode<S_Item_List_0x30>(body);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->stackstamp, lists.stackstamp);
    EXPECT_EQ(back->stackable, lists.stackable);
}

TEST(Encoding, NewScalarKindsDecodeEveryFormTheyMayArriveIn) {
    // int32 keeps the low 32 bits: a five-byte form (as an unsigned writer gives it)
    // and a value beyond 32 bits both read as what their low bits say.
    auto fromShortForm = MustDecode<FixtureScalars>(Hex("08 ff ff ff ff 0f"));
    ASSERT_TRUE(fromShortForm);
    EXPECT_EQ(fromShortForm->signed32(), -1);
    auto fromWide = MustDecode<FixtureScalars>(Hex("08 81 80 80 80 10"));
    ASSERT_TRUE(fromWide);
    EXPECT_EQ(fromWide->signed32(), 1);

    // A packed list arriving unpacked and an unpacked one arriving packed are
    // appended in arrival order and written back in their declared form.
    auto lists =
        MustDecode<FixtureScalars>(Hex("35 00 00 c0 3f 32 04 00 00 80 3f 52 04 00 00 20 40 55 00 00 80 40"));
    ASSERT_TRUE(lists);
    EXPECT_EQ(lists->singles, (std::vector<float>{1.5f, 1.0f}));
    EXPECT_EQ(lists->looseSingles, (std::vector<float>{2.5f, 4.0f}));
    EXPECT_EQ(ToHex(Encode(*lists)), "32 08 00 00 c0 3f 00 00 80 3f 55 00 00 20 40 55 00 00 80 40");

    // Absent fields read their defaults, including the lowest values.
    FixtureScalars fresh;
    EXPECT_EQ(fresh.lowest32(), INT32_MIN);
    EXPECT_EQ(fresh.lowest64(), INT64_MIN);
    EXPECT_EQ(fresh.single(), 0.0f);
    EXPECT_TRUE(Encode(fresh).empty());
}

TEST(Encoding, LargeNestedRecordsGetMultiByteLengths) {
    // A record over 127 bytes needs a two-byte length; the encoder must make room.
    S_BField_MatchBattle_0x897 battle;
    battle.player = std::make_unique<CommonPlayerInfo>();
    battle.player->name(std::string(200, 'n'));
    const Bytes body = Encode(battle);
    ASSERT_GT(body.size(), 3u);
    EXPECT_EQ(ToHex(Bytes(body.begin(), body.begin() + 3)), "0a d1 01"); // 209 bytes of record
    auto back = MustDecode<S_BField_MatchBattle_0x897>(body);
    ASSERT_TRUE(back && back->player);
    EXPECT_EQ(back->player->name(), std::string(200, 'n'));
}

TEST(Encoding, EachRecordOfAListGetsTheShortestLengthWhateverTheOneBeforeTook) {
    // A node of n children of one value each is 4n bytes long: lengths of one, two
    // and three bytes, on both sides of each boundary, in orders that go from each
    // size to each other one; the children's own lists are written inside them.
    const std::size_t kChildren[][8] = {{1, 40, 40, 1, 5000, 1, 5000, 40},
                                        {31, 32, 33, 32, 31, 4095, 4096, 4095},
                                        {5000, 5000, 40, 40, 5000, 1, 1, 0}};
    const auto withChildren = [](std::size_t n) {
        FixtureNode node;
        for (std::size_t i = 0; i < n; ++i) node.children.emplace_back().value(1);
        return node;
    };
    for (const auto& sizes : kChildren) {
        FixtureNode parent;
        Bytes expected;
        for (std::size_t n : sizes) {
            SCOPED_TRACE(testing::Message() << "child of " << n << " children");
            FixtureNode& child = parent.children.emplace_back(withChildren(n));
            const Bytes body = Encode(child);
            ASSERT_EQ(body.size(), 4 * n);
            expected.push_back(0x1a); // tag 3, length-delimited
            for (std::size_t length = body.size();; length >>= 7) {
                expected.push_back(
                    static_cast<std::uint8_t>(length < 0x80 ? length : (length & 0x7f) | 0x80));
                if (length < 0x80) break;
            }
            expected.insert(expected.end(), body.begin(), body.end());
        }
        const Bytes body = Encode(parent);
        EXPECT_EQ(body, expected);
        auto back = MustDecode<FixtureNode>(body);
        ASSERT_TRUE(back);
        ASSERT_EQ(back->children.size(), std::size(sizes));
        for (std::size_t i = 0; i < std::size(sizes); ++i)
            EXPECT_EQ(back->children[i].children.size(), sizes[i]);
    }
}

TEST(Encoding, RecordsOpenWhileTheBufferGrowsKeepTheirBytes) {
    // A thread's first message is written into a small buffer: sixty records of
    // four hundred bytes each outgrow it many times, each time with a record open
    // whose length is still to be written in front of it.
    S_Battle_Request_0x210 battle;
    for (std::uint32_t hero = 0; hero < 60; ++hero) {
        CommonBattleHeroAttr& attr = battle.selfHeroAttrs.emplace_back();
        attr.heroId = hero;
        for (std::uint64_t a = 0; a < 40; ++a) attr.attr.push_back(UINT64_MAX - a - hero);
        attr.heroUid = 1000 + hero;
    }
    battle.randSeed = 77;
    Bytes body;
    std::thread([&] { body = Encode(battle); }).join();
    auto back = MustDecode<S_Battle_Request_0x210>(body);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->selfHeroAttrs.size(), 60u);
    for (std::uint32_t hero = 0; hero < 60; ++hero) {
        SCOPED_TRACE(hero);
        const CommonBattleHeroAttr& attr = back->selfHeroAttrs[hero];
        EXPECT_EQ(attr.heroId, hero);
        EXPECT_EQ(attr.heroUid, 1000 + hero);
        ASSERT_EQ(attr.attr.size(), 40u);
        EXPECT_EQ(attr.attr.front(), UINT64_MAX - hero);
        EXPECT_EQ(attr.attr.back(), UINT64_MAX - 39 - hero);
    }
    EXPECT_EQ(back->randSeed, 77u);
    EXPECT_EQ(Encode(*back), body);

    // A message too large for the buffer to be kept, then a small one on the same thread.
    S_BField_MatchBattle_0x897 huge;
    huge.player = std::make_unique<CommonPlayerInfo>();
    huge.player->name(std::string(5 << 20, 'h'));
    Bytes hugeBody, smallBody;
    std::thread([&] {
        hugeBody = Encode(huge);
        smallBody = Encode(*back);
    }).join();
    auto hugeBack = MustDecode<S_BField_MatchBattle_0x897>(hugeBody);
    ASSERT_TRUE(hugeBack && hugeBack->player);
    EXPECT_EQ(hugeBack->player->name().size(), std::size_t{5} << 20);
    EXPECT_EQ(smallBody, body);
}

TEST(Encoding, CloneCopiesEveryFieldAndUnknownField) {
    auto original = MustDecode<S_BField_MatchBattle_0x897>(Hex("0a 09 f8 01 07 08 02 18 00 20 00"));
    ASSERT_TRUE(original);
    auto copy = Clone(*original);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->ClassName(), "S_BField_MatchBattle_0x897");
    EXPECT_EQ(Encode(*copy), Encode(*original));
}

} // namespace
} // namespace Vek::Core::PB
