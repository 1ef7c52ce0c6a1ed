#pragma once
// One match in the report: the line, the damage, and for a match with an enemy the
// enemy's small country flag and the won or lost flag.

#include "engine/scene/Component.h"
#include "nationwar/map/NationWarSiegeModel.h"

namespace Vek::Engine {
class UILabel;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::NationWar {

class NWReportCell : public Engine::CloneableComponent<NWReportCell> {
public:
    static constexpr const char* kSmallFlag = "T_CommonUI_SmallCountryFlag";
    static constexpr const char* kWin = "T_CommonUI_Win";
    static constexpr const char* kLost = "T_CommonUI_Lost";

    NWReportCell() = default;
    NWReportCell(const NWReportCell& other)
        : CloneableComponent(other),
          flageBig(other.flageBig),
          flageSmall(other.flageSmall),
          reportMsg(other.reportMsg),
          hartNum(other.hartNum) {}
    std::string_view TypeName() const override { return "NWReportCell"; }
    void RemapReferences(const Engine::CloneMap& map) override;

    Engine::UISprite* flageBig = nullptr;
    Engine::UISprite* flageSmall = nullptr;
    Engine::UILabel* reportMsg = nullptr;
    Engine::UILabel* hartNum = nullptr;
    NationWarMatchBattle vo;

    void UpdateMsg(const NationWarMatchBattle& match);

protected:
    // The parts the template did not set: the children of the same names.
    void Awake() override;
};

} // namespace Vek::Module::NationWar
