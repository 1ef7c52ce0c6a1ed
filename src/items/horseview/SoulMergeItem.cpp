/*
 * Fills one row of the soul merge list and passes its button click on. ShowRow stores the counts
 * and the branch number, then writes the labels, the icon and the soul picture through child
 * paths; OnMergeClick later reads those stored numbers, so it answers for the latest ShowRow. The
 * soul picture may arrive afterwards, and wantedAtlas_ is what ties a late answer to the soul the
 * row shows by then.
 */
#include "items/horseview/SoulMergeItem.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/horses/HorseSoulItem.h"
#include "items/horses/HorseTableRows.h"
#include "items/horseview/HorseSoulLines.h"
#include "items/horseview/HorseViewRules.h"
#include "items/horseview/HorseWindowServices.h"
#include "items/horseview/SoulPicture.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::Horse {

namespace {
void SetText(Engine::GameObject* row, const char* path, const std::string& text) {
    if (auto* label = row->GetComponentAt<Engine::UILabel>(path)) label->text(text);
}
} // namespace

void SoulMergeItem::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this, {{"BtnMerge", [this] { OnMergeClick(); }}});
    MView::Awake();
}

void SoulMergeItem::ShowRow(const Inventory::ItemPtr& target, int need, int branch, int have,
                            int materialId) {
    materialId_ = materialId;
    need_ = need;
    have_ = have;
    Engine::GameObject* self = GetGameObject();
    const auto soul = std::dynamic_pointer_cast<HorseSoulItem>(target);
    if (!soul) {
        Core::Debugger::LogError("----target horse soul is null during horse soul merge!");
        // The index of -1 is what keeps OnMergeClick from calling the handler, and the cleared
        // sheet name makes a picture answer still under way clear the sprite instead of drawing an
        // old soul.
        index_ = -1;
        wantedAtlas_.clear();
        self->SetActive(false);
        return;
    }
    index_ = branch;
    const HorseWindowServices* services = HorseWindowServices::current;
    // Services, item system and factory may each be null; the row is then still filled, only
    // without a material icon.
    Inventory::ItemFactory* factory = services && services->items ? services->items->factory : nullptr;
    const Inventory::ItemPtr material = factory ? factory->MakeItem(materialId, 1) : nullptr;
    SetText(self, "labelName", ColouredName(soul->Name(), soul->Color()));
    SetText(
        self, "labelLevel",
        ColouredName(HorseViewRules::Filled(levelString, {std::to_string(soul->level())}), soul->Color()));
    if (auto* image = self->GetComponentAt<CommonUI::UIImage>("iconImage")) {
        if (material)
            image->AssetName(material->AssetName());
        else
            image->UnLoadImage();
    }
    // Must be set before Show, because the callback below compares the loaded sheet with this
    // member.
    wantedAtlas_ = SoulPicture::NumberAtlas(soul->Color());
    SoulPicture::Show(self->GetComponentAt<Engine::UISprite>("soulSprite"), wantedAtlas_, soul->AssetName(),
                      [owner = Engine::Ref<SoulMergeItem>(this)] {
                          // The row can be gone when the sheet arrives; the empty name returned
                          // then tells Show to clear the sprite.
                          const SoulMergeItem* row = owner.Get();
                          return row ? row->wantedAtlas_ : std::string();
                      });
    SetText(self, "labelItemNum", soul->Count() > 1 ? std::to_string(soul->Count()) : std::string());
    const HorseSoulConfig* row = soul->horseSoulConfig;
    // An attribute is shown only if the soul has a config row, its level gives an index into
    // propArr and that entry yields a prop; otherwise the item description takes its place.
    const auto index = row ? HorseViewRules::LevelIndex(soul->level(), row->propArr.size()) : std::nullopt;
    const auto prop = index ? Props::PropStatic::ToProp(row->propArr[*index]) : nullptr;
    if (prop) {
        SetText(self, "labelproperty", prop->Name() + colonString);
        SetText(self, "labelPropertyValue", Props::PlusValue(prop->ValueStr()));
    } else {
        SetText(self, "labelproperty", soul->Config() ? soul->Config()->desc() : std::string());
        SetText(self, "labelPropertyValue", "");
    }
    SetText(self, "labelShaldNeedNum", "\u00d7" + std::to_string(need));
    self->SetActive(true);
}

void SoulMergeItem::OnMergeClick() {
    // Shards are compared first, so a short count ends in the message and never reaches the
    // handler; holding exactly the needed number passes.
    if (have_ < need_) {
        if (const HorseWindowServices* services = HorseWindowServices::current)
            services->Message(kTooFewShardsMessage);
        return;
    }
    if (OnMergeHandler && index_ != -1) OnMergeHandler(index_);
}

} // namespace Vek::Module::Horse
