#pragma once
// The quest window (menu 66): one container of rows per quest type, chosen by the tab
// control or by the open request's mode ([1] the seal-assist list, [2, chapter] one
// red-hero dungeon chapter, [3, chapter] the filtered sixth container, which no quest type
// fills yet); single claims show their rewards, then the claimed row slides out and the
// rows below it rise.

#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

#include <map>
#include <memory>
#include <vector>

namespace Vek::Module::Widgets {
class TabButtonList;
}

namespace Vek::Module::Activity {

class QuestManager;
class QuestPanelItem;
class QuestConfigManager;

class QuestView : public Engine::CloneableComponent<QuestView, UI::Window> {
public:
    static constexpr int kMenuId = 66;
    static constexpr int kTabs = 3, kContainers = 6;
    static constexpr int kOneKeyLevel = 50;
    static constexpr float kRowX = -299.f, kRowTop = 204.f, kRowHeight = 122.f;
    static constexpr float kRemoveDelay = 0.2f;

    QuestView() = default;
    QuestView(const QuestView& other) : CloneableComponent(other) {}

    QuestManager* questManager = nullptr;
    QuestConfigManager* configManager = nullptr;
    // Built on the first show in the tab mode, from the tabs placed under "Tabs".
    Widgets::TabButtonList* tabList = nullptr;
    int curtab = 0;
    // The claim-all button, and the hint shown while the shown list has no row.
    Engine::GameObject* oneKeySprite = nullptr;
    Engine::GameObject* helperContainer = nullptr;

    void resetData();
    void QuestComplete(int questId);
    void onClickGetAll();
    void restTab(int id);
    void checkPoint();
    const std::vector<QuestPanelItem*>& Rows(int container) { return itemIcons_[container]; }
    std::string_view TypeName() const override { return "QuestView"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int Mode() const;
    int Filter() const;
    void OnShown();
    void InitTabs();
    void RefreshContainer(int k, bool activityCheck, int filter);
    void UpdateOneKey();
    void UpdateHelper(int container);
    bool TabsShown() const;
    Engine::GameObject* Container(int k) const;

    std::map<int, std::vector<QuestPanelItem*>> itemIcons_;
    std::vector<Engine::Subscription> listeners_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Vek::Module::Activity
