/*
 * Draws one source of an item as a list row and follows its link when clicked. Source may be
 * called before or after Awake: before it, only the id is stored, and Awake fills the row once it
 * has looked up the table. Fill resolves the id and lays the texts out from left to right by their
 * printed widths. OnClick uses the config row that Fill found last.
 */
#include "items/sources/ItemSourceItem.h"

#include "data/config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/sources/ItemSourceCommand.h"
#include "items/sources/ItemSourcePorts.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/Localized.h"
#include "ui/util/ColorUtil.h"

namespace Vek::Module::Inventory {

void ItemSourceItem::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) { OnClick(); },
                                                              this, "OnClick"};
    // Only a plain pointer to the table is kept, so the table has to be held elsewhere for as long
    // as this row is used.
    if (Core::ConfigManager* cm = Core::ConfigManager::instance)
        if (auto table = cm->GetConfig<std::int32_t, Core::PB::ItemSrcCfg>()) itemSrc_ = table.get();
    // From here on Source fills the row at once.
    initialized_ = true;
    MView::Awake();
    // A source set before the table was there is shown now.
    if (source_ != 0) Fill();
}

void ItemSourceItem::Source(int id) {
    source_ = id;
    if (initialized_) Fill();
}

void ItemSourceItem::Fill() {
    // An unknown id or a missing table sets itemSrcCfg_ to null, which also turns OnClick into a
    // no-op; the labels keep their former content.
    itemSrcCfg_ = itemSrc_ ? (*itemSrc_)[source_] : nullptr;
    if (!itemSrcCfg_) return;
    const Core::PB::ItemSrcCfg& row = *itemSrcCfg_;
    Engine::GameObject* self = GetGameObject();
    if (auto* icon = self->GetComponentAt<Engine::UISprite>("Icon")) icon->spriteName = row.icon();
    auto* title = self->GetComponentAt<Engine::UILabel>("Title");
    float nextX = 0.f;
    if (title) {
        title->text(row.title());
        // The text is set first because the width is measured from it. A title at x 10 that is 80
        // wide puts the next label at 90 plus kGap.
        nextX = title->GetGameObject()->LocalPosition().x + title->printedSize().x + kGap;
    }
    // nextX is captured by reference, so each call uses the position as last advanced.
    auto placeAtNext = [&nextX](Engine::UILabel& label) {
        Engine::Vector3 at = label.GetGameObject()->LocalPosition();
        at.x = nextX;
        label.GetGameObject()->SetLocalPosition(at);
    };
    if (auto* subTitle = self->GetComponentAt<Engine::UILabel>("SubTitle")) {
        // An empty subtitle is hidden and does not advance nextX, so the state label then follows
        // the title directly.
        subTitle->GetGameObject()->SetActive(!row.subtitle().empty());
        if (!row.subtitle().empty()) {
            subTitle->text(row.subtitle());
            placeAtNext(*subTitle);
            nextX = subTitle->GetGameObject()->LocalPosition().x + subTitle->printedSize().x + kGap;
        }
    }
    if (auto* desc = self->GetComponentAt<Engine::UILabel>("Desc")) desc->text(row.desc());
    if (Engine::GameObject* arrow = self->FindChild("Arrow")) arrow->SetActive(row.link() != 0);
    auto* state = self->GetComponentAt<Engine::UILabel>("StateLabel");
    if (!state) return;
    // This is the same test that Act makes before a level jump, a missing parameter included, so
    // the label marks the rows whose click only brings the not-open message.
    const bool closedLevel =
        row.link() == ItemSourceCommand::kLinkLevel &&
        !(row.linkparam.size() > 0 && ItemSourcePorts::Current().dungeonLevelOpen(row.linkparam[0]));
    state->GetGameObject()->SetActive(closedLevel);
    if (!closedLevel) return;
    placeAtNext(*state);
    const Utils::Localized& texts = Utils::Localized::Instance();
    // The bracketed colour code starts the red tint and "[-]" ends it.
    state->text("[" + std::string(Utils::ColorPalette::ColorStrings[Utils::ColorUtil::RED]) + "](" +
                texts.Replace(STR_UN) + texts.Replace(STR_OPEN) + ")[-]");
}

// Every link acts on a touch only: showing a row never opens what it leads to.
void ItemSourceItem::OnClick() {
    if (itemSrcCfg_)
        ItemSourceCommand::Act(*itemSrcCfg_, UI::MenuManager::instance, ItemSourcePorts::Current());
}

} // namespace Vek::Module::Inventory
