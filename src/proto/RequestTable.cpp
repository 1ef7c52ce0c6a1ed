/*
 * Builds a map from a request class's full name to its opcode and connection. FromCatalog walks
 * the catalog twice, C classes first and R classes second, and both passes end in RegisterCS,
 * which turns away a class without an accepted opcode. Find then looks names up in the finished
 * map.
 */
#include "proto/RequestTable.h"

#include "proto/MessageCatalog.h"
#include "proto/MessageDescriptor.h"
#include "proto/ModulePlan.h"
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
    table.InitialCS(catalog);
    table.InitialRT(catalog);
    return table;
}

void RequestTable::InitialCS(const MessageCatalog& catalog) {
    for (const MessageDescriptor* d : catalog.All())
        if (d->direction == 'C' && !IsScriptOnlyRequest(d->name)) RegisterCS(*d);
}

void RequestTable::InitialRT(const MessageCatalog& catalog) {
    for (const MessageDescriptor* d : catalog.All())
        if (d->direction == 'R') RegisterRT(*d);
}

bool RequestTable::RegisterCS(const MessageDescriptor& descriptor) {
    const auto opcode = OpcodeFromClassName(descriptor.name);
    if (!opcode || !AcceptedByModulePlan(descriptor.fullName)) return false;
    const RequestEntry entry{&descriptor, *opcode, ConnectionOfClass(descriptor.name)};
    // emplace leaves an existing entry alone, so the first class registered under a name stays.
    // The entry keeps the descriptor's address, so the descriptor must outlive the table.
    return entries_.emplace(std::string(descriptor.fullName), entry).second;
}

const RequestEntry* RequestTable::Find(std::string_view fullName) const {
    auto it = entries_.find(fullName);
    return it == entries_.end() ? nullptr : &it->second;
}

} // namespace Vek::Core::PB
