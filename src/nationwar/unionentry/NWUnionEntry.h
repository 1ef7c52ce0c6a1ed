#pragma once
// The union war's entry (menu 413): the target country and its two allied enemies with
// their flags and server names, the union war's rules, the enter button (usable only
// while the union war is opening), and the rank and task buttons. Redraws whenever the
// union state or the alliance changes.

#include "nationwar/unionentry/UnionEntryPorts.h"
#include "ui/framework/Window.h"

#include <vector>

namespace Vek::Module::NationWar {

class NWUnionEntry : public Engine::CloneableComponent<NWUnionEntry, UI::Window> {
public:
    static constexpr int kMenuId = 413, kDailyMenu = 88, kWorldMenu = 130, kRankMenu = 175, kTaskMenu = 173;
    static constexpr int kUnionType = 1, kCountries = 3;
    // The rule list, where the template has one.
    static constexpr const char* kRuleList = "UnionruleList";
    static constexpr const char* kFlagPrefix = "T_CommonUI_CountryFlag";

    NWUnionEntry() = default;
    NWUnionEntry(const NWUnionEntry& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NWUnionEntry"; }

    void UpdateView();
    void OnSetBtnVisible(bool visible);
    void OnClickEnterButton();
    void OnClickRankButton();
    void OnClickQuestButton();
    const std::vector<NationWarRuleRow>& configs() const { return configs_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    std::vector<NationWarRuleRow> configs_;
    int stateListener_ = 0, allyListener_ = 0;
    bool subscribed_ = false;
};

} // namespace Vek::Module::NationWar
