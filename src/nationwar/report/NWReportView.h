#pragma once
// The match report window (menu 178): the matches in which other players attacked the
// player through matching, newest first, from the running world's city battle model.

#include "ui/framework/Window.h"

namespace Vek::Module::NationWar {

class NationWarSiegeModel;
class NWReportCell;
class NWReportList;

class NWReportView : public Engine::CloneableComponent<NWReportView, UI::Window> {
public:
    static constexpr int kMenuId = 178;
    static constexpr float kRowHeight = 88.f;
    static constexpr const char* kListPath = "panel";
    static constexpr const char* kCellPath = "cell";
    static constexpr const char* kClosePath = "CloseButton";

    NWReportView() = default;
    NWReportView(const NWReportView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NWReportView"; }

    NWReportList* panel = nullptr;
    NWReportCell* cell = nullptr;
    // The running world's city battle model unless set.
    NationWarSiegeModel* siegeModel() const;
    NationWarSiegeModel* model = nullptr;

    void Init() override;
    void OnEventShow();
    void OnEventHide();
    void OnClick();

protected:
    void Awake() override;
};

} // namespace Vek::Module::NationWar
