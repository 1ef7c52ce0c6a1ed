/*
 * Presents a set of reward items and lets the player confirm them. Both UpdateView overloads end
 * in the same sequence: the opening timeline, then OnAllComplete handing the items to the item
 * list, then ShowConfirm once the list reports completion. Awake has to run before UpdateView,
 * since it finds the parts and connects these steps; without them UpdateView only stores the
 * items.
 */
#include "pve/trialview/TrialRewardList.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "pve/trialview/TrialViewKit.h"
#include "ui/text/StringUtils.h"
#include "widgets/effects/TweenPlayerEx.h"
#include "widgets/icons/ItemIncomeList.h"

namespace Vek::Module::Trial {
namespace {

// Yields at least one part, and empty parts are kept: "1,2," gives "1", "2" and "". The parts are
// views into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

} // namespace

std::vector<RewardEntryText> ParseRewardText(std::string_view text) {
    std::vector<RewardEntryText> entries;
    for (const std::string_view entry : Split(text, '|')) {
        const auto fields = Split(entry, ',');
        // Fields after the second are ignored: "5,2|7|8,1,9" gives {5, 2} and {8, 1}. Empty text
        // splits into one entry with a single field, so it yields no rewards.
        if (fields.size() < 2) continue;
        entries.push_back({Utils::StringUtils::ToInt32(fields[0]), Utils::StringUtils::ToInt32(fields[1])});
    }
    return entries;
}

void TrialRewardList::OnCloseOnce(std::function<void()> handler) { OnClose.AddOnce(std::move(handler)); }

void TrialRewardList::Awake() {
    if (!factory) factory = Inventory::ItemFactory::instance;
    // The context's signal replaces the default one when it exists, whereas a factory set
    // beforehand is kept.
    if (const auto& shared = TrialViewPorts::Current().itemListClose) signal = shared;
    Engine::GameObject* self = GetGameObject();
    playerEx_ = self->GetComponent<TweenEx::TweenPlayerEx>();
    if (Engine::GameObject* list = self->FindChild("itemList"))
        itemList_ = list->GetComponent<CommonUI::ItemIncomeList>();
    btnConfirm_ = self->FindChild("btnConfirm");
    if (playerEx_) playerEx_->OnAllTweenComplete = [this] { OnAllComplete(); };
    if (itemList_) {
        if (!itemList_->itemFactory) itemList_->itemFactory = factory;
        itemList_->OnComplete.Add([this] { ShowConfirm(); });
    }
    if (btnConfirm_)
        Engine::UIEventListener::Get(btnConfirm_)->onClick = {[this](Engine::GameObject*) { OnClickClose(); },
                                                              this, "OnClickClose"};
    Window::Awake();
}

void TrialRewardList::OnEnable() {
    if (btnConfirm_) btnConfirm_->SetActive(false);
    Window::OnEnable();
}

void TrialRewardList::UpdateView(std::vector<Inventory::ItemPtr> items) {
    // Both overloads pass through here, so the item list never receives a null item.
    std::erase(items, nullptr);
    incomeItems_ = std::move(items);
    // ShowConfirm does nothing while the button is active, so the button is hidden again for each
    // new set of items; otherwise it would stay tappable during the presentation.
    if (btnConfirm_) btnConfirm_->SetActive(false);
    // Without an opening timeline the items come in at once.
    if (playerEx_)
        playerEx_->Begin(true);
    else
        OnAllComplete();
}

void TrialRewardList::UpdateView(std::string_view text) {
    std::vector<Inventory::ItemPtr> items;
    // Without a factory the list stays empty, and the popup still runs through to its confirm
    // button.
    if (factory)
        for (const RewardEntryText& entry : ParseRewardText(text))
            items.push_back(factory->MakeItem(entry.id, entry.count));
    UpdateView(std::move(items));
}

void TrialRewardList::OnAllComplete() {
    if (!itemList_) return ShowConfirm();
    itemList_->Income(std::vector<std::shared_ptr<CommonUI::Item>>(incomeItems_.begin(), incomeItems_.end()));
    // An empty list has nothing to present and may not report completion.
    if (incomeItems_.empty()) ShowConfirm();
}

void TrialRewardList::ShowConfirm() {
    // An empty list can lead here twice, from OnAllComplete and from the list's own completion;
    // the active check keeps the second call from restarting the fade.
    if (!btnConfirm_ || btnConfirm_->ActiveSelf()) return;
    btnConfirm_->SetActive(true);
    // Alpha starts at 0 before the tween begins, as the tween runs from the current value to 1.
    if (auto* widget = btnConfirm_->GetComponent<Engine::UIWidget>()) widget->alpha(0.f);
    Engine::TweenAlpha::Begin(btnConfirm_, kFadeInSeconds, 1.f);
}

void TrialRewardList::OnClickClose() {
    // The window ignores a hide this soon after the last one; the close handlers and the
    // signal must not run for it either, or the trial's march would start twice.
    if (static_cast<float>(Engine::Time::GameTime()) - lastClickTimeForWindow < kCloseDebounceSeconds) return;
    // Close handlers run before the window hides and the signal goes out after it, so the signal's
    // listeners act once Hide has been called.
    if (!OnClose.Empty()) OnClose.Invoke();
    Hide();
    if (signal) signal->Dispatch();
}

} // namespace Vek::Module::Trial
