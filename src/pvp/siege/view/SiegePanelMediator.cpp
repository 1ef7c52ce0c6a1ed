/*
 * Turns siege signals into calls on the window or its tip layer. The constructor adds the
 * listeners and keeps their subscriptions, and the destructor removes them, so listening lasts as
 * long as the mediator. Signals that map to one method of the window share a helper; the others
 * have their own listeners, which look up the tip layer when the signal fires.
 */
#include "pvp/siege/view/SiegePanelMediator.h"

#include "engine/scene/GameObject.h"
#include "guild/view/GuildViewKit.h"
#include "pvp/siege/model/SiegeSignal.h"
#include "pvp/siege/view/SiegeOccupyTip.h"
#include "pvp/siege/view/SiegePanelView.h"

#include <functional>

namespace Vek::Module::NationWar {

SiegePanelMediator::SiegePanelMediator(SiegePanelView& view) : view_(&view) {
    // The listener copies the member pointer and takes nothing else from this helper, so it stays
    // valid after the constructor returns.
    const auto follow = [this](Engine::Signal<>& signal, void (SiegePanelView::*reaction)()) {
        subscriptions_.emplace_back(&signal, signal.AddListener([this, reaction] {
            // The reference is read again at each signal, and a null result skips the reaction.
            if (SiegePanelView* shown = view_.Get()) (shown->*reaction)();
        }));
    };
    follow(SiegeSignal::enterSignal, &SiegePanelView::initData);
    follow(SiegeSignal::searchSignal, &SiegePanelView::updateSearchData);
    follow(SiegeSignal::occupySignal, &SiegePanelView::occupyCity);
    follow(SiegeSignal::replaySignal, &SiegePanelView::updateReplayRed);
    follow(SiegeSignal::inviteRedSignal, &SiegePanelView::updateInviteRed);
    follow(SiegeSignal::collectSignal, &SiegePanelView::showCollectEffect);
    follow(SiegeSignal::hideBubbleSignal, &SiegePanelView::hideBuildItemBubble);
    follow(SiegeSignal::siegeRedChange, &SiegePanelView::refreshSiegeRedButton);
    subscriptions_.emplace_back(&SiegeSignal::guildShowSignal,
                                SiegeSignal::guildShowSignal.AddListener([this] {
                                    SiegePanelView* shown = view_.Get();
                                    if (!shown) return;
                                    if (SiegeOccupyTip* tip = shown->Tip()) tip->showFirstEnter();
                                    // initData hides this button when it opens the first-visit tip
                                    // itself; this signal opens the same tip with the button
                                    // shown.
                                    Guild::SetShown(shown->GetGameObject(), "guildLeftBtn", true);
                                }));
    subscriptions_.emplace_back(&SiegeSignal::robSignal,
                                SiegeSignal::robSignal.AddListener([this](int amount, int item) {
                                    SiegeOccupyTip* tip = view_ ? view_->Tip() : nullptr;
                                    if (tip) tip->setData(amount, item);
                                }));
    subscriptions_.emplace_back(&SiegeSignal::ChangeInformSignal,
                                SiegeSignal::ChangeInformSignal.AddListener([this](int type) {
                                    SiegeOccupyTip* tip = view_ ? view_->Tip() : nullptr;
                                    if (tip) tip->setTipData(type);
                                }));
}

SiegePanelMediator::~SiegePanelMediator() {
    // The listeners capture this, so none may stay in the signals, which outlive the mediator.
    for (Engine::Subscription& subscription : subscriptions_) subscription.Remove();
}

} // namespace Vek::Module::NationWar
