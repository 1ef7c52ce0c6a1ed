/*
 * Answers name and opcode queries from the message's descriptor, and allocates the holder of
 * unknown fields only when a caller asks for it.
 */
#include "proto/Message.h"

#include "proto/MessageDescriptor.h"

namespace Vek::Core::PB {

Message::~Message() = default;

std::string_view Message::ClassName() const { return descriptor_->name; }

std::string_view Message::FullName() const { return descriptor_->fullName; }

int Message::Opcode() const { return descriptor_->opcode; }

Extension* Message::GetExtensionObject(bool createIfMissing) {
    if (!extension_ && createIfMissing) extension_ = std::make_unique<Extension>();
    return extension_.get();
}

const std::string& Message::EmptyText() {
    // Static, so the returned reference stays valid after the call.
    static const std::string empty;
    return empty;
}

} // namespace Vek::Core::PB
