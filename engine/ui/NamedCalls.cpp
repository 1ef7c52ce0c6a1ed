/*
 * Keeps a list of method names with the game time each falls due, and sends the due ones as
 * messages to the owning object. Of finds or adds the component, Invoke and Cancel edit the list,
 * and Update empties it of what is due.
 */
#include "engine/ui/NamedCalls.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace Vek::Engine {

NamedCalls* NamedCalls::Of(GameObject* object) {
    if (!object) return nullptr;
    if (NamedCalls* calls = object->GetComponent<NamedCalls>()) return calls;
    return object->AddComponent<NamedCalls>();
}

void NamedCalls::Invoke(std::string method, float seconds) {
    Cancel(method);
    pending_.push_back({std::move(method), Time::GameTime() + seconds});
}

void NamedCalls::Cancel(std::string_view method) {
    std::erase_if(pending_, [method](const Pending& p) { return p.method == method; });
}

bool NamedCalls::IsInvoking(std::string_view method) const {
    return std::any_of(pending_.begin(), pending_.end(),
                       [method](const Pending& p) { return p.method == method; });
}

void NamedCalls::Update() {
    const double now = Time::GameTime();
    std::vector<std::string> due;
    std::erase_if(pending_, [now, &due](const Pending& p) {
        if (p.at > now) return false;
        due.push_back(p.method);
        return true;
    });
    // Sent only after the erase is over, because a receiver may call Invoke or Cancel and change
    // pending_.
    for (const std::string& method : due) GetGameObject()->SendMessage(method);
}

} // namespace Vek::Engine
