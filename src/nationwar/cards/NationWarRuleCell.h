#pragma once
// One rule of the nation-war and union-war entry windows, its title over its text, and the
// fixed list of them the entries fill from the rule rows.

#include "nationwar/cards/NationWarRuleRow.h"
#include "widgets/controls/CommonList.h"
#include "widgets/controls/ISource.h"

namespace Vek::Engine {
class UILabel;
}

namespace Vek::Module::NationWar {

class NationWarRuleCell : public Engine::CloneableComponent<NationWarRuleCell>,
                          public Widgets::ISource<NationWarRuleRow> {
public:
    NationWarRuleCell() = default;
    NationWarRuleCell(const NationWarRuleCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NationWarRuleCell"; }

    void source(const NationWarRuleRow& value) override;
    const NationWarRuleRow& source() const override { return rule_; }

private:
    NationWarRuleRow rule_;
};

class NationWarRuleList
    : public Engine::CloneableComponent<NationWarRuleList,
                                        Widgets::CommonList<NationWarRuleCell, NationWarRuleRow>> {
public:
    std::string_view TypeName() const override { return "NationWarRuleList"; }
};

} // namespace Vek::Module::NationWar
