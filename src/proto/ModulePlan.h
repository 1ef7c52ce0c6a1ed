#pragma once
// The module plan: every module word of the message class names and the opcodes
// its classes may carry. A class whose name puts it outside its module's opcodes
// is a schema fault, so the request and decoder tables refuse it.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Vek::Core::PB {

// One row a module, in the order of their first opcode.
#define VEK_PROTO_MODULES(X)                        \
    X(User, 0x01, 0x08, 0x7FFF, 0x8020)             \
    X(Core, 0x11, 0x18, 0, 0)                       \
    X(Player, 0x20, 0x2E, 0x1054, 0x1071)           \
    X(Item, 0x2F, 0x5A, 0, 0)                       \
    X(GM, 0x40, 0x42, 0, 0)                         \
    X(System, 0x41, 0x43, 0, 0)                     \
    X(SecLock, 0x48, 0x4D, 0, 0)                    \
    X(Commerce, 0x80, 0x83, 0, 0)                   \
    X(Dungeon, 0x100, 0x106, 0, 0)                  \
    X(Hero, 0x110, 0x12C, 0, 0)                     \
    X(Squad, 0x12D, 0x12F, 0, 0)                    \
    X(MasterSkill, 0x130, 0x133, 0, 0)              \
    X(Accessory, 0x138, 0x13C, 0, 0)                \
    X(Manor, 0x150, 0x155, 0, 0)                    \
    X(Barracktech, 0x160, 0x162, 0, 0)              \
    X(Store, 0x170, 0x175, 0, 0)                    \
    X(GemBoss, 0x180, 0x182, 0, 0)                  \
    X(EquipBoss, 0x190, 0x192, 0, 0)                \
    X(LegendBoss, 0x195, 0x198, 0, 0)               \
    X(Cart, 0x1A0, 0x1AD, 0, 0)                     \
    X(Quest, 0x1C0, 0x1C3, 0, 0)                    \
    X(AdviceQuest, 0x1C8, 0x1CA, 0, 0)              \
    X(Triones, 0x1D0, 0x1D4, 0, 0)                  \
    X(Mail, 0x200, 0x202, 0, 0)                     \
    X(Battle, 0x210, 0x216, 0, 0)                   \
    X(Formation, 0x220, 0x223, 0, 0)                \
    X(Trial, 0x230, 0x237, 0, 0)                    \
    X(RedHero, 0x240, 0x245, 0, 0)                  \
    X(Goldhero, 0x300, 0x308, 0, 0)                 \
    X(Violet, 0x310, 0x312, 0, 0)                   \
    X(Carmot, 0x320, 0x327, 0, 0)                   \
    X(DarkHero, 0x330, 0x334, 0, 0)                 \
    X(Nobility, 0x400, 0x409, 0, 0)                 \
    X(Contest, 0x410, 0x418, 0, 0)                  \
    X(Guild, 0x480, 0x4CC, 0, 0)                    \
    X(GuildClash, 0x4D0, 0x4EA, 0, 0)               \
    X(Horse, 0x500, 0x509, 0, 0)                    \
    X(Legend, 0x510, 0x517, 0, 0)                   \
    X(Seal, 0x520, 0x52A, 0, 0)                     \
    X(Minion, 0x530, 0x53E, 0, 0)                   \
    X(Snatch, 0x550, 0x553, 0, 0)                   \
    X(Nsnatch, 0x554, 0x559, 0, 0)                  \
    X(Error, 0x560, 0x560, 0, 0)                    \
    X(DailySign, 0x561, 0x563, 0, 0)                \
    X(RedHeroDungeon, 0x565, 0x569, 0, 0)           \
    X(Workshop, 0x580, 0x588, 0, 0)                 \
    X(Leadboard, 0x600, 0x602, 0, 0)                \
    X(Race, 0x640, 0x645, 0, 0)                     \
    X(GlobalPVP, 0x700, 0x733, 0, 0)                \
    X(Globalpvpex, 0x740, 0x755, 0, 0)              \
    X(Globalpvput, 0x760, 0x787, 0, 0)              \
    X(PickHeroPVP, 0x790, 0x7A5, 0, 0)              \
    X(NationWar, 0x800, 0x842, 0, 0)                \
    X(GuildWar, 0x850, 0x871, 0, 0)                 \
    X(BField, 0x880, 0x8C8, 0, 0)                   \
    X(Worship, 0x900, 0x902, 0, 0)                  \
    X(HeroSoul, 0x910, 0x911, 0, 0)                 \
    X(Siege, 0x920, 0x938, 0, 0)                    \
    X(WonderActivity, 0x939, 0x955, 0x1072, 0x1072) \
    X(ActGift, 0x958, 0x95A, 0, 0)                  \
    X(ActFortune, 0x95C, 0x95E, 0, 0)               \
    X(ActDungeon, 0x960, 0x967, 0, 0)               \
    X(ActChest, 0x96B, 0x96C, 0, 0)                 \
    X(ActPoll, 0x96D, 0x96E, 0, 0)                  \
    X(Tower, 0x970, 0x975, 0, 0)                    \
    X(Flame, 0x977, 0x98E, 0, 0)                    \
    X(Precious, 0x990, 0x998, 0, 0)                 \
    X(Barbarian, 0x9A0, 0x9A6, 0, 0)                \
    X(Quiz, 0x9C0, 0x9C9, 0, 0)                     \
    X(TreasureMap, 0x9D0, 0x9D5, 0, 0)              \
    X(Warfare, 0xA00, 0xA32, 0, 0)                  \
    X(Story, 0xA40, 0xA47, 0, 0)                    \
    X(FineTreasure, 0xA50, 0xA52, 0, 0)             \
    X(Library, 0x1000, 0x1005, 0, 0)                \
    X(Dragon, 0x1008, 0x1019, 0, 0)                 \
    X(HeroFight, 0x1020, 0x1027, 0, 0)              \
    X(Runes, 0x1028, 0x102B, 0, 0)                  \
    X(RepairEvent, 0x102C, 0x102D, 0, 0)            \
    X(Cornucopia, 0x102E, 0x1031, 0, 0)             \
    X(Anniversary, 0x1035, 0x1036, 0, 0)            \
    X(SuperVip, 0x1039, 0x1040, 0, 0)               \
    X(WelfareAct, 0x1041, 0x1042, 0, 0)             \
    X(Biog, 0x1045, 0x1053, 0, 0)                   \
    X(Gateway, 0x7000, 0x7010, 0x7FFE, 0x7FFE)      \
    X(Global, 0x7FFC, 0x7FFD, 0, 0)                 \
    X(Http, 0x9001, 0x9002, 0, 0)

enum class ProtoModule : std::uint8_t {
#define VEK_PROTO_MODULE_ENUM(name, ...) name,
    VEK_PROTO_MODULES(VEK_PROTO_MODULE_ENUM)
#undef VEK_PROTO_MODULE_ENUM
};

struct OpcodeRange {
    std::uint32_t first = 0;
    std::uint32_t last = 0; // inclusive; a second range of 0..0 is unused
};

struct ModulePlanRow {
    ProtoModule module;
    std::string_view word; // the second part of the module's class names
    std::array<OpcodeRange, 2> ranges;

    bool Owns(std::uint32_t opcode) const;
};

// The row of a message class by the module word of its name ("S_Gateway_Kick_0x7001"
// or its full name); null for a record class or an unknown module word.
const ModulePlanRow* PlanOfClass(std::string_view className);

// The module of a message class whose opcode lies in its module's opcodes; null
// for a record class, an unknown module word or an opcode outside the module.
std::optional<ProtoModule> ModuleOfClass(std::string_view className);

// ModuleOfClass for a class the tables are about to take; a class outside the plan
// is logged as "proto key outside its module ==== " and its full name.
bool AcceptedByModulePlan(std::string_view fullName);

} // namespace Vek::Core::PB
