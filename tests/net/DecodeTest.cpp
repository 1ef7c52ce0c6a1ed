/*
 * Checks how received frames become messages for the game and raw bodies for the scripts. Helpers
 * build a complete inner frame, cut it up and wrap the parts as 0x18 pieces, and the tests feed
 * these to Decode and look at the returned objects and the log. Assembly keeps state between
 * calls, so the order of the pieces matters, and a test that expects a drop usually sends a good
 * message afterwards to show that the decoder has recovered. Failures take two forms: an
 * unreadable outer body throws, while a bad assembled message is logged and gives an empty result.
 */
#include "net/Decode.h"

#include "NetTestKit.h"
#include "net/ReadData.h"
#include "proto/Codec.h"
#include "proto/DecoderTable.h"
#include "proto/S_Core_BigPacket_0x18.h"
#include "proto/S_Item_Break_0x3A.h"
#include "proto/T_User_Login_0x8000.h"

#include <gtest/gtest.h>

using namespace Vek::Core;
using namespace Vek::Core::Testing;
using Vek::Engine::LogType;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The frame has a header of four bytes, the body length at offset 0 and the opcode at offset 2,
// both 16 bits wide, followed by the encoded body.
Bytes InnerFrame(std::uint32_t result) {
    PB::S_Item_Break_0x3A message;
    message.result = result;
    message.iteminst = {1, 2, 3};
    const Bytes body = PB::Encode(message);
    Bytes frame(4);
    ByteUtil::Set<std::uint16_t>(frame.data(), static_cast<std::uint16_t>(body.size()), 0);
    ByteUtil::Set<std::uint16_t>(frame.data(), 0x3A, 2);
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

// The uid holds two things: the message id in the upper bits and, in the lowest bit, whether this
// is the last piece. Uid 10 is id 5 with more to come, and uid 11 is id 5 complete.
Bytes Piece(std::uint32_t uid, Bytes data) {
    PB::S_Core_BigPacket_0x18 piece;
    piece.uid = uid;
    piece.data = std::move(data);
    return PB::Encode(piece);
}

// The frame split into n nearly equal parts.
std::vector<Bytes> Split(const Bytes& frame, std::size_t n) {
    std::vector<Bytes> parts;
    // The division rounds up, so 10 bytes in 3 parts give 4, 4 and 2. A short frame can give fewer
    // parts than asked for: 4 bytes in 3 parts have step 2 and give two. The count must not be
    // zero.
    const std::size_t step = (frame.size() + n - 1) / n;
    for (std::size_t at = 0; at < frame.size(); at += step)
        parts.emplace_back(frame.begin() + static_cast<long>(at),
                           frame.begin() + static_cast<long>(std::min(frame.size(), at + step)));
    return parts;
}

// Zero stands for anything but exactly one decoded message, so the inner results in these tests
// are never zero.
std::uint32_t ResultOf(const std::vector<NetObject>& objects) {
    if (objects.size() != 1 || !objects[0].message) return 0;
    return static_cast<const PB::S_Item_Break_0x3A&>(*objects[0].message).result;
}

class DecodeTest : public ::testing::Test {
protected:
    std::vector<NetObject> Frame(int opcode, const Bytes& body, SocketId from = SocketId::Main) {
        return decode.DecodeFrame(from, opcode, body);
    }
    NetLog log;
    Decode decode{PB::DecoderTable::Instance()};
};

} // namespace

TEST_F(DecodeTest, BigMessagesAreReassembledFromPiecesInOrder) {
    struct Case {
        const char* name;
        std::vector<std::uint32_t> uids;
        // For uids 10, 14, 15 the ids are 5, 7, 7. The unfinished id 5 is thrown away, and the
        // last piece completes 100 + 7 = 107.
        std::vector<std::uint32_t> results; // result of the inner message per piece, 0 for none
    };
    // Every run of pieces of one id carries the frame of inner result 100 + id.
    const Case cases[] = {
        {"three pieces", {10, 10, 11}, {0, 0, 105}},
        {"a single last piece", {11}, {105}},
        {"a change of id discards the assembly", {10, 14, 15}, {0, 0, 107}},
        {"the same id twice in a row", {11, 11}, {105, 105}},
    };
    for (const Case& c : cases) {
        // Each case gets its own decoder, so an unfinished assembly cannot leak into the next one.
        Decode fresh{PB::DecoderTable::Instance()};
        // Pieces of one id share the frame; count how many pieces each run has.
        std::vector<Bytes> bodies;
        // A run ends when the id changes or right after an odd uid. That is why 11, 11 counts as
        // two complete messages of one piece each and not as one message of two pieces.
        for (std::size_t i = 0; i < c.uids.size();) {
            std::size_t run = i;
            while (run < c.uids.size() && (c.uids[run] >> 1) == (c.uids[i] >> 1) &&
                   (run == i || !(c.uids[run - 1] & 1)))
                ++run;
            const auto parts = Split(InnerFrame(100 + (c.uids[i] >> 1)), run - i);
            for (std::size_t k = 0; k < run - i; ++k)
                bodies.push_back(Piece(c.uids[i + k], k < parts.size() ? parts[k] : Bytes{}));
            i = run;
        }
        std::vector<std::uint32_t> got;
        for (const Bytes& body : bodies)
            got.push_back(ResultOf(fresh.DecodeFrame(SocketId::Main, 0x18, body)));
        EXPECT_EQ(got, c.results) << c.name;
    }
}

TEST_F(DecodeTest, BigMessageAssemblyIsCappedAndShortFramesAreDropped) {
    // Uid 3 marks a last piece, so assembly ends with two bytes where the header alone needs four.
    EXPECT_TRUE(Frame(0x18, Piece(3, {0x01, 0x00})).empty());
    EXPECT_TRUE(log.Contains("do not hold a frame header", LogType::Warning));

    const Bytes chunk(60000, 0x55);
    std::size_t total = 0;
    // Uid 40 is id 20 without the last mark, so the chunks pile up until their total exceeds the
    // cap. The log names the id, not the uid.
    while (total <= MassDecoder::kMaxAssembly) {
        EXPECT_TRUE(Frame(0x18, Piece(40, chunk)).empty());
        total += chunk.size();
    }
    EXPECT_TRUE(log.Contains("big message 20 dropped", LogType::Warning));
    EXPECT_TRUE(Frame(0x18, Piece(41, {})).empty())
        << "the rest of the oversized message is short: dropped too";
    // Uids 50 and 51 are both id 25, a new message after the dropped one.
    const auto parts = Split(InnerFrame(9), 2);
    Frame(0x18, Piece(50, parts[0]));
    EXPECT_EQ(ResultOf(Frame(0x18, Piece(51, parts[1]))), 9u) << "the next message is assembled normally";
}

TEST_F(DecodeTest, ABigMessageCarryingABigMessageIsDroppedWithAnError) {
    // One level of nesting around a real message: the carried message never comes out.
    const Bytes nested = Piece(7, FrameOf(0x18, Piece(9, InnerFrame(5))));
    EXPECT_TRUE(Frame(0x18, nested).empty());
    EXPECT_TRUE(log.Contains("big message dropped: it carries a big message (0x18)", LogType::Error));

    // Deep nesting used to recurse once per level, with a copy at each: it is refused
    // at the first level now, whatever the depth.
    Bytes deep = Piece(9, InnerFrame(6));
    // Each level is a single last piece, so every layer would be complete and ready to decode if
    // it were followed.
    for (int level = 0; level < 2000; ++level) deep = Piece(1, FrameOf(0x18, deep));
    EXPECT_TRUE(Frame(0x18, deep).empty());

    EXPECT_EQ(ResultOf(Frame(0x18, Piece(11, InnerFrame(8)))), 8u) << "the next big message decodes normally";
}

TEST_F(DecodeTest, UnreadableBodiesFailAndUnknownOpcodesGoToTheScriptsOnly) {
    // In a varint the top bit announces another byte, and 0xFF is the only byte here.
    EXPECT_THROW(Frame(0x3A, {0xFF}), DecodeFailure) << "a body cut inside a varint";
    // 0x0A opens field 1 as length-delimited and 0x7F promises 127 bytes, but none follow.
    EXPECT_THROW(Frame(0x18, {0x0A, 0x7F}), DecodeFailure) << "a piece that is no piece";
    // The inner header is valid, with length 4 and opcode 0x3A, but the four body bytes form a
    // varint that never ends. Unlike the two bodies above, this must not throw.
    const Bytes badInner = {0x04, 0x00, 0x3A, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_TRUE(Frame(0x18, Piece(1, badInner)).empty()) << "a bad inner frame is only logged";

    // 0x310 is 784 in decimal, the number the warning shows. The scripts still get the body
    // unchanged, under the opcode as key.
    decode.AddLuaProto(0x310, "Violet_ActiveHole_0x310");
    const auto objects = Frame(0x310, {1, 2, 3});
    ASSERT_EQ(objects.size(), 1u);
    ASSERT_TRUE(objects[0].raw);
    EXPECT_EQ(objects[0].raw->data, (Bytes{1, 2, 3}));
    EXPECT_EQ(objects[0].raw->key, 0x310);
    EXPECT_TRUE(log.Contains("unknown 784", LogType::Warning));
    EXPECT_THROW(decode.AddLuaProto(0x310, "other"), std::invalid_argument) << "one opcode, one script key";

    // 0x3A also has a decoder, so a script registration adds a second object and does not replace
    // the decoded message.
    decode.AddLuaProto(0x3A, "Item_Break_0x3A");
    const Bytes inner = InnerFrame(4);
    // The first four bytes are the header, which DecodeFrame does not expect in a body.
    const auto both = Frame(0x3A, Bytes(inner.begin() + 4, inner.end()));
    ASSERT_EQ(both.size(), 2u);
    EXPECT_TRUE(both[0].message) << "the decoded message comes first";
    EXPECT_TRUE(both[1].raw);
    const auto assembled = Frame(0x18, Piece(1, inner));
    ASSERT_EQ(assembled.size(), 2u);
    ASSERT_TRUE(assembled[1].raw);
    EXPECT_EQ(assembled[1].raw->key, 0x3A) << "a big message gives the scripts its inner frame";
    EXPECT_EQ(assembled[1].raw->data, Bytes(inner.begin() + 4, inner.end()));
    // With the registrations gone, only the decoded message is left.
    decode.CleanLuaProto();
    EXPECT_EQ(Frame(0x3A, Bytes(inner.begin() + 4, inner.end())).size(), 1u);
}

TEST_F(DecodeTest, ServerMessagesAreAcceptedOnlyOnTheirOwnServersConnection) {
    const Bytes inner = InnerFrame(4);
    const Bytes gameBody(inner.begin() + 4, inner.end());
    PB::T_User_Login_0x8000 chatLogin;
    const Bytes chatBody = PB::Encode(chatLogin);
    struct Case {
        SocketId from;
        int opcode;
        const Bytes& body;
        bool accepted;
    };
    // Each body is sent over both connections, so a refusal can only come from the connection and
    // not from the content.
    const Case cases[] = {
        {SocketId::Main, 0x3A, gameBody, true},
        {SocketId::Chat, 0x3A, gameBody, false},
        {SocketId::Chat, 0x8000, chatBody, true},
        {SocketId::Main, 0x8000, chatBody, false},
    };
    for (const Case& c : cases) {
        // The log is emptied for each case, or an earlier refusal would still be found when an
        // accepted message is checked.
        log.Clear();
        EXPECT_EQ(Frame(c.opcode, c.body, c.from).size(), c.accepted ? 1u : 0u)
            << c.opcode << " on " << SocketName(c.from);
        EXPECT_EQ(log.Contains("not a message of the", LogType::Warning), !c.accepted);
    }
}
