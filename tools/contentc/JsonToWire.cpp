#include "tools/contentc/JsonToWire.h"

#include "proto/MessageDescriptor.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

namespace Vek::Tools::Content {

namespace PB = Core::PB;
using nlohmann::json;

namespace {

void Varint(PB::Bytes& out, std::uint64_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(value));
}

void Fixed64(PB::Bytes& out, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void Key(PB::Bytes& out, std::uint32_t tag, std::uint32_t wireType) { Varint(out, (std::uint64_t(tag) << 3) | wireType); }

void Delimited(PB::Bytes& out, std::uint32_t tag, const PB::Bytes& payload) {
    Key(out, tag, 2);
    Varint(out, payload.size());
    out.insert(out.end(), payload.begin(), payload.end());
}

[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw ContentError(where + ": " + what); }

std::int64_t Integer(const json& v, std::int64_t low, std::int64_t high, const std::string& where) {
    if (!v.is_number_integer()) Fail(where, "expected an integer, found " + v.dump());
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
        Fail(where, "integer out of range");
    std::int64_t n = v.get<std::int64_t>();
    if (n < low || n > high) Fail(where, "integer " + v.dump() + " out of range");
    return n;
}

// The payload of one scalar value (without its key).
std::uint64_t ScalarBits(const PB::FieldDescriptor& f, const json& v, const std::string& where) {
    switch (f.type) {
    case PB::FieldType::UInt32:
        // Also the stand-in for signed 32-bit columns: negatives wrap to 32 bits.
        return static_cast<std::uint32_t>(Integer(v, std::numeric_limits<std::int32_t>::min(), 0xFFFFFFFFll, where));
    case PB::FieldType::SInt32: {
        auto n = static_cast<std::int32_t>(
            Integer(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), where));
        return (static_cast<std::uint32_t>(n) << 1) ^ static_cast<std::uint32_t>(n >> 31);
    }
    case PB::FieldType::UInt64:
    case PB::FieldType::Fixed64:
        if (v.is_number_unsigned()) return v.get<std::uint64_t>();
        return static_cast<std::uint64_t>(Integer(v, 0, std::numeric_limits<std::int64_t>::max(), where));
    case PB::FieldType::Bool:
        if (!v.is_boolean()) Fail(where, "expected true or false, found " + v.dump());
        return v.get<bool>() ? 1 : 0;
    default: Fail(where, "not a scalar field");
    }
}

void WriteScalar(PB::Bytes& out, const PB::FieldDescriptor& f, std::uint64_t bits) {
    if (f.type == PB::FieldType::Fixed64) Fixed64(out, bits);
    else Varint(out, bits);
}

PB::Bytes TextOrBytes(const PB::FieldDescriptor& f, const json& v, const std::string& where) {
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        return PB::Bytes(s.begin(), s.end());
    }
    if (f.type == PB::FieldType::Bytes && v.is_array()) {
        PB::Bytes bytes;
        for (std::size_t i = 0; i < v.size(); ++i)
            bytes.push_back(static_cast<std::uint8_t>(Integer(v[i], 0, 255, where + "[" + std::to_string(i) + "]")));
        return bytes;
    }
    Fail(where, f.type == PB::FieldType::String ? "expected a text" : "expected a text or a list of bytes");
}

void WriteValue(PB::Bytes& out, const PB::FieldDescriptor& f, const json& v, const std::string& where) {
    switch (f.type) {
    case PB::FieldType::String:
    case PB::FieldType::Bytes: Delimited(out, f.tag, TextOrBytes(f, v, where)); return;
    case PB::FieldType::Record: Delimited(out, f.tag, EncodeJson(*f.record, v, where)); return;
    default:
        Key(out, f.tag, f.type == PB::FieldType::Fixed64 ? 1 : 0);
        WriteScalar(out, f, ScalarBits(f, v, where));
    }
}

} // namespace

PB::Bytes EncodeJson(const PB::MessageDescriptor& type, const json& value, const std::string& where) {
    if (!value.is_object()) Fail(where, "expected an object for " + std::string(type.name));
    for (const auto& [key, ignored] : value.items()) {
        bool known = false;
        for (const PB::FieldDescriptor& f : type.Fields()) known = known || f.name == key;
        if (!known) Fail(where, std::string(type.name) + " has no field \"" + key + "\"");
    }
    PB::Bytes out;
    for (const PB::FieldDescriptor& f : type.Fields()) {
        auto it = value.find(std::string(f.name));
        if (it == value.end() || it->is_null()) continue;
        std::string at = where + "." + std::string(f.name);
        if (!f.IsRepeated()) {
            if (it->is_array() && f.type != PB::FieldType::Bytes) Fail(at, "a single value, not a list");
            WriteValue(out, f, *it, at);
            continue;
        }
        if (!it->is_array()) Fail(at, "expected a list");
        if (f.label == PB::FieldLabel::Packed) {
            if (it->empty()) continue;
            PB::Bytes packed;
            for (std::size_t i = 0; i < it->size(); ++i)
                WriteScalar(packed, f, ScalarBits(f, (*it)[i], at + "[" + std::to_string(i) + "]"));
            Delimited(out, f.tag, packed);
            continue;
        }
        for (std::size_t i = 0; i < it->size(); ++i) WriteValue(out, f, (*it)[i], at + "[" + std::to_string(i) + "]");
    }
    return out;
}

} // namespace Vek::Tools::Content
