/*
 * Numbers the cut objects of a record graph depth first, encodes each as a unit, and rebuilds or
 * compares such graphs. Collect, through Visit, fixes the order that Serialize and CompareObject
 * both rest on: position i has id i + 1. Serialize goes from record to twin to bytes by way of the
 * entries in types_, and Deserialize goes back in two passes. A comparison collects both graphs
 * and walks them in pairs, adding up the mismatches it logs. The type table is held by reference
 * and must outlive the serializer and its lists, whose units point into it.
 */
#include "data/serial/Serializer.h"

#include "data/serial/Utils.h"
#include "engine/log/EngineLog.h"
#include "engine/time/Time.h"
#include "proto/Codec.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace Vek::Tools::Obj2Bin {

namespace PB = Core::PB;
using Engine::EngineLog;
using Engine::LogType;

namespace {

std::vector<Member> MembersOf(const IRecord& record) {
    std::vector<Member> members;
    record.Members(members);
    return members;
}

void LogTick(std::string_view what) {
    auto ms = static_cast<long long>(std::llround(Engine::Time::RealtimeSinceStartup() * 1000.0));
    EngineLog::Write(LogType::Info, std::string(what) + " " + std::to_string(ms));
}

// Gives 1 so that a caller can log a difference and count it in one expression.
int Mismatch(std::string_view text) {
    EngineLog::Write(LogType::Error, text);
    return 1;
}

} // namespace

std::vector<const IRecord*> Serializer::Collect(const IRecord& root, ObjectIds& ids) const {
    std::vector<const IRecord*> order;
    std::vector<const IRecord*> inlinePath;
    Visit(&root, ids, order, inlinePath);
    return order;
}

// Walks the members depth first. If A refers to B and C, and B refers back to A, with all three
// cut, the order is A, B, C with ids 1, 2, 3. Inline objects get no id, but the units they refer
// to are still collected.
void Serializer::Visit(const IRecord* object, ObjectIds& ids, std::vector<const IRecord*>& order,
                       std::vector<const IRecord*>& inlinePath) const {
    if (object == nullptr || ids.contains(object)) return;
    bool cut = cutter_(*object);
    if (cut) {
        // The id is entered before the members are visited, so a reference back to this object
        // stops at the check above. The root gets id 1 only if the cutter selects it, and
        // UnitList::Root looks for that id.
        ids.emplace(object, static_cast<std::int32_t>(order.size() + 1));
        order.push_back(object);
    } else {
        // An object written inline is visited again by every reference; a cycle of
        // such objects would never end.
        if (std::find(inlinePath.begin(), inlinePath.end(), object) != inlinePath.end())
            throw SerializerError("objects that are not cut form a cycle at " +
                                  std::string(object->TypeName()));
        inlinePath.push_back(object);
    }
    for (const Member& member : MembersOf(*object)) {
        if (const auto* ref = std::get_if<const IRecord*>(&member.value)) {
            Visit(*ref, ids, order, inlinePath);
        } else if (const auto* refs = std::get_if<std::vector<const IRecord*>>(&member.value)) {
            for (const IRecord* element : *refs) Visit(element, ids, order, inlinePath);
        }
    }
    // The path holds just the inline objects now being visited. Taking this one off again lets two
    // siblings refer to the same inline object without being reported as a cycle.
    if (!cut) inlinePath.pop_back();
}

PB::Bytes Serializer::Serialize(const IRecord& root) {
    ObjectIds ids;
    std::vector<const IRecord*> order = Collect(root, ids);
    UnitList list;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const TypeEntry& entry = types_.ByName(order[i]->TypeName());
        Unit unit;
        unit.typeCode = entry.code;
        unit.instanceId = static_cast<std::int32_t>(i + 1);
        unit.type = &entry;
        unit.data = entry.dataType->Create();
        // All ids are known by now, so a twin can store a reference to a unit that comes later in
        // the order.
        entry.readFromObject(*order[i], *unit.data, ids);
        unit.content = PB::Encode(*unit.data);
        list.Append(std::move(unit));
    }
    std::ofstream log;
    // A failed open puts the stream into a failed state and its lines are dropped; serializing
    // goes on without the log.
    if (!marshalLogPath.empty()) log.open(marshalLogPath, std::ios::trunc);
    // A second pass, because getID receives the list and may look up other units, which must all
    // be present with their twins. Units were appended in collection order, so index i means the
    // same object in both containers.
    for (std::size_t i = 0; i < order.size(); ++i) {
        Unit& unit = list.Units()[i];
        if (log) log << order[i]->Name() << "    " << unit.content.size() << "\n";
        unit.customId = unit.type->getID ? unit.type->getID(*unit.data, list) : 0;
    }
    return UnitList::Write(list.Units());
}

// Decodes the outer list and resolves the types, but leaves the content of the units as bytes.
// Errors in a unit's content therefore show up later, when EnsureData first decodes it.
std::unique_ptr<UnitList> Serializer::DeserializeUnit(std::span<const std::uint8_t> bytes) {
    LogTick("DeserializeUnit begin");
    auto list = UnitList::Read(bytes, types_);
    LogTick("DeserializeUnit end");
    return list;
}

std::unique_ptr<UnitList> Serializer::Deserialize(std::span<const std::uint8_t> bytes) {
    auto list = UnitList::Read(bytes, types_);
    // Every object first, so that filling any of them finds all the others.
    for (Unit& unit : list->Units()) {
        Utils::EnsureData(unit);
        unit.target = unit.type->create();
    }
    // Every target is set by now, so an EnsureUnit call made while filling returns at once, and
    // references in a cycle get the final object.
    for (Unit& unit : list->Units()) unit.type->writeToObject(*unit.data, *unit.target, *list);
    return list;
}

int Serializer::CompareObject(const IRecord* first, const IRecord* second) {
    if ((first == nullptr) != (second == nullptr)) return Mismatch("object mismatch");
    if (first == second) return 0;
    int differences = 0;
    if (first->TypeName() != second->TypeName()) differences += Mismatch("object type missmatch!");
    ObjectIds idsA;
    ObjectIds idsB;
    std::vector<const IRecord*> unitsA = Collect(*first, idsA);
    std::vector<const IRecord*> unitsB = Collect(*second, idsB);
    // Units are paired by position, which means nothing once the counts differ, so the comparison
    // ends here.
    if (unitsA.size() != unitsB.size()) return differences + Mismatch("object count missmatch!");
    std::vector<const IRecord*> inlinePath;
    // A root that is not cut is missing from the units, so its own members are compared here.
    if (!idsA.contains(first)) differences += CompareMembers(*first, *second, idsA, idsB, inlinePath);
    for (std::size_t i = 0; i < unitsA.size(); ++i)
        differences += CompareMembers(*unitsA[i], *unitsB[i], idsA, idsB, inlinePath);
    return differences;
}

int Serializer::CompareMembers(const IRecord& a, const IRecord& b, const ObjectIds& idsA,
                               const ObjectIds& idsB, std::vector<const IRecord*>& inlinePath) {
    if (a.TypeName() != b.TypeName()) return Mismatch("object type missmatch!");
    std::vector<Member> membersA = MembersOf(a);
    std::vector<Member> membersB = MembersOf(b);
    int differences = 0;
    auto compareRef = [&](const IRecord* x, const IRecord* y) {
        if ((x == nullptr) != (y == nullptr)) return Mismatch("object mismatch");
        if (x == nullptr) return 0;
        auto unitA = idsA.find(x);
        auto unitB = idsB.find(y);
        // An object with id 2 on one side and id 3 on the other is a mismatch, and so is one that
        // is a unit on one side and inline on the other.
        if (unitA != idsA.end() || unitB != idsB.end()) {
            // Units are compared in their own pair; a reference must name the same one.
            bool same = unitA != idsA.end() && unitB != idsB.end() && unitA->second == unitB->second;
            return same ? 0 : Mismatch("object mismatch");
        }
        // An object already on the path is being compared further up, so it adds nothing here and
        // the recursion ends.
        if (std::find(inlinePath.begin(), inlinePath.end(), x) != inlinePath.end()) return 0;
        inlinePath.push_back(x);
        int inner = CompareMembers(*x, *y, idsA, idsB, inlinePath);
        inlinePath.pop_back();
        return inner;
    };
    for (std::size_t i = 0; i < std::min(membersA.size(), membersB.size()); ++i) {
        const Member& ma = membersA[i];
        const Member& mb = membersB[i];
        // Must come before the std::get calls below, which throw when the other side holds a
        // different alternative.
        if (ma.value.index() != mb.value.index()) {
            differences += Mismatch("object type missmatch!");
            continue;
        }
        std::string_view lengthText = ma.isArray ? "array length mismatch" : "list length missmatch";
        if (const auto* va = std::get_if<NativeValue>(&ma.value)) {
            // Variants compare their alternative before their value, so a signed 1 and an unsigned
            // 1 differ. Two NaN values differ as well.
            if (*va != std::get<NativeValue>(mb.value)) differences += Mismatch("instant element mismatch");
        } else if (const auto* ra = std::get_if<const IRecord*>(&ma.value)) {
            differences += compareRef(*ra, std::get<const IRecord*>(mb.value));
        } else if (const auto* la = std::get_if<std::vector<NativeValue>>(&ma.value)) {
            const auto& lb = std::get<std::vector<NativeValue>>(mb.value);
            // A native list counts as one difference at most: 1, 2, 3 against 1, 5, 6 adds 1.
            // Lists of references add up the differences of each element.
            if (la->size() != lb.size())
                differences += Mismatch(lengthText);
            else if (*la != lb)
                differences += Mismatch("array element mismatch");
        } else {
            const auto& xa = std::get<std::vector<const IRecord*>>(ma.value);
            const auto& xb = std::get<std::vector<const IRecord*>>(mb.value);
            if (xa.size() != xb.size()) {
                differences += Mismatch(lengthText);
                continue;
            }
            for (std::size_t k = 0; k < xa.size(); ++k) differences += compareRef(xa[k], xb[k]);
        }
    }
    return differences;
}

} // namespace Vek::Tools::Obj2Bin
