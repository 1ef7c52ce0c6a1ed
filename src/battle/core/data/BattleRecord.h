#pragma once
// Base of every battle data record: designer-written objects of the battle data bundle
// (formations, troops, skills, effect definitions) and the small values they embed.
// A record lists no members by hand: its class's schema (RecordSchema) names the
// fields its twin carries, and the serializer reads them through it.

#include "data/serial/Record.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vek::Module::Battle {

class BattleRecord : public Tools::Obj2Bin::IRecord {
public:
    // The engine object's name, as the serializer's log and the checks show it.
    std::string name;

    std::string_view Name() const override { return name.empty() ? TypeName() : std::string_view(name); }
    void Members(std::vector<Tools::Obj2Bin::Member>& out) const override;
};

} // namespace Vek::Module::Battle

// Names a record class in its body: its full name and the TypeName that answers it.
#define VEK_BATTLE_RECORD(Class)                                               \
    static constexpr std::string_view kTypeName = "Vek.Module.Battle." #Class; \
    std::string_view TypeName() const override { return kTypeName; }
