/*
 * Turns a menu id into its table row through the injected manager, dresses the sprite and label
 * from it, and hands clicks on with the row. Setting the id and showing the view both run
 * updateView, which looks the row up afresh; clicks and the open calls use Config, which reuses
 * it.
 */
#include "widgets/controls/CommonMenuButton.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/framework/MenuConfig.h"
#include "ui/framework/MenuManager.h"

#include <utility>

namespace Vek::Module::Widgets {

// OnButtonClick and config_ are not copied: a copy needs its own handler and looks up its own row.
// The sprite and label point at the original's parts until RemapReferences runs.
CommonMenuButton::CommonMenuButton(const CommonMenuButton& other)
    : CloneableComponent(other),
      menuManager(other.menuManager),
      isAutoSkin(other.isAutoSkin),
      isAutoSnap(other.isAutoSnap),
      isOnClick(other.isOnClick),
      buttonSprite(other.buttonSprite),
      nameLabel(other.nameLabel),
      menuId_(other.menuId_),
      buttonName_(other.buttonName_) {}

void CommonMenuButton::RemapReferences(const Engine::CloneMap& map) {
    buttonSprite = map.Map(buttonSprite);
    nameLabel = map.Map(nameLabel);
}

void CommonMenuButton::Awake() {
    RegisterMessage("OnClick", [this](const std::any&) { OnClick(); });
    MView::Awake();
}

void CommonMenuButton::Init() {
    MView::Init();
    OnShow.Add([this] { updateView(); });
}

const UI::MenuConfig* CommonMenuButton::Lookup() const {
    return menuManager ? menuManager->GetMenuConfig(menuId_) : nullptr;
}

void CommonMenuButton::source(const int& menuId) {
    menuId_ = menuId;
    updateView();
}

void CommonMenuButton::updateView() {
    config_ = Lookup();
    // An unknown id keeps the look already on screen, though config_ is now null.
    if (!config_) return;
    if (isAutoSkin) {
        if (buttonSprite) buttonSprite->spriteName = config_->assetName;
        ShowName();
    }
    // Comes after the sprite name is set, so the size is taken from the new sprite.
    if (isAutoSnap && buttonSprite) buttonSprite->MakePixelPerfect();
}

void CommonMenuButton::ShowName() {
    if (!nameLabel) return;
    // A name given through ButtonName wins over the row's; setting it to empty brings the row's
    // name back.
    if (!buttonName_.empty())
        nameLabel->text(buttonName_);
    else
        nameLabel->text(config_ ? config_->name : std::string());
}

void CommonMenuButton::ButtonName(std::string name) {
    buttonName_ = std::move(name);
    ShowName();
}

const UI::MenuConfig* CommonMenuButton::Config() {
    // Only a found row is kept; a failed lookup is tried again on the next call.
    if (!config_) config_ = Lookup();
    return config_;
}

void CommonMenuButton::OpenMenu() {
    // A row can only come from menuManager, so this check also covers a button without one.
    if (Config()) menuManager->OpenMenu(menuId_);
}

void CommonMenuButton::OpenMenuCache() {
    if (Config()) menuManager->OpenMenuCache(menuId_);
}

void CommonMenuButton::OpenMenuByVO(UI::MenuChangeVOPtr request) {
    if (Config()) menuManager->OpenMenuByVO(std::move(request));
}

void CommonMenuButton::OpenMenuCacheByVO(UI::MenuChangeVOPtr request) {
    if (Config()) menuManager->OpenMenuCache(std::move(request));
}

void CommonMenuButton::OnClick() {
    // The handler may be given null when the id has no row.
    if (OnButtonClick) OnButtonClick(Config());
}

} // namespace Vek::Module::Widgets
