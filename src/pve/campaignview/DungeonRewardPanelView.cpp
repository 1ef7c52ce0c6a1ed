#include "pve/campaignview/DungeonRewardPanelView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemGetView.h"
#include "pve/campaign/DungeonService.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "pve/campaignview/PairedMediator.h"
#include "ui/framework/MenuManager.h"

#include <algorithm>

namespace Vek::Module::Dungeon {
namespace {

int StarsOf(const DungeonGrade& grade, int chapter) {
    return chapter >= 1 && static_cast<std::size_t>(chapter) <= grade.getStarCounts.size()
               ? grade.getStarCounts[static_cast<std::size_t>(chapter) - 1]
               : 0;
}

bool Taken(const DungeonGrade& grade, int chapter) {
    return chapter >= 1 && static_cast<std::size_t>(chapter) <= grade.getRewardStats.size() &&
           grade.getRewardStats[static_cast<std::size_t>(chapter) - 1];
}

} // namespace

DungeonRewardPanelMediator::DungeonRewardPanelMediator(DungeonRewardPanelView& view) {
    DungeonService* service = Service();
    if (!service) return;
    listeners_.emplace_back(
        service->rewardResultSignal.get(),
        service->rewardResultSignal->AddListener([&view](std::vector<Inventory::ItemPtr> items) {
            if (!view.IsHadStarted()) return;
            view.UpdateView();
            UI::MenuManager* menus = UI::MenuManager::instance;
            if (!menus) return;
            menus->OpenMenu(DungeonRewardPanelView::kItemGetMenu,
                            [items = std::move(items)](UI::Window& window) {
                                if (auto* gift = dynamic_cast<Inventory::ItemGetView*>(&window)) {
                                    gift->CustomTitle(Text(DungeonRewardPanelView::kItemTitleText));
                                    gift->UpdateViewList(items);
                                }
                            });
        }));
}

DungeonRewardPanelMediator::~DungeonRewardPanelMediator() {
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
}

void DungeonRewardPanelView::Awake() {
    SetShown(GetGameObject(), "hintLabel", false);
    SetShown(GetGameObject(), "hadGotIcon", false);
    OnClick(
        GetGameObject(), "button", [this] { GetRewardButtonClick(); }, this, "GetRewardButtonClick");
    OnClick(
        GetGameObject(), "leftArrow", [this] { LeftArrowButtonClick(); }, this, "LeftArrowButtonClick");
    OnClick(
        GetGameObject(), "rightArrow", [this] { RightArrowButtonClick(); }, this, "RightArrowButtonClick");
    OnClick(
        GetGameObject(), "CloseButton", [this] { Hide(); }, this, "Hide");
    OnDeferShow.Add([this] {
        UpdateData();
        UpdateView();
    });
    RegisterWithMediators(*this);
    Window::Awake();
}

void DungeonRewardPanelView::OnDestroy() {
    RemoveFromMediators(this);
    Window::OnDestroy();
}

void DungeonRewardPanelView::UpdateData() {
    DungeonService* service = Service();
    if (!service) return;
    chapterType_ = static_cast<int>(service->Model().chapter_chapterType);
    const DungeonGrade* grade = service->Model().Grade(static_cast<std::size_t>(chapterType_));
    if (!grade) return;
    const int last =
        std::min(static_cast<int>(grade->getStarCounts.size()), static_cast<int>(grade->maxOpenChapterId));
    for (int c = 1; c <= last; ++c) {
        chapterId_ = c;
        const DungeonChapterConfig* row = service->ChapterConfigSet(chapterType_, c);
        if (row && StarsOf(*grade, c) >= row->stars() && !Taken(*grade, c)) return;
    }
}

void DungeonRewardPanelView::UpdateView() {
    DungeonService* service = Service();
    if (!service) return;
    const DungeonChapterConfig* row = service->ChapterConfigSet(chapterType_, chapterId_);
    const DungeonGrade* grade = service->Model().Grade(static_cast<std::size_t>(chapterType_));
    if (!row || !grade) {
        Core::Debugger::LogWarning("DungeonRewardPanelView UpdateView chapterConfig is null");
        return;
    }
    Engine::GameObject* self = GetGameObject();
    SetLabel(self, "chapterNameLabel",
             Text(kTitleTexts[0]) + ChapterNumber(chapterId_) + Text(kTitleTexts[1]) + row->name() +
                 Text(kTitleTexts[2]) + service->GradeName(static_cast<std::size_t>(chapterType_)) +
                 Text(kTitleTexts[3]));
    const int stars = StarsOf(*grade, chapterId_);
    SetLabel(self, "starCountLabel", std::to_string(stars) + "/" + std::to_string(row->stars()));
    const bool taken = Taken(*grade, chapterId_);
    SetShown(self, "button", !taken && stars >= row->stars());
    SetShown(self, "hadGotIcon", taken);
    SetShown(self, "hintLabel", !taken && stars < row->stars());
    SetLabel(self, "hintLabel", Text(kHintText));
    std::string gift;
    auto* factory = Inventory::ItemFactory::instance.get();
    for (const auto& entry : row->rewards) {
        const auto item = factory ? factory->MakeItem(entry.id(), entry.num()) : nullptr;
        gift += (gift.empty() ? "" : "  ") + (item ? item->Name() : std::to_string(entry.id())) + " x" +
                std::to_string(entry.num());
    }
    SetLabel(self, "itemContainer1", gift);
    const int open = static_cast<int>(grade->maxOpenChapterId);
    SetShown(self, "leftArrow", chapterId_ != 1);
    SetShown(self, "rightArrow", chapterId_ == 1 ? open > 1 : chapterId_ != open);
}

void DungeonRewardPanelView::GetRewardButtonClick() {
    DungeonService* service = Service();
    if (!service) return;
    const DungeonChapterConfig* row = service->ChapterConfigSet(chapterType_, chapterId_);
    const DungeonGrade* grade = service->Model().Grade(static_cast<std::size_t>(chapterType_));
    if (!row || !grade) return;
    if (StarsOf(*grade, chapterId_) < row->stars()) {
        ShowSysmsg(kTooFewStars);
        return;
    }
    service->SendGetChapterReward(static_cast<std::uint32_t>(chapterType_),
                                  static_cast<std::uint32_t>(chapterId_));
}

void DungeonRewardPanelView::LeftArrowButtonClick() {
    if (chapterId_ <= 1) return;
    --chapterId_;
    UpdateView();
}

void DungeonRewardPanelView::RightArrowButtonClick() {
    DungeonService* service = Service();
    const DungeonGrade* grade =
        service ? service->Model().Grade(static_cast<std::size_t>(chapterType_)) : nullptr;
    if (!grade || chapterId_ >= static_cast<int>(grade->maxOpenChapterId)) return;
    ++chapterId_;
    UpdateView();
}

} // namespace Vek::Module::Dungeon
