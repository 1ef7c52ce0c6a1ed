#pragma once
// The window that tells the own player of a defeat (menu 171): the fight's wins, chains,
// damage and honour, who won where, and the victor's country flag.

#include "nationwar/map/NationWarRecords.h"
#include "ui/framework/Window.h"

#include <string>

namespace Vek::Module::NationWar {

class NationWarDefeatView : public Engine::CloneableComponent<NationWarDefeatView, UI::Window> {
public:
    static constexpr int kMenuId = 171;
    static constexpr int kDefeatedBy = 320, kCityFormat = 321, kDefeatTail = 322;

    NationWarDefeatView() = default;
    NationWarDefeatView(const NationWarDefeatView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NationWarDefeatView"; }

    // `cityName` is empty when the report's city has no record.
    void Fill(const NationWarDefeatReport& report, const std::string& cityName);

protected:
    void Awake() override;
};

} // namespace Vek::Module::NationWar
