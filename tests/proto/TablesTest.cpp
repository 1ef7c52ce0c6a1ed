// The naming rule and the two tables built from the class names.

#include "engine/log/EngineLog.h"
#include "proto/C_Item_Break_0x3A.h"
#include "proto/DecoderTable.h"
#include "proto/Message.h"
#include "proto/MessageCatalog.h"
#include "proto/MessageDescriptor.h"
#include "proto/ModulePlan.h"
#include "proto/OpcodeRule.h"
#include "proto/RequestTable.h"
#include "proto/S_Item_Break_0x3A.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Vek::Core::PB {
namespace {

// Feeds OpcodeFromClassName names that carry an opcode and names that do not. A name without a
// usable number has to give an empty optional, not zero, so that it can't be mistaken for opcode
// 0.
TEST(OpcodeRule, TakesTheHexNumberAfterTheLastUnderscore) {
    struct Case {
        const char* name;
        std::optional<std::uint32_t> opcode;
    };
    // The refused names cover a name with no underscore, nothing after the underscore or the
    // prefix, a character that is not a hex digit, a sign, and nine digits, which do not fit in 32
    // bits. Digits count in either case: 1aB gives 0x1AB, or 427.
    const Case cases[] = {
        {"C_Item_Break_0x3A", 0x3A},         {"C_User_Close_0x7FFF", 0x7FFF},
        {"S_Core_BigPacket_0x18", 0x18},     {"Vek.Core.PB.I_Http_TransRep_0x9002", 0x9002},
        {"S_Odd_Name_1aB", 0x1AB}, // the prefix is accepted, not required
        {"CommonPlayerInfo", std::nullopt},  {"S_Item_Break_0x", std::nullopt},
        {"S_Item_Break_0x3G", std::nullopt}, {"S_Item_Break_0x+1", std::nullopt},
        {"S_Item_Break_", std::nullopt},     {"S_Item_Break_0x123456789", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OpcodeFromClassName(c.name), c.opcode);
    }
}

TEST(Catalog, HoldsEveryClassOnceByNameAndFullName) {
    const MessageCatalog& catalog = MessageCatalog::Instance();
    EXPECT_EQ(catalog.All().size(), 1350u);
    // Makes sure the next comparison is between two real entries and not between two null
    // pointers.
    ASSERT_NE(catalog.Find("S_Player_Info_0x20"), nullptr);
    EXPECT_EQ(catalog.Find("Vek.Core.PB.S_Player_Info_0x20"), catalog.Find("S_Player_Info_0x20"));
    // The opcode is part of the name that is looked up, so a known class word with another number
    // finds nothing.
    EXPECT_EQ(catalog.Find("S_Player_Info_0x21"), nullptr);
    auto created = catalog.Create("Vek.Core.PB.CommonPlayerInfo");
    ASSERT_TRUE(created);
    EXPECT_EQ(created->FullName(), "Vek.Core.PB.CommonPlayerInfo");
    // A record is never sent on its own and reports -1 in place of an opcode.
    EXPECT_EQ(created->Opcode(), -1);

    // No two classes of one direction share an opcode, and every opcode is the one
    // the name gives.
    std::set<std::pair<char, int>> seen;
    for (const MessageDescriptor* d : catalog.All()) {
        if (d->IsRecord()) continue;
        // The name's opcode comes as an optional unsigned number and the descriptor's is cast to
        // match; a name without an opcode fails the comparison.
        EXPECT_EQ(OpcodeFromClassName(d->name), static_cast<std::uint32_t>(d->opcode)) << d->name;
        // The key pairs direction and opcode because a request and its reply may share a number,
        // as C_Item_Break_0x3A and S_Item_Break_0x3A do. The second insertion of an equal pair
        // reports false.
        EXPECT_TRUE(seen.emplace(d->direction, d->opcode).second) << d->name;
    }
}

// Checks the size of the shared table, then samples classes that must be in it and classes that
// must not. Each direction sampled as present has its connection: C classes go to Main, R classes
// to Chat.
TEST(RequestTable, HoldsTheRequestsClientCodeSendsByClass) {
    const RequestTable& table = RequestTable::Instance();
    EXPECT_EQ(table.Size(), 453u);

    struct Case {
        const char* fullName;
        bool present;
        std::uint32_t opcode;
        RequestConnection connection;
    };
    const Case cases[] = {
        {"Vek.Core.PB.C_Item_Break_0x3A", true, 0x3A, RequestConnection::Main},
        {"Vek.Core.PB.C_User_Close_0x7FFF", true, 0x7FFF, RequestConnection::Main},
        {"Vek.Core.PB.R_User_Login_0x8000", true, 0x8000, RequestConnection::Chat},
        {"Vek.Core.PB.R_User_Translate_0x8020", true, 0x8020, RequestConnection::Chat},
        {"Vek.Core.PB.C_BField_OtherPlayerInfo_0x8B0", true, 0x8B0,
         RequestConnection::Main},                           // the name plates
        {"Vek.Core.PB.C_Warfare_Enter_0xA01", false, 0, {}}, // sent by the scripts only
        {"Vek.Core.PB.C_Player_RebateClaim_0x1063", false, 0, {}},
        {"Vek.Core.PB.I_Http_TransReq_0x9001", false, 0, {}},
        {"Vek.Core.PB.S_Item_Break_0x3A", false, 0, {}},
        {"C_Item_Break_0x3A", false, 0, {}}, // the key is the full name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fullName);
        const RequestEntry* entry = table.Find(c.fullName);
        ASSERT_EQ(entry != nullptr, c.present);
        // For an absent class the opcode and connection in the case are mere fillers and are not
        // compared.
        if (!entry) continue;
        EXPECT_EQ(entry->opcode, c.opcode);
        EXPECT_EQ(entry->connection, c.connection);
    }
    // A server class is no request, so it names no connection to switch to.
    EXPECT_EQ(ConnectionOfClass("S_Item_Break_0x3A"), RequestConnection::Unchanged);
}

// Samples the shared table by opcode alone, since that is its key. The cases include opcodes whose
// classes exist in the catalogue but are deliberately left out of the table.
TEST(DecoderTable, HoldsTheServerClassesClientCodeDecodes) {
    const DecoderTable& table = DecoderTable::Instance();
    EXPECT_EQ(table.Size(), 572u);

    struct Case {
        std::uint32_t opcode;
        const char* cls; // null: not in the table
        bool bigPacket;
    };
    const Case cases[] = {
        {0x3A, "S_Item_Break_0x3A", false},
        {0x18, "S_Core_BigPacket_0x18", true},
        {0x20, "S_Player_Info_0x20", false},
        {0x8010, "T_User_Encrypt_0x8010", false},
        {0x88F, "S_BField_News_0x88F", false}, // the one BField class in the table
        {0x881, nullptr, false},               // BField's others reach only the scripts
        {0x310, nullptr, false},
        {0x9002, nullptr, false}, // the translation reply
        {0x9000, nullptr, false}, // the chat keep-alive has no class
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opcode);
        const DecoderEntry* entry = table.Find(c.opcode);
        ASSERT_EQ(entry != nullptr, c.cls != nullptr);
        if (!entry) {
            // Create must answer an opcode without an entry with null, the same way Find does.
            EXPECT_EQ(table.Create(c.opcode), nullptr);
            continue;
        }
        EXPECT_EQ(entry->descriptor->name, c.cls);
        EXPECT_EQ(entry->bigPacket, c.bigPacket);
        EXPECT_EQ(table.Create(c.opcode)->ClassName(), c.cls);
    }
}

// The table is keyed by opcode without direction, so the S and C classes of 0x3A collide. The
// first one registered has to stay.
TEST(DecoderTable, SecondClassForAnOpcodeIsRefusedWithAnError) {
    std::vector<std::pair<Engine::LogType, std::string>> logged;
    const int listener =
        Engine::EngineLog::AddListener([&](Engine::LogType type, std::string_view text, std::string_view,
                                           bool) { logged.emplace_back(type, text); });

    // A local table keeps the collision out of the shared Instance() that the other tests read.
    DecoderTable table;
    EXPECT_TRUE(table.Register(S_Item_Break_0x3A::kDescriptor));
    EXPECT_FALSE(table.Register(C_Item_Break_0x3A::kDescriptor));
    // The listener writes into a local vector, so it is removed before the first assertion that
    // could leave the test early.
    Engine::EngineLog::RemoveListener(listener);

    // Guards the indexing below and shows that the first, accepted registration logged nothing.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].first, Engine::LogType::Error);
    EXPECT_EQ(logged[0].second, "duplicate proto key ==== Vek.Core.PB.C_Item_Break_0x3A");
    EXPECT_EQ(table.Find(0x3A)->descriptor, &S_Item_Break_0x3A::kDescriptor);
}

// Both parts of the name must fit: the module word has to be known and the opcode has to lie in
// one of that module's ranges. Thus C_Error_Report is placed at 0x560 and refused at 0x561.
TEST(ModulePlan, PlacesAClassByItsModuleWordAndOpcode) {
    struct Case {
        const char* name;
        std::optional<ProtoModule> module;
    };
    const Case cases[] = {
        {"S_Gateway_Kick_0x7001", ProtoModule::Gateway},
        {"C_Gateway_Connect_0x7FFE", ProtoModule::Gateway}, // the module's second range
        {"Vek.Core.PB.S_WonderActivity_Data_0x939", ProtoModule::WonderActivity},
        {"S_WonderActivity_Any_0x1072", ProtoModule::WonderActivity},
        {"S_WonderActivity_Any_0x956", std::nullopt}, // between its two ranges
        {"T_User_Encrypt_0x8010", ProtoModule::User},
        {"C_Error_Report_0x560", ProtoModule::Error}, // a range of one opcode
        {"C_Error_Report_0x561", std::nullopt},
        {"S_SuperVip_Any_0x1041", std::nullopt}, // WelfareAct's first opcode
        {"S_Nowhere_Any_0x100", std::nullopt},   // no such module
        {"CommonPlayerInfo", std::nullopt},
        {"S__0x100", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ModuleOfClass(c.name), c.module);
    }
}

// PlanOfClass is dereferenced without a check in the next test, which relies on every message
// class having a module.
TEST(ModulePlan, HoldsEveryMessageClassOfTheCatalog) {
    for (const MessageDescriptor* d : MessageCatalog::Instance().All()) {
        if (d->IsRecord()) continue;
        EXPECT_TRUE(ModuleOfClass(d->name)) << d->name;
    }
}

TEST(ModulePlan, DecoderTableLeavesOutTheServerClassesOnlyTheScriptsReceive) {
    // Server classes of a module in the decoder table, where not all of them are.
    // Player's eleven script-only replies stay out; its account-authentication
    // reply is decoded, as the open activity's handler waits for it.
    const std::map<std::string_view, std::pair<int, int>> partly = {
        {"Player", {19, 30}}, {"Goldhero", {5, 9}},     {"Violet", {0, 3}},  {"Carmot", {5, 8}},
        {"Workshop", {0, 7}}, {"PickHeroPVP", {0, 16}}, {"BField", {1, 42}}, {"Flame", {0, 15}},
        {"Quiz", {2, 10}},    {"Warfare", {0, 31}},     {"Story", {1, 6}},   {"Library", {0, 6}},
        {"Dragon", {1, 17}},  {"HeroFight", {1, 8}},    {"Http", {0, 1}},
    };
    // Per module word, how many server classes the table decodes and how many there are. A new
    // entry starts at zero for both.
    std::map<std::string_view, std::pair<int, int>> counted;
    for (const MessageDescriptor* d : MessageCatalog::Instance().All()) {
        if (d->direction != 'S' && d->direction != 'T' && d->name != "I_Http_TransRep_0x9002") continue;
        auto& [decoded, all] = counted[PlanOfClass(d->name)->word];
        ++all;
        const DecoderEntry* entry = DecoderTable::Instance().Find(static_cast<std::uint32_t>(d->opcode));
        // Comparing descriptors, not just opcodes, keeps a class from being counted as decoded
        // when the entry belongs to another class with its number.
        if (entry && entry->descriptor == d) ++decoded;
    }
    // A module not named in partly must be decoded completely. The totals agree with the other
    // tests: 734 S classes, 11 T classes and the reply make 746, the partly decoded modules leave
    // out 174, and 572 remain, the size expected of the decoder table.
    for (const auto& [word, count] : counted) {
        SCOPED_TRACE(std::string(word));
        const auto it = partly.find(word);
        if (it == partly.end())
            EXPECT_EQ(count.first, count.second);
        else
            EXPECT_EQ(count, it->second);
    }
}

TEST(ModulePlan, TablesRefuseAClassOutsideItsModuleWithAnError) {
    std::vector<std::string> logged;
    const int listener = Engine::EngineLog::AddListener(
        [&](Engine::LogType, std::string_view text, std::string_view, bool) { logged.emplace_back(text); });

    // Only the names are changed in this copy; direction and opcode stay those of the real class,
    // so it is the name that gets the class refused.
    MessageDescriptor misplaced = S_Item_Break_0x3A::kDescriptor;
    misplaced.name = "S_Item_Break_0x100";
    misplaced.fullName = "Vek.Core.PB.S_Item_Break_0x100";
    DecoderTable decoders;
    EXPECT_FALSE(decoders.Register(misplaced));
    misplaced.name = "C_Item_Break_0x100";
    misplaced.fullName = "Vek.Core.PB.C_Item_Break_0x100";
    RequestTable requests;
    EXPECT_FALSE(requests.RegisterCS(misplaced));
    Engine::EngineLog::RemoveListener(listener);

    EXPECT_EQ(decoders.Find(0x100), nullptr);
    EXPECT_EQ(requests.Find("Vek.Core.PB.C_Item_Break_0x100"), nullptr);
    // Comparing the whole vector demands exactly one error per refused class, in the order of the
    // two calls.
    EXPECT_EQ(logged,
              (std::vector<std::string>{"proto key outside its module ==== Vek.Core.PB.S_Item_Break_0x100",
                                        "proto key outside its module ==== Vek.Core.PB.C_Item_Break_0x100"}));
}

} // namespace
} // namespace Vek::Core::PB
