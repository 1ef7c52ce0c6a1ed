#pragma once
// The advice window (menu 202): tabs 1 to 3 show the guide's section titles of that
// category (the guide pane), which open in place to show their entries; tab 4 lists the
// advice quests with their rewards and go-to or claim buttons (the quest pane), and
// slides a claimed quest out.

#include "activities/daily/AdviceTables.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "ui/framework/Window.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vek::Module::Activity {

class AdviceManager;
struct AqVO;

// The label of an item inside a large entry: the full name, or, when the name holds
// the marker text, the two characters from its third one (the whole name when shorter).
std::string AdviceItemLabel(const std::string& fullName, const std::string& marker);
// The quest row's text: the description, with " (count/num)" when the quest has a goal.
std::string AqItemText(const AqVO& vo);

// One tab: "Select" frames the chosen tab, "RedPoint" marks the quest tab.
class AdviceLeftItem : public Engine::CloneableComponent<AdviceLeftItem> {
public:
    AdviceManager* manager = nullptr;
    // 1 to 4, from the tab's object name.
    int index = 0;
    Engine::GameObject* selectFrame = nullptr;
    Engine::GameObject* redPoint = nullptr;

    void OnBtnClick();
    std::string_view TypeName() const override { return "AdviceLeftItem"; }

protected:
    void Awake() override;
};

// An item inside a large entry: its picture "image" and its name "Label".
class AdviceIem : public Engine::CloneableComponent<AdviceIem> {
public:
    int id() const { return id_; }
    // Makes the item of the id and shows it; an id without an item shows nothing new.
    void id(int itemId);
    std::string_view TypeName() const override { return "AdviceIem"; }

private:
    int id_ = 0;
};

// An entry of an opened section: "Label" shows its row's description. Setting the id
// loads the row (an id without a row keeps the old one) and fills the entry.
class AdviceBaseCell : public Engine::Component {
public:
    AdviceManager* manager = nullptr;
    const AdviceConfig* config = nullptr;

    int id() const { return id_; }
    void id(int rowId);

protected:
    AdviceBaseCell() = default;
    virtual void updateData() {}

private:
    int id_ = 0;
};

// A large entry: the row's picture "image" and its items under "Items" (from the
// hidden "ItemTemplate").
class AdviceLargeItem : public Engine::CloneableComponent<AdviceLargeItem, AdviceBaseCell> {
public:
    std::string_view TypeName() const override { return "AdviceLargeItem"; }

protected:
    void updateData() override;
};

// A small entry: its picture by its atlas ("Icon_image", "Icon_Menu" or "Icon_Horse"),
// the item mark "Item_Mark", and "Go", which opens the entry's menu.
class AdviceSmallItem : public Engine::CloneableComponent<AdviceSmallItem, AdviceBaseCell> {
public:
    void GoMenuClick();
    std::string_view TypeName() const override { return "AdviceSmallItem"; }

protected:
    void Awake() override;
    void updateData() override;
};

// One section title: "Title", "Content", "Btn/Label", the entries under "Entries".
class AdviceTitleItem : public Engine::CloneableComponent<AdviceTitleItem> {
public:
    int btnState = 1, index = 0, id = 0, height = 0;
    AdviceManager* manager = nullptr;

    void SetConfig(int rowId);
    void OnBtnClick();
    std::string_view TypeName() const override { return "AdviceTitleItem"; }

protected:
    void Awake() override;

private:
    void createCell();
    void destroyCell();
};

// The guide pane ("Right"): the section titles of one category under "Scroll" (from the
// hidden "TitleTemplate"); an opened title pushes the titles below it down.
class AdviceRightView : public Engine::CloneableComponent<AdviceRightView> {
public:
    static constexpr float kTitleTop = 167.f, kTitleStep = 120.f;

    AdviceManager* manager = nullptr;
    std::vector<AdviceTitleItem*> list;

    int id() const { return id_; }
    // Shows the titles of a category.
    void id(int category);
    void addCell();
    void moveTitles(int index, int height, int state);
    std::string_view TypeName() const override { return "AdviceRightView"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int id_ = 0;
    std::vector<Engine::Subscription> listeners_;
};

// One advice quest row: "Name", "Image", "ItemMark", "Rewards/<i>", "Goto", "GetReward".
class AqItem : public Engine::CloneableComponent<AqItem> {
public:
    std::shared_ptr<AqVO> VO;
    Engine::GameObject* itemMark = nullptr;
    Engine::GameObject* gotoButton = nullptr;

    int questId() const;
    void SetData(std::shared_ptr<AqVO> vo);
    void refreshState();
    void Clean();
    std::string_view TypeName() const override { return "AqItem"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

// The quest pane ("Quests"): the advice quests under "Scroll" (from the hidden
// "QuestTemplate"); a claimed quest's row slides out once its rewards are seen.
class AqView : public Engine::CloneableComponent<AqView> {
public:
    static constexpr float kQuestTop = 178.f, kQuestStep = 122.f;
    static constexpr int kRewardCells = 4;

    AdviceManager* manager = nullptr;
    // The rows made so far, reused in order.
    std::vector<AqItem*> questList;

    void setData();
    void resetData();
    void questUpdate();
    void questComplete(int questId);
    // The row of the quest hides; the rows after it move up.
    static void findAndPlayAnimation(const std::vector<AqItem*>& rows, int questId);
    std::string_view TypeName() const override { return "AqView"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<Engine::Subscription> listeners_;
    std::shared_ptr<bool> living_ = std::make_shared<bool>(true);
};

class AdvicePanelView : public Engine::CloneableComponent<AdvicePanelView, UI::Window> {
public:
    static constexpr int kMenuId = 202, kTabs = 4, kQuestTab = 4;

    AdvicePanelView() = default;
    AdvicePanelView(const AdvicePanelView& other) : CloneableComponent(other) {}

    AdviceManager* manager = nullptr;
    AdviceRightView* rightView = nullptr;
    AqView* aqView = nullptr;
    std::vector<AdviceLeftItem*> itemList;
    bool isMemory = false;

    void OpenPanel();
    void closePanel();
    void clickSignal(int index);
    // Tab 1 when no tab was chosen yet.
    void saveData();
    std::string_view TypeName() const override { return "AdvicePanelView"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void initTabs();

    std::vector<Engine::Subscription> shown_;
};

} // namespace Vek::Module::Activity
