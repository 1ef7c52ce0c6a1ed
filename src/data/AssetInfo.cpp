/*
 * Reads and writes the binary asset list, and supplies the name hash and source names used with
 * it. Decoding runs a bounds-checked reader twice: over the stream to cut out the entries, then
 * over each entry's own bytes to fill its fields. Encoding mirrors this by building each entry in
 * a separate string first, since its length must precede it. Hash and type are not stored, so
 * whoever decodes a list has to fill them in.
 */
#include "data/AssetInfo.h"

namespace Vek::Core {
namespace {

// A cursor over bytes it does not own, so the viewed buffer must outlive it. at_ never passes the
// end, which keeps the subtractions from size below from wrapping.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    bool AtEnd() const { return at_ >= bytes_.size(); }
    bool Varint(std::uint64_t& value) {
        value = 0;
        // Seven bits per byte, lowest group first: AC 02 gives 0x2C + (2 << 7) = 300. Ten bytes at
        // most are read; a tenth that still has its high bit set fails.
        for (int shift = 0; shift < 64; shift += 7) {
            if (AtEnd()) return false;
            auto byte = static_cast<unsigned char>(bytes_[at_++]);
            value |= std::uint64_t(byte & 0x7f) << shift;
            if (!(byte & 0x80)) return true;
        }
        return false;
    }
    bool Bytes(std::string_view& out) {
        std::uint64_t length = 0;
        // The length is compared with what is left rather than added to at_, so a huge length
        // cannot overflow the check.
        if (!Varint(length) || length > bytes_.size() - at_) return false;
        out = bytes_.substr(at_, std::size_t(length));
        at_ += std::size_t(length);
        return true;
    }
    bool Skip(int wireType) {
        std::uint64_t ignored = 0;
        std::string_view skipped;
        switch (wireType) {
            case 0:
                return Varint(ignored);
            case 1:
                return Advance(8);
            case 2:
                return Bytes(skipped);
            case 5:
                return Advance(4);
            // Other wire types, groups included, have no length to skip by, so the entry counts as
            // damaged.
            default:
                return false;
        }
    }

private:
    bool Advance(std::size_t n) {
        if (n > bytes_.size() - at_) return false;
        at_ += n;
        return true;
    }
    std::string_view bytes_;
    std::size_t at_ = 0;
};

void PutVarint(std::string& out, std::uint64_t value) {
    while (value >= 0x80) {
        out.push_back(char((value & 0x7f) | 0x80));
        value >>= 7;
    }
    out.push_back(char(value));
}

void PutBytes(std::string& out, int field, std::string_view bytes) {
    // The key holds the field number above three bits of wire type: field 1 with type 2 gives 10.
    PutVarint(out, std::uint64_t(field) << 3 | 2);
    PutVarint(out, bytes.size());
    out.append(bytes);
}

// proto2 int32 varints are sign-extended to 64 bits.
void PutInt(std::string& out, int field, std::int64_t value) {
    // Zero is left out because the decoder starts from members that are already 0.
    if (value == 0) return;
    PutVarint(out, std::uint64_t(field) << 3);
    PutVarint(out, std::uint64_t(value));
}

bool DecodeEntry(std::string_view bytes, AssetInfo& info) {
    Reader reader(bytes);
    bool hasName = false;
    while (!reader.AtEnd()) {
        std::uint64_t key = 0;
        if (!reader.Varint(key)) return false;
        int field = int(key >> 3);
        int wire = int(key & 7);
        std::uint64_t number = 0;
        std::string_view text;
        // A known field number with another wire type falls through to Skip and is ignored like an
        // unknown field.
        if ((field == 1 || field == 2) && wire == 2) {
            if (!reader.Bytes(text)) return false;
            (field == 1 ? info.name : info.url) = std::string(text);
            hasName |= field == 1;
        } else if (field >= 3 && field <= 6 && wire == 0) {
            if (!reader.Varint(number)) return false;
            switch (field) {
                case 3:
                    info.source = AssetSource(std::int32_t(number));
                    break;
                case 4:
                    info.ver = std::int32_t(number);
                    break;
                case 5:
                    info.bytes = std::int32_t(number);
                    break;
                default:
                    info.crc = std::uint32_t(number);
                    break;
            }
        } else if (!reader.Skip(wire)) {
            return false;
        }
    }
    // An entry without a name is refused, as the name is the key of the asset table.
    return hasName;
}

} // namespace

std::string_view AssetSourceName(AssetSource source) {
    switch (source) {
        case AssetSource::Resource:
            return "Resource";
        case AssetSource::BundleRemote:
            return "BundleRemote";
        case AssetSource::BundleStreaming:
            return "BundleStreaming";
        case AssetSource::BundleOption:
            return "BundleOption";
        case AssetSource::BundleUncompress:
            return "BundleUncompress";
        case AssetSource::EditorAsset:
            return "EditorAsset";
    }
    return "Unknown";
}

// FNV-1a over the bytes; the arithmetic is unsigned so that it wraps, and only the result is
// turned into a signed value.
std::int32_t NameHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return std::int32_t(hash);
}

std::optional<std::vector<AssetInfo>> AssetListCodec::Decode(std::string_view bytes, std::string* error) {
    std::vector<AssetInfo> entries;
    Reader reader(bytes);
    while (!reader.AtEnd()) {
        std::uint64_t key = 0;
        std::string_view payload;
        // At the top level only key 10 (field 1, length-delimited) is accepted; unlike inside an
        // entry, an unknown field here rejects the whole list. An empty stream decodes to an empty
        // list.
        if (!reader.Varint(key) || key != (1u << 3 | 2) || !reader.Bytes(payload)) {
            if (error) *error = "damaged asset list at entry " + std::to_string(entries.size());
            return std::nullopt;
        }
        AssetInfo info;
        if (!DecodeEntry(payload, info)) {
            if (error) *error = "damaged asset list entry " + std::to_string(entries.size());
            return std::nullopt;
        }
        entries.push_back(std::move(info));
    }
    return entries;
}

std::string AssetListCodec::Encode(const std::vector<AssetInfo>& entries) {
    std::string out;
    for (const auto& info : entries) {
        std::string entry;
        // The name is written even when empty, because DecodeEntry requires the field to be
        // present.
        PutBytes(entry, 1, info.name);
        if (!info.url.empty()) PutBytes(entry, 2, info.url);
        PutInt(entry, 3, int(info.source));
        PutInt(entry, 4, info.ver);
        PutInt(entry, 5, info.bytes);
        PutInt(entry, 6, info.crc);
        PutBytes(out, 1, entry);
    }
    return out;
}

} // namespace Vek::Core
