#include "proto/RequestTable.h"

#include "proto/MessageCatalog.h"
#include "proto/MessageDescriptor.h"
#include "proto/OpcodeRule.h"
#include "proto/ScriptOnlyClasses.h"

namespace Vek::Core::PB {

RequestConnection ConnectionOfClass(std::string_view className) {
    if (className.starts_with('R')) return RequestConnection::Chat;
    if (className.starts_with('C')) return RequestConnection::Main;
    return RequestConnection::Unchanged;
}

RequestTable RequestTable::FromCatalog(const MessageCatalog& catalog) {
    RequestTable table;
    for (const MessageDescriptor* d : catalog.All()) {
        if ((d->direction == 'C' || d->direction == 'R') && !IsScriptOnlyRequest(d->name)) table.Register(*d);
    }
    return table;
}

bool RequestTable::Register(const MessageDescriptor& descriptor) {
    const auto opcode = OpcodeFromClassName(descriptor.name);
    if (!opcode) return false;
    const RequestEntry entry{&descriptor, *opcode, ConnectionOfClass(descriptor.name)};
    return entries_.emplace(std::string(descriptor.fullName), entry).second;
}

const RequestEntry* RequestTable::Find(std::string_view fullName) const {
    auto it = entries_.find(fullName);
    return it == entries_.end() ? nullptr : &it->second;
}

} // namespace Vek::Core::PB
