/*
 * Builds the map from opcode to server class that received frames are looked up in. Each candidate
 * passes through Register, which takes the key from the class name and lets the module plan refuse
 * it. Find and Create read the finished map.
 */
#include "proto/DecoderTable.h"

#include "engine/log/EngineLog.h"
#include "proto/MessageCatalog.h"
#include "proto/MessageDescriptor.h"
#include "proto/ModulePlan.h"
#include "proto/OpcodeRule.h"
#include "proto/ScriptOnlyClasses.h"

#include <string>

namespace Vek::Core::PB {

DecoderTable DecoderTable::FromCatalog(const MessageCatalog& catalog) {
    DecoderTable table;
    for (const MessageDescriptor* d : catalog.All()) {
        // Register's result is ignored, so one refused class does not stop the rest.
        if ((d->direction == 'S' || d->direction == 'T') && !IsScriptOnlyServerClass(d->name))
            table.Register(*d);
    }
    return table;
}

bool DecoderTable::Register(const MessageDescriptor& descriptor) {
    const auto opcode = OpcodeFromClassName(descriptor.name);
    // The opcode is tested first, so a name without one is refused without a log line.
    if (!opcode || !AcceptedByModulePlan(descriptor.fullName)) return false;
    const DecoderEntry entry{&descriptor, *opcode,
                             descriptor.name.find("BigPacket") != std::string_view::npos};
    // emplace leaves an existing entry untouched; S and T classes share these keys.
    if (!entries_.emplace(*opcode, entry).second) {
        Engine::EngineLog::Write(Engine::LogType::Error,
                                 "duplicate proto key ==== " + std::string(descriptor.fullName));
        return false;
    }
    return true;
}

const DecoderEntry* DecoderTable::Find(std::uint32_t opcode) const {
    auto it = entries_.find(opcode);
    return it == entries_.end() ? nullptr : &it->second;
}

std::unique_ptr<Message> DecoderTable::Create(std::uint32_t opcode) const {
    const DecoderEntry* entry = Find(opcode);
    return entry ? entry->descriptor->Create() : nullptr;
}

} // namespace Vek::Core::PB
