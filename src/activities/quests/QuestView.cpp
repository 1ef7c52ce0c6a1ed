/*
 * Shows the quest lists in containers, either behind tabs or, for the modes in kSingleModes, one
 * container alone. OnShown picks the layout from the open parameters, and RefreshContainer fills
 * pooled rows from the manager's lists. Signals from the manager drive later changes: QuestReset
 * refills all containers, while QuestComplete shows rewards, animates the claimed row away and
 * only then removes the quest from the manager. That last part runs in delayed callbacks, which
 * check alive_ before they touch the window.
 */
#include "activities/quests/QuestView.h"

#include "activities/quests/QuestConfigManager.h"
#include "activities/quests/QuestManager.h"
#include "activities/quests/QuestPanelItem.h"
#include "activities/quests/QuestPorts.h"
#include "activities/quests/RowViewKit.h"
#include "activities/quests/TrialDupSignal.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "ui/text/StringUtils.h"
#include "widgets/controls/ListSupport.h"
#include "widgets/controls/TabButton.h"
#include "widgets/controls/TabButtonList.h"

#include <any>
#include <string>

namespace Vek::Module::Activity {
namespace {

// A parameter may be an int or, when a quest jump passes its config arguments on, a std::string.
// Other types read as 0.
int IntOf(const std::any& value) {
    if (const int* number = std::any_cast<int>(&value)) return *number;
    if (const std::string* text = std::any_cast<std::string>(&value))
        return Utils::StringUtils::ToInt32(*text);
    return 0;
}

// The open request's modes that show one container alone, without the tabs.
struct SingleMode {
    int mode, container;
    const char* title;
    bool background, filtered;
};
// Mode 2, for example, shows container 4 without the background and filters it by the second open
// parameter.
constexpr SingleMode kSingleModes[] = {{1, 3, "Q_title_text", true, false},
                                       {2, 4, "Q_title_text2", false, true},
                                       {3, 5, "Q_title_text2", false, true}};

// Null means the tab layout, which thus also serves modes missing from the table.
const SingleMode* SingleModeOf(int mode) {
    for (const SingleMode& single : kSingleModes)
        if (single.mode == mode) return &single;
    return nullptr;
}

template <class T>
T* ComponentAt(Engine::GameObject* root, std::string_view path) {
    Engine::GameObject* object = RowView::Find(root, path);
    return object ? object->GetComponent<T>() : nullptr;
}

} // namespace

void QuestView::Awake() {
    // Services set beforehand are kept; otherwise both come from the live manager.
    if (!questManager) questManager = QuestManager::instance;
    if (!configManager && questManager) configManager = questManager->configManager;
    listeners_.emplace_back(&QuestManager::QuestComplete,
                            QuestManager::QuestComplete.AddListener([this](int id) { QuestComplete(id); }));
    listeners_.emplace_back(&QuestManager::QuestReset,
                            QuestManager::QuestReset.AddListener([this] { resetData(); }));
    Engine::GameObject* self = GetGameObject();
    oneKeySprite = RowView::Find(self, "OneKey");
    helperContainer = RowView::Find(self, "Helper");
    RowView::OnClick(
        oneKeySprite, "", [this] { onClickGetAll(); }, this, "onClickGetAll");
    RowView::OnClick(
        self, "closeBtn", [this] { Hide(); }, this, "Hide");
    OnDeferShow.Add([this] { OnShown(); });
    OnHide.Add([this] { RowView::SetShown(helperContainer, false); });
    Window::Awake();
}

void QuestView::OnDestroy() {
    *alive_ = false;
    // The signals are static and outlive the window, so a listener left on them would call into a
    // destroyed object.
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
    Window::OnDestroy();
    // The rows are children: they may be gone already, and stop listening on their own.
    itemIcons_.clear();
}

Engine::GameObject* QuestView::Container(int k) const {
    return RowView::Find(GetGameObject(), "Containers/" + std::to_string(k));
}

int QuestView::Mode() const { return parameters && !parameters->empty() ? IntOf(parameters->front()) : 0; }
int QuestView::Filter() const { return parameters && parameters->size() >= 2 ? IntOf((*parameters)[1]) : 0; }
// Reads the scene itself, so its answer is right only after the tabs have been switched on or off.
bool QuestView::TabsShown() const {
    Engine::GameObject* tabs = RowView::Find(GetGameObject(), "Tabs");
    return tabs && tabs->ActiveSelf();
}

// Builds the tab bar from the children of Tabs named by their index, skipping absent ones. Without
// a Tabs object tabList stays null, and the next show in tab mode tries again.
void QuestView::InitTabs() {
    Engine::GameObject* tabs = RowView::Find(GetGameObject(), "Tabs");
    if (!tabs) return;
    for (int k = 0; k < kContainers; ++k) RowView::SetShown(Container(k), false);
    tabs->SetActive(true);
    tabList = tabs->GetComponent<Widgets::TabButtonList>();
    if (!tabList) tabList = tabs->AddComponent<Widgets::TabButtonList>();
    // A component that was already there may hold buttons; clearing them keeps each tab listed
    // once.
    tabList->buttonList.clear();
    for (int k = 0; k < kTabs; ++k) {
        Engine::GameObject* object = RowView::Find(tabs, std::to_string(k));
        if (!object) continue;
        auto* tab = object->GetComponent<Widgets::TabButton>();
        if (!tab) tab = object->AddComponent<Widgets::TabButton>();
        tab->id = k;
        tab->lightBg = ComponentAt<Engine::UISprite>(object, "Light");
        tab->darkBg = ComponentAt<Engine::UISprite>(object, "Dark");
        tab->label = ComponentAt<Engine::UILabel>(object, "Label");
        tabList->buttonList.push_back(tab);
    }
    tabList->InitTabButtonList();
    tabList->OnSelectHandler = [this](int id) { restTab(id); };
    // The tabs answer one selection signal shared by every tab bar: tab 0 may already
    // look selected from another window, so the first container is shown here as well.
    restTab(0);
    tabList->SetSelect(0);
    resetData();
}

void QuestView::OnShown() {
    Engine::GameObject* self = GetGameObject();
    const SingleMode* single = SingleModeOf(Mode());
    // The tab control is built on the first show of the tab mode, whatever mode came before.
    if (!single && !tabList) InitTabs();
    if (single) {
        const int shown = single->container;
        for (int k = 0; k < kContainers; ++k) RowView::SetShown(Container(k), k == shown);
        RowView::SetSprite(self, "Title", single->title);
        RowView::SetShown(self, "Tabs", false);
        RowView::SetShown(self, "Background", single->background);
        // Only the container on show is refilled here; a mode that is not filtered passes 0, which
        // lets all chapters through.
        RefreshContainer(shown, false, single->filtered ? Filter() : 0);
        UpdateHelper(shown);
    } else {
        RowView::SetShown(self, "Tabs", true);
        RowView::SetSprite(self, "Title", "Q_title_text");
        RowView::SetShown(self, "Background", true);
        // An earlier single mode may have hidden the current tab's container, so visibility is set
        // again for each one.
        for (int k = 0; k < kContainers; ++k) RowView::SetShown(Container(k), k == curtab);
        resetData();
        UpdateHelper(curtab);
    }
    // Comes last because the button depends on the tabs being shown, which was decided above.
    UpdateOneKey();
}

// Refills hidden containers too, so changing tabs only has to switch visibility. The chapter
// filter reaches containers from 4 on, and the activity check applies to container 1.
void QuestView::resetData() {
    const int filter = Filter();
    for (int k = 0; k < kContainers; ++k) {
        RefreshContainer(k, k == 1, k >= 4 ? filter : 0);
        // All containers share one helper object, so a hidden one must not decide whether it
        // shows.
        if (Engine::GameObject* container = Container(k); container && container->ActiveSelf())
            UpdateHelper(k);
    }
}

// Reuses the container's rows from index 0 and clones the template only when they run out. With
// five rows and three matching quests, rows 3 and 4 stay hidden.
void QuestView::RefreshContainer(int k, bool activityCheck, int filter) {
    Engine::GameObject* container = Container(k);
    Engine::GameObject* grid = RowView::Find(container, "Grid");
    Engine::GameObject* rowTemplate = RowView::Find(GetGameObject(), "ItemTemplate");
    std::vector<QuestPanelItem*>& rows = itemIcons_[k];
    // Done before the early return, so the rows release their quests and listeners even when
    // nothing can be shown.
    for (QuestPanelItem* row : rows) {
        row->GetGameObject()->SetActive(false);
        row->Clean();
    }
    if (!questManager || !grid || !rowTemplate) return;
    auto* scroll = container->GetComponent<Engine::UIScrollView>();
    QuestPorts& ports = QuestPorts::Current();
    const int level = questManager->LordLevel();
    int n = 0;
    // The service keeps lists for the quest types only; a container past them stays empty.
    const auto list = questManager->QuestVOs().find(k);
    // Stands in for a missing list; looking up with find and looping over this adds no key to the
    // manager's map.
    const QuestList none;
    for (const auto& vo : list == questManager->QuestVOs().end() ? none : list->second) {
        if (filter != 0 && QuestChapter(vo->config->id()) != filter) continue;
        if (!ports.checkLevel(vo->config->level())) continue;
        // Comes before the goal is read, so that the goal, texts and rewards are those of the
        // chain row reached.
        if (vo->config->questType() == 1 && configManager) vo->ReCheckConfig(*configManager, level);
        const int target = vo->config->target();
        // Activity goals stay out of the tab until they are complete.
        if (activityCheck && (target == kTargetAct5Open || target == kTargetAct6Open) &&
            vo->state != QuestState::Complete)
            continue;
        if (n >= static_cast<int>(rows.size())) {
            Engine::GameObject* copy = Engine::Object::Instantiate(*rowTemplate, grid);
            copy->SetName(std::to_string(n));
            auto* item = copy->GetComponent<QuestPanelItem>();
            if (!item) item = copy->AddComponent<QuestPanelItem>();
            rows.push_back(item);
        }
        QuestPanelItem* row = rows[static_cast<std::size_t>(n)];
        row->GetGameObject()->SetActive(true);
        row->SetData(vo, level);
        Widgets::DragScrollOnto(row->GetGameObject(), scroll);
        // The place follows from n, which counts shown quests only, so a skipped quest leaves no
        // gap. Setting it each time also puts back a row that an animation may have moved.
        row->GetGameObject()->SetLocalPosition({kRowX, kRowTop - kRowHeight * static_cast<float>(n), 0.f});
        ++n;
    }
    checkPoint();
}

// The helper appears only when no row of the container is active, so the rows must be refilled
// first.
void QuestView::UpdateHelper(int container) {
    bool any = false;
    for (QuestPanelItem* row : itemIcons_[container]) any = any || row->GetGameObject()->ActiveSelf();
    RowView::SetShown(helperContainer, !any);
}

void QuestView::UpdateOneKey() {
    const bool shown = questManager && questManager->LordLevel() >= kOneKeyLevel && TabsShown();
    RowView::SetShown(oneKeySprite, shown);
}

// Bit t lights the point of tab t: a value of 1 shows it on tab 0 and hides it on the others.
void QuestView::checkPoint() {
    TrialDupSignal::TrialDupCheckQuestSignal.Dispatch();
    const std::uint32_t bits = questManager ? questManager->checkRadPoint() : 0;
    for (int tab = 0; tab < kTabs; ++tab)
        RowView::SetShown(GetGameObject(), "Tabs/" + std::to_string(tab) + "/Point", (bits >> tab) & 1u);
}

void QuestView::onClickGetAll() {
    if (questManager) questManager->SubminAll();
}

// Shows the container even if the id equals curtab. InitTabs needs this, as it hides all
// containers before it selects tab 0.
void QuestView::restTab(int id) {
    if (id != curtab) RowView::SetShown(Container(curtab), false);
    curtab = id;
    RowView::SetShown(Container(id), true);
    UpdateOneKey();
    UpdateHelper(id);
}

// Finds the quest through the rows, whose shared pointer keeps it alive here. Cleaned rows answer
// -1 and do not match.
void QuestView::QuestComplete(int questId) {
    std::shared_ptr<QuestVO> vo;
    for (auto& [k, rows] : itemIcons_)
        for (QuestPanelItem* row : rows)
            if (row->questId() == questId && !vo) vo = row->VO;
    if (!vo) {
        Core::Debugger::LogError("not find quest id = " + std::to_string(questId) +
                                 " error in QuestComplete!");
        return;
    }
    QuestPorts& ports = QuestPorts::Current();
    auto rewards = vo->items(questManager ? questManager->LordLevel() : 0);
    if (!ports.showRewards) return;
    // Lets the callbacks notice a destroyed window: either the flag is gone or OnDestroy has set
    // it to false.
    std::weak_ptr<bool> alive = alive_;
    // A quest without rewards passes an empty list instead of skipping the call, because the
    // removal hangs on the closing callback.
    ports.showRewards(rewards.value_or(std::vector<Inventory::ItemNum>{}), [this, alive, questId] {
        auto removal = [this, alive, questId] {
            const auto living = alive.lock();
            if (!living || !*living) return;
            // The rows are refilled while the claimed quest is still listed, so one of them can
            // play the hide animation. If it sits in row 1 of four, row 1 hides and rows 2 and 3
            // move up.
            resetData();
            for (auto& [k, rows] : itemIcons_) {
                bool found = false;
                for (QuestPanelItem* row : rows) {
                    if (!row->GetGameObject()->ActiveSelf()) continue;
                    if (found)
                        row->PlayMoveUpAnimation();
                    else if (row->questId() == questId) {
                        row->PlayHideAnimation();
                        found = true;
                    }
                }
            }
            // Removing the quest any earlier would leave no row to animate. The rows are not
            // refilled afterwards, so the animations just started are not cut off here.
            if (questManager) questManager->removeVO(questId);
            checkPoint();
        };
        QuestPorts& later = QuestPorts::Current();
        // Without a delay port the removal runs at once.
        if (later.delay)
            later.delay(removal, kRemoveDelay);
        else
            removal();
    });
}

} // namespace Vek::Module::Activity
