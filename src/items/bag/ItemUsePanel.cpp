/*
 * Sets up a count chooser for the item and, on use, sends the chosen number down one of three
 * paths: an exchange word, the hero pick or the candidate pick. The item's type row decides which.
 */
#include "items/bag/ItemUsePanel.h"

#include "engine/scene/GameObject.h"
#include "items/bag/BagRules.h"
#include "items/bag/BagServices.h"
#include "items/core/Item.h"
#include "items/core/RoughKind.h"
#include "widgets/controls/CountField.h"

namespace Vek::Module::Inventory {

void ItemUsePanel::Awake() {
    countField = Widgets::CountField::BindOn(GetGameObject()->FindChild("CountField"),
                                             [this](int n) { OnCountChange(n); });
    CountChoicePanel::Awake();
}

void ItemUsePanel::ResetCount() {
    // A new item starts at one piece, and so does each showing, at the minimum.
    if (!countField) return;
    // The minimum is set first because the next line reads it back as the starting count.
    countField->CountMin(1);
    countField->CountNow(countField->CountMin());
}

void ItemUsePanel::Refresh() {
    // The limit comes from the current item, so it is renewed before the base refresh runs.
    if (countField && source) countField->CountMax(static_cast<int>(BagRules::UseMaximum(*source)));
    CountChoicePanel::Refresh();
}

void ItemUsePanel::Use() {
    const BagServices* services = Services();
    if (!source || !services) return;
    // An expired item gives a message and leaves the panel open; the other paths end by hiding it.
    if (source->Expired()) {
        services->Message(kExpiredMessage);
        return;
    }
    const int n = countField ? countField->CountNow() : 1;
    const SingleItemType* type = source->TypeConfig();
    // An item without a type row also takes the exchange path, which keeps the later branches free
    // to read type.
    if (!type || type->rough() != Rough::MagicBox)
        services->Exchange(BagRules::UseWord(source->Key(), n, source->Count()));
    else if (type->info() != 0)
        services->PickHero(*source, n);
    else
        services->PickCandidate(source, n);
    GetGameObject()->SetActive(false);
}

} // namespace Vek::Module::Inventory
