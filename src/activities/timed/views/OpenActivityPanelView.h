#pragma once
// The activity window (menu 146): the timed activities of one tab group as tabs on the
// left ("Tabs/Grid", made from "Tabs/TabTemplate"), the selected one on the right
// through the factory ("Factory").

#include "activities/timed/OpenActVO.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "ui/framework/Window.h"

#include <utility>
#include <vector>

namespace Vek::Module::Activity {

class OpenActModel;
class TurnTableView;

// One tab: "Name", the selection frame "act_select", the marks "red_point" and "new_point".
class OpenActTitleItem : public Engine::CloneableComponent<OpenActTitleItem> {
public:
    int titleId = 0;
    OpenActPtr actVO;
    OpenActConfigPtr configVO;

    void setId(int id, int iconId, int mark);
    void freshMarkPoint(int mark);
    void setData(OpenActPtr vo, bool isCreate);
    void clickTitle();
    void setSelect(bool selected);
    std::string_view TypeName() const override { return "OpenActTitleItem"; }

protected:
    void Awake() override;
};

class OpenActivityPanelView : public Engine::CloneableComponent<OpenActivityPanelView, UI::Window> {
public:
    static constexpr int kMenuId = 146, kWarnTipMenu = 201;
    static constexpr float kTabTop = 175.f, kTabStep = 143.f;

    OpenActivityPanelView() = default;
    OpenActivityPanelView(const OpenActivityPanelView& other) : CloneableComponent(other) {}

    int OpenActType = 1;
    int currId = 0;
    OpenActModel* model = nullptr;

    void SetParameters(UI::Parameters values) override;
    void openPanel();
    void clickStateFun(int id);
    void updateData();
    void onTurnTable();
    void turnTableClickSignal();
    const std::vector<OpenActTitleItem*>& Tabs() const { return titleList_; }
    std::string_view TypeName() const override { return "OpenActivityPanelView"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void addItem();
    // The turntable body when the shown activity is the turntable.
    TurnTableView* ShownTurnTable();

    std::vector<OpenActTitleItem*> titleList_;
    std::vector<Engine::Subscription> listeners_;
};

// The tabs' activities in the model's order: 600 gives way to 601, logic type 30 needs
// VIP 1, and a titled activity must belong to the tab group.
std::vector<OpenActPtr> TabActivities(const OpenActModel& model, int tabGroup, int vipLevel);

} // namespace Vek::Module::Activity
