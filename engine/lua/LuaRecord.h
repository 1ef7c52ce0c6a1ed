#pragma once
// Host records handed to the scripts: items, heroes, attribute entries, battle records
// and other values that are not scene objects. A script holds a record as an opaque
// handle that shares the value with the host, reads the fields its type defines
// (LuaState::RecordField) and passes it back to host calls, which take it by type.

#include <memory>
#include <string>
#include <utility>

namespace Vek::Engine {

class LuaRecord {
public:
    virtual ~LuaRecord() = default;
    // The name scripts see in error texts and that keys the type's fields.
    virtual const std::string& TypeName() const = 0;
    // The shared value's address: two handles of one value compare equal.
    virtual const void* Address() const = 0;
};

template <class T>
class LuaRecordOf final : public LuaRecord {
public:
    LuaRecordOf(std::shared_ptr<T> value, std::string typeName)
        : value_(std::move(value)), typeName_(std::move(typeName)) {}
    const std::string& TypeName() const override { return typeName_; }
    const void* Address() const override { return value_.get(); }
    const std::shared_ptr<T>& Value() const { return value_; }

private:
    std::shared_ptr<T> value_;
    std::string typeName_;
};

// A record of `value` under `typeName`; null for a null value, which scripts see as nil.
template <class T>
std::shared_ptr<LuaRecord> MakeLuaRecord(std::shared_ptr<T> value, std::string typeName) {
    if (!value) return nullptr;
    return std::make_shared<LuaRecordOf<T>>(std::move(value), std::move(typeName));
}

// The value of a record made for T; null for another type or no record.
template <class T>
std::shared_ptr<T> LuaRecordValue(const LuaRecord* record) {
    const auto* typed = dynamic_cast<const LuaRecordOf<T>*>(record);
    return typed ? typed->Value() : nullptr;
}

} // namespace Vek::Engine
