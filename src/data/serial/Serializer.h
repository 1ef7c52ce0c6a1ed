#pragma once
// Flattens a graph of battle data records into a list of units and reads it back,
// whole or lazily. Objects the cut predicate selects become units with instance
// ids (the root is 1); others are written inline into their owner's twin and must
// form no cycle. Shared references and cycles among units survive a round trip.

#include "data/serial/Record.h"
#include "data/serial/UnitList.h"

#include <functional>
#include <memory>
#include <span>
#include <string>

namespace Vek::Tools::Obj2Bin {

class Serializer {
public:
    using Cutter = std::function<bool(const IRecord&)>;

    Serializer(const TypeTable& types, Cutter cutter) : types_(types), cutter_(std::move(cutter)) {}

    // Where each unit's name and size are written; empty writes no log.
    std::string marshalLogPath = "./marshal.log";

    Core::PB::Bytes Serialize(const IRecord& root);
    // Rebuilds the whole graph; the list owns every object. Root() is null for an
    // empty list.
    std::unique_ptr<UnitList> Deserialize(std::span<const std::uint8_t> bytes);
    // Keeps the units for building on demand.
    std::unique_ptr<UnitList> DeserializeUnit(std::span<const std::uint8_t> bytes);

    // Logs each difference between two graphs as an error; gives their number.
    int CompareObject(const IRecord* first, const IRecord* second);

    // The unit objects of a graph in id order (collection step of Serialize).
    std::vector<const IRecord*> Collect(const IRecord& root, ObjectIds& ids) const;

private:
    void Visit(const IRecord* object, ObjectIds& ids, std::vector<const IRecord*>& order,
               std::vector<const IRecord*>& inlinePath) const;
    int CompareMembers(const IRecord& a, const IRecord& b, const ObjectIds& idsA, const ObjectIds& idsB,
                       std::vector<const IRecord*>& inlinePath);

    const TypeTable& types_;
    Cutter cutter_;
};

} // namespace Vek::Tools::Obj2Bin
