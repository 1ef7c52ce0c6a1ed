#pragma once
// The interning table of the configuration's attribute cells: every distinct
// (id, value, range) is stored once, and table rows keep small handles instead of
// attributes. Handle h (from 1; 0 is none) lives in bucket (h - 1) >> 10 at slot
// (h - 1) & 1023. The content compiler fills a table by registration and writes its
// buckets into the bundle; the client reads them back and decodes a bucket of 1024
// entries only when one of its handles is first asked for.
//
//   PropProvider table;
//   int h = table.RegProp(PropId::AtkAdd, 12.5f, 0);   // equal entries share h
//   auto blobs = table.Serialize();
//   PropProvider loaded;
//   loaded.Deserialize(blobs);
//   auto atk = loaded.GetProp(h);                        // read-only, shared

#include "proto/Message.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Vek::Module::Props {

class Prop;

// One interned attribute: its id, its value in model units and its hero range mask.
struct PropNum {
    std::uint16_t id = 0;
    float val = 0;
    std::uint16_t match = 0;
    // The read-only attribute made on first use and shared by every caller.
    std::shared_ptr<Prop> prop;
};

class IPropProvider {
public:
    virtual ~IPropProvider() = default;
    virtual std::shared_ptr<Prop> GetProp(int handle) = 0;
    virtual const PropNum* GetPropNum(int handle) = 0;
    virtual int RegProp(int id, float val, int match) = 0;
    virtual int RegProp(std::string_view text) = 0;
    virtual std::vector<Core::PB::Bytes> Serialize() = 0;
    virtual void Deserialize(std::vector<Core::PB::Bytes> buckets) = 0;
};

class PropProvider final : public IPropProvider {
public:
    static constexpr int bucket_size = 1024;
    static constexpr int bucket_bit = 10;
    static constexpr int bucket_mask = 1023;

    // Nothing for 0, for a handle beyond the table (logged) and for an entry whose
    // id has no row.
    std::shared_ptr<Prop> GetProp(int handle) override;
    const PropNum* GetPropNum(int handle) override;
    // The handle of an equal entry (same id, range and value bits), or a new one.
    // An id outside 0 to 127 or a range beyond 16 bits is refused with handle 0.
    int RegProp(int id, float val, int match) override;
    // "id,value[,range]"; 0 for an empty text or a refused entry (logged).
    int RegProp(std::string_view text) override;
    std::vector<Core::PB::Bytes> Serialize() override;
    // Keeps the buckets undecoded until first use.
    void Deserialize(std::vector<Core::PB::Bytes> buckets) override;

    int nReused() const { return nReused_; }
    int Count() const;

private:
    static std::uint64_t Key(int id, float val, int match);
    std::vector<PropNum>* GetBucket(std::size_t bucket);
    void BuildIndex();

    std::vector<std::vector<PropNum>> allprop;
    std::vector<std::optional<Core::PB::Bytes>> rawdata;
    std::optional<std::unordered_map<std::uint64_t, int>> kindex;
    int nReused_ = 0;
};

} // namespace Vek::Module::Props
