#pragma once
// The advice window (menu 202): tabs 1 to 3 show the guide's section titles of that
// category, which open in place to show their entries; tab 4 lists the advice quests
// with their rewards and go-to or claim buttons, and slides a claimed quest out.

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

// One advice quest row: "Name", "Image", "ItemMark", "Rewards/<i>", "Goto", "GetReward".
class AqItem : public Engine::CloneableComponent<AqItem> {
public:
    std::shared_ptr<AqVO> VO;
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

class AdvicePanelView : public Engine::CloneableComponent<AdvicePanelView, UI::Window> {
public:
    static constexpr int kMenuId = 202, kTabs = 4, kQuestTab = 4, kRewardCells = 4;
    static constexpr float kTitleTop = 167.f, kTitleStep = 120.f, kQuestTop = 178.f, kQuestStep = 122.f;

    AdvicePanelView() = default;
    AdvicePanelView(const AdvicePanelView& other) : CloneableComponent(other) {}

    AdviceManager* manager = nullptr;
    bool isMemory = false;

    void OpenPanel();
    void closePanel();
    void clickSignal(int index);
    void addCell(int category);
    void resetData();
    void questComplete(int questId);
    void moveTitles(int index, int height, int state);
    const std::vector<AdviceTitleItem*>& Titles() const { return titles_; }
    const std::vector<AqItem*>& QuestRows() const { return questRows_; }
    std::string_view TypeName() const override { return "AdvicePanelView"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void initTabs();

    std::vector<AdviceTitleItem*> titles_;
    std::vector<AqItem*> questRows_;
    std::vector<Engine::Subscription> shown_, alive_;
    std::shared_ptr<bool> living_ = std::make_shared<bool>(true);
};

} // namespace Vek::Module::Activity
