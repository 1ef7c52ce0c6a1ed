#pragma once
// The union war's treasure box on a city: shown while its countdown runs, with the time
// left ("timeLabel"), the share of the box time gone ("bar"), its gold glow ("goldEffect")
// while it runs and its opening effect ("playEffect") once it has run out.

#include "nationwar/map/NationWarRecords.h"
#include "ui/framework/MView.h"

#include <optional>

namespace Vek::Module::NationWar {

class NWUnionService;

class NationWarBoxCell : public Engine::CloneableComponent<NationWarBoxCell, UI::MView> {
public:
    NationWarBoxCell() = default;
    NationWarBoxCell(const NationWarBoxCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NationWarBoxCell"; }

    // Gives the box time (constant 948).
    NWUnionService* service = nullptr;

    const std::optional<NationWarBoxVO>& vo() const { return vo_; }
    void vo(const NationWarBoxVO& box);

protected:
    void Start() override;
    void Update() override;

private:
    void Refresh();
    std::optional<NationWarBoxVO> vo_;
};

} // namespace Vek::Module::NationWar
