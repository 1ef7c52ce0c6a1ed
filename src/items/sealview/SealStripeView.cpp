/*
 * Hands the shown seal to the stripe cells and lights the glow that matches its count of active
 * stripes. SetSealItem fills everything; the stripe signal, followed from Start until OnDestroy,
 * redraws the cells when the shown seal's uid is reported.
 */
#include "items/sealview/SealStripeView.h"

#include "items/seals/SealItem.h"
#include "items/seals/SealSignals.h"
#include "items/sealview/SealStripeTitle.h"
#include "items/sealview/SealViews.h"

namespace Vek::Module::Seal {
namespace {

SealStripeTitle* Cell(Engine::GameObject* root, int i) {
    return root->GetComponentAt<SealStripeTitle>("Stripe" + std::to_string(i));
}

} // namespace

// With six glows and three active stripes the result is 2, so Glow2 lights, whichever three they
// are. Cell 6 lies outside the counted ids.
std::optional<int> SealStripeView::LitGlow(const SealItem& seal, int glows) {
    int active = 0;
    for (int id = 0; id < glows; ++id)
        if (seal.StripeIsAct(id)) ++active;
    if (active == 0) return std::nullopt;
    return active - 1;
}

void SealStripeView::Start() {
    if (SealSignals::stripeChange) {
        // The listener holds a weak reference, so a signal that finds the view gone does nothing.
        Engine::Ref<SealStripeView> self(this);
        const Engine::ListenerId id = SealSignals::stripeChange->AddListener([self](std::uint32_t uid) {
            if (auto* view = self.Get()) view->onStripeChange(uid);
        });
        stripeSub_ = Engine::Subscription(SealSignals::stripeChange.get(), id);
    }
    Component::Start();
}

void SealStripeView::OnDestroy() {
    stripeSub_.Remove();
    Component::OnDestroy();
}

void SealStripeView::SetSealItem(std::shared_ptr<SealItem> seal, bool isOtherPlayer) {
    _item = std::move(seal);
    Engine::GameObject* self = GetGameObject();
    for (int i = 0; i < kCells; ++i)
        if (SealStripeTitle* cell = Cell(self, i)) {
            // Index and owner go in first, because SetData looks the stripe up by index.
            cell->index = i;
            cell->otherPlayer = isOtherPlayer;
            cell->SetData(_item);
        }
    RefreshGlow();
}

void SealStripeView::onStripeChange(std::uint32_t uid) {
    if (_item && _item->UniqueId() == uid) {
        Engine::GameObject* self = GetGameObject();
        for (int i = 0; i < kCells; ++i)
            if (SealStripeTitle* cell = Cell(self, i)) cell->RefreshView();
    }
    RefreshGlow();
}

void SealStripeView::RefreshGlow() {
    // An empty optional equals no index, so without a seal or an active stripe the loop hides all
    // glows.
    const std::optional<int> lit = _item ? LitGlow(*_item, kGlows) : std::nullopt;
    for (int i = 0; i < kGlows; ++i)
        SealViews::ShowChild(GetGameObject(), "Glow" + std::to_string(i), lit == i);
}

} // namespace Vek::Module::Seal
