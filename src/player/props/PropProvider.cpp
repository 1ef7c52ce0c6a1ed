/*
 * Interns attribute entries under small handles and decodes stored buckets on demand. Reads go
 * from a handle to a bucket and slot, and GetBucket replaces raw bytes with entries on the way.
 * Registration looks up a packed key in an index that is built from the whole table at the first
 * registration and dropped when new buckets are loaded. A handle is purely a position, so entries
 * are appended and never moved to another slot.
 */
#include "player/props/PropProvider.h"

#include "core/Debugger.h"
#include "player/props/Prop.h"
#include "player/props/PropId.h"
#include "player/props/PropText.h"
#include "proto/Codec.h"
#include "proto/PropNum.h"
#include "proto/PropNumBucket.h"

#include <bit>
#include <string>

namespace Vek::Module::Props {

namespace {
// The largest range that fits the 16-bit field of an entry and of the key.
constexpr int kMaxMatch = 0xFFFF;
} // namespace

// Packs the id into bits 48 to 63, the range into bits 32 to 47 and the value's bit pattern into
// the low 32. Id 6, value 1.0 and range 0 give 0x000600003F800000. Comparing bits makes 0.0 and
// -0.0 different entries.
std::uint64_t PropProvider::Key(int id, float val, int match) {
    return std::uint64_t(std::uint16_t(id)) << 48 | std::uint64_t(std::uint16_t(match)) << 32 |
           std::uint64_t(std::bit_cast<std::uint32_t>(val));
}

std::vector<PropNum>* PropProvider::GetBucket(std::size_t bucket) {
    if (bucket >= allprop.size()) return nullptr;
    // Buckets added by registration have no raw bytes, so rawdata can be shorter than allprop.
    if (bucket < rawdata.size() && rawdata[bucket]) {
        Core::PB::PropNumBucket decoded;
        if (!Core::PB::Decode(decoded, *rawdata[bucket])) {
            Core::Debugger::LogError("PropProvider: attribute bucket " + std::to_string(bucket) +
                                     " does not decode; its handles answer nothing");
        } else {
            std::vector<PropNum>& entries = allprop[bucket];
            entries.reserve(decoded.entries.size());
            for (const Core::PB::PropNum& entry : decoded.entries)
                entries.push_back(
                    {std::uint16_t(entry.id()), entry.val(), std::uint16_t(entry.match()), nullptr});
        }
        // Dropped after a failed decode too, so the error is logged once and the bucket stays
        // empty from then on.
        rawdata[bucket].reset();
    }
    return &allprop[bucket];
}

const PropNum* PropProvider::GetPropNum(int handle) {
    if (handle <= 0 || allprop.empty()) return nullptr;
    // Handle 1025 becomes 1024 after the subtraction: bucket 1, slot 0.
    const std::size_t bucket = std::size_t(handle - 1) >> bucket_bit;
    const std::size_t slot = std::size_t(handle - 1) & bucket_mask;
    std::vector<PropNum>* entries = GetBucket(bucket);
    if (entries == nullptr || slot >= entries->size()) {
        Core::Debugger::LogError("PropProvider: attribute handle " + std::to_string(handle) +
                                 " is beyond the table; answered nothing");
        return nullptr;
    }
    // Points into the bucket's vector, which a later registration may reallocate; do not keep it
    // across one.
    return &(*entries)[slot];
}

std::shared_ptr<Prop> PropProvider::GetProp(int handle) {
    // The entry lies in this table's own non-const storage, so casting the const away to cache the
    // attribute is allowed.
    auto* entry = const_cast<PropNum*>(GetPropNum(handle));
    if (entry == nullptr) return nullptr;
    if (!entry->prop) {
        entry->prop = Prop::CreateInstance(entry->id, double(entry->val), int(entry->match), nullptr);
        entry->prop->isReadonly = true;
    }
    return entry->prop;
}

void PropProvider::BuildIndex() {
    kindex.emplace();
    for (std::size_t bucket = 0; bucket < allprop.size(); ++bucket) {
        // Never null here, since the loop stays below allprop.size(). The call decodes every
        // bucket that is still raw.
        const std::vector<PropNum>& entries = *GetBucket(bucket);
        for (std::size_t slot = 0; slot < entries.size(); ++slot) {
            const PropNum& entry = entries[slot];
            // emplace keeps the first handle when a loaded table holds equal entries, so
            // registration answers the lowest one.
            kindex->emplace(Key(entry.id, entry.val, entry.match), int(bucket * bucket_size + slot + 1));
        }
    }
}

int PropProvider::RegProp(int id, float val, int match) {
    if (!PropId::InRange(id) || match < 0 || match > kMaxMatch) {
        Core::Debugger::LogError("PropProvider: attribute " + std::to_string(id) + " with range " +
                                 std::to_string(match) + " cannot be registered");
        return 0;
    }
    // Has to come before the append below: it also decodes the last bucket, whose size decides the
    // next free slot. A table that is only read never pays for the index.
    if (!kindex) BuildIndex();
    const std::uint64_t key = Key(id, val, match);
    if (const auto found = kindex->find(key); found != kindex->end()) {
        ++nReused_;
        return found->second;
    }
    // Registration continues after the last used slot, so a loaded table keeps every entry.
    if (allprop.empty() || allprop.back().size() >= std::size_t(bucket_size)) {
        allprop.emplace_back().reserve(bucket_size);
    }
    std::vector<PropNum>& last = allprop.back();
    last.push_back({std::uint16_t(id), val, std::uint16_t(match), nullptr});
    // The size after the push is the slot plus one, which makes handles start at 1. With two
    // buckets and three entries in the last, the handle is 1024 + 3 = 1027.
    const int handle = int((allprop.size() - 1) * bucket_size + last.size());
    if (handle == 0) Core::Debugger::LogError("zero prop id");
    kindex->emplace(key, handle);
    return handle;
}

int PropProvider::RegProp(std::string_view text) {
    if (text.empty()) return 0;
    const auto parts = SplitCell(text);
    // SplitCell returns at least one part, so parts[0] exists. "6,12.5" registers id 6 with value
    // 12.5 and range 0.
    const int id = ReadCellInt(parts[0]);
    const float val = parts.size() > 1 ? ReadCellFloat(parts[1]) : 0.0f;
    const int match = parts.size() > 2 ? ReadCellInt(parts[2]) : 0;
    const int handle = RegProp(id, val, match);
    if (handle == 0) Core::Debugger::LogError(std::string(text) + "   cannot be registered   ");
    return handle;
}

std::vector<Core::PB::Bytes> PropProvider::Serialize() {
    std::vector<Core::PB::Bytes> buckets;
    buckets.reserve(allprop.size());
    for (std::size_t bucket = 0; bucket < allprop.size(); ++bucket) {
        Core::PB::PropNumBucket message;
        // GetBucket decodes what is still raw. Buckets and entries are written in table order, so
        // handles stay valid after loading.
        for (const PropNum& entry : *GetBucket(bucket)) {
            Core::PB::PropNum& out = message.entries.emplace_back();
            out.id(entry.id);
            out.val(entry.val);
            out.match(entry.match);
        }
        buckets.push_back(Core::PB::Encode(message));
    }
    return buckets;
}

void PropProvider::Deserialize(std::vector<Core::PB::Bytes> buckets) {
    // One empty vector per bucket lets GetBucket check bounds before anything is decoded.
    allprop.assign(buckets.size(), {});
    rawdata.clear();
    for (Core::PB::Bytes& bytes : buckets) rawdata.emplace_back(std::move(bytes));
    // The index describes the previous table; the next registration builds a new one.
    kindex.reset();
}

int PropProvider::Count() const {
    int count = 0;
    // An undecoded bucket counts as full. Two raw buckets with 1024 and 10 entries count 2048, and
    // 1034 once both are decoded.
    for (std::size_t bucket = 0; bucket < allprop.size(); ++bucket)
        count += bucket < rawdata.size() && rawdata[bucket] ? bucket_size : int(allprop[bucket].size());
    return count;
}

} // namespace Vek::Module::Props
