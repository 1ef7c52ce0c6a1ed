#pragma once
// The union-war board of the rank window: the target country's row (the cities it must
// hold and holds) and the allies' row (the cities they must take and have taken), the
// taken counts redrawn with every new siege board.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"

namespace Vek::Module::NationWar {

class NWUnionRankView : public Engine::CloneableComponent<NWUnionRankView> {
public:
    static constexpr const char* kTargetRow = "target";
    static constexpr const char* kAlliesRow = "allies";

    NWUnionRankView() = default;
    NWUnionRankView(const NWUnionRankView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NWUnionRankView"; }

    void FillRows();
    void updateData();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Subscription board_;
};

} // namespace Vek::Module::NationWar
