#pragma once
// Ends the thousand-people entry's opening animation: when the clip on its object has
// played, the object hides and the entry lists its items again.

#include "engine/scene/Component.h"

namespace Vek::Module::NationWar {

class NWThpEntry;

class ThpAnmPlayEnd : public Engine::CloneableComponent<ThpAnmPlayEnd> {
public:
    ThpAnmPlayEnd() = default;
    ThpAnmPlayEnd(const ThpAnmPlayEnd& other) : CloneableComponent(other) {}

    NWThpEntry* entry = nullptr;

    void PlayAnmEnd();
    void UpdateInfo();

protected:
    void Start() override;
};

} // namespace Vek::Module::NationWar
