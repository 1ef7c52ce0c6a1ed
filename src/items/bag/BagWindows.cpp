/*
 * Binds the bag's component classes to the names under which templates ask for them. Each call
 * pairs one class with one string, and nothing checks that the two agree, so a renamed class or
 * template needs its line here changed by hand.
 */
#include "items/bag/BagWindows.h"

#include "engine/scene/GameObject.h"
#include "items/bag/AgateInfo.h"
#include "items/bag/ChestInfo.h"
#include "items/bag/CommonInfo.h"
#include "items/bag/DescWidgets.h"
#include "items/bag/HeroShardInfo.h"
#include "items/bag/ItemSellPanel.h"
#include "items/bag/ItemUsePanel.h"
#include "items/bag/ItemView.h"
#include "items/bag/MagicBoxInfo.h"
#include "items/bag/MagicBoxView.h"
#include "items/bag/SummonBuyView.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/MagicBoxIcon.h"

namespace Vek::Module::Inventory {

void RegisterBagTemplateComponents() {
    // The grid's icon template; other windows may have named it first.
    UI::RegisterSharedTemplateComponent<CommonUI::ItemIcon>("Vek.Module.CommonUI.ItemIcon");
    // Shared like the item icon, since both belong to CommonUI and not to the bag alone.
    UI::RegisterSharedTemplateComponent<CommonUI::MagicBoxIcon>("Vek.Module.CommonUI.MagicBoxIcon");
    UI::RegisterTemplateComponent<MagicBoxView>("Vek.Module.Inventory.MagicBoxView");
    UI::RegisterTemplateComponent<SummonBuyView>("Vek.Module.Inventory.SummonBuyView");
    UI::RegisterTemplateComponent<ItemView>("Vek.Module.Inventory.ItemView");
    UI::RegisterTemplateComponent<CommonInfo>("Vek.Module.Inventory.CommonInfo");
    // Needs its own name although it derives from CommonInfo, because the class decides which
    // button layout is used.
    UI::RegisterTemplateComponent<RecruitInfo>("Vek.Module.Inventory.RecruitInfo");
    UI::RegisterTemplateComponent<ChestInfo>("Vek.Module.Inventory.ChestInfo");
    UI::RegisterTemplateComponent<MagicBoxInfo>("Vek.Module.Inventory.MagicBoxInfo");
    UI::RegisterTemplateComponent<HeroShardInfo>("Vek.Module.Inventory.HeroShardInfo");
    UI::RegisterTemplateComponent<ItemAvatarShardInfo>("Vek.Module.Inventory.ItemAvatarShardInfo");
    UI::RegisterTemplateComponent<AgateInfo>("Vek.Module.Inventory.AgateInfo");
    // DescPanel looks for a DescItem on each copy of its row template and stops adding rows when
    // it finds none, so these two belong together.
    UI::RegisterTemplateComponent<DescItem>("Vek.Module.Inventory.DescItem");
    UI::RegisterTemplateComponent<DescPanel>("Vek.Module.Inventory.DescPanel");
    UI::RegisterTemplateComponent<CommonTitle>("Vek.Module.Inventory.CommonTitle");
    // The use and sell panels are registered, but not their common base CountChoicePanel, which
    // has no chooser of its own.
    UI::RegisterTemplateComponent<ItemUsePanel>("Vek.Module.Inventory.ItemUsePanel");
    UI::RegisterTemplateComponent<ItemSellPanel>("Vek.Module.Inventory.ItemSellPanel");
}

} // namespace Vek::Module::Inventory
