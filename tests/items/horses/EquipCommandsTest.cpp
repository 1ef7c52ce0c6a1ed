// The equip and disarm commands of horses and souls.

#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "items/core/EquipCommands.h"
#include "items/horses/HorseEquipCommands.h"
#include "items/horses/HorseModuleCommands.h"
#include "proto/C_Horse_Identify_0x502.h"
#include "proto/C_Item_Equip_0x32.h"
#include "proto/HeroConfig.h"
#include "proto/S_Item_Relocate_0x32.h"
#include "tests/items/horses/HorseTestKit.h"

#include <optional>

namespace Vek::Module::Horse::Testing {
namespace {

// Runs the equip and disarm commands on listed horses and souls and reads back the one request
// they share. Run fills and executes a command of any of these types, Last fetches the newest
// request, and the case table follows each command from its packet to the relocation that ends the
// wait. For a soul the position packs the horse's uid above four bits of slot; for a horse or
// equipment it is the hero's uid.
constexpr std::uint32_t kRider = 7001, kHorseUid = 900, kSoulUid = 950;

// Public, as the table of cases below takes the address of `Run` from within a test body.
class EquipCommandsTest : public HorseFixture {
public:
    static Inventory::HeroPtr Rider() {
        // The row is static so that it outlives every hero built from it.
        static const Core::PB::HeroConfig row;
        auto hero = std::make_shared<Hero::HeroInfo>();
        hero->heroVO = std::make_unique<Hero::HeroVO>(row);
        hero->heroVO->uid(kRider);
        return hero;
    }
    // The commands share the same field names, so one template serves them all, and the defaults
    // let a disarm pass just its item. The command is gone once Run returns, so the wait for a
    // reply can't depend on it.
    template <class Command>
    void Run(Inventory::ItemPtr item, Inventory::HeroPtr hero = nullptr, int slot = 0) {
        Command command;
        command.item = std::move(item);
        command.hero = std::move(hero);
        command.Slot = slot;
        command.packetManager = &pm;
        command.Execute();
    }
    // Requests from earlier runs stay in the list, so the last one belongs to the latest command.
    // Null means that none was sent.
    std::unique_ptr<PB::C_Item_Equip_0x32> Last() {
        auto sent = Sent<PB::C_Item_Equip_0x32>();
        return sent.empty() ? nullptr : std::move(sent.back());
    }
};

TEST_F(EquipCommandsTest, ASoulGoesToTheSlotOfTheHeroesRiddenHorse) {
    // The rider's uid as the horse's last value marks it as ridden by that hero, which is how the
    // command finds the horse for the soul.
    List(Record(kOrange, kHorseUid, {0x01}, kRider), Record(kSoulA, kSoulUid, {0x01000000}));
    Run<EquipHorseSoulCommand>(model.Item(kSoulUid), Rider(), 3);
    const auto sent = Last();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->target, kSoulUid);
    // The shift binds before the or: 900 times 16 is 14400, and slot 3 makes it 14403.
    EXPECT_EQ(sent->position(), kHorseUid << 4 | 3u);
    EXPECT_EQ(sent->type, 2u);
}

TEST_F(EquipCommandsTest, WithoutARiddenHorseNoSoulRequestGoesOut) {
    List(Record(kSoulA, kSoulUid, {0x01000000}));
    Run<EquipHorseSoulCommand>(model.Item(kSoulUid), Rider(), 3);
    EXPECT_FALSE(Last());
}

TEST_F(EquipCommandsTest, TakingAHorseOffNamesPositionZero) {
    List(Record(kOrange, kHorseUid, {0x01}, kRider));
    Run<DisarmHorseCommand>(model.Item(kHorseUid));
    const auto sent = Last();
    ASSERT_TRUE(sent);
    // An unset position also reads as 0, so only this flag tells a named zero from no position at
    // all.
    EXPECT_TRUE(sent->positionSpecified());
    EXPECT_EQ(sent->position(), 0u);
    EXPECT_EQ(sent->type, 1u);
}

TEST_F(EquipCommandsTest, TakingASoulOffNamesNoPosition) {
    // The soul sits in slot 0 of the horse, hence the shifted uid with nothing added.
    List(Record(kOrange, kHorseUid, {0x01}, kRider), Record(kSoulA, kSoulUid, {0x01000000}, kHorseUid << 4));
    Run<DisarmHorseSoulCommand>(model.Item(kSoulUid));
    const auto sent = Last();
    ASSERT_TRUE(sent);
    EXPECT_FALSE(sent->positionSpecified());
    EXPECT_EQ(sent->type, 2u);
}

// Every form of the one request: the item's uid as the target, the type of what moves, and
// the position (the hero for putting on; taking off names none, or 0 for a horse).
TEST_F(EquipCommandsTest, EachCommandSendsItsTypeAndPositionAndWaitsForTheRelocation) {
    List(Record(kOrange, kHorseUid, {0x01}, kRider), Record(kSoulA, kSoulUid, {0x01000000}));
    struct Case {
        const char* what;
        // A pointer to the matching instance of Run lets each row choose its command type at
        // compile time while one loop runs them all.
        void (EquipCommandsTest::*run)(Inventory::ItemPtr, Inventory::HeroPtr, int);
        std::uint32_t item;
        std::optional<std::uint32_t> position;
        std::uint32_t type;
    };
    // The equipment rows borrow the soul's uid, since the request merely repeats the item's uid as
    // its target. For the soul row, slot 5 gives 14400 plus 5, so 14405.
    const Case cases[] = {
        {"equip equipment", &EquipCommandsTest::Run<Inventory::EquipEquipmentCommand>, kSoulUid, kRider, 0},
        {"disarm equipment", &EquipCommandsTest::Run<Inventory::DisarmEquipmentCommand>, kSoulUid,
         std::nullopt, 0},
        {"equip horse", &EquipCommandsTest::Run<EquipHorseCommand>, kHorseUid, kRider, 1},
        {"disarm horse", &EquipCommandsTest::Run<DisarmHorseCommand>, kHorseUid, 0u, 1},
        {"equip soul", &EquipCommandsTest::Run<EquipHorseSoulCommand>, kSoulUid, kHorseUid << 4 | 5u, 2},
        {"disarm soul", &EquipCommandsTest::Run<DisarmHorseSoulCommand>, kSoulUid, std::nullopt, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (this->*c.run)(model.Item(c.item), Rider(), 5);
        const auto sent = Last();
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->target, c.item);
        EXPECT_EQ(sent->type, c.type);
        EXPECT_EQ(sent->positionSpecified(), c.position.has_value());
        EXPECT_EQ(sent->position(), c.position.value_or(0u));
        // The sent packet is acknowledged first, so the one entry still pending can only be the
        // wait for the relocation.
        AckAll();
        EXPECT_EQ(Pending(), 1u) << "the relocation is awaited";
        // An empty relocation is enough to end the wait, and the next row starts with nothing
        // pending.
        Deliver(PB::S_Item_Relocate_0x32{});
        EXPECT_EQ(Pending(), 0u);
    }
}

// The farm commands leave their replies to the farm's handlers: nothing waits.
TEST_F(EquipCommandsTest, TheFarmCommandsSendWithoutWaitingForTheReply) {
    HorseSummonCommand summon;
    summon.packetManager = &pm;
    summon.Execute();
    HorseIdentifyCommand identify;
    identify.packetManager = &pm;
    identify.type = 3;
    identify.Execute();
    AckAll();
    // With the packets acknowledged, anything left here would be a wait for a reply, and these
    // commands must start none.
    EXPECT_EQ(Pending(), 0u);
    ASSERT_EQ(sender.frames.size(), 2u);
    EXPECT_EQ(sender.frames[0].opcode, 0x501);
    EXPECT_TRUE(sender.frames[0].body.empty()) << "the summon goes as its bare opcode";
    const auto sent = Sent<PB::C_Horse_Identify_0x502>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->type, 3u);
}

} // namespace
} // namespace Vek::Module::Horse::Testing
