#pragma once
// The description of one record class that drives its twin: which record field goes
// to which twin tag and how. Built once per class from a list of member pointers
// (SchemaBuilder), it gives the serializer the record's members, fills a twin from a
// record and a fresh record from a twin. Twin fields that are absent (hand-written
// content may leave them out) leave the record's defaults in place.

#include "battle/core/data/BattleRecord.h"
#include "battle/core/data/TwinAccess.h"
#include "data/serial/UnitList.h"
#include "data/serial/Utils.h"
#include "engine/scene/Vector.h"
#include "proto/MessageDescriptor.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Vek::Module::Battle {

namespace Obj2Bin = Tools::Obj2Bin;

struct FieldSpec {
    std::uint32_t tag = 0;
    // The field refers to other records (one or a list): unit instance ids in the twin.
    bool isReference = false;
    std::function<void(const Obj2Bin::IRecord&, std::vector<Obj2Bin::Member>&)> member;
    std::function<void(const Obj2Bin::IRecord&, Core::PB::Message&, const Core::PB::FieldDescriptor&,
                       const Obj2Bin::ObjectIds&)>
        read;
    std::function<void(const Core::PB::Message&, Obj2Bin::IRecord&, const Core::PB::FieldDescriptor&,
                       Obj2Bin::UnitList&)>
        write;
};

struct RecordSchema {
    std::string_view typeName;
    // Null for classes without a twin (they never travel in the binary form).
    const Core::PB::MessageDescriptor* twin = nullptr;
    std::function<std::unique_ptr<Obj2Bin::IRecord>()> create;
    std::vector<FieldSpec> fields;
    // The twin field holding the record's key; 0 for classes without one.
    std::uint32_t keyTag = 0;
    // The key is that of the record this field refers to (a troop answers its hero's id).
    std::uint32_t keyRefTag = 0;

    void Members(const Obj2Bin::IRecord& record, std::vector<Obj2Bin::Member>& out) const;
    void Read(const Obj2Bin::IRecord& record, Core::PB::Message& twin, const Obj2Bin::ObjectIds& ids) const;
    void Write(const Core::PB::Message& twin, Obj2Bin::IRecord& record, Obj2Bin::UnitList& units) const;
    std::int32_t GetID(const Core::PB::Message& twin, Obj2Bin::UnitList& units) const;
};

// The schema of a record class by its full name; null for unknown classes.
const RecordSchema* FindSchema(std::string_view typeName);

// The record of a unit, built on demand (Utils::EnsureUnit, so cycles end); null for
// id 0 and, with a warning, for an id that names no unit. The caller checks the type:
// a reference to a record of another class resolves to nothing.
Obj2Bin::IRecord* ResolveUnit(std::int32_t id, Obj2Bin::UnitList& units);

template <class T>
concept RecordClass = std::derived_from<T, Obj2Bin::IRecord>;

template <class R>
class SchemaBuilder {
public:
    explicit SchemaBuilder(const Core::PB::MessageDescriptor* twin) {
        schema_.typeName = R::kTypeName;
        schema_.twin = twin;
        schema_.create = [] { return std::make_unique<R>(); };
    }

    // One twin field: `tag` is the twin's tag, `member` the record field (of R or a base).
    template <class C, class T>
    SchemaBuilder& F(std::uint32_t tag, T C::*member) {
        static_assert(std::is_base_of_v<C, R>);
        T R::*m = member;
        FieldSpec spec;
        spec.tag = tag;
        spec.isReference = kReference<T>;
        spec.member = [m](const Obj2Bin::IRecord& r, std::vector<Obj2Bin::Member>& out) {
            out.push_back(MemberOf(static_cast<const R&>(r).*m));
        };
        spec.read = [m](const Obj2Bin::IRecord& r, Core::PB::Message& twin,
                        const Core::PB::FieldDescriptor& f, const Obj2Bin::ObjectIds& ids) {
            ReadField(static_cast<const R&>(r).*m, twin, f, ids);
        };
        spec.write = [m](const Core::PB::Message& twin, Obj2Bin::IRecord& r,
                         const Core::PB::FieldDescriptor& f,
                         Obj2Bin::UnitList& units) { WriteField(twin, static_cast<R&>(r).*m, f, units); };
        schema_.fields.push_back(std::move(spec));
        return *this;
    }
    SchemaBuilder& Key(std::uint32_t tag) {
        schema_.keyTag = tag;
        return *this;
    }
    SchemaBuilder& KeyOfRef(std::uint32_t tag) {
        schema_.keyRefTag = tag;
        return *this;
    }
    RecordSchema Build() { return std::move(schema_); }

private:
    template <class T>
    static constexpr bool kNative =
        std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

    template <class T>
    static constexpr bool kReference = [] {
        if constexpr (std::is_pointer_v<T>)
            return true;
        else if constexpr (requires { typename T::value_type; } && !std::is_same_v<T, std::string>)
            return std::is_pointer_v<typename T::value_type>;
        else
            return false;
    }();

    template <class T>
    static Obj2Bin::NativeValue Native(const T& value) {
        if constexpr (std::is_same_v<T, std::string>)
            return value;
        else if constexpr (std::is_same_v<T, bool>)
            return value;
        else if constexpr (std::is_floating_point_v<T>)
            return static_cast<double>(value);
        else
            return static_cast<std::int64_t>(value);
    }

    template <class T>
    static Obj2Bin::Member MemberOf(const T& value) {
        using Obj2Bin::Member;
        if constexpr (kNative<T>) {
            return Member{"", Native(value)};
        } else if constexpr (std::is_same_v<T, Engine::Vector3>) {
            return Member{
                "", std::vector<Obj2Bin::NativeValue>{double(value.x), double(value.y), double(value.z)}};
        } else if constexpr (std::is_pointer_v<T>) {
            return Member{"", static_cast<const Obj2Bin::IRecord*>(value)};
        } else if constexpr (RecordClass<T>) {
            return Member{"", static_cast<const Obj2Bin::IRecord*>(&value)};
        } else {
            using E = typename T::value_type;
            if constexpr (kNative<E>) {
                std::vector<Obj2Bin::NativeValue> list;
                for (const E& e : value) list.push_back(Native(e));
                return Member{"", std::move(list), true};
            } else {
                std::vector<const Obj2Bin::IRecord*> list;
                for (const E& e : value) {
                    if constexpr (std::is_pointer_v<E>)
                        list.push_back(e);
                    else
                        list.push_back(&e);
                }
                return Member{"", std::move(list), true};
            }
        }
    }

    template <class T>
    static void ReadField(const T& value, Core::PB::Message& twin, const Core::PB::FieldDescriptor& f,
                          const Obj2Bin::ObjectIds& ids) {
        if constexpr (std::is_same_v<T, std::string>) {
            TwinAccess::SetText(twin, f, value);
        } else if constexpr (std::is_floating_point_v<T>) {
            TwinAccess::SetReal(twin, f, value);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            TwinAccess::SetInt(twin, f, static_cast<std::int64_t>(value));
        } else if constexpr (std::is_same_v<T, Engine::Vector3>) {
            Core::PB::Message& v = TwinAccess::MakeNested(twin, f);
            const auto& fields = v.GetDescriptor().Fields();
            TwinAccess::SetReal(v, fields[0], value.x);
            TwinAccess::SetReal(v, fields[1], value.y);
            TwinAccess::SetReal(v, fields[2], value.z);
        } else if constexpr (std::is_pointer_v<T>) {
            TwinAccess::SetInt(twin, f, Obj2Bin::Utils::Ref2Id(value, ids));
        } else if constexpr (RecordClass<T>) {
            FindSchema(T::kTypeName)->Read(value, TwinAccess::MakeNested(twin, f), ids);
        } else {
            using E = typename T::value_type;
            if constexpr (std::is_pointer_v<E>) {
                std::vector<std::int64_t> list;
                for (const E e : value) list.push_back(Obj2Bin::Utils::Ref2Id(e, ids));
                TwinAccess::SetInts(twin, f, list);
            } else if constexpr (RecordClass<E>) {
                for (const E& e : value)
                    FindSchema(E::kTypeName)->Read(e, TwinAccess::AppendNested(twin, f), ids);
            } else if constexpr (std::is_floating_point_v<E>) {
                TwinAccess::SetReals(twin, f, std::vector<double>(value.begin(), value.end()));
            } else {
                TwinAccess::SetInts(twin, f, std::vector<std::int64_t>(value.begin(), value.end()));
            }
        }
    }

    template <class T>
    static void WriteField(const Core::PB::Message& twin, T& value, const Core::PB::FieldDescriptor& f,
                           Obj2Bin::UnitList& units) {
        if constexpr (std::is_same_v<T, std::string>) {
            if (TwinAccess::Has(twin, f)) value = TwinAccess::GetText(twin, f);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (TwinAccess::Has(twin, f)) value = static_cast<T>(TwinAccess::GetReal(twin, f));
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            if (TwinAccess::Has(twin, f)) value = static_cast<T>(TwinAccess::GetInt(twin, f));
        } else if constexpr (std::is_same_v<T, Engine::Vector3>) {
            if (const Core::PB::Message* v = TwinAccess::GetNested(twin, f)) {
                const auto& fields = v->GetDescriptor().Fields();
                value = {float(TwinAccess::GetReal(*v, fields[0])), float(TwinAccess::GetReal(*v, fields[1])),
                         float(TwinAccess::GetReal(*v, fields[2]))};
            }
        } else if constexpr (std::is_pointer_v<T>) {
            value =
                dynamic_cast<T>(ResolveUnit(static_cast<std::int32_t>(TwinAccess::GetInt(twin, f)), units));
        } else if constexpr (RecordClass<T>) {
            if (const Core::PB::Message* nested = TwinAccess::GetNested(twin, f))
                FindSchema(T::kTypeName)->Write(*nested, value, units);
        } else {
            using E = typename T::value_type;
            value.clear();
            if constexpr (std::is_pointer_v<E>) {
                for (std::int64_t id : TwinAccess::GetInts(twin, f))
                    value.push_back(dynamic_cast<E>(ResolveUnit(static_cast<std::int32_t>(id), units)));
            } else if constexpr (RecordClass<E>) {
                for (std::size_t i = 0; i < TwinAccess::NestedCount(twin, f); ++i)
                    FindSchema(E::kTypeName)
                        ->Write(TwinAccess::NestedAt(twin, f, i), value.emplace_back(), units);
            } else if constexpr (std::is_floating_point_v<E>) {
                for (double v : TwinAccess::GetReals(twin, f)) value.push_back(static_cast<E>(v));
            } else {
                for (std::int64_t v : TwinAccess::GetInts(twin, f)) value.push_back(static_cast<E>(v));
            }
        }
    }

    RecordSchema schema_;
};

} // namespace Vek::Module::Battle
