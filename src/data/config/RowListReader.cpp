/*
 * Reads and writes the protobuf wire form of a row list. ForEachRow moves one position through the
 * blob with ReadVarint and Skip and hands out views into it, not copies; AppendRow writes entries
 * that it can read back.
 */
#include "data/config/RowListReader.h"

namespace Vek::Core {

namespace {

bool ReadVarint(RowBytes bytes, std::size_t& pos, std::uint64_t& value) {
    value = 0;
    // Seven bits a byte, lowest first: ac 02 gives 44 + (2 << 7) = 300. Input that ends
    // mid-number, or a tenth byte still marked as continued, fails.
    for (int shift = 0; shift < 64 && pos < bytes.size(); shift += 7) {
        std::uint8_t b = bytes[pos++];
        value |= std::uint64_t(b & 0x7f) << shift;
        if ((b & 0x80) == 0) return true;
    }
    return false;
}

bool Skip(RowBytes bytes, std::size_t& pos, std::uint32_t wireType) {
    std::uint64_t value = 0;
    switch (wireType) {
        case 0:
            return ReadVarint(bytes, pos, value);
        case 1:
            if (bytes.size() - pos < 8) return false;
            pos += 8;
            return true;
        case 5:
            if (bytes.size() - pos < 4) return false;
            pos += 4;
            return true;
        case 2:
            // Comparing with the bytes left, instead of adding to pos, keeps a huge length from
            // wrapping.
            if (!ReadVarint(bytes, pos, value) || value > bytes.size() - pos) return false;
            pos += static_cast<std::size_t>(value);
            return true;
        default:
            return false;
    }
}

void WriteVarint(std::vector<std::uint8_t>& out, std::uint64_t value) {
    while (value >= 0x80) {
        // The cast keeps the low eight bits: 300 is written as ac, then 02.
        out.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(value));
}

} // namespace

bool ForEachRow(RowBytes blob, const std::function<bool(RowBytes row)>& onRow) {
    std::size_t pos = 0;
    while (pos < blob.size()) {
        std::uint64_t key = 0;
        if (!ReadVarint(blob, pos, key) || (key >> 3) == 0) return false;
        auto wireType = static_cast<std::uint32_t>(key & 7);
        if ((key >> 3) != 1) {
            if (!Skip(blob, pos, wireType)) return false;
            continue;
        }
        std::uint64_t length = 0;
        if (wireType != 2 || !ReadVarint(blob, pos, length) || length > blob.size() - pos) return false;
        // Rows before a bad entry are already handed out, so the caller must be able to drop them,
        // as ConfigSet does with its local deque.
        if (!onRow(blob.subspan(pos, static_cast<std::size_t>(length)))) return false;
        pos += static_cast<std::size_t>(length);
    }
    return true;
}

void AppendRow(std::vector<std::uint8_t>& blob, RowBytes row) {
    blob.push_back(0x0a); // field 1, length-delimited
    WriteVarint(blob, row.size());
    blob.insert(blob.end(), row.begin(), row.end());
}

} // namespace Vek::Core
