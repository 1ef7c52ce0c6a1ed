// Malformed bodies: each fault is reported with its kind and position, and no
// input, however cut or corrupted, makes the decoder crash or read past its end
// (the sanitizer build checks the latter).

#include "HexBytes.h"
#include "proto/C_Item_Sell_0x36.h"
#include "proto/Codec.h"
#include "proto/CommonPlayerInfo.h"
#include "proto/FixtureLists.h"
#include "proto/FixtureNode.h"
#include "proto/FixtureScalars.h"
#include "proto/MessageDescriptor.h"
#include "proto/S_BField_MatchBattle_0x897.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_User_Encrypt_0x08.h"

#include <gtest/gtest.h>

namespace Vek::Core::PB {
namespace {

using Test::Hex;

TEST(DecodeErrors, MalformedBodiesReportTheFaultAndWhereItIs) {
    struct Case {
        const char* what;
        const MessageDescriptor& cls;
        const char* body;
        DecodeError error;
        // Counted from the start of the whole body, even inside nested records. Key faults,
        // mismatched types and overlong keys point at the key, bad lengths at the length, cut
        // fixed values at the value's first byte. A cut varint points just past the last byte
        // available to it, and an overlong value at its eleventh byte.
        std::size_t offset;
    };
    // Read a key as tag * 8 + wire type: 08 is tag 1 as a varint, and 12 is tag 2 with a length.
    // The wire type 7 cases differ on purpose: on tag 31 of the item class it is BadWireType, but
    // on tag 22, just read as an integer list, it is WireTypeMismatch.
    const Case cases[] = {
        {"body ends after a key", C_Item_Sell_0x36::kDescriptor, "08", DecodeError::TruncatedVarint, 1},
        {"body ends inside a value", C_Item_Sell_0x36::kDescriptor, "08 96", DecodeError::TruncatedVarint, 2},
        {"body ends inside a key", C_Item_Sell_0x36::kDescriptor, "08 01 f8", DecodeError::TruncatedVarint,
         3},
        {"eleven-byte varint", C_Item_Sell_0x36::kDescriptor, "08 ff ff ff ff ff ff ff ff ff ff 01",
         DecodeError::VarintTooLong, 11},
        {"key beyond 32 bits", C_Item_Sell_0x36::kDescriptor, "80 80 80 80 80 01", DecodeError::VarintTooLong,
         0},
        {"tag 0", C_Item_Sell_0x36::kDescriptor, "08 01 00 00", DecodeError::InvalidTag, 2},
        {"start group", C_Item_Sell_0x36::kDescriptor, "fb 01", DecodeError::BadWireType, 0},
        {"end group", C_Item_Sell_0x36::kDescriptor, "f4 01", DecodeError::BadWireType, 0},
        {"wire type 6", C_Item_Sell_0x36::kDescriptor, "f6 01", DecodeError::BadWireType, 0},
        {"wire type 7", C_Item_Sell_0x36::kDescriptor, "ff 01", DecodeError::BadWireType, 0},
        {"text longer than the body", CommonPlayerInfo::kDescriptor, "12 05 61 62",
         DecodeError::LengthPastEnd, 1},
        {"absurd length", CommonPlayerInfo::kDescriptor, "12 ff ff ff ff ff ff ff ff 7f",
         DecodeError::LengthPastEnd, 1},
        {"unknown entry past the end", CommonPlayerInfo::kDescriptor, "f2 01 03 00",
         DecodeError::LengthPastEnd, 2},
        {"fixed64 cut short", S_User_Encrypt_0x08::kDescriptor, "09 01 02 03", DecodeError::TruncatedFixed,
         1},
        {"unknown fixed32 cut short", S_User_Encrypt_0x08::kDescriptor, "2d 01 02",
         DecodeError::TruncatedFixed, 1},
        {"integer sent as text", C_Item_Sell_0x36::kDescriptor, "0a 00", DecodeError::WireTypeMismatch, 0},
        {"text sent as integer", CommonPlayerInfo::kDescriptor, "10 05", DecodeError::WireTypeMismatch, 0},
        {"record sent as integer", S_BField_MatchBattle_0x897::kDescriptor, "08 05",
         DecodeError::WireTypeMismatch, 0},
        {"fixed64 sent as varint", S_User_Encrypt_0x08::kDescriptor, "08 05", DecodeError::WireTypeMismatch,
         0},
        {"packed run cut inside a value", CommonPlayerInfo::kDescriptor, "2a 01 96",
         DecodeError::TruncatedVarint, 3},
        {"packed run past the end", CommonPlayerInfo::kDescriptor, "2a 05 01", DecodeError::LengthPastEnd, 1},
        {"packed fixed64 of 3 bytes", FixtureLists::kDescriptor, "12 03 01 02 03",
         DecodeError::BadPackedLength, 1},
        {"packed floats of 6 bytes", FixtureScalars::kDescriptor, "32 06 00 00 c0 3f 00 00",
         DecodeError::BadPackedLength, 1},
        {"float cut short", FixtureScalars::kDescriptor, "25 00 00 c0", DecodeError::TruncatedFixed, 1},
        {"double cut short", FixtureScalars::kDescriptor, "29 00 00 00 00", DecodeError::TruncatedFixed, 1},
        {"float sent as varint", FixtureScalars::kDescriptor, "20 01", DecodeError::WireTypeMismatch, 0},
        {"float sent as fixed64", FixtureScalars::kDescriptor, "21 00 00 00 00 00 00 00 00",
         DecodeError::WireTypeMismatch, 0},
        {"int32 sent as fixed32", FixtureScalars::kDescriptor, "0d 01 00 00 00",
         DecodeError::WireTypeMismatch, 0},
        {"fault inside a nested record", S_BField_MatchBattle_0x897::kDescriptor, "0a 02 08 96",
         DecodeError::TruncatedVarint, 4},
        {"nested record past its parent", S_BField_MatchBattle_0x897::kDescriptor, "0a 09 08 01",
         DecodeError::LengthPastEnd, 1},
        // The bytes after a record are readable but not the record's own.
        {"varint running past its record into the parent", S_BField_MatchBattle_0x897::kDescriptor,
         "0a 02 08 96 08 01 08 01 08 01 08 01 08 01", DecodeError::TruncatedVarint, 4},
        {"eleven-byte varint inside a record", S_BField_MatchBattle_0x897::kDescriptor,
         "0a 0c 08 ff ff ff ff ff ff ff ff ff ff 01 08 01", DecodeError::VarintTooLong, 13},
        {"list of records, then an entry past the end", S_Battle_Request_0x210::kDescriptor,
         "2a 02 08 01 2a 09 08", DecodeError::LengthPastEnd, 5},
        {"list of integers, then one of wire type 7", S_Battle_Request_0x210::kDescriptor,
         "b0 01 01 b0 01 02 b7 01", DecodeError::WireTypeMismatch, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes body = Hex(c.body);
        DecodeResult result;
        // A failed DecodeNew hands back no partial message, so the result is the only account of
        // the fault.
        EXPECT_EQ(DecodeNew(c.cls, body, &result), nullptr);
        EXPECT_EQ(result.error, c.error) << DecodeErrorText(result.error);
        EXPECT_EQ(result.offset, c.offset);
    }
}

TEST(DecodeErrors, AFaultLeavesWhatWasReadBeforeIt) {
    // A packed run cut inside its third value keeps the two before it.
    CommonPlayerInfo player;
    // Decoding into an existing object, unlike DecodeNew, lets the test see what was stored before
    // the fault.
    const DecodeResult result = Decode(player, Hex("08 07 2a 03 01 02 96"));
    EXPECT_EQ(result.error, DecodeError::TruncatedVarint);
    // The run ends after 96, whose continuation bit asks for another byte; that byte would be at
    // offset 7, the end of the body.
    EXPECT_EQ(result.offset, 7u);
    EXPECT_EQ(player.userId, 7u);
    EXPECT_EQ(player.heroes, (std::vector<std::uint32_t>{1, 2}));

    // The same run after a value that arrived unpacked: the two are added after it.
    CommonPlayerInfo more;
    // 28 and 2a are the same tag 5, first as a single varint and then as a packed run; a list
    // accepts both forms and keeps their order.
    const DecodeResult after = Decode(more, Hex("28 05 2a 03 01 02 96"));
    EXPECT_EQ(after.error, DecodeError::TruncatedVarint);
    EXPECT_EQ(after.offset, 7u);
    EXPECT_EQ(more.heroes, (std::vector<std::uint32_t>{5, 1, 2}));
}

TEST(DecodeErrors, ALongPackedRunKeepsAndReportsWhatReadingItInOrderWould) {
    // Thirty-six three-byte values (a run long enough to be read in two halves side by
    // side), one of them made eleven bytes long or the run cut in its last value;
    // a field follows the run, so reads may look past its end.
    struct Case {
        const char* what;
        int longValue; // index of the too-long value, -1 for none
        bool cutLast;
        // The expected error and the number of values stored must be the same as for a plain read
        // from front to back, however the run is split.
        DecodeError error;
        std::size_t kept;
    };
    // The middle case straddles the split: value 18 starts at byte 54 of a 116-byte run and takes
    // eleven bytes, so it covers the halfway point at 58.
    const Case cases[] = {
        {"intact", -1, false, DecodeError::None, 36},
        {"too long in the first half", 5, false, DecodeError::VarintTooLong, 5},
        {"too long across the middle", 18, false, DecodeError::VarintTooLong, 18},
        {"too long in the second half", 30, false, DecodeError::VarintTooLong, 30},
        {"cut in the last value", -1, true, DecodeError::TruncatedVarint, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes run;
        std::size_t faultAt = 0;
        for (int i = 0; i < 36; ++i) {
            if (i == c.longValue) {
                // The fault is the eleventh byte of the value, ten after its start. For value 5
                // that is 4 + 15 + 10 = 29.
                faultAt = 4 + run.size() + 10; // four bytes before the run
                // Ten bytes with the continuation bit and then a final one make eleven, one more
                // than a varint may have.
                run.insert(run.end(), 10, 0xff);
                run.push_back(0x01);
                continue;
            }
            // From 16384 up to 2097151 a varint takes three bytes, so 20000 to 20035 all have the
            // same width.
            const std::uint32_t v = 20000u + static_cast<std::uint32_t>(i);
            // Lowest seven bits first, with the top bit set on all but the last byte: 20000
            // becomes a0 9c 01. The casts drop the higher bits.
            run.insert(run.end(),
                       {static_cast<std::uint8_t>(v | 0x80), static_cast<std::uint8_t>(v >> 7 | 0x80),
                        static_cast<std::uint8_t>(v >> 14)});
        }
        if (c.cutLast) {
            // The last value loses its final byte, so the run ends on a continuation bit with 107
            // bytes and 35 whole values.
            run.pop_back();
            // The fault lies where the run ends, 4 + 107 = 111, although the next field's bytes
            // follow and could be read by mistake.
            faultAt = 4 + run.size();
        }
        // The length is pushed as one byte below, which is a complete varint only under 128. The
        // longest run here has 35 * 3 + 11 = 116 bytes.
        ASSERT_LT(run.size(), 0x80u);
        Bytes body = Hex("08 07 2a");
        body.push_back(static_cast<std::uint8_t>(run.size()));
        body.insert(body.end(), run.begin(), run.end());
        // Tag 9 with the two-byte text "s1", placed after the run.
        const Bytes server = Hex("4a 02 73 31");
        body.insert(body.end(), server.begin(), server.end());

        CommonPlayerInfo player;
        const DecodeResult result = Decode(player, body);
        EXPECT_EQ(result.error, c.error) << DecodeErrorText(result.error);
        EXPECT_EQ(result.offset, faultAt); // 0 when intact
        ASSERT_EQ(player.heroes.size(), c.kept);
        // Checks the values as well as their number, since halves joined in the wrong order would
        // still give the right count.
        for (std::size_t i = 0; i < c.kept; ++i) EXPECT_EQ(player.heroes[i], 20000u + i) << i;
        // A fault stops the decoding, so the field behind the run is read only when the run is
        // intact.
        EXPECT_EQ(player.server(), c.error == DecodeError::None ? "s1" : "");
    }
}

// Wraps a two-byte node the given number of times: 0 gives 08 01, 1 gives 12 02 08 01, and 2 gives
// 12 04 12 02 08 01.
Bytes NestedNodes(int nestedRecords) {
    // Built inside out: each level is a FixtureNode whose child (tag 2) is the level below.
    Bytes body = Hex("08 01");
    for (int i = 0; i < nestedRecords; ++i) {
        Bytes outer = {0x12};
        std::size_t n = body.size();
        // Writes the length as a varint, lowest seven bits first, because deeper levels pass 127
        // bytes: 200 becomes c8 01.
        while (n >= 0x80) {
            outer.push_back(static_cast<std::uint8_t>(n | 0x80));
            n >>= 7;
        }
        outer.push_back(static_cast<std::uint8_t>(n));
        outer.insert(outer.end(), body.begin(), body.end());
        // The finished level becomes the body that the next pass wraps.
        body = std::move(outer);
    }
    return body;
}

TEST(DecodeErrors, NestingIsLimited) {
    DecodeResult result;
    // The limit counts the records inside the outermost message, so exactly kMaxDepth of them
    // still decode.
    EXPECT_NE(DecodeNew(FixtureNode::kDescriptor, NestedNodes(kMaxDepth), &result), nullptr);
    EXPECT_TRUE(result);

    // The same result object is used again, so each call has to overwrite what the previous one
    // left.
    EXPECT_EQ(DecodeNew(FixtureNode::kDescriptor, NestedNodes(kMaxDepth + 1), &result), nullptr);
    EXPECT_EQ(result.error, DecodeError::TooDeep);

    // Far deeper nesting is refused at the limit, long before the stack could run out.
    EXPECT_EQ(DecodeNew(FixtureNode::kDescriptor, NestedNodes(3000), &result), nullptr);
    EXPECT_EQ(result.error, DecodeError::TooDeep);
}

TEST(DecodeErrors, EveryCutAndEveryFlippedByteOfARealBodyIsHandled) {
    // A body with records, lists, text and an unknown field.
    CommonPlayerInfo player;
    player.userId = 300;
    player.name("Zhao Yun");
    // These encode to one, two and three bytes, so the cuts and flips also fall inside longer
    // varints.
    player.heroes = {1, 200, 70000};
    player.server("s1");
    S_BField_MatchBattle_0x897 battle;
    // The player is moved into the record and must not be used after this.
    battle.player = std::make_unique<CommonPlayerInfo>(std::move(player));
    Bytes body = Encode(battle);
    // f8 01 is the key of tag 31 as a varint and 07 its value, so skipping an unknown entry is
    // tested too.
    body.insert(body.end(), {0xf8, 0x01, 0x07});

    for (std::size_t cut = 0; cut < body.size(); ++cut) {
        // Each prefix gets a buffer of its own, so a read past the cut leaves the allocation and
        // the sanitizer can notice it.
        const Bytes prefix(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(cut));
        DecodeResult result;
        auto message = DecodeNew(S_BField_MatchBattle_0x897::kDescriptor, prefix, &result);
        // Either outcome is accepted, because a cut between two fields, or at 0, leaves a valid
        // shorter body. What must hold is that a reported fault lies within the bytes given.
        EXPECT_TRUE(message || result.offset <= cut) << "cut at " << cut;
    }
    for (std::size_t at = 0; at < body.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            // A fresh copy for each flip, so exactly one bit differs from the valid body.
            Bytes corrupt = body;
            corrupt[at] ^= static_cast<std::uint8_t>(1 << bit);
            DecodeResult result;
            auto message = DecodeNew(S_BField_MatchBattle_0x897::kDescriptor, corrupt, &result);
            // Some flips only change a value and still decode, so again only the reported position
            // is checked.
            EXPECT_TRUE(message || result.offset <= corrupt.size()) << "flip at " << at;
        }
    }
}

} // namespace
} // namespace Vek::Core::PB
