/*
 * Runs the gained-items window from filling to closing. A reward text is parsed into items and
 * joins the item list path in UpdateViewList, which feeds the intro if there is one, otherwise the
 * income list, and starts a timer. The end of the intro or list and the timer all lead to
 * OnItemComplete, which reveals the confirm button. Confirming hides the window and then invokes
 * OnClose. Title and info overrides last until the window is disabled.
 */
#include "items/core/ItemGetView.h"

#include "core/CallUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemGetForePlay.h"
#include "ui/framework/GuideHooks.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/ItemIncomeList.h"

#include <memory>

namespace Vek::Module::Inventory {
namespace {

Engine::UILabel* Label(Engine::GameObject* self, const char* path) {
    Engine::GameObject* child = self->FindChild(path);
    return child ? child->GetComponent<Engine::UILabel>() : nullptr;
}

// Keeps empty parts, so "a,,b" gives three and an empty text gives one empty part. The parts are
// views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    if (separator.empty()) return {text};
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? text.npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + separator.size();
    }
}

std::vector<std::shared_ptr<CommonUI::Item>> ToIcons(const std::vector<ItemPtr>& items) {
    return {items.begin(), items.end()};
}

} // namespace

ItemGetView::ItemGetView() = default;
// Only the settings are copied. The pending timer id stays with the source, so destroying a copy
// cannot cancel the source's timer.
ItemGetView::ItemGetView(const ItemGetView& other)
    : CloneableComponent(other), factory(other.factory), showCloseDelay(other.showCloseDelay) {}
ItemGetView::~ItemGetView() = default;

const std::string& ItemGetView::defname() {
    // Looked up on the first call and kept for the rest of the run.
    static const std::string title = Utils::Localized::Instance().Replace(STR_ITEMGET);
    return title;
}

void ItemGetView::Awake() {
    if (!factory) factory = ItemFactory::instance;
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* list = self->FindChild(kIncomePath))
        incomList_ = list->GetComponent<CommonUI::ItemIncomeList>();
    confirmBtn_ = self->FindChild(kConfirmPath);
    titleLabel_ = Label(self, kTitlePath);
    infolabel_ = Label(self, kInfoPath);
    if (Engine::GameObject* intro = self->FindChild(kForePlayPath))
        forplay_ = intro->GetComponent<ItemGetForePlay>();
    // A factory already set on the list is kept.
    if (incomList_ && !incomList_->itemFactory) incomList_->itemFactory = factory;
    if (forplay_) {
        // The intro first, then the list shows its items at once.
        forplay_->OnComplete = [this] {
            if (incomList_) incomList_->Income(ToIcons(forplay_->Items()));
            // With an intro, the list's own OnComplete is not subscribed to, so the button is
            // revealed from here, right after the list is filled.
            OnItemComplete();
        };
    } else if (incomList_) {
        incomList_->OnComplete.Add([this] { OnItemComplete(); });
    }
    if (confirmBtn_)
        Engine::UIEventListener::Get(confirmBtn_)->onClick = {
            [this](Engine::GameObject*) { OnClickConfirm(); }, this, "OnClickConfirm"};
    OnShow.Add([this] {
        // The window is reused, and OnItemComplete does nothing while the button is active, so
        // each showing has to hide it first.
        if (confirmBtn_) confirmBtn_->SetActive(false);
        ShowTexts();
    });
    Window::Awake();
}

void ItemGetView::OnDisable() {
    // Each opening starts with the default title and no info line.
    custom_.reset();
    info_.reset();
    Window::OnDisable();
}

void ItemGetView::OnDestroy() {
    // The timer's callback captures this window and must not run after it is gone.
    if (pendingCall_) Core::CallUtil::Instance().ClearTimeOut(pendingCall_);
    pendingCall_ = 0;
    Window::OnDestroy();
}

void ItemGetView::ShowTexts() {
    if (titleLabel_) titleLabel_->text(custom_ ? *custom_ : defname());
    if (infolabel_) {
        infolabel_->GetGameObject()->SetActive(info_.has_value());
        if (info_) infolabel_->text(*info_);
    }
}

void ItemGetView::CustomTitle(std::optional<std::string> title) {
    custom_ = std::move(title);
    // While the window is inactive the text is only stored; the OnShow handler writes it later.
    if (GetGameObject()->ActiveInHierarchy()) ShowTexts();
}

void ItemGetView::CustomInfo(std::optional<std::string> info) {
    info_ = std::move(info);
    if (GetGameObject()->ActiveInHierarchy()) ShowTexts();
}

void ItemGetView::UpdateViewList(std::vector<ItemPtr> items) {
    // Null entries are dropped here, ahead of both the intro and the list.
    std::erase(items, nullptr);
    if (forplay_)
        forplay_->Play(items);
    else if (incomList_)
        incomList_->Income(ToIcons(items));
    Core::CallUtil& calls = Core::CallUtil::Instance();
    // At most one timer is pending: a second call replaces the first, so the new items get the
    // full delay.
    if (pendingCall_) calls.ClearTimeOut(pendingCall_);
    pendingCall_ = calls.SetTimeOut(
        [this] {
            // The timer has fired, so its id is forgotten and never cleared later.
            pendingCall_ = 0;
            OnItemComplete();
        },
        showCloseDelay);
}

void ItemGetView::UpdateView(std::string_view text, std::string_view entrySeparator,
                             std::string_view countSeparator) {
    if (text.empty()) return;
    // A guide step that points at the confirm button ends with the tap that closes the window.
    if (auto* scenario = confirmBtn_ ? confirmBtn_->GetComponent<UI::ScenarioObject>() : nullptr)
        scenario->closeOnClick = true;
    std::vector<ItemPtr> items;
    for (const std::string_view entry : Split(text, entrySeparator)) {
        const auto parts = Split(entry, countSeparator);
        // An entry without a count is skipped, as is the empty one after a trailing separator:
        // "5,2|7|" split by "|" and "," gives only item 5 with count 2.
        if (parts.size() < 2 || !factory) continue;
        items.push_back(
            factory->MakeItem(Utils::StringUtils::ToInt32(parts[0]), Utils::StringUtils::ToInt32(parts[1])));
    }
    UpdateViewList(std::move(items));
}

void ItemGetView::OnItemComplete() {
    // Both the timer and the end of the intro or list may arrive here; the first reveals the
    // button, and later ones must not restart its fade.
    if (!confirmBtn_ || confirmBtn_->ActiveSelf()) return;
    confirmBtn_->SetActive(true);
    if (auto* widget = confirmBtn_->GetComponent<Engine::UIWidget>()) widget->alpha(0.f);
    Engine::TweenAlpha::Begin(confirmBtn_, kFadeInSeconds, 1.f);
}

void ItemGetView::CloseOnce(std::function<void()> action) { OnClose.AddOnce(std::move(action)); }

void ItemGetView::OnClickConfirm() {
    // Hidden before the actions run, so an action that opens this window again is not undone by
    // this call.
    Hide();
    if (!OnClose.Empty()) OnClose.Invoke();
}

} // namespace Vek::Module::Inventory
