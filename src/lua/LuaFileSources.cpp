/*
 * Reads and writes the packed scripts in the Protocol Buffers wire format by hand. Decoding goes
 * down three levels, from the whole message to one map entry to the file info inside it, and a
 * fresh reader walks the bytes of each level. A failure at any level fails the whole decode, so no
 * partial set of files comes out. Encoding builds the same nesting from the inside out, because
 * each length must be written before its bytes.
 */
#include "lua/LuaFileSources.h"

#include <cstdint>

namespace Vek::Module {
namespace {

// The wire type is the low three bits of a tag. The group types 3 and 4 are not among these, so
// Field fails on them.
constexpr std::uint32_t kVarint = 0, kFixed64 = 1, kLength = 2, kFixed32 = 5;

class WireReader {
public:
    explicit WireReader(std::string_view bytes) : rest_(bytes) {}
    bool Done() const { return rest_.empty(); }

    // Each byte carries seven bits, lowest group first, and its high bit says that more follow.
    // The bytes AC 02 give 44 + (2 << 7) = 300. Input that ends early, or a tenth byte that still
    // asks for more, fails.
    bool Varint(std::uint64_t& value) {
        value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (rest_.empty()) return false;
            const auto byte = static_cast<std::uint8_t>(rest_.front());
            rest_.remove_prefix(1);
            value |= std::uint64_t(byte & 0x7F) << shift;
            if (!(byte & 0x80)) return true;
        }
        return false;
    }
    bool Bytes(std::string_view& value) {
        std::uint64_t length = 0;
        // The length is checked against what is left before it is narrowed to size_t. The
        // resulting view points into the caller's bytes and is valid only as long as they are.
        if (!Varint(length) || length > rest_.size()) return false;
        value = rest_.substr(0, std::size_t(length));
        rest_.remove_prefix(std::size_t(length));
        return true;
    }
    // Reads one field: its tag and, for length-delimited fields, its bytes; other
    // wire types are skipped (unknown fields are allowed and dropped).
    bool Field(std::uint32_t& number, std::string_view& bytes, bool& delimited) {
        std::uint64_t tag = 0;
        if (!Varint(tag) || (tag >> 3) == 0) return false;
        number = std::uint32_t(tag >> 3);
        delimited = (tag & 7) == kLength;
        switch (tag & 7) {
            case kLength:
                return Bytes(bytes);
            case kVarint: {
                std::uint64_t ignored = 0;
                return Varint(ignored);
            }
            case kFixed64:
                return Skip(8);
            case kFixed32:
                return Skip(4);
            default:
                return false;
        }
    }

private:
    bool Skip(std::size_t count) {
        if (rest_.size() < count) return false;
        rest_.remove_prefix(count);
        return true;
    }
    std::string_view rest_;
};

void PutVarint(std::string& out, std::uint64_t value) {
    while (value >= 0x80) {
        // The cast keeps the low eight bits: 300 | 0x80 is 0x1AC, so AC is written, then 300 >> 7
        // = 2 ends the number.
        out.push_back(char(value | 0x80));
        value >>= 7;
    }
    out.push_back(char(value));
}

void PutBytes(std::string& out, std::uint32_t number, std::string_view bytes) {
    // Field 1 gets the tag (1 << 3) | 2 = 0x0A, field 2 gets 0x12.
    PutVarint(out, (number << 3) | kLength);
    PutVarint(out, bytes.size());
    out.append(bytes);
}

// A repeated field overwrites the earlier value, and an absent one leaves `info` as it was passed
// in.
bool DecodeInfo(std::string_view bytes, FileSourcesInfo& info) {
    WireReader reader(bytes);
    while (!reader.Done()) {
        std::uint32_t number = 0;
        std::string_view value;
        bool delimited = false;
        if (!reader.Field(number, value, delimited)) return false;
        if (delimited && number == 1) info.name = std::string(value);
        if (delimited && number == 2) info.content = std::string(value);
    }
    return true;
}

bool DecodeEntry(std::string_view bytes, std::string& key, FileSourcesInfo& info) {
    WireReader reader(bytes);
    while (!reader.Done()) {
        std::uint32_t number = 0;
        std::string_view value;
        bool delimited = false;
        if (!reader.Field(number, value, delimited)) return false;
        if (delimited && number == 1) key = std::string(value);
        if (delimited && number == 2 && !DecodeInfo(value, info)) return false;
    }
    return true;
}

} // namespace

std::optional<LuaFileSources> LuaFileSources::Decode(std::string_view bytes, std::string* error) {
    LuaFileSources sources;
    WireReader reader(bytes);
    while (!reader.Done()) {
        std::uint32_t number = 0;
        std::string_view value;
        bool delimited = false;
        std::string key;
        FileSourcesInfo info;
        // Field 1 must be length-delimited and hold a valid entry; fields of other numbers are
        // read past and dropped.
        if (!reader.Field(number, value, delimited) ||
            (number == 1 && (!delimited || !DecodeEntry(value, key, info)))) {
            // The position is the number of distinct keys stored so far plus one: with four files
            // stored, the message says file 5.
            if (error)
                *error =
                    "the packed scripts are damaged near file " + std::to_string(sources.Sources.size() + 1);
            return std::nullopt;
        }
        // A map entry that repeats a key replaces the earlier one, as map fields do.
        if (number == 1) sources.Sources[std::move(key)] = std::move(info);
    }
    return sources;
}

std::string LuaFileSources::Encode() const {
    std::string out;
    // The map is sorted by key, so equal contents encode to equal bytes.
    for (const auto& [key, info] : Sources) {
        std::string value;
        PutBytes(value, 1, info.name);
        PutBytes(value, 2, info.content);
        std::string entry;
        PutBytes(entry, 1, key);
        PutBytes(entry, 2, value);
        PutBytes(out, 1, entry);
    }
    return out;
}

} // namespace Vek::Module
