#pragma once
// The conversions the data twins use: references to instance ids and back, and
// embedded records to twins and back. Reading back builds objects on demand, so
// only the part of the graph a reader reaches is ever made.

#include "data/serial/Record.h"
#include "data/serial/UnitList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Vek::Tools::Obj2Bin::Utils {

// Decodes the unit's twin once and drops its bytes.
void EnsureData(Unit& unit);
// Builds the unit's object if it has none. The object is stored before it is
// filled, so a cycle back to it finds it and ends.
void EnsureUnit(Unit& unit, UnitList& units);

std::int32_t Ref2Id(const IRecord* object, const ObjectIds& ids);
std::vector<std::int32_t> Ref2IdArr(std::span<const IRecord* const> objects, const ObjectIds& ids);

// The object of the id, built on demand; null for id 0 or an object of another type.
template <class T>
T* Id2Ref(std::int32_t id, UnitList& units) {
    if (id == 0) return nullptr;
    Unit& unit = units.At(id);
    EnsureUnit(unit, units);
    return dynamic_cast<T*>(unit.target.get());
}

// One slot per id; id 0 leaves an empty slot.
template <class T>
std::vector<T*> Id2RefArr(std::span<const std::uint32_t> ids, UnitList& units) {
    std::vector<T*> objects;
    objects.reserve(ids.size());
    for (std::uint32_t id : ids) objects.push_back(Id2Ref<T>(static_cast<std::int32_t>(id), units));
    return objects;
}

// Ids 0 are skipped, so the list can be shorter than the ids.
template <class T>
std::vector<T*> Id2RefList(std::span<const std::uint32_t> ids, UnitList& units) {
    std::vector<T*> objects;
    for (std::uint32_t id : ids)
        if (id != 0) objects.push_back(Id2Ref<T>(static_cast<std::int32_t>(id), units));
    return objects;
}

// A new twin per record, filled by `read`; an absent record gives an absent twin.
template <class Twin, class Rec>
std::vector<std::optional<Twin>> ReadEmbedArr(
    std::span<const Rec* const> records, const ObjectIds& ids,
    const std::function<void(const Rec&, Twin&, const ObjectIds&)>& read) {
    std::vector<std::optional<Twin>> twins;
    twins.reserve(records.size());
    for (const Rec* record : records) {
        if (record == nullptr) {
            twins.emplace_back();
            continue;
        }
        read(*record, twins.emplace_back().emplace(), ids);
    }
    return twins;
}

// A record (or value) per twin, made by `make`; an absent twin leaves an empty slot.
// WriteEmbedList is the same for lists: absent twins stay as empty entries.
template <class Out, class Twin>
std::vector<std::optional<Out>> WriteEmbedArr(std::span<const std::optional<Twin>> twins, UnitList& units,
                                              const std::function<Out(const Twin&, UnitList&)>& make) {
    std::vector<std::optional<Out>> out;
    out.reserve(twins.size());
    for (const auto& twin : twins) {
        if (twin)
            out.emplace_back(make(*twin, units));
        else
            out.emplace_back();
    }
    return out;
}
template <class Out, class Twin>
std::vector<std::optional<Out>> WriteEmbedList(std::span<const std::optional<Twin>> twins, UnitList& units,
                                               const std::function<Out(const Twin&, UnitList&)>& make) {
    return WriteEmbedArr<Out, Twin>(twins, units, make);
}

} // namespace Vek::Tools::Obj2Bin::Utils
