// The decoder: reads a body field by field, finds each tag in the class's field
// table and stores the value where the table says. Every read is checked against
// the end of the enclosing body (or nested record), so no input can make it read
// past the bytes it was given; the first fault stops decoding with its position.
//
// Field storage is reached through the offsets of the field table, measured from
// the start of the generated class; Message is the first and only base of every
// generated class, so a Message pointer is that start.

#include "proto/Codec.h"
#include "proto/MessageDescriptor.h"
#include "proto/WireFormat.h"

#include <string>

namespace Vek::Core::PB {

namespace {

using namespace Wire;

struct Fault {
    DecodeError error;
    const std::uint8_t* at;
};

class Reader {
public:
    Reader(const std::uint8_t* begin, const std::uint8_t* end) : p_(begin), end_(end) {}

    bool AtEnd() const { return p_ >= end_; }
    const std::uint8_t* Pos() const { return p_; }
    const std::uint8_t* End() const { return end_; }
    std::size_t Size() const { return static_cast<std::size_t>(end_ - p_); }

    std::uint64_t ReadVarint() {
        if (p_ < end_ && *p_ < 0x80) return *p_++;
        std::uint64_t value = 0;
        for (int shift = 0; shift < 70; shift += 7) {
            if (p_ >= end_) throw Fault{DecodeError::TruncatedVarint, p_};
            const std::uint8_t byte = *p_++;
            value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if (byte < 0x80) return value;
        }
        throw Fault{DecodeError::VarintTooLong, p_};
    }
    std::uint32_t ReadFixed32() {
        if (end_ - p_ < 4) throw Fault{DecodeError::TruncatedFixed, p_};
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(p_[i]) << (8 * i);
        p_ += 4;
        return value;
    }
    std::uint64_t ReadFixed64() {
        if (end_ - p_ < 8) throw Fault{DecodeError::TruncatedFixed, p_};
        std::uint64_t value = 0;
        for (int i = 0; i < 8; ++i) value |= static_cast<std::uint64_t>(p_[i]) << (8 * i);
        p_ += 8;
        return value;
    }
    // The payload of a length-delimited entry; the reader moves past it.
    Reader Sub() {
        const std::uint8_t* lengthAt = p_;
        const std::uint64_t length = ReadVarint();
        if (length > static_cast<std::uint64_t>(end_ - p_)) throw Fault{DecodeError::LengthPastEnd, lengthAt};
        Reader sub(p_, p_ + length);
        p_ += length;
        return sub;
    }
    void Skip(std::uint32_t wireType, const std::uint8_t* keyAt) {
        switch (wireType) {
            case Varint:
                ReadVarint();
                return;
            case Fixed64:
                ReadFixed64();
                return;
            case Length:
                Sub();
                return;
            case Fixed32:
                ReadFixed32();
                return;
            default:
                throw Fault{DecodeError::BadWireType, keyAt};
        }
    }

private:
    const std::uint8_t* p_;
    const std::uint8_t* end_;
};

template <class Kind>
typename Kind::T ReadValue(Reader& r) {
    if constexpr (Kind::wire == Fixed64)
        return Kind::FromWire(r.ReadFixed64());
    else if constexpr (Kind::wire == Fixed32)
        return Kind::FromWire(r.ReadFixed32());
    else
        return Kind::FromWire(r.ReadVarint());
}

// One element (wire form of a single value) or a packed run of elements.
template <class Kind>
void AppendValues(Reader& r, bool packed, std::vector<typename Kind::T>& list) {
    if (!packed) {
        list.push_back(ReadValue<Kind>(r));
        return;
    }
    const std::uint8_t* lengthAt = r.Pos();
    Reader values = r.Sub();
    if constexpr (constexpr std::size_t width = FixedWidth(Kind::wire); width != 0) {
        if (values.Size() % width) throw Fault{DecodeError::BadPackedLength, lengthAt};
        if (list.empty()) list.reserve(values.Size() / width);
    } else {
        // Every varint ends in exactly one byte below 0x80, so counting those sizes
        // the list. Only for a first run: reserving exactly for each of many runs
        // would reallocate every time.
        if (list.empty()) {
            std::size_t count = 0;
            for (const std::uint8_t* b = values.Pos(); b != values.End(); ++b) count += *b < 0x80;
            list.reserve(count);
        }
    }
    while (!values.AtEnd()) list.push_back(ReadValue<Kind>(values));
}

void DecodeFields(Reader& r, Message& message, int depth);

void DecodeRecord(Reader& r, Message& record, int depth, const std::uint8_t* keyAt) {
    if (depth >= kMaxDepth) throw Fault{DecodeError::TooDeep, keyAt};
    Reader sub = r.Sub();
    DecodeFields(sub, record, depth + 1);
}

void DecodeField(Reader& r, Message& message, const FieldDescriptor& f, std::uint32_t wireType, int depth,
                 const std::uint8_t* keyAt) {
    void* object = &message;
    void* p = &At<char>(object, f.offset);
    const std::uint32_t expected = ValueWireType(f.type);
    const bool scalar = expected != Length;
    const bool packedForm = scalar && f.IsRepeated() && wireType == Length;
    if (wireType != expected && !packedForm) throw Fault{DecodeError::WireTypeMismatch, keyAt};

    if (f.IsRepeated()) {
        switch (f.type) {
            case FieldType::String: {
                Reader s = r.Sub();
                static_cast<std::vector<std::string>*>(p)->emplace_back(
                    reinterpret_cast<const char*>(s.Pos()), static_cast<std::size_t>(s.End() - s.Pos()));
                return;
            }
            case FieldType::Bytes: {
                Reader s = r.Sub();
                static_cast<std::vector<Bytes>*>(p)->emplace_back(s.Pos(), s.End());
                return;
            }
            case FieldType::Record:
                return DecodeRecord(r, *f.record->listAppend(p), depth, keyAt);
            default:
                return WithScalar(f.type, [&](auto kind) {
                    using Kind = decltype(kind);
                    AppendValues<Kind>(r, packedForm, *static_cast<std::vector<typename Kind::T>*>(p));
                });
        }
    }
    switch (f.type) {
        case FieldType::String: {
            Reader s = r.Sub();
            static_cast<std::optional<std::string>*>(p)->emplace(reinterpret_cast<const char*>(s.Pos()),
                                                                 static_cast<std::size_t>(s.End() - s.Pos()));
            return;
        }
        case FieldType::Bytes: {
            Reader s = r.Sub();
            static_cast<std::optional<Bytes>*>(p)->emplace(s.Pos(), s.End());
            return;
        }
        case FieldType::Record:
            return DecodeRecord(r, *f.record->slotMake(p), depth, keyAt);
        default:
            WithScalar(f.type, [&](auto kind) {
                using Kind = decltype(kind);
                *static_cast<typename Kind::T*>(p) = ReadValue<Kind>(r);
            });
            if (f.label == FieldLabel::Optional) SetBit(object, message.GetDescriptor(), f.presenceBit);
    }
}

void DecodeFields(Reader& r, Message& message, int depth) {
    const MessageDescriptor& d = message.GetDescriptor();
    while (!r.AtEnd()) {
        const std::uint8_t* keyAt = r.Pos();
        const std::uint64_t key = r.ReadVarint();
        if (key > 0xFFFFFFFFu) throw Fault{DecodeError::VarintTooLong, keyAt};
        const auto tag = static_cast<std::uint32_t>(key >> 3);
        const auto wireType = static_cast<std::uint32_t>(key & 7);
        if (tag == 0) throw Fault{DecodeError::InvalidTag, keyAt};
        if (const FieldDescriptor* f = d.FindField(tag)) {
            DecodeField(r, message, *f, wireType, depth, keyAt);
            continue;
        }
        r.Skip(wireType, keyAt);
        message.GetExtensionObject(true)->Append(keyAt, static_cast<std::size_t>(r.Pos() - keyAt));
    }
}

} // namespace

std::string_view DecodeErrorText(DecodeError error) {
    switch (error) {
        case DecodeError::None:
            return "no error";
        case DecodeError::TruncatedVarint:
            return "body ends inside a varint";
        case DecodeError::VarintTooLong:
            return "varint too long";
        case DecodeError::TruncatedFixed:
            return "body ends inside a fixed-width value";
        case DecodeError::LengthPastEnd:
            return "length runs past the end of the body";
        case DecodeError::InvalidTag:
            return "field tag 0";
        case DecodeError::BadWireType:
            return "unsupported wire type";
        case DecodeError::WireTypeMismatch:
            return "wire type does not match the field";
        case DecodeError::BadPackedLength:
            return "packed list length is not a multiple of the element size";
        case DecodeError::TooDeep:
            return "records nested too deep";
    }
    return "unknown decode error";
}

DecodeResult Decode(Message& message, std::span<const std::uint8_t> body) {
    Reader r(body.data(), body.data() + body.size());
    try {
        DecodeFields(r, message, 0);
    } catch (const Fault& fault) {
        return {fault.error, static_cast<std::size_t>(fault.at - body.data())};
    }
    return {};
}

std::unique_ptr<Message> DecodeNew(const MessageDescriptor& descriptor, std::span<const std::uint8_t> body,
                                   DecodeResult* result) {
    std::unique_ptr<Message> message = descriptor.Create();
    const DecodeResult r = Decode(*message, body);
    if (result) *result = r;
    if (!r) return nullptr;
    return message;
}

} // namespace Vek::Core::PB
