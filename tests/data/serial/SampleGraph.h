/*
 * Supplies the serializer tests with record types, the table that ties each unit type to its wire
 * twin, and the rule that says which records become units. On writing, the read callbacks turn
 * pointers into ids through ObjectIds; on reading, the write callbacks turn ids back into pointers
 * through the UnitList, which builds targets on demand. Members gives a generic view of a record's
 * fields and references.
 */
#pragma once
// A small record graph and its type table: a bundle (code 1) of legions (2) whose
// troops (3) share hero data (4) and point back at their legion. Formations are
// written inline into their legion; slots are value types.

#include "data/serial/Record.h"
#include "data/serial/UnitList.h"
#include "data/serial/Utils.h"
#include "proto/SampleBundle_.h"
#include "proto/SampleFormation_.h"
#include "proto/SampleHero_.h"
#include "proto/SampleLegion_.h"
#include "proto/SampleSlot_.h"
#include "proto/SampleTroop_.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Tools::Obj2Bin::Sample {

namespace PB = Core::PB;

struct Slot {
    int row = 0;
    int col = 0;
    friend bool operator==(const Slot&, const Slot&) = default;
};

// Self supplies kTypeName. The name is looked up only when the function body is instantiated, so
// Self may still be incomplete where it names this base.
template <class Self>
struct Named : IRecord {
    std::string_view TypeName() const override { return Self::kTypeName; }
};

struct HeroData : Named<HeroData> {
    static constexpr std::string_view kTypeName = "Vek.Module.Battle.HeroData";
    std::int64_t heroId = 0;
    std::int64_t level = 0;
    void Members(std::vector<Member>& out) const override {
        out.push_back({"heroId", NativeValue(heroId)});
        out.push_back({"level", NativeValue(level)});
    }
};

// Troops and legions point at each other, so one of them has to be declared ahead.
struct LegionData;

struct TroopData : Named<TroopData> {
    static constexpr std::string_view kTypeName = "Vek.Module.Battle.TroopData";
    HeroData* heroData = nullptr;
    LegionData* legion = nullptr;
    std::int64_t count = 0;
    void Members(std::vector<Member>& out) const override;
};

struct FormationData : Named<FormationData> {
    static constexpr std::string_view kTypeName = "Vek.Module.Battle.FormationData";
    std::int64_t id = 0;
    std::vector<Slot> slots;
    void Members(std::vector<Member>& out) const override {
        out.push_back({"id", NativeValue(id)});
        std::vector<NativeValue> cells;
        // Packs a slot into one number: row 3, column 4 gives 304. Different slots give different
        // numbers as long as the column stays within 0 to 99.
        for (const Slot& s : slots) cells.push_back(std::int64_t(s.row * 100 + s.col));
        out.push_back({"slots", cells, true});
    }
};

struct LegionData : Named<LegionData> {
    static constexpr std::string_view kTypeName = "Vek.Module.Battle.LegionData";
    std::int64_t id = 0;
    std::string name;
    std::vector<TroopData*> troops;
    std::unique_ptr<FormationData> formation;
    void Members(std::vector<Member>& out) const override {
        out.push_back({"id", NativeValue(id)});
        out.push_back({"name", NativeValue(name)});
        out.push_back({"troops", std::vector<const IRecord*>(troops.begin(), troops.end())});
        // Passes a plain pointer; the legion keeps ownership, and a missing formation shows up as
        // null.
        out.push_back({"formation", static_cast<const IRecord*>(formation.get())});
    }
};

// Defined only here because the conversion from LegionData to its base needs the complete type.
inline void TroopData::Members(std::vector<Member>& out) const {
    out.push_back({"heroData", static_cast<const IRecord*>(heroData)});
    out.push_back({"legion", static_cast<const IRecord*>(legion)});
    out.push_back({"count", NativeValue(count)});
}

struct Bundle : Named<Bundle> {
    static constexpr std::string_view kTypeName = "Vek.Module.Battle.BattleBundle";
    std::vector<LegionData*> legions;
    void Members(std::vector<Member>& out) const override {
        out.push_back({"legions", std::vector<const IRecord*>(legions.begin(), legions.end())});
    }
};

// Every object of a hand-built graph, owned in one place.
struct Graph {
    // Each object has its own allocation, so pointers between records stay valid while this vector
    // grows.
    std::vector<std::unique_ptr<IRecord>> objects;
    template <class T>
    T* Make() {
        // The caller gets a pointer it does not own, valid as long as the graph lives.
        objects.push_back(std::make_unique<T>());
        return static_cast<T*>(objects.back().get());
    }
};

// Wraps callbacks for concrete types into the untyped ones of a TypeEntry. The casts are unchecked
// and rely on create and dataType naming the same Rec and Twin as the callbacks, which taking all
// of them from one pair of template arguments ensures.
template <class Rec, class Twin>
TypeEntry Entry(std::int32_t code, std::function<void(const Rec&, Twin&, const ObjectIds&)> read,
                std::function<void(const Twin&, Rec&, UnitList&)> write,
                std::function<std::int32_t(const Twin&, UnitList&)> getId = nullptr) {
    TypeEntry entry;
    entry.code = code;
    entry.bodyType = Rec::kTypeName;
    entry.dataType = &Twin::kDescriptor;
    entry.create = [] { return std::make_unique<Rec>(); };
    entry.readFromObject = [read](const IRecord& r, PB::Message& t, const ObjectIds& ids) {
        read(static_cast<const Rec&>(r), static_cast<Twin&>(t), ids);
    };
    entry.writeToObject = [write](const PB::Message& t, IRecord& r, UnitList& units) {
        write(static_cast<const Twin&>(t), static_cast<Rec&>(r), units);
    };
    // Without a getId the field stays empty. Wrapping the empty function would make it look set,
    // and calling it would then throw. The bundle has none, and its unit carries the domain id 0.
    if (getId) {
        entry.getID = [getId](const PB::Message& t, UnitList& units) {
            return getId(static_cast<const Twin&>(t), units);
        };
    }
    return entry;
}

// Null gives 0, and an object that was not collected throws, as Ref2Id does.
inline std::uint32_t Id(const IRecord* object, const ObjectIds& ids) {
    return static_cast<std::uint32_t>(Utils::Ref2Id(object, ids));
}

template <class T>
std::vector<std::uint32_t> Ids(const std::vector<T*>& objects, const ObjectIds& ids) {
    std::vector<std::uint32_t> out;
    // A null element stays in the list as 0, so the number of entries is kept on writing.
    for (const IRecord* object : objects) out.push_back(Id(object, ids));
    return out;
}

inline TypeTable Types() {
    TypeTable types;
    types.Add(Entry<Bundle, PB::SampleBundle_>(
        1,
        [](const Bundle& b, PB::SampleBundle_& t, const ObjectIds& ids) { t.legions = Ids(b.legions, ids); },
        [](const PB::SampleBundle_& t, Bundle& b, UnitList& units) {
            // Id2RefList leaves out the id 0, so null entries that were written do not come back.
            b.legions = Utils::Id2RefList<LegionData>(t.legions, units);
        }));
    types.Add(Entry<LegionData, PB::SampleLegion_>(
        2,
        [](const LegionData& l, PB::SampleLegion_& t, const ObjectIds& ids) {
            // The wire field has 32 unsigned bits, so only values from 0 to 4294967295 return
            // unchanged.
            t.id(static_cast<std::uint32_t>(l.id));
            t.name(l.name);
            t.troops = Ids(l.troops, ids);
            // The formation is copied inline and never looked up in ids, which is why Cut leaves
            // it out of the units. Without one, the twin's pointer stays null, and the reader
            // leaves the record's null as well.
            if (l.formation) {
                t.formation = std::make_unique<PB::SampleFormation_>();
                t.formation->id(static_cast<std::uint32_t>(l.formation->id));
                for (const Slot& s : l.formation->slots) {
                    PB::SampleSlot_& slot = t.formation->slots.emplace_back();
                    slot.row(static_cast<std::uint32_t>(s.row));
                    slot.col(static_cast<std::uint32_t>(s.col));
                }
            }
        },
        [](const PB::SampleLegion_& t, LegionData& l, UnitList& units) {
            l.id = t.id();
            l.name = t.name();
            // Building the troops asks for their legion again. When the legion was reached first,
            // it is still being filled at that point and has no formation yet, so the write
            // callbacks may store such a pointer but should not read through it.
            l.troops = Utils::Id2RefList<TroopData>(t.troops, units);
            if (t.formation) {
                l.formation = std::make_unique<FormationData>();
                l.formation->id = t.formation->id();
                for (const PB::SampleSlot_& s : t.formation->slots)
                    l.formation->slots.push_back({static_cast<int>(s.row()), static_cast<int>(s.col())});
            }
        },
        [](const PB::SampleLegion_& t, UnitList&) { return static_cast<std::int32_t>(t.id()); }));
    types.Add(Entry<TroopData, PB::SampleTroop_>(
        3,
        [](const TroopData& r, PB::SampleTroop_& t, const ObjectIds& ids) {
            // Troops with the same hero write the same id, so the hero itself is stored once and
            // comes back as one object.
            t.heroData(Id(r.heroData, ids));
            t.legion(Id(r.legion, ids));
            t.count(static_cast<std::uint32_t>(r.count));
        },
        [](const PB::SampleTroop_& t, TroopData& r, UnitList& units) {
            r.heroData = Utils::Id2Ref<HeroData>(static_cast<std::int32_t>(t.heroData()), units);
            r.legion = Utils::Id2Ref<LegionData>(static_cast<std::int32_t>(t.legion()), units);
            r.count = t.count();
        },
        // The troop takes the domain id of its hero data.
        [](const PB::SampleTroop_& t, UnitList& units) -> std::int32_t {
            // Id 0 stands for no hero, and the troop then has the domain id 0.
            if (t.heroData() == 0) return 0;
            Unit& hero = units.At(static_cast<std::int32_t>(t.heroData()));
            // Decodes the hero's twin, which the next line reads. No HeroData object is built, so
            // looking up a domain id keeps reading lazy.
            Utils::EnsureData(hero);
            return hero.type->getID(*hero.data, units);
        }));
    types.Add(Entry<HeroData, PB::SampleHero_>(
        4,
        [](const HeroData& h, PB::SampleHero_& t, const ObjectIds&) {
            t.heroId(static_cast<std::uint32_t>(h.heroId));
            t.level(static_cast<std::uint32_t>(h.level));
        },
        [](const PB::SampleHero_& t, HeroData& h, UnitList&) {
            h.heroId = t.heroId();
            h.level = t.level();
        },
        [](const PB::SampleHero_& t, UnitList&) { return static_cast<std::int32_t>(t.heroId()); }));
    return types;
}

// Formations are embedded; everything else becomes a unit.
inline bool Cut(const IRecord& object) { return object.TypeName() != FormationData::kTypeName; }

} // namespace Vek::Tools::Obj2Bin::Sample
