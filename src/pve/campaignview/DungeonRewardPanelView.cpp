/*
 * Keeps one chapter of one grade on display and pages between chapters. Showing the window runs
 * UpdateData, which chooses chapterType_ and chapterId_, and then UpdateView, which draws the
 * chapter those two name. The arrow handlers change chapterId_ and hand over to PlayTween, which
 * redraws the texts at once, fills container 3 with the new icons and starts the slide;
 * OnPlayTweenFinish closes the turn. isArrowEnable is the lock between these steps: a click clears
 * it, and the end of the slide or a full redraw sets it. Claiming sends a request, and the panel
 * is redrawn when rewardResultSignal reaches the mediator.
 */
#include "pve/campaignview/DungeonRewardPanelView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemGetView.h"
#include "pve/campaign/DungeonService.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "pve/campaignview/PairedMediator.h"
#include "pve/campaignview/RewardRowSlide.h"
#include "ui/framework/MenuManager.h"
#include "widgets/icons/ItemIcon.h"

#include <algorithm>

namespace Vek::Module::Dungeon {
namespace {

constexpr const char* kIconTemplate = "ItemIcon";

// Chapters count from 1 and the list from 0, so chapter 3 reads index 2. A chapter past the end
// gives 0 stars, and so does one below 1, which would otherwise wrap to a huge index.
int StarsOf(const DungeonGrade& grade, int chapter) {
    return chapter >= 1 && static_cast<std::size_t>(chapter) <= grade.getStarCounts.size()
               ? grade.getStarCounts[static_cast<std::size_t>(chapter) - 1]
               : 0;
}

// The same 1-based lookup, checked against the length of its own list; a chapter the list does not
// cover counts as not yet claimed.
bool Taken(const DungeonGrade& grade, int chapter) {
    return chapter >= 1 && static_cast<std::size_t>(chapter) <= grade.getRewardStats.size() &&
           grade.getRewardStats[static_cast<std::size_t>(chapter) - 1];
}

} // namespace

// The handler holds the view by reference, so the subscription must end before the view does.
// Without a service nothing is subscribed and the destructor has nothing to remove.
DungeonRewardPanelMediator::DungeonRewardPanelMediator(DungeonRewardPanelView& view) {
    DungeonService* service = Service();
    if (!service) return;
    listeners_.emplace_back(
        service->rewardResultSignal.get(),
        service->rewardResultSignal->AddListener([&view](std::vector<Inventory::ItemPtr> items) {
            if (!view.IsHadStarted()) return;
            // Redrawn before the item window is opened, so the panel is up to date even when there
            // is no MenuManager.
            view.UpdateView();
            UI::MenuManager* menus = UI::MenuManager::instance;
            if (!menus) return;
            menus->OpenMenu(DungeonRewardPanelView::kItemGetMenu,
                            [items = std::move(items)](UI::Window& window) {
                                // A window of another class is left as it opened: no title and no
                                // items are set on it.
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

// Container 1 holds the gift at rest; 2 and 3 are the leaving and the entering row of a page turn.
Engine::GameObject* DungeonRewardPanelView::Row(int n) const {
    return GetGameObject()->FindChild("rewardClip/itemContainer" + std::to_string(n));
}

// The two sliding rows are looked up separately, so a layout lacking one still gets its buttons;
// PlayTween then finds a null tween and redraws without a slide.
void DungeonRewardPanelView::Awake() {
    SetShown(GetGameObject(), kIconTemplate, false);
    if (Engine::GameObject* row = Row(2)) {
        mTweenPosition2 = Engine::Ref<Engine::TweenPosition>(row->GetComponent<Engine::TweenPosition>());
        // The rows slide only on a page turn.
        if (Engine::TweenPosition* tween = mTweenPosition2.Get()) tween->SetEnabled(false);
        mPlayTween2 = Engine::Ref<Engine::UIPlayTween>(row->GetComponent<Engine::UIPlayTween>());
    }
    if (Engine::GameObject* row = Row(3)) {
        mTweenPosition3 = Engine::Ref<Engine::TweenPosition>(row->GetComponent<Engine::TweenPosition>());
        if (Engine::TweenPosition* tween = mTweenPosition3.Get()) tween->SetEnabled(false);
        mPlayTween3 = Engine::Ref<Engine::UIPlayTween>(row->GetComponent<Engine::UIPlayTween>());
    }
    // Two rows move in a turn but only the entering one's player reports the end, so
    // OnPlayTweenFinish is not called once per row.
    if (Engine::UIPlayTween* entering = mPlayTween3.Get())
        entering->onFinished.push_back({[this] { OnPlayTweenFinish(); }, this, "OnPlayTweenFinish"});
    EnablePlayers(false);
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
    // UpdateData has to come first, because UpdateView draws whichever chapter it has chosen.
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

// The loop sets chapterId_ before testing it, so when no chapter qualifies the last one visited
// stands. With targets of 25, stars of 25, 20 and 30 and only the first gift claimed, chapter 1 is
// passed over as claimed, 2 for its stars, and 3 is chosen. With no open chapter the loop does not
// run and the former chapterId_ stays.
void DungeonRewardPanelView::UpdateData() {
    DungeonService* service = Service();
    if (!service) return;
    chapterType_ = static_cast<int>(service->Model().chapter_chapterType);
    const DungeonGrade* grade = service->Model().Grade(static_cast<std::size_t>(chapterType_));
    if (!grade) return;
    // The smaller bound keeps the search inside both the star list and the open chapters.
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
    // The two sliding rows are emptied as well, so a redraw during a page turn leaves no stray
    // icons behind.
    for (int n = 1; n <= 3; ++n) DestroyChildren(Row(n));
    ShowState(*row, *grade);
    FillRow(Row(1), *row);
    ShowArrows(*grade);
    // PlayTween falls back to this method after an arrow has already taken the lock, so it has to
    // be released here too.
    isArrowEnable = true;
    EnablePlayers(false);
}

// One of button, claimed mark and hint is shown at a time. Against a target of 25, 20 stars show
// the hint and 25 the button; once the gift is taken the mark wins whatever the star count.
void DungeonRewardPanelView::ShowState(const DungeonChapterConfig& row, const DungeonGrade& grade) {
    DungeonService* service = Service();
    Engine::GameObject* self = GetGameObject();
    SetLabel(self, "chapterNameLabel",
             Text(kTitleTexts[0]) + ChapterNumber(chapterId_) + Text(kTitleTexts[1]) + row.name() +
                 Text(kTitleTexts[2]) +
                 (service ? service->GradeName(static_cast<std::size_t>(chapterType_)) : std::string()) +
                 Text(kTitleTexts[3]));
    const int stars = StarsOf(grade, chapterId_);
    SetLabel(self, "starCountLabel", std::to_string(stars) + "/" + std::to_string(row.stars()));
    const bool taken = Taken(grade, chapterId_);
    SetShown(self, "button", !taken && stars >= row.stars());
    SetShown(self, "hadGotIcon", taken);
    SetShown(self, "hintLabel", !taken && stars < row.stars());
    SetLabel(self, "hintLabel", Text(kHintText));
}

// Only adds icons, so callers empty the container first. The width is taken from row 1 even when
// another row is filled, which gives the entering icons the same places they have at rest.
void DungeonRewardPanelView::FillRow(Engine::GameObject* container, const DungeonChapterConfig& row) {
    Engine::GameObject* iconTemplate = GetGameObject()->FindChild(kIconTemplate);
    Engine::GameObject* shown = Row(1);
    if (!container || !iconTemplate || !shown) return;
    const auto* shownWidget = shown->GetComponent<Engine::UIWidget>();
    const int width = shownWidget ? shownWidget->width() : 0;
    auto* factory = Inventory::ItemFactory::instance.get();
    int offset = 0;
    for (const auto& entry : row.rewards) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*iconTemplate, container);
        copy->SetActive(true);
        copy->SetName(std::to_string(entry.id()));
        copy->SetLayer(shown->Layer());
        auto* icon = copy->GetComponent<CommonUI::ItemIcon>();
        const int iconWidth = icon ? icon->Width() : 0;
        // x is the icon's middle, measured from the row's centre. In a row 400 wide with icons 80
        // wide, the first lands at -200 + 0 + 40 = -160; the offset then grows by 80 + 10, so the
        // second lands at -70.
        copy->SetLocalPosition({static_cast<float>(-width / 2 + offset + iconWidth / 2), 0, 0});
        copy->SetLocalEulerAngles(Engine::Vector3::Zero());
        copy->SetLocalScale(Engine::Vector3::One());
        if (icon) {
            if (factory) icon->MItem(factory->MakeItem(entry.id(), entry.num()));
            icon->IsSelected(false);
        }
        offset += iconWidth + kIconGap;
    }
}

void DungeonRewardPanelView::ShowArrows(const DungeonGrade& grade) {
    const int open = static_cast<int>(grade.maxOpenChapterId);
    SetShown(GetGameObject(), "leftArrow", chapterId_ != 1);
    // Chapter 1 is tested apart because the open count may be 0: then 1 != 0 would show an arrow
    // with nowhere to go.
    SetShown(GetGameObject(), "rightArrow", chapterId_ == 1 ? open > 1 : chapterId_ != open);
}

void DungeonRewardPanelView::EnablePlayers(bool enabled) {
    for (Engine::UIPlayTween* player : {mPlayTween2.Get(), mPlayTween3.Get()})
        if (player) player->SetEnabled(enabled);
}

void DungeonRewardPanelView::GetRewardButtonClick() {
    DungeonService* service = Service();
    if (!service) return;
    const DungeonChapterConfig* row = service->ChapterConfigSet(chapterType_, chapterId_);
    const DungeonGrade* grade = service->Model().Grade(static_cast<std::size_t>(chapterType_));
    if (!row || !grade) return;
    // The stars are tested again at the click; too few give a message and no request is sent.
    if (StarsOf(*grade, chapterId_) < row->stars()) {
        ShowSysmsg(kTooFewStars);
        return;
    }
    service->SendGetChapterReward(static_cast<std::uint32_t>(chapterType_),
                                  static_cast<std::uint32_t>(chapterId_));
}

// The lock is taken before the slide starts, so further clicks are ignored until it ends.
// chapterId_ moves first because PlayTween draws the chapter it already names.
void DungeonRewardPanelView::LeftArrowButtonClick() {
    if (!isArrowEnable || chapterId_ <= 1) return;
    isArrowEnable = false;
    isLeftClick = true;
    --chapterId_;
    PlayTween();
}

// Mirrors the left arrow with maxOpenChapterId as the upper bound: with 4 open chapters, a click
// on chapter 4 does nothing.
void DungeonRewardPanelView::RightArrowButtonClick() {
    DungeonService* service = Service();
    const DungeonGrade* grade =
        service ? service->Model().Grade(static_cast<std::size_t>(chapterType_)) : nullptr;
    if (!isArrowEnable || !grade || chapterId_ >= static_cast<int>(grade->maxOpenChapterId)) return;
    isArrowEnable = false;
    isLeftClick = false;
    ++chapterId_;
    PlayTween();
}

void DungeonRewardPanelView::PlayTween() {
    DungeonService* service = Service();
    if (!service) return;
    const DungeonChapterConfig* row =
        service->ChapterConfigSet(static_cast<int>(service->Model().chapter_chapterType), chapterId_);
    const DungeonGrade* grade = service->Model().Grade(static_cast<std::size_t>(chapterType_));
    Engine::GameObject *shown = Row(1), *leaving = Row(2), *entering = Row(3);
    Engine::TweenPosition *out = mTweenPosition2.Get(), *in = mTweenPosition3.Get();
    // Any missing piece of the slide turns the page change into a plain redraw, which also frees
    // the arrows.
    if (!row || !grade || !shown || !leaving || !entering || !out || !in) return UpdateView();
    // FillRow does not clear, so icons left from an earlier turn must go before the entering row
    // is filled.
    DestroyChildren(leaving);
    DestroyChildren(entering);
    ShowState(*row, *grade);
    BeginRowSlide({shown, leaving, entering}, *out, *in, isLeftClick);
    FillRow(entering, *row);
    // Both tweens are rewound before playing; after an earlier turn they would otherwise still
    // stand at their end.
    out->ResetToBeginning();
    in->ResetToBeginning();
    PlayRowSlide(mPlayTween2.Get(), mPlayTween3.Get());
    ShowArrows(*grade);
}

// The rows are settled before the arrows are released, so the next turn starts from rows at rest.
void DungeonRewardPanelView::OnPlayTweenFinish() {
    Core::Debugger::Log("DungeonRewardPanelView OnPlayTweenFinish");
    EndRowSlide({Row(1), Row(2), Row(3)});
    isArrowEnable = true;
    EnablePlayers(false);
}

} // namespace Vek::Module::Dungeon
