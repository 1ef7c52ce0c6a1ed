#pragma once
// The type codes of the battle data's binary form: one table, shared by the content
// compiler that writes bundles and the client that reads them. Code 1 is the bundle
// root; every other record class that travels as a unit has its own code. Embedded
// values have none: they live inside their owner's twin.

#include "data/serial/Record.h"
#include "data/serial/UnitList.h"

#include <cstdint>
#include <map>
#include <span>
#include <string_view>
#include <vector>

namespace Vek::Core::PB {
struct MessageDescriptor;
}

namespace Vek::Module::Battle {

class TypeHelper {
public:
    struct Code {
        std::int32_t code;
        std::string_view typeName; // the record class
    };

    TypeHelper();

    // code -> twin class and code -> record class.
    std::map<std::int32_t, const Core::PB::MessageDescriptor*> typeCode;
    std::map<std::int32_t, std::string_view> dataCode;

    // The serializer's table: every unit class with its twin contract.
    const Tools::Obj2Bin::TypeTable& Types() const { return types_; }
    // Which objects become units: those of a class with a type code.
    static bool IsUnit(const Tools::Obj2Bin::IRecord& record);
    // The code of a twin class by its name ("FormationData_"); 0 when it has none.
    std::int32_t CodeOfTwin(std::string_view twinName) const;
    // Every twin class, units and embedded values (for the content compiler).
    static std::vector<const Core::PB::MessageDescriptor*> TwinClasses();

    static std::span<const Code> Codes();
    static const TypeHelper& Shared();

private:
    Tools::Obj2Bin::TypeTable types_;
};

} // namespace Vek::Module::Battle
