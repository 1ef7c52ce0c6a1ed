/*
 * Shows a magic box and carries out the way of opening it that BagRules chooses. ItemUse collects
 * the count, the config, the expiry and the type info, and the resulting case leads to a message,
 * an exchange, a pick or the window's use panel.
 */
#include "items/bag/MagicBoxInfo.h"

#include "items/bag/BagRules.h"
#include "items/bag/BagServices.h"
#include "items/bag/ItemView.h"
#include "items/core/Item.h"

namespace Vek::Module::Inventory {

void MagicBoxInfo::Awake() {
    OnClick("BtnUse", [this] { ItemUse(); });
    ItemInfoBase::Awake();
}

void MagicBoxInfo::InitView() {
    ItemInfoBase::InitView();
    // Written even without an item, so the text of the previous box does not remain; UpdateView
    // likewise shows a count of 0.
    SetLabel("Desc", source ? source->Description() : std::string());
    UpdateView();
}

void MagicBoxInfo::UpdateView() {
    ItemInfoBase::UpdateView();
    SetLabel("Count", CountLine(STR_OWN, source ? source->Count() : 0));
}

void MagicBoxInfo::ItemUse() {
    const BagServices* services = Services();
    if (!source || !services) return;
    // A missing type row counts as info 0.
    const int typeInfo = source->TypeConfig() ? source->TypeConfig()->info() : 0;
    switch (BagRules::ChooseMagicBoxUse(source->Count(), source->Config() != nullptr, source->Expired(),
                                        typeInfo)) {
        case BagRules::MagicBoxUse::Nothing:
            return;
        case BagRules::MagicBoxUse::Expired:
            services->Message(kExpiredMessage);
            return;
        case BagRules::MagicBoxUse::OpenOne:
            services->Exchange(BagRules::OneBoxWord(source->Key(), source->Count()));
            return;
        case BagRules::MagicBoxUse::UsePanel:
            // The window sets view in its Awake; a panel used outside it has none, and the click
            // does nothing.
            if (view) view->UsePanel(source);
            return;
        case BagRules::MagicBoxUse::PickHero:
            services->PickHero(*source, 1);
            return;
        case BagRules::MagicBoxUse::PickCandidate:
            // Both picks pass 1 here; larger numbers come from the use panel.
            services->PickCandidate(source, 1);
            return;
    }
}

} // namespace Vek::Module::Inventory
