#pragma once
// One rule of the tournament's entry window, its title over its text, and the fixed list
// of them the entry fills from the rule rows.

#include "pvp/tournament/view/TournamentViewPorts.h"
#include "widgets/controls/CommonList.h"
#include "widgets/controls/ISource.h"

namespace Vek::Module::NationWar {

class GlobalPVPRuleCell : public Engine::CloneableComponent<GlobalPVPRuleCell>,
                          public Widgets::ISource<GlobalPVPRuleRow> {
public:
    GlobalPVPRuleCell() = default;
    GlobalPVPRuleCell(const GlobalPVPRuleCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPRuleCell"; }

    void source(const GlobalPVPRuleRow& value) override;
    const GlobalPVPRuleRow& source() const override { return rule_; }

private:
    GlobalPVPRuleRow rule_;
};

class GlobalPVPRuleList
    : public Engine::CloneableComponent<GlobalPVPRuleList,
                                        Widgets::CommonList<GlobalPVPRuleCell, GlobalPVPRuleRow>> {
public:
    std::string_view TypeName() const override { return "GlobalPVPRuleList"; }
};

} // namespace Vek::Module::NationWar
