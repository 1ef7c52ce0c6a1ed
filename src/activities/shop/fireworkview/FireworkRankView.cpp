/*
 * Draws the passer window from the model's current state: the names go to a recycling list, the
 * pass count to a bar and the claimed bits to the stage icons. Awake measures the bar, collects
 * the icons and hooks up the handlers; UpdateView then reads what it draws afresh from the model.
 * An icon's index ties it to its stage threshold, its bit in RewardStatus, its tip constant and
 * the reward it claims. The mediator is dropped on the deferred hide and again, if still there, on
 * destroy.
 */
#include "activities/shop/fireworkview/FireworkRankView.h"

#include "activities/shop/fireworkview/FireworkMediators.h"

#include "activities/shop/fireworkview/FireworkMapRules.h"
#include "core/Debugger.h"
#include "data/config/ConstVars.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "items/core/Item.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "widgets/controls/CellNames.h"
#include "widgets/effects/SimpleTip.h"

#include <algorithm>

namespace Vek::Module::Firework {

using Utils::Text;

namespace {
constexpr int kCountSeparatorText = 87;

void ShowRankPart(Engine::GameObject* root, std::string_view path, bool shown) {
    if (Engine::GameObject* part = root ? root->FindChild(path) : nullptr) part->SetActive(shown);
}
} // namespace

// The count is capped so that a passed stage reads as full: 12 passers against 10 give "10/10" and
// available, 7 give "7/10" and not available. A claimed stage returns an empty count and only the
// received mark.
StageIconState StageIcon(int passers, int threshold, bool claimed) {
    if (claimed) return {.received = true};
    return {.countShown = true,
            .avail = passers >= threshold,
            .count = std::to_string(std::min(passers, threshold)) + "/" + std::to_string(threshold)};
}

std::string StageTipText(std::span<const std::int32_t> pairs,
                         const std::function<std::string(int itemId)>& name) {
    std::string text;
    // Testing i + 1 keeps the read of the pair's second value in range: {5, 2, 9, 1, 7} gives two
    // lines, and an empty span gives an empty text, which ShowStageTip takes as nothing to show.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (!text.empty()) text += "\n";
        text += (name ? name(pairs[i]) : std::to_string(pairs[i])) + "[d7bd70]" + Text(kCountSeparatorText) +
                std::to_string(pairs[i + 1]) + "[-]";
    }
    return text;
}

void FireworkRewardIcon::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) {
                                                                  if (OnClickIcon) OnClickIcon(this);
                                                              },
                                                              this, "OnClick"};
    MView::Awake();
}

void FireworkRewardIcon::UpdateState(int passers, int threshold, bool claimed) {
    const StageIconState state = StageIcon(passers, threshold, claimed);
    Engine::GameObject* self = GetGameObject();
    ShowRankPart(self, "countlabel", state.countShown);
    if (auto* label = self->GetComponentAt<Engine::UILabel>("countlabel")) label->text(state.count);
    ShowRankPart(self, "received", state.received);
    ShowRankPart(self, "avail", state.avail);
}

void FireworkRankView::Awake() {
    Engine::GameObject* self = GetGameObject();
    if (const auto* fore = self->GetComponentAt<Engine::UISprite>("progressfore")) {
        barWidth_ = static_cast<float>(fore->width());
        // The left end is taken as half a width from the sprite's position, which assumes a
        // centred pivot: x 50 and width 400 give -150.
        barLeft_ = fore->GetGameObject()->LocalPosition().x - barWidth_ * 0.5f;
    }
    // The steps are scaled to the bar's width, so it has to be measured first. With no model they
    // stay empty, and ShowBar then draws a full bar.
    if (FireworkModel* model = Model()) steps_ = PassBarSteps(model->RewarsStep(), barWidth_);
    if (Engine::GameObject* icons = self->FindChild("icons"))
        for (Engine::GameObject* child : icons->Children())
            if (auto* icon = child->GetComponent<FireworkRewardIcon>()) {
                // Children without the component take no number, so the order of the icons alone
                // must match the order of the stages.
                icon->index = static_cast<int>(icons_.size());
                icon->OnClickIcon = [this](FireworkRewardIcon* clicked) { OnClickIcon(clicked); };
                Engine::UIEventListener::Get(child)->onPress = {
                    [this, icon](Engine::GameObject*, bool pressed) { ShowStageTip(icon, pressed); }, this,
                    "RegLongPress"};
                icons_.emplace_back(icon);
            }
    Engine::UIEventListener::BindClicks(self, this, {{"closeBtn", [this] { Hide(); }}});
    OnDeferShow.Add([this] {
        if (FireworkModel* model = Model()) mediator_ = std::make_unique<FireworkRankMediator>(*this, *model);
        UpdateView();
    });
    OnDeferHide.Add([this] { mediator_.reset(); });
    Window::Awake();
}

FireworkRankView::FireworkRankView() = default;
// A copy takes over none of this class's own fields: the icons and the mediator belong to one
// window, and Awake fills them for the copy.
FireworkRankView::FireworkRankView(const FireworkRankView& other) : CloneableComponent(other) {}
FireworkRankView::~FireworkRankView() = default;

void FireworkRankView::OnDestroy() {
    mediator_.reset();
    Window::OnDestroy();
}

void FireworkRankView::ShowBar(int passnum) {
    Engine::GameObject* self = GetGameObject();
    auto* fore = self->GetComponentAt<Engine::UISprite>("progressfore");
    Engine::GameObject* light = self->FindChild("texLight");
    // The pass count indexes steps_ directly, and the last step counts as full: with 11 steps, 0
    // to 9 take their own place, while 10 and above fill the bar and hide the light.
    const bool inside = passnum >= 0 && static_cast<std::size_t>(passnum) + 1 < steps_.size();
    const float at = inside ? steps_[static_cast<std::size_t>(passnum)] : barWidth_;
    if (fore) fore->fillAmount = barWidth_ > 0.f ? at / barWidth_ : 1.f;
    if (light) {
        light->SetActive(inside && passnum > 0);
        Engine::Vector3 p = light->LocalPosition();
        light->SetLocalPosition({barLeft_ + at, p.y, p.z});
    }
}

void FireworkRankItem::SetPlayer(const std::string& name) {
    Player = name;
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("content"))
        label->text(Utils::StringUtils::Format(Text(FireworkRankView::kPasserText), {name}).value_or(name));
}

void FireworkRankItem::source(const std::string& value) {
    if (!value.empty()) SetPlayer(value);
}

void FireworkRankList::Configure() {
    Engine::GameObject* item = GetGameObject()->FindChild("itemTemplate");
    if (item) item->SetActive(false);
    ProxyList::Configure();
    if (auto* proxy = cellPrefab ? cellPrefab->GetComponent<FireworkRankItemProxy>() : nullptr)
        proxy->cellPrefab = item;
}

void FireworkRankList::UpdateCells() {
    ProxyList::UpdateCells();
    Widgets::NameCellsByPlace(cells, "row");
}

void FireworkRankView::UpdateView() {
    FireworkModel* model = Model();
    if (!model) return;
    Engine::GameObject* self = GetGameObject();
    // Static because names is a reference: it needs a list that outlives the statement when the
    // model has none to give.
    static const std::vector<std::string> kNoPassers;
    const std::vector<std::string>& names = model->PassList() ? *model->PassList() : kNoPassers;
    ShowRankPart(self, "nontips", names.empty());
    if (auto* list = self->GetComponentAt<FireworkRankList>("proxylist")) list->source(names);
    ShowBar(model->PassNum());
    const std::vector<int>& stages = model->RewarsStep();
    // Bit k of RewardStatus marks stage k as claimed, so a value of 5 means stages 0 and 2. The
    // bound of 32 limits the shift, and the shorter of the two lists ends the loop.
    for (std::size_t k = 0; k < stages.size() && k < icons_.size() && k < 32; ++k)
        if (FireworkRewardIcon* icon = icons_[k].Get())
            icon->UpdateState(model->PassNum(), stages[k], (model->RewardStatus() >> k) & 1u);
}

void FireworkRankView::ShowStageTip(const FireworkRewardIcon* icon, bool pressed) {
    auto* tip = GetGameObject()->GetComponentAt<Effects::SimpleTip>("stip");
    FireworkModel* model = Model();
    if (!tip || !icon || !model) return;
    const Core::ConstVars consts(model->constVars.get());
    // A release leaves the text empty, which hides the tip below; so does a constant with fewer
    // than two values. Stage 2 reads constant 564.
    const std::string text =
        pressed ? StageTipText(consts.GetIntValues(kFirstTipConst + icon->index),
                               [model](int id) {
                                   // The shift binds before the or, so id 5 is asked for as 65541;
                                   // if no item is made, the tip shows the plain id.
                                   const ItemPtr item =
                                       model->ports.makeItem
                                           ? model->ports.makeItem(static_cast<std::uint64_t>(id) | 1u << 16)
                                           : nullptr;
                                   return item ? item->HtmlName() : std::to_string(id);
                               })
                : std::string();
    const auto* widget = icon->GetGameObject()->GetComponent<Engine::UIWidget>();
    if (text.empty() || !widget)
        tip->GetGameObject()->SetActive(false);
    else
        tip->ShowTip(*widget, text);
}

void FireworkRankView::OnClickIcon(const FireworkRewardIcon* icon) {
    if (FireworkModel* model = Model(); model && icon) model->TakeReward(icon->index);
}

} // namespace Vek::Module::Firework
