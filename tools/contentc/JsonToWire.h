#pragma once
// Writes a JSON object as the wire form of a message class, driven by the class's
// field table: keys are field names, arrays fill repeated fields, nested objects
// fill records. Anything that does not fit the class (an unknown key, a value of
// the wrong kind or out of range) is refused with the path to it, so a typo in a
// source table fails the build instead of producing a silently different blob.

#include "proto/Message.h"

#include <nlohmann/json_fwd.hpp>

#include <stdexcept>
#include <string>

namespace Vek::Core::PB {
struct MessageDescriptor;
}

namespace Vek::Tools::Content {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Core::PB::Bytes EncodeJson(const Core::PB::MessageDescriptor& type, const nlohmann::json& value,
                           const std::string& where);

} // namespace Vek::Tools::Content
