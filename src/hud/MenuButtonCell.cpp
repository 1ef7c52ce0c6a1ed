/*
 * Drives a HUD menu button and the mark pictures on it. Init looks up the icon, label and marks
 * once and hides the marks; UpdateView then fills them from the config row, so a refresh changes
 * nothing until Config has been set. Between AddListeners and RemoveListeners the updateMarkCells
 * signal refreshes the marks alone. Touches arrive as the messages registered in Awake, and a
 * click opens, toggles or redirects by menu id.
 */
#include "hud/MenuButtonCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "hud/HudServices.h"
#include "hud/MainUIService.h"
#include "ui/framework/MenuConfig.h"
#include "ui/framework/MenuManager.h"
#include "widgets/controls/UISound.h"

#include <array>
#include <utility>

namespace Vek::Module::MainUI {

// The whole name must match, case included: "RedPoint" gives RedPoint, while "redpoint" or
// "RedPoint2" gives None.
MenuButtonMark MenuButtonMarkCell::MarkOfName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, MenuButtonMark>, 5> kNames{{
        {"RedPoint", MenuButtonMark::RedPoint},
        {"YellowArrow", MenuButtonMark::YellowArrow},
        {"YellowExclamation", MenuButtonMark::YellowExclamation},
        {"CircleEffect", MenuButtonMark::CircleEffect},
        {"WordNew", MenuButtonMark::WordNew},
    }};
    for (const auto& [text, mark] : kNames)
        if (text == name) return mark;
    return MenuButtonMark::None;
}

void MenuButtonMarkCell::Awake() {
    // A kind set in code, or already read by MenuButtonCell::Init, is kept; the name counts only
    // while the kind is None.
    if (mark == MenuButtonMark::None) mark = MarkOfName(GetGameObject()->Name());
    MView::Awake();
}

void MenuButtonMarkCell::SetShown(bool shown) {
    GetGameObject()->SetActive(shown);
    if (Engine::GameObject* holder = GetGameObject()->Parent()) holder->SetActive(shown);
}

// Copies the collaborators, the sound switch and the click handler. Config, widgets, marks and the
// listener id start empty, so the copy finds its own children in Init and does not hold the
// original's subscription.
MenuButtonCell::MenuButtonCell(const MenuButtonCell& other)
    : CloneableComponent(other),
      menuManager(other.menuManager),
      service(other.service),
      services(other.services),
      playAudio(other.playAudio),
      OnClickHandler(other.OnClickHandler) {}

void MenuButtonCell::Awake() {
    MView::Awake();
    RegisterMessage("OnClick", [this](const std::any&) { OnClick(); });
    RegisterMessage("OnPress",
                    [this](const std::any& down) { OnPress(Engine::MessageArgument(down, false)); });
}

void MenuButtonCell::Init() {
    // UpdateView calls Init on every refresh; without this guard each call would add another
    // OnShow handler.
    if (IsHadInited()) return;
    MView::Init();
    buttonName_.clear();
    icon_ = GetGameObject()->GetComponent<Engine::UISprite>();
    if (Engine::GameObject* label = GetGameObject()->FindChild(kNameLabelPath))
        nameLabel_ = label->GetComponent<Engine::UILabel>();
    markCells_ = GetGameObject()->GetComponentsInChildren<MenuButtonMarkCell>(true);
    for (MenuButtonMarkCell* cell : markCells_) {
        // Hidden before they wake, so their kind is read here.
        if (cell->mark == MenuButtonMark::None)
            cell->mark = MenuButtonMarkCell::MarkOfName(cell->GetGameObject()->Name());
        cell->SetShown(false);
    }
    OnShow.Add([this] { UpdateView(); });
}

void MenuButtonCell::ButtonName(std::string name) {
    buttonName_ = std::move(name);
    ShowName();
}

void MenuButtonCell::ShowName() {
    // A name set through ButtonName wins over the row's name, and an empty one falls back to it.
    if (nameLabel_ && config_) nameLabel_->text(buttonName_.empty() ? config_->name : buttonName_);
}

void MenuButtonCell::UpdateView() {
    Init();
    if (config_ == nullptr) return;
    if (icon_) {
        icon_->spriteName = config_->assetName;
        icon_->MakePixelPerfect();
    }
    ShowName();
    UpdateMarkCells();
}

void MenuButtonCell::UpdateMarkCells() {
    for (MenuButtonMarkCell* cell : markCells_) {
        bool shown = false;
        if (config_ && service && cell->mark != MenuButtonMark::None) {
            const auto& marks = service->Model().menuButtonMarkDict;
            auto it = marks.find(MenuButtonMarkKey(config_->menuId, cell->mark));
            // A mark on a menu the player has not unlocked never shows.
            shown = it != marks.end() && it->second.isShow && it->second.isOpened(menuManager);
        }
        cell->SetShown(shown);
    }
}

void MenuButtonCell::AddListeners() {
    // Zero means not subscribed, so a repeated call keeps the single listener.
    if (markListener_ == 0)
        markListener_ = MainUISignal::updateMarkCells.AddListener([this] { UpdateMarkCells(); });
}

void MenuButtonCell::RemoveListeners() {
    if (markListener_) MainUISignal::updateMarkCells.RemoveListener(markListener_);
    markListener_ = 0;
}

void MenuButtonCell::OnClick() {
    if (config_ == nullptr || menuManager == nullptr) return;
    const std::int32_t id = config_->menuId;
    // The activity button toggles its own panel. The closing step at the end leaves this id out,
    // or it would shut the panel just opened.
    if (id == kOpenActivity) {
        if (menuManager->CheckMenuVisible(kOpenActivity))
            menuManager->CloseMenu(kOpenActivity);
        else
            menuManager->OpenMenu(kOpenActivity);
    } else if (id == kGuild) {
        // With a guild, the guild war hook decides what opens; a missing hasGuild counts as having
        // no guild and leads to the guild list.
        if (services && services->hasGuild && services->hasGuild()) {
            if (services->guildWarCheckOpenMenu) services->guildWarCheckOpenMenu();
        } else {
            menuManager->OpenMenu(kGuildList);
        }
    } else {
        menuManager->OpenMenu(id);
    }
    if (OnClickHandler) OnClickHandler(id);
    // A click on any button closes the activity panel.
    if (id != kOpenActivity && menuManager->CheckMenuVisible(kOpenActivity))
        menuManager->CloseMenu(kOpenActivity);
}

void MenuButtonCell::OnPress(bool isDown) {
    // The sound goes with the press, so it does not wait for the touch to become a click.
    if (isDown && playAudio) Widgets::UISound::Play(kClickSound);
}

} // namespace Vek::Module::MainUI
