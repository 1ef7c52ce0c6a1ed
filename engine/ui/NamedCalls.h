#pragma once
// Delayed calls of a component's method by its name, on game time: the object's
// components take the message through RegisterMessage. A new request for a name cancels
// the pending call of that name.

#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {

class NamedCalls : public CloneableComponent<NamedCalls> {
public:
    // The object's scheduler, added on first use.
    static NamedCalls* Of(GameObject* object);

    void Invoke(std::string method, float seconds);
    void Cancel(std::string_view method);
    void CancelAll() { pending_.clear(); }
    bool IsInvoking(std::string_view method) const;

protected:
    void Update() override;

private:
    struct Pending {
        std::string method;
        double at = 0;
    };
    std::vector<Pending> pending_;
};

} // namespace Vek::Engine
