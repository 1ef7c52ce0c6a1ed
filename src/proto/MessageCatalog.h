#pragma once
// Every message and record class by name: the source from which the request and
// decoder tables are built, and the way to create a message by class name.

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Vek::Core::PB {

struct MessageDescriptor;
class Message;

class MessageCatalog {
public:
    explicit MessageCatalog(std::span<const MessageDescriptor* const> classes);

    // Every generated class. Defined with the generated classes: link
    // vek_proto_messages to use it.
    static const MessageCatalog& Instance();

    std::span<const MessageDescriptor* const> All() const { return classes_; }
    // By class name ("C_Item_Break_0x3A") or full name ("Vek.Core.PB.C_Item_Break_0x3A").
    const MessageDescriptor* Find(std::string_view name) const;
    std::unique_ptr<Message> Create(std::string_view name) const;

private:
    std::vector<const MessageDescriptor*> classes_;
    std::vector<const MessageDescriptor*> byName_; // sorted by class name
};

} // namespace Vek::Core::PB
