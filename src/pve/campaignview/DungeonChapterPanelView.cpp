/*
 * Draws the campaign's chapter cards for one grade at a time and leads from them to a chapter's
 * levels, the gift box and the common sweep. When the window shows, initView builds the cards once
 * from the normal grade's rows, then UpdateView fills them for the grade held in the model,
 * followed by arrow, box and sweep button. The mediator redraws the view on the service's signals,
 * while scenario changes reach the arrow directly. Cards are matched to chapters by position, so
 * their build order matters.
 */
#include "pve/campaignview/DungeonChapterPanelView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "pve/campaign/DungeonRules.h"
#include "pve/campaign/DungeonService.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "pve/campaignview/PairedMediator.h"
#include "ui/framework/MenuConfig.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/StringUtils.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::Dungeon {
namespace {

constexpr const char* kCardScroll = "mScrollView";
constexpr const char* kCards = "mScrollView/chapterCellContainer";
constexpr const char* kCardTemplate = "ChapterCell";

int CardWidth(const DungeonChapterCell& cell) {
    const auto* widget = cell.GetGameObject()->GetComponent<Engine::UIWidget>();
    return widget ? widget->width() : 0;
}

int LordLevel(const DungeonService& service) {
    return service.userData ? service.userData->Account.level : 0;
}

// Without a service the title simply ends before the grade's name.
std::string CardTitle(int chapter, std::uint32_t grade) {
    DungeonService* service = Service();
    return Text(DungeonChapterCell::kNthText) + ChapterNumber(chapter) +
           Text(DungeonChapterCell::kGradeText) + (service ? service->GradeName(grade) : std::string());
}

} // namespace

void DungeonChapterCell::Awake() {
    OnClick(
        GetGameObject(), "", [this] { OnCardClick(); }, this, "OnClick");
    MView::Awake();
}

// Storing the state redraws the card at once, so the caller must fill in the row and the open flag
// beforehand.
void DungeonChapterCell::Vo(DungeonChapterVO vo) {
    vo_ = vo;
    UpdateView();
}

void DungeonChapterCell::UpdateView() {
    // A locked card is shown grey, over its whole tree.
    if (auto* effect = GetGameObject()->GetComponent<Widgets::ColorEffect>()) {
        if (vo_.isOpen)
            effect->ToNormal(true);
        else
            effect->ToGray(true, 0.f, 0.f);
    }
    // A locked card keeps the title its panel set just before handing over the state.
    if (vo_.isOpen && vo_.config)
        SetLabel(GetGameObject(), "mLabel1", CardTitle(vo_.config->id(), vo_.chapterType));
}

void DungeonChapterCell::OnCardClick() {
    DungeonService* service = Service();
    const DungeonChapterConfig* row = vo_.config;
    if (!service || !row) return;
    // The open flag dates from the last redraw, so the lord level is read again at the touch.
    if (vo_.isOpen && LordLevel(*service) >= row->level()) {
        service->SendDungeonLevelInfo(static_cast<std::uint32_t>(row->id()), vo_.chapterType);
        return;
    }
    // The lowest grade names itself as its predecessor, since 0 - 1 would wrap round in an
    // unsigned number.
    const std::uint32_t previous = vo_.chapterType == 0 ? 0 : vo_.chapterType - 1;
    // The row's message picks from these in order: level needed, previous grade, chapter, this
    // grade, previous chapter. Chapter 12 of grade 2 passes its level, the name of grade 1, 12,
    // the name of grade 2 and 11.
    ShowSysmsg(row->description(),
               {std::to_string(row->level()), service->GradeName(previous), std::to_string(row->id()),
                service->GradeName(vo_.chapterType), std::to_string(row->id() - 1)});
}

DungeonChapterPanelMediator::DungeonChapterPanelMediator(DungeonChapterPanelView& view) : view_(view) {
    DungeonService* service = Service();
    if (!service) return;
    // Signals can arrive before the view has started; they are dropped then, as showing the window
    // draws it anyway.
    const auto redraw = [this] {
        if (view_.IsHadStarted()) view_.UpdateView();
    };
    listeners_.emplace_back(service->chapterUpdateSignal.get(),
                            service->chapterUpdateSignal->AddListener(redraw));
    listeners_.emplace_back(service->wipeResultSignal.get(), service->wipeResultSignal->AddListener(redraw));
    listeners_.emplace_back(service->userLevelChangeSignal.get(),
                            service->userLevelChangeSignal->AddListener([redraw](int, int) { redraw(); }));
    // A reward result redraws the gift box alone, leaving the cards and the scroll position as
    // they are.
    listeners_.emplace_back(service->rewardResultSignal.get(),
                            service->rewardResultSignal->AddListener([this](std::vector<Inventory::ItemPtr>) {
                                if (view_.IsHadStarted()) view_.UpdateRewardBox();
                            }));
}

DungeonChapterPanelMediator::~DungeonChapterPanelMediator() {
    // The listeners hold this mediator's address, so they must be gone before it is.
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
}

DungeonChapterPanelView::~DungeonChapterPanelView() = default;

void DungeonChapterPanelView::Awake() {
    dungeonService = Service();
    arrowEffect_ = Engine::Ref<Engine::GameObject>(GetGameObject()->FindChild("arrowEffect"));
    SetShown(GetGameObject(), "arrowEffect", false);
    // The template stays hidden; initView switches on each copy it makes.
    SetShown(GetGameObject(), kCardTemplate, false);
    for (int grade = 0; grade < kGrades; ++grade) {
        Engine::GameObject* button = GetGameObject()->FindChild("Grade" + std::to_string(grade));
        // A missing tab still takes its slot as null, so the index in both lists remains the
        // grade.
        gradeButtons.push_back(button);
        gradeButtonSprite.push_back(button ? button->GetComponent<Engine::UISprite>() : nullptr);
        OnClick(
            button, "", [this, grade] { ChapterButtonClick(grade); }, this, "ChapterButtonClick");
    }
    OnClick(
        GetGameObject(), "rewardBox", [this] { RewardBoxButtonClick(); }, this, "RewardBoxButtonClick");
    OnClick(
        GetGameObject(), "comWipeBtn", [this] { ComWipeBtnClick(); }, this, "ComWipeBtnClick");
    OnClick(
        GetGameObject(), "CloseButton", [this] { Hide(); }, this, "Hide");
    // Order matters: UpdateView works on the cards that initView has just built.
    OnDeferShow.Add([this] {
        initView();
        UpdateView();
    });
    RegisterWithMediators(*this);
    // This signal is a class-level member that outlives the window, so OnDestroy has to remove the
    // listener, which captures the window.
    scenarioListener_ = DungeonSignal::dungeonScenariosStateChange.AddListener([this] { updateArrow(); });
    Window::Awake();
}

void DungeonChapterPanelView::OnDestroy() {
    RemoveFromMediators(this);
    DungeonSignal::dungeonScenariosStateChange.RemoveListener(scenarioListener_);
    Window::OnDestroy();
}

void DungeonChapterPanelView::initView() {
    Engine::GameObject* row = GetGameObject()->FindChild(kCards);
    Engine::GameObject* cardTemplate = GetGameObject()->FindChild(kCardTemplate);
    if (!dungeonService || !row || !cardTemplate) return;
    // updateArrow may have left the arrow among the cards, so it moves out before the row's
    // children are destroyed.
    if (Engine::GameObject* arrow = arrowEffect_.Get())
        arrow->SetParent(GetGameObject()->FindChild("effectPanel"));
    DestroyChildren(row);
    // The old pointers refer to destroyed cards and must not be kept.
    chapterCells_.clear();
    const auto* cardWidget = cardTemplate->GetComponent<Engine::UIWidget>();
    const int width = cardWidget ? cardWidget->width() : 0;
    const auto* rowWidget = row->GetComponent<Engine::UIWidget>();
    const float rowHalf = rowWidget ? static_cast<float>(rowWidget->height() / 2) : 0.f;
    float offset = 0;
    // The normal grade supplies the pictures and names for all grades; UpdateView later swaps in
    // the shown grade's rows. Since it takes card 0 as chapter 1, card 1 as chapter 2 and so on,
    // the listed rows must run from 1 without a gap.
    for (const DungeonChapterConfig* chapter : dungeonService->ChapterOfPower(DungeonModel::CHAPTER_NORMAL)) {
        if (chapter->level() == kNeverListed) continue;
        Engine::GameObject* copy = Engine::Object::Instantiate(*cardTemplate, row);
        copy->SetActive(true);
        copy->SetName(std::to_string(chapter->id()));
        copy->SetLayer(row->Layer());
        const bool even = chapterCells_.size() % 2 == 0;
        // Cards sit side by side by their centres and alternate up and down. With a width of 200
        // and a row height of 400, the first lies at (100, -150), the second at (300, -250), the
        // third at (500, -150).
        copy->SetLocalPosition(
            {offset + static_cast<float>(width / 2), (even ? kCardStagger : -kCardStagger) - rowHalf, 0});
        if (auto* picture = copy->GetComponent<CommonUI::UIImage>())
            picture->LoadImage(chapter->assets(), true, false, nullptr);
        SetLabel(copy, "mLabel1",
                 Text(DungeonChapterCell::kNthText) + ChapterNumber(chapter->id()) +
                     Text(DungeonChapterCell::kChapterText));
        SetLabel(copy, "mLabel2", chapter->name());
        if (auto* cell = copy->GetComponent<DungeonChapterCell>()) chapterCells_.push_back(cell);
        offset += static_cast<float>(width);
    }
    if (auto* scroll = GetGameObject()->GetComponentAt<Engine::UIScrollView>(kCardScroll))
        scroll->ResetPosition();
}

void DungeonChapterPanelView::UpdateView() {
    if (!dungeonService) return;
    // The shown grade lives in the model, not in the window, so tab presses and redraws agree on
    // it.
    const std::uint32_t grade = dungeonService->Model().chapter_chapterType;
    const DungeonGrade* record = dungeonService->Model().Grade(grade);
    // A grade without a record counts as having no chapter opened.
    const int maxOpen = record ? static_cast<int>(record->maxOpenChapterId) : 0;
    const int lord = LordLevel(*dungeonService);
    for (std::size_t i = 0; i < chapterCells_.size(); ++i) {
        DungeonChapterCell* cell = chapterCells_[i];
        const int chapter = static_cast<int>(i) + 1;
        DungeonChapterVO vo;
        vo.chapterType = grade;
        vo.config = dungeonService->ChapterConfigSet(static_cast<int>(grade), chapter);
        // Set for locked cards too, which do not write a title themselves.
        SetLabel(cell->GetGameObject(), "mLabel1", CardTitle(chapter, grade));
        const ChapterCardState state =
            vo.config ? ChapterCard(vo.config->id(), vo.config->level(), maxOpen, lord) : ChapterCardState{};
        vo.isOpen = state.open;
        vo.isCurrent = state.current;
        vo.isNext = state.next;
        cell->GetGameObject()->SetActive(state.shown);
        cell->Vo(vo);
        // The row ends at the right edge of the last shown card: a third card centred at 500 and
        // 200 wide makes it 600. Hidden cards add no width, so scrolling stops at the shown ones.
        if (state.shown)
            if (auto* row = GetGameObject()->GetComponentAt<Engine::UIWidget>(kCards))
                row->width(static_cast<int>(cell->GetGameObject()->LocalPosition().x) + CardWidth(*cell) / 2);
    }
    // With grade 0 shown and the default format, tab 0 gets T_Dungeon_Chapter_Button_Light_0 and
    // tab 1 gets T_Dungeon_Chapter_Button_Dark_1.
    for (std::size_t tab = 0; tab < gradeButtonSprite.size(); ++tab)
        if (Engine::UISprite* sprite = gradeButtonSprite[tab])
            sprite->spriteName =
                Utils::StringUtils::Format(spriteformat, {tab, tab == grade ? "Light" : "Dark"}).value_or("");
    // Runs after the loop because it reads each card's current flag and the row width set there.
    updateArrow();
    UpdateRewardBox();
    UpdateComWipeBtn();
    if (auto* bg = GetGameObject()->GetComponentAt<CommonUI::UIImage>("bg"); bg && !backgrounds.empty())
        bg->LoadImage(backgrounds[grade < backgrounds.size() ? grade : 0], false, false, nullptr);
}

void DungeonChapterPanelView::updateArrow() {
    // The arrow moves between the card row and the effect panel.
    Engine::GameObject* arrow = arrowEffect_.Get();
    if (!arrow || !dungeonService) return;
    Engine::GameObject* scroll = GetGameObject()->FindChild(kCardScroll);
    auto* panel = scroll ? scroll->GetComponent<Engine::UIPanel>() : nullptr;
    const Engine::Vector2 view = panel ? panel->GetViewSize() : Engine::Vector2{};
    const auto* row = GetGameObject()->GetComponentAt<Engine::UIWidget>(kCards);
    float offset = 0.f;
    // Hidden first, so the arrow stays off when no card is both open and current; the offset then
    // stays 0 and the row returns to its start.
    arrow->SetActive(false);
    for (DungeonChapterCell* cell : chapterCells_)
        if (cell->Vo().isCurrent && cell->Vo().isOpen) {
            // The arrow shows in the idle scenario state alone, but the row is scrolled to the
            // current chapter in any state.
            arrow->SetActive(dungeonService->Model().scenarioState == ScenarioState::Idle);
            const Engine::Vector3 at = cell->GetGameObject()->LocalPosition();
            // Sharing the card's parent lets the arrow use the card's own coordinates, 200 units
            // above it.
            arrow->SetParent(cell->GetGameObject()->Parent());
            arrow->SetLocalPosition({at.x, at.y + 200, 0});
            offset = ChapterScrollOffset(at.x, row ? static_cast<float>(row->width()) : 0.f, view.x);
            break;
        }
    // Panel and clip move by opposite amounts, so the visible area stays put while the cards
    // slide. For an offset of 300 the panel goes to -300 and its clip to 300. Changing one without
    // the other would shift the visible area.
    if (panel) {
        const Engine::Vector3 p = scroll->LocalPosition();
        scroll->SetLocalPosition({-offset, p.y, p.z});
        panel->clipOffset({offset, 0});
        panel->baseClipRegion = {0, 0, view.x, view.y};
    }
    Core::Debugger::Log("DungeonChapterPanelView Current ScenarioState : " +
                        ScenarioStateName(dungeonService->Model().scenarioState));
}

void DungeonChapterPanelView::UpdateRewardBox() {
    if (!dungeonService) return;
    const std::uint32_t grade = dungeonService->Model().chapter_chapterType;
    const DungeonGrade* record = dungeonService->Model().Grade(grade);
    // The box appears once the grade has an opened chapter.
    SetShown(GetGameObject(), "rewardBox", record && record->maxOpenChapterId != 0);
    if (!record || record->getStarCounts.empty()) return;
    bool glow = false;
    // Looks for one gift to collect and stops there. Chapters count from 1 and the lists from 0,
    // so chapter 3 reads entry 2. The stars must reach the row's demand, and a claim list too
    // short to hold the chapter means its gift is unclaimed.
    for (std::size_t c = 1; c <= record->getStarCounts.size() && !glow; ++c) {
        const DungeonChapterConfig* row =
            dungeonService->ChapterConfigSet(static_cast<int>(grade), static_cast<int>(c));
        glow = row && record->getStarCounts[c - 1] >= row->stars() &&
               !(c - 1 < record->getRewardStats.size() && record->getRewardStats[c - 1]);
    }
    SetShown(GetGameObject(), "rewardBox/boxEffect", glow);
}

void DungeonChapterPanelView::UpdateComWipeBtn() {
    UI::MenuManager* menus = UI::MenuManager::instance;
    const UI::MenuConfig* row = menus ? menus->GetMenuConfig(kComWipeMenu) : nullptr;
    // Without the menu's row the open level is unknown, so the button stays hidden.
    SetShown(GetGameObject(), "comWipeBtn",
             dungeonService && row && LordLevel(*dungeonService) >= row->openLevel);
}

void DungeonChapterPanelView::ChapterButtonClick(int grade) {
    if (!dungeonService || grade == static_cast<int>(dungeonService->Model().chapter_chapterType)) return;
    const auto& rows = dungeonService->ChapterOfPower(static_cast<std::size_t>(grade));
    // A grade's entry level is that of its first row; a grade without rows asks for level 0.
    const int entry = rows.empty() ? 0 : rows.front()->level();
    if (LordLevel(*dungeonService) < entry) {
        ShowSysmsg(kGradeLockedMessage);
        return;
    }
    dungeonService->Model().chapter_chapterType = static_cast<std::uint32_t>(grade);
    // The scroll is reset before the redraw, because updateArrow then places the row for the new
    // grade's current chapter.
    if (auto* scroll = GetGameObject()->GetComponentAt<Engine::UIScrollView>(kCardScroll))
        scroll->ResetPosition();
    UpdateView();
}

void DungeonChapterPanelView::RewardBoxButtonClick() {
    if (UI::MenuManager* menus = UI::MenuManager::instance) menus->OpenMenu(kRewardMenu);
}

void DungeonChapterPanelView::ComWipeBtnClick() {
    if (UI::MenuManager* menus = UI::MenuManager::instance) menus->OpenMenu(kComWipeMenu);
}

void DungeonChapterPanelView::Hide() {
    // Closing goes back to the normal grade, so the next opening starts there whichever tab was
    // last shown.
    if (dungeonService) dungeonService->Model().chapter_chapterType = DungeonModel::CHAPTER_NORMAL;
    Window::Hide();
}

} // namespace Vek::Module::Dungeon
