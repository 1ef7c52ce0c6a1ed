/*
 * Puts the final's notices and fight reports on screen through three windows and one list cell.
 * The register and result windows receive their content through SetParameters, which the report
 * window does not override. A cell stands for one fight and keeps it in public fields that are set
 * from outside. Cells redraw whenever they are enabled, so filling and enabling them are linked
 * steps.
 */
#pragma once
// The final's small windows: the register and round-result notice (menu 242), the
// passage and champion pop-up (menu 243) and the fight reports by round (menu 241).

#include "pvp/tournament/model/GlobalPVPModel.h"
#include "ui/framework/Window.h"

#include <string>

namespace Vek::Module::NationWar {

class GlobalPVPStage3RegisterView
    : public Engine::CloneableComponent<GlobalPVPStage3RegisterView, UI::Window> {
public:
    GlobalPVPStage3RegisterView() = default;
    // Only the base is copied. mtype is not in the initializer list, so a clone starts from its
    // default of 0 and needs its own SetParameters call.
    GlobalPVPStage3RegisterView(const GlobalPVPStage3RegisterView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPStage3RegisterView"; }

    static constexpr int kMenuId = 242;

    int mtype = 0;

    void SetParameters(UI::Parameters values) override;
    void InitView();
    void OnBlueBtnClick();
    void OnRedBtnClick();

protected:
    void Awake() override;
};

class GlobalPVPStage3ResultView : public Engine::CloneableComponent<GlobalPVPStage3ResultView, UI::Window> {
public:
    GlobalPVPStage3ResultView() = default;
    // As with the register window, a clone does not inherit mtype or cp: it begins with 0 and a
    // null player.
    GlobalPVPStage3ResultView(const GlobalPVPStage3ResultView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPStage3ResultView"; }

    static constexpr int kMenuId = 243;
    static constexpr float kPassageSeconds = 1.f;

    int mtype = 0;
    PlayerPtr cp;

    void SetParameters(UI::Parameters values) override;
    void InitView();
    void InvokeClose();
    void OnButtonClick();

protected:
    void Awake() override;
};

class GlobalPVPStage3ReportCell : public Engine::CloneableComponent<GlobalPVPStage3ReportCell> {
public:
    GlobalPVPStage3ReportCell() = default;
    GlobalPVPStage3ReportCell(const GlobalPVPStage3ReportCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPStage3ReportCell"; }

    static constexpr int kShareMenu = 430, kShareMessage = 913;

    // OnEnable calls UpdateView, so a cell enabled before these are assigned is drawn with null
    // players and zero ids. Assign them first, or call UpdateView again afterwards.
    PlayerPtr Attacker, Defender;
    bool isAttackerWin = false;
    std::uint64_t replayId = 0, timestamp = 0;

    // The report line of a fight at server time `now`.
    static std::string ReportText(const CommonUI::CommonPlayer& attacker,
                                  const CommonUI::CommonPlayer& defender, std::int64_t now);
    void UpdateView();
    void OnButtonClick();
    void OnShareButtonClick();

protected:
    void Awake() override;
    void OnEnable() override { UpdateView(); }
};

class GlobalPVPStage3ReportView : public Engine::CloneableComponent<GlobalPVPStage3ReportView, UI::Window> {
public:
    GlobalPVPStage3ReportView() = default;
    GlobalPVPStage3ReportView(const GlobalPVPStage3ReportView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPStage3ReportView"; }

    static constexpr int kMenuId = 241;
    static constexpr float kCellGap = 5.f;

    void InitView();
    void OnTabSelect(int idx);

protected:
    void Awake() override;
};

} // namespace Vek::Module::NationWar
