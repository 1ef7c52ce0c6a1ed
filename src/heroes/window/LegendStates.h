#pragma once
// Two states of the legend tab: the quest the hero works on (its name, text and picture)
// and the activated legend (its text).

#include "engine/scene/Component.h"

#include <string>

namespace Vek::Module::Hero {

class LegendQuestVO;

class LegendQuestProgress : public Engine::CloneableComponent<LegendQuestProgress> {
public:
    std::string_view TypeName() const override { return "LegendQuestProgress"; }
    LegendQuestVO* VO() const { return _vo; }
    // Redraws for the quest; nothing without a quest row.
    void VO(LegendQuestVO* value);
    void resetView();

private:
    LegendQuestVO* _vo = nullptr;
};

class LegendActivated : public Engine::CloneableComponent<LegendActivated> {
public:
    std::string_view TypeName() const override { return "LegendActivated"; }
    void SetText(const std::string& text);
};

} // namespace Vek::Module::Hero
