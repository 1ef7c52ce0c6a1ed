#include "engine/scene/InstanceId.h"

#include <unordered_map>

namespace Vek::Engine {
namespace {

// Numbers are handed out on first request, so objects nobody asks about cost nothing.
struct InstanceIds {
    std::unordered_map<const Object*, int> byObject;
    int last = 0;
};

// Never destroyed: objects that outlive the statics (freed at exit) still forget their number.
InstanceIds& TheIds() {
    static auto* ids = new InstanceIds;
    return *ids;
}

} // namespace

int InstanceId(const Object& object) {
    InstanceIds& ids = TheIds();
    auto [it, added] = ids.byObject.try_emplace(&object, 0);
    if (added) it->second = ++ids.last;
    return it->second;
}

namespace detail {
void ForgetInstanceId(const Object* object) { TheIds().byObject.erase(object); }
} // namespace detail

} // namespace Vek::Engine
