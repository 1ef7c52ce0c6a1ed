/*
 * Encodes a JSON object to wire bytes by walking the message's field table. EncodeJson checks the
 * keys first, then hands each present field to WriteValue, which picks text, nested record or
 * scalar form; records come back into EncodeJson. A payload that needs a length in front is built
 * in its own buffer before Delimited copies it. The where string grows with each step down, so an
 * error names the exact spot.
 */
#include "tools/contentc/JsonToWire.h"

#include "proto/MessageDescriptor.h"
#include "proto/WireFormat.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace Vek::Tools::Content {

namespace PB = Core::PB;
using nlohmann::json;

namespace {

// Seven bits go out per byte, lowest first, with the top bit set while more follow: 300 becomes AC
// 02.
void Varint(PB::Bytes& out, std::uint64_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(value));
}

// Lowest byte first, whatever the byte order of the machine running the tool.
void Fixed(PB::Bytes& out, std::uint64_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void Key(PB::Bytes& out, std::uint32_t tag, std::uint32_t wireType) {
    // Field number and wire type share one varint: tag 3 with type 2 gives 26. Widening before the
    // shift keeps the top bits of a large tag.
    Varint(out, (std::uint64_t(tag) << 3) | wireType);
}

void Delimited(PB::Bytes& out, std::uint32_t tag, const PB::Bytes& payload) {
    Key(out, tag, 2);
    Varint(out, payload.size());
    out.insert(out.end(), payload.begin(), payload.end());
}

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw ContentError(where + ": " + what);
}

// A JSON value as the member type T of a scalar kind; anything the type cannot
// hold exactly (a fraction for an integer, a value beyond its range) is refused.
template <class T>
T Number(const json& v, const std::string& where) {
    // bool needs its own branch ahead of the integers, because std::in_range does not accept it. 0
    // and 1 are refused here.
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) Fail(where, "expected true or false, found " + v.dump());
        return v.get<bool>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!v.is_number()) Fail(where, "expected a number, found " + v.dump());
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
            Fail(where, "number " + v.dump() + " out of range");
        return static_cast<T>(d);
    } else {
        // A number written as 1.0 is a float to the JSON library, so it is refused for an integer
        // field.
        if (!v.is_number_integer()) Fail(where, "expected an integer, found " + v.dump());
        // The JSON library keeps non-negative parsed integers as unsigned. Reading those as int64
        // would turn values above its maximum negative, so each form is compared in its own type:
        // 300 for a uint8 fails against 255.
        const bool fits = v.is_number_unsigned()
                              ? std::cmp_less_equal(v.get<std::uint64_t>(), std::numeric_limits<T>::max())
                              : std::in_range<T>(v.get<std::int64_t>());
        if (!fits) Fail(where, "integer " + v.dump() + " out of range");
        return v.is_number_unsigned() ? static_cast<T>(v.get<std::uint64_t>())
                                      : static_cast<T>(v.get<std::int64_t>());
    }
}

// One scalar value (without its key), in the form its kind travels in.
void WriteScalar(PB::Bytes& out, const PB::FieldDescriptor& f, const json& v, const std::string& where) {
    PB::Wire::WithScalar(f.type, [&](auto kind) {
        using Kind = decltype(kind);
        // Number runs before anything is appended, so a refused value leaves out untouched.
        const std::uint64_t bits = Kind::ToWire(Number<typename Kind::T>(v, where));
        if constexpr (constexpr std::size_t width = PB::Wire::FixedWidth(Kind::wire); width != 0)
            Fixed(out, bits, width);
        else
            Varint(out, bits);
    });
}

PB::Bytes TextOrBytes(const PB::FieldDescriptor& f, const json& v, const std::string& where) {
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        return PB::Bytes(s.begin(), s.end());
    }
    // Only a bytes field may be given as a list; each entry must be an integer from 0 to 255, and
    // an error names its index.
    if (f.type == PB::FieldType::Bytes && v.is_array()) {
        PB::Bytes bytes;
        for (std::size_t i = 0; i < v.size(); ++i)
            bytes.push_back(Number<std::uint8_t>(v[i], where + "[" + std::to_string(i) + "]"));
        return bytes;
    }
    Fail(where, f.type == PB::FieldType::String ? "expected a text" : "expected a text or a list of bytes");
}

void WriteValue(PB::Bytes& out, const PB::FieldDescriptor& f, const json& v, const std::string& where) {
    switch (f.type) {
        case PB::FieldType::String:
        case PB::FieldType::Bytes:
            Delimited(out, f.tag, TextOrBytes(f, v, where));
            return;
        case PB::FieldType::Record:
            Delimited(out, f.tag, EncodeJson(*f.record, v, where));
            return;
        default:
            Key(out, f.tag, PB::Wire::ValueWireType(f.type));
            WriteScalar(out, f, v, where);
    }
}

} // namespace

PB::Bytes EncodeJson(const PB::MessageDescriptor& type, const json& value, const std::string& where) {
    if (!value.is_object()) Fail(where, "expected an object for " + std::string(type.name));
    for (const auto& [key, ignored] : value.items()) {
        bool known = false;
        // Keys are compared with the whole field table before any byte is written.
        for (const PB::FieldDescriptor& f : type.Fields()) known = known || f.name == key;
        if (!known) Fail(where, std::string(type.name) + " has no field \"" + key + "\"");
    }
    PB::Bytes out;
    // Going by the field table rather than by the JSON makes the field order in the output
    // independent of the order of keys in the source.
    for (const PB::FieldDescriptor& f : type.Fields()) {
        auto it = value.find(std::string(f.name));
        // An absent field and an explicit null both write nothing. A null inside a list is refused
        // instead, by the check for the element's kind.
        if (it == value.end() || it->is_null()) continue;
        std::string at = where + "." + std::string(f.name);
        if (!f.IsRepeated()) {
            // A single bytes field may still be an array, which TextOrBytes reads as byte values.
            if (it->is_array() && f.type != PB::FieldType::Bytes) Fail(at, "a single value, not a list");
            WriteValue(out, f, *it, at);
            continue;
        }
        if (!it->is_array()) Fail(at, "expected a list");
        // Packed elements share one key and one length, so they are gathered without keys first.
        // An empty list writes no field at all.
        if (f.label == PB::FieldLabel::Packed) {
            if (it->empty()) continue;
            PB::Bytes packed;
            for (std::size_t i = 0; i < it->size(); ++i)
                WriteScalar(packed, f, (*it)[i], at + "[" + std::to_string(i) + "]");
            Delimited(out, f.tag, packed);
            continue;
        }
        // Unpacked elements each repeat the field's key, so a list of three writes three keyed
        // values.
        for (std::size_t i = 0; i < it->size(); ++i)
            WriteValue(out, f, (*it)[i], at + "[" + std::to_string(i) + "]");
    }
    return out;
}

} // namespace Vek::Tools::Content
