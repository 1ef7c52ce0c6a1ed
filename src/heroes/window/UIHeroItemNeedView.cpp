/*
 * Fills a confirmation window for a growth node or a step-up and sends the matching request.
 * SetGrowup and SetUpstep each draw the window and set isGrowup, which Click later reads to choose
 * the request. Both pass their costs to the item list, and Click asks those same cells for a
 * shortage before it sends. Click and ToHide share the isClick latch, which is cleared each time
 * the window is shown.
 */
#include "heroes/window/UIHeroItemNeedView.h"

#include "engine/scene/GameObject.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/HeroProperty.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/SkillVO.h"
#include "heroes/service/HeroLineMessages.h"
#include "heroes/service/HeroService.h"
#include "heroes/upstep/GrowupVO.h"
#include "heroes/upstep/HeroUpstepFeed.h"
#include "heroes/upstep/HeroUpstepModel.h"
#include "heroes/upstep/UpstepVO.h"
#include "heroes/window/HeroPanelTips.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/HeroWindowServices.h"
#include "heroes/window/UIHeroItemNeed.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"
#include "ui/text/StringUtils.h"
#include "widgets/controls/PropGrid.h"
#include "widgets/icons/UIImage.h"

#include <any>

namespace Vek::Module::Hero {

namespace {
// Looks the feed up afresh on each call and gives null when the window services or the hero
// service are not there, so callers test the result before sending.
HeroUpstepFeed* Feed() {
    HeroWindowServices* services = HeroWindowServices::current;
    HeroService* service = services ? services->heroService.get() : nullptr;
    return service ? service->lines().upstep() : nullptr;
}

// A text of the table with {0}, {1} replaced by the arguments.
std::string Formatted(std::string_view key, const std::vector<std::string>& args) {
    std::string text = Text(key);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // The search goes on behind the inserted text, so an argument that itself contains its
        // mark is not expanded again and the loop ends. Arguments are put in one after another,
        // though: a "{1}" inside the first argument is replaced by the second.
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + args[i].size()))
            text.replace(at, mark.size(), args[i]);
    }
    return text;
}

// Texts of the refusal reasons.
constexpr int kLevelBefore = 146, kLevelAfter = 245, kPotentialBefore = 716, kPotentialAfter = 717,
              kNotYet = 246;
constexpr std::string_view kSkillDescriptionColour = "d7bd70";
constexpr int kGrowTitle = 242, kGrowButton = 235, kGrowName = 241, kStepTitle = 243, kStepButton = 244;
// Keeps the low seven bits of a hero's violetStage, so the stage compared with the limit lies
// between 0 and 127.
constexpr std::uint64_t kVioletStageBits = 0x7Fu;
} // namespace

void UIHeroItemNeedView::Awake() {
    OnClick(
        this, GetGameObject(), kButtonPath, [this] { Click(); }, "Click");
    OnClick(
        this, GetGameObject(), kClosePath, [this] { ToHide(); }, "ToHide");
    Window::Awake();
}

void UIHeroItemNeedView::Init() {
    Window::Init();
    OnShow.Add([this] { isClick = false; });
    RegisterOperation(kSetGrowup, [this](const UI::Parameters& args) {
        if (!args || args->size() < 2) return;
        // The pointer form of any_cast gives null unless the stored type matches exactly. The
        // sender must therefore pass a non-const GrowupVO* and a plain int; with other types the
        // operation does nothing. A stored null GrowupVO* still matches and draws the window
        // without a node.
        const auto* node = std::any_cast<GrowupVO*>(&(*args)[0]);
        const auto* colour = std::any_cast<int>(&(*args)[1]);
        if (node && colour) SetGrowup(*node, *colour);
    });
}

UIHeroItemNeedList* UIHeroItemNeedView::itemList() const {
    return GetGameObject()->GetComponentAt<UIHeroItemNeedList>(kItemListPath);
}

void UIHeroItemNeedView::SetGrowup(GrowupVO* node, int colour) {
    isGrowup = true;
    growupVO_ = node;
    const auto* row = node ? node->config() : nullptr;
    std::vector<UIHeroItemNeedList::Cost> costs;
    if (row)
        for (const auto& item : row->items) costs.push_back({item.id(), item.num()});
    // The list is cut to kCells, the same number of cells that Click checks for a shortage.
    if (costs.size() > UIHeroItemNeedList::kCells) costs.resize(UIHeroItemNeedList::kCells);
    if (UIHeroItemNeedList* list = itemList()) list->SetItems(costs, -1);
    if (auto* icon = GetGameObject()->GetComponentAt<CommonUI::UIImage>("icon"))
        icon->AssetName(node ? node->assetName() : std::string());
    // The node is named by the first attribute it adds, in the colour of the hero's step.
    std::string attribute;
    if (row && !row->props.empty())
        if (const auto prop = Props::PropStatic::ToProp(row->props.front())) attribute = prop->Name();
    SetLabel(GetGameObject(), "nameLabel", Text(kGrowName) + Utils::StringUtils::AddColor(attribute, colour));
    SetLabel(GetGameObject(), "titleLable", Text(kGrowTitle));
    SetLabel(GetGameObject(), kButtonLabelPath, Text(kGrowButton));
    // A growth node is not tested against limits here, so the button is shown at once. Missing
    // items come up only when Click looks at the cells.
    ShowReason(std::nullopt);
    ShowChild(GetGameObject(), kFlashPath, true);
    ShowChild(GetGameObject(), kPropGridPath, true);
    if (auto* grid = GetGameObject()->GetComponentAt<Widgets::PropGrid>(kPropGridPath))
        grid->SetProps(node ? GrowupProps(*node) : std::vector<Widgets::Prop>{});
    ShowChild(GetGameObject(), "propLabel", false);
}

void UIHeroItemNeedView::SetUpstep(UpstepVO* step, int heroId, std::uint32_t uid, HeroVO* hero) {
    isGrowup = false;
    upstepPropVO_ = step;
    upstepHero_ = hero;
    if (!step) return;
    std::vector<UIHeroItemNeedList::Cost> costs;
    for (const ItemCost& cost : HeroUpstepModel::items(step->itemConfig(), heroId))
        costs.push_back({cost.id, cost.num});
    if (costs.size() > UIHeroItemNeedList::kCells) costs.resize(UIHeroItemNeedList::kCells);
    if (UIHeroItemNeedList* list = itemList()) list->SetItems(costs, static_cast<int>(uid));
    if (auto* icon = GetGameObject()->GetComponentAt<CommonUI::UIImage>("icon"))
        icon->AssetName(step->skillVO().asset);
    SetLabel(GetGameObject(), "nameLabel", step->skillVO().FullName());
    SetLabel(GetGameObject(), "propLabel",
             Utils::StringUtils::AddColor(step->skillVO().description, kSkillDescriptionColour));
    ShowChild(GetGameObject(), "propLabel", true);
    ShowChild(GetGameObject(), kFlashPath, true);
    // The same window may have shown a growth node before, so its attributes are cleared and the
    // grid gives way to the skill description.
    if (auto* grid = GetGameObject()->GetComponentAt<Widgets::PropGrid>(kPropGridPath)) grid->clean();
    ShowChild(GetGameObject(), kPropGridPath, false);
    SetLabel(GetGameObject(), "titleLable", Text(kStepTitle));
    SetLabel(GetGameObject(), kButtonLabelPath, Text(kStepButton));

    const auto& row = step->itemConfig();
    // The limits come from the step's config row and the holding below from the account, the
    // roster and the hero. FirstUpstepRefusal compares the two sets, so a new limit needs a value
    // in both.
    const UpstepLimits limits{.userLevel = static_cast<int>(row.userLevel()),
                              .potential = static_cast<int>(row.potential()),
                              .stepLimit = row.stepLimit(),
                              .violeStepLimit = row.violeStepLimit(),
                              .carmotLimit = row.carmotLimit(),
                              .darkLimit = row.darkLimit(),
                              .stepDes = row.stepDes()};
    HeroWindowServices* services = HeroWindowServices::current;
    HeroInfo* info = hero ? hero->heroInfo : nullptr;
    // Each value has a fallback, so a step without a hero can still be compared: potential, violet
    // stage, carmot level and dark destiny are then 0. The account level comes from the window
    // services when they supply it, otherwise from HeroInfo. Potential prefers heroProp over the
    // hero info's own value. The stored dark destiny level is one above the level compared, so a
    // stored 3 counts as 2.
    const UpstepHolding holding{
        .accountLevel =
            services && services->accountLevel ? services->accountLevel() : HeroInfo::accountLevel,
        .potential = info ? (info->heroProp ? info->heroProp->Potential() : info->potential()) : 0,
        .rosterAtStepLimit = HeroManager::CheckCardUpstep(limits.stepLimit),
        .violetStage = hero ? static_cast<int>(hero->violetStage & kVioletStageBits) : 0,
        .carmotLevel = hero ? hero->carmotBloodLv : 0,
        .darkDestiny = hero ? hero->darkDestinyLevel - 1 : 0};
    // An unmet limit takes precedence over the step's state. With the limits met, only CAN_ACTIVED
    // clears the reason and shows the button; the other states show the "not yet" text. A lack of
    // items is not a reason here, because Click reports it.
    if (const auto refusal = FirstUpstepRefusal(limits, holding)) {
        const auto darkTexts = services && services->constTexts ? services->constTexts(kDarkTextsConst)
                                                                : std::vector<std::string>{};
        ShowReason(RefusalText(*refusal, limits, darkTexts));
    } else {
        ShowReason(step->State() == StarState::CAN_ACTIVED ? std::nullopt : std::optional(Text(kNotYet)));
    }
}

std::string UIHeroItemNeedView::RefusalText(UpstepRefusal refusal, const UpstepLimits& limits,
                                            const std::vector<std::string>& darkTexts) {
    switch (refusal) {
        case UpstepRefusal::AccountLevel:
            return Text(kLevelBefore) + std::to_string(limits.userLevel) + Text(kLevelAfter);
        case UpstepRefusal::Potential:
            return Text(kPotentialBefore) + std::to_string(limits.potential) + Text(kPotentialAfter);
        case UpstepRefusal::RosterSteps:
            return Formatted("heroPanel2", {limits.stepDes});
        case UpstepRefusal::Violet:
            return Formatted("heroPanel4", {std::to_string(limits.violeStepLimit)});
        case UpstepRefusal::Carmot:
            return Formatted("heroPanel5", {std::to_string(limits.carmotLimit)});
        case UpstepRefusal::Dark: {
            // The limit counts from 1 and the texts from 0, so limit 3 takes darkTexts[2]. A limit
            // of 0 becomes a huge index in the unsigned cast, fails the bounds test and leaves the
            // second argument empty, as a list that is too short does.
            const auto at = static_cast<std::size_t>(limits.darkLimit - 1);
            return Formatted("heroPanel8", {std::to_string(limits.darkLimit),
                                            at < darkTexts.size() ? darkTexts[at] : std::string()});
        }
    }
    return {};
}

// Error text and button exclude each other: a reason shows the text and hides the button, and no
// reason does the opposite. Both setters end here, so a reason left from an earlier action does
// not stay on screen.
void UIHeroItemNeedView::ShowReason(const std::optional<std::string>& reason) {
    ShowChild(GetGameObject(), kErrorPath, reason.has_value());
    if (reason) SetLabel(GetGameObject(), kErrorPath, *reason);
    ShowChild(GetGameObject(), kButtonPath, !reason);
    if (Engine::GameObject* button = GetGameObject()->FindChild(kButtonPath)) {
        button->SetLocalScale({1.f, 1.f, 1.f});
        button->SetLocalPosition({0.f, -190.f, 0.f});
    }
}

void UIHeroItemNeedView::Click() {
    if (isClick) return;
    // Set before any work, so a second press cannot send the request twice.
    isClick = true;
    HeroUpstepFeed* feed = Feed();
    if (!feed) return;
    if (UIHeroItemNeedList* list = itemList())
        for (int i = 0; i < UIHeroItemNeedList::kCells; ++i) {
            UIHeroItemNeed* cell = list->cell(i);
            // The first short cell stops the action. With 5 held of 5 in cell0 and 1 held of 3 in
            // cell1, cell0 passes and cell1's item is reported.
            if (!cell || !cell->Low()) continue;
            // The player may fetch the item and press again.
            isClick = false;
            // Low is true only for a cell that holds an item, so GetItem has a value here.
            if (HeroWindowServices* services = HeroWindowServices::current; services && services->itemLack)
                services->itemLack(*cell->GetItem());
            return;
        }
    if (isGrowup) {
        if (!growupVO_ || !growupVO_->hero) return;
        // Nodes count from 1; the request names the slot index the growth word's bits use.
        feed->C_HeroGrowup0x124(growupVO_->hero->uid(), static_cast<std::uint32_t>(growupVO_->pos() - 1));
        Hide();
        return;
    }
    SendUpstep();
}

void UIHeroItemNeedView::SendUpstep() {
    if (!upstepHero_) return;
    bool warning = false;
    // The list is shared because send may be kept by the message and run after this method has
    // returned. GetCardHeroList also sets warning, which decides below whether the player is asked
    // first.
    auto cards = std::make_shared<std::vector<std::shared_ptr<HeroInfo>>>(
        HeroManager::GetCardHeroList(*upstepHero_, warning));
    HeroVO* hero = upstepHero_;
    auto send = [this, hero, cards] {
        // The feed is looked up again, since time may have passed between the press and the answer
        // to the message.
        if (HeroUpstepFeed* feed = Feed())
            feed->C_HeroUpstep0x125(*hero, cards.get(), HeroUpstepFeed::kConsume);
        Hide();
    };
    HeroWindowServices* services = HeroWindowServices::current;
    // Without a warning, or without a message service to ask through, the request goes out
    // directly.
    if (warning && services && services->showMessage)
        services->showMessage(kRaisedCardsMessage, send);
    else
        send();
}

void UIHeroItemNeedView::ToHide() {
    // Once Click has gone on to send, the close button does nothing; Hide is left to the sending
    // path.
    if (isClick) return;
    isClick = true;
    Hide();
}

} // namespace Vek::Module::Hero
