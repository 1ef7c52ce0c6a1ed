#pragma once
// Drops clicks that come too soon after the last accepted one (double touches on a
// button that sends a request).

namespace Vek::Module::Hero {

class ClickGate {
public:
    explicit ClickGate(float gap) : gap_(gap) {}
    // True when `now` is at least the gap after the last accepted click (or none was).
    bool Accept(float now);

private:
    float gap_;
    float last_ = 0.f;
    bool any_ = false;
};

} // namespace Vek::Module::Hero
