// Host records as the scripts hold them: shared handles that read their type's fields,
// compare by the value they share and come back to host calls only as their own type.

#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaError.h"
#include "engine/lua/LuaRecord.h"
#include "engine/lua/LuaState.h"

#include <gtest/gtest.h>

namespace Vek::Engine {
namespace {

struct Card {
    int power = 0;
};
struct Coin {
    int value = 0;
};

class LuaRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        state.Start();
        // Fields are registered under the type's name, so this text has to match the one given to
        // MakeLuaRecord.
        state.RecordField("Card", "power", [](LuaCall& c, const LuaRecord& r) {
            c.Push(double(LuaRecordValue<Card>(&r)->power));
        });
        // Reads the fixture's card at the time of the call and wraps it in a new handle, so
        // handles from separate calls share one Card.
        state.Class("Host")
            .Static("Card", {}, [this](LuaCall& c) { c.Push(MakeLuaRecord(card, "Card")); })
            .Static("Coin", {}, [](LuaCall& c) { c.Push(MakeLuaRecord(std::make_shared<Coin>(), "Coin")); })
            .Static("None", {}, [](LuaCall& c) { c.Push(MakeLuaRecord(std::shared_ptr<Card>(), "Card")); })
            .Static("Boost", {LuaArgKind::Record},
                    [](LuaCall& c) {
                        // Gives null when the argument holds no Card. The exception then stops the
                        // call before power is changed, and the script's caller receives it as a
                        // LuaError.
                        const auto given = c.Record<Card>(1);
                        if (!given) throw std::invalid_argument("no card");
                        given->power += 5;
                    })
            .Static("Powers", {LuaArgKind::Table}, [](LuaCall& c) {
                std::vector<double> powers;
                // Elements that are not Cards are still visited and answered with -1, so results
                // keep their positions: {Card, Coin, 3, Card} gives {7, -1, -1, 7}.
                for (const LuaRecord* element : c.RecordElements(1)) {
                    const auto value = LuaRecordValue<Card>(element);
                    powers.push_back(value ? value->power : -1);
                }
                c.Push(powers);
            });
    }
    // Reads a global through _G. std::get throws if the value is not a number, which is why the
    // scripts store their yes and no answers as 1 and 0.
    double Number(const char* name) { return std::get<double>(state.GetTable("_G")->Get(name)); }

    LuaState state;
    std::shared_ptr<Card> card = std::make_shared<Card>(Card{7});
};

TEST_F(LuaRecordTest, AScriptReadsFieldsAndHandsTheSharedValueBack) {
    // Each comparison calls the host again and so compares two separate handles. Boost changes the
    // Card itself, so c reads 7 before it and 12 after it without being fetched again.
    state.DoString(
        "local c = Host.Card()\n"
        "before = c.power\n"
        "Host.Boost(c)\n"
        "after = c.power\n"
        "same = (c == Host.Card()) and 1 or 0\n"
        "other = (c == Host.Coin()) and 1 or 0\n"
        "unknown = c.strength == nil and 1 or 0\n"
        "name = tostring(c)\n"
        "none = Host.None() == nil and 1 or 0");
    EXPECT_EQ(Number("before"), 7);
    EXPECT_EQ(Number("after"), 12) << "the script's handle shares the host's value";
    EXPECT_EQ(card->power, 12);
    EXPECT_EQ(Number("same"), 1) << "two handles of one value are equal";
    EXPECT_EQ(Number("other"), 0);
    EXPECT_EQ(Number("unknown"), 1);
    EXPECT_EQ(std::get<std::string>(state.GetTable("_G")->Get("name")), "Card");
    EXPECT_EQ(Number("none"), 1) << "a null value reads as nil";
}

TEST_F(LuaRecordTest, ARecordOfAnotherTypeOrAnyOtherValueIsRefused) {
    for (const char* call : {"Host.Boost(Host.Coin())", "Host.Boost(nil)", "Host.Boost(7)", "Host.Boost({})"})
        EXPECT_THROW(state.DoString(call), LuaError) << call;
    // None of the four refused calls got as far as the addition.
    EXPECT_EQ(card->power, 7);
    state.DoString("powers = Host.Powers({Host.Card(), Host.Coin(), 3, Host.Card()})");
    const auto powers = state.GetTable("powers");
    ASSERT_EQ(powers->Length(), 4);
    EXPECT_EQ(std::get<double>(powers->Get(1)), 7);
    EXPECT_EQ(std::get<double>(powers->Get(2)), -1);
    EXPECT_EQ(std::get<double>(powers->Get(3)), -1);
    EXPECT_EQ(std::get<double>(powers->Get(4)), 7);
}

TEST_F(LuaRecordTest, AHeldRecordOutlivesTheHostsOwnReference) {
    state.DoString("kept = Host.Card()");
    // A weak pointer watches the Card without keeping it alive, so what remains after the reset is
    // the script's share.
    std::weak_ptr<Card> watch = card;
    card.reset();
    EXPECT_FALSE(watch.expired()) << "the script's handle keeps the value";
    // Clearing the global only makes the handle unreachable. The full collection is what releases
    // its share of the Card.
    state.DoString("kept = nil; collectgarbage('collect')");
    EXPECT_TRUE(watch.expired());
}

TEST_F(LuaRecordTest, APredicateAnswersThroughCallForValue) {
    state.DoString("function strong(c) return c.power > 5 end");
    const auto strong = state.GetFunction("strong");
    // CallForValue returns the function's single result as it is, whereas Call expects a table.
    // With power 7 the test c.power > 5 holds; with 2 it does not.
    EXPECT_EQ(strong->CallForValue({LuaValue(MakeLuaRecord(card, "Card"))}), LuaValue(true));
    card->power = 2;
    EXPECT_EQ(strong->CallForValue({LuaValue(MakeLuaRecord(card, "Card"))}), LuaValue(false));
    // A number has no power field to index, so the script itself fails here.
    EXPECT_THROW(strong->CallForValue({LuaValue(3.0)}), LuaError) << "the script's error comes back";
}

} // namespace
} // namespace Vek::Engine
