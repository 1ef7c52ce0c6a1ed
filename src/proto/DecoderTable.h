#pragma once
// The decoder table: opcode of a received frame -> the server class its body
// decodes to. Filled once at start-up and read-only afterwards, so the receive
// threads may share it.

#include <cstdint>
#include <map>
#include <memory>

namespace Vek::Core::PB {

struct MessageDescriptor;
class MessageCatalog;
class Message;

struct DecoderEntry {
    const MessageDescriptor* descriptor;
    std::uint32_t opcode;
    // The class carries a part of a big message and needs reassembly instead of
    // a plain decode (its name contains "BigPacket").
    bool bigPacket;
};

class DecoderTable {
public:
    // The table of every S and T class except those only the scripts receive.
    static DecoderTable FromCatalog(const MessageCatalog& catalog);
    // FromCatalog over every generated class; link vek_proto_messages.
    static const DecoderTable& Instance();

    // Adds the class under the opcode its name gives. A second class for an
    // opcode already present is refused with the error log
    // "duplicate proto key ==== " and its full name; the first one stays. A class
    // whose name puts it outside its module's opcodes is refused too.
    bool Register(const MessageDescriptor& descriptor);

    const DecoderEntry* Find(std::uint32_t opcode) const;
    // A new, empty message of the class registered for the opcode; null when none.
    std::unique_ptr<Message> Create(std::uint32_t opcode) const;
    std::size_t Size() const { return entries_.size(); }
    const std::map<std::uint32_t, DecoderEntry>& Entries() const { return entries_; }

private:
    std::map<std::uint32_t, DecoderEntry> entries_;
};

} // namespace Vek::Core::PB
