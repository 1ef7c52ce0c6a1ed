/*
 * Puts a built gear record into the window's widgets. DeferShow takes the record from the window
 * parameters, Data stores it and rebuilds the hero strip, and SelectHero fills sources_ with the
 * nine items of one hero. Icon clicks and tab clicks then meet in Toggle, which shows one page and
 * hands it the gear and the selected source. The page follows from two remembered values, the
 * selected icon and the tab, so whichever of them changes has to be stored before Toggle runs.
 */
#include "social/otherplayer/OtherEquipView.h"

#include "battle/view/UIAvatar.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "heroes/core/HeroInfo.h"
#include "items/core/IItemSubSys.h"
#include "items/core/ItemFactory.h"
#include "items/equipment/EquipmentItem.h"
#include "items/equipwin/EquipPicture.h"
#include "items/equipwin/EquipRules.h"
#include "items/equipwin/QualityName.h"
#include "items/jewels/JewelDetail.h"
#include "social/otherplayer/OtherEquipIcon.h"
#include "social/otherplayer/OtherEquipPages.h"
#include "social/otherplayer/OtherPlayerInfo.h"
#include "social/otherplayer/OtherPlayerService.h"
#include "widgets/icons/ItemIcon.h"

#include <any>
#include <string>

namespace Vek::Module::OtherPlayer {

namespace {

std::string IconPath(std::size_t icon) { return "equipTransform/eqIcons/" + std::to_string(icon); }
std::string PagePath(std::size_t page) { return "pages/" + std::to_string(page); }

} // namespace

// ---- pages' shared parts ----

void OtherEquipBase::Label(const char* path, const std::string& text) const {
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>(path)) label->text(text);
}

void OtherEquipBase::ShowPart(const char* path, bool shown) const {
    if (Engine::GameObject* part = GetGameObject()->FindChild(path)) part->SetActive(shown);
}

void OtherEquipBase::Sockets(const JewelDetails& jewels, int open) const {
    const auto places = Inventory::EquipRules::SocketLayout(open);
    const OtherPlayerServices* services = OtherPlayerServices::current;
    // The loop covers all six detail words, so icons past the open sockets are switched off
    // instead of staying from an earlier piece. With two places, icons 0 and 1 are positioned and
    // 2 to 5 hidden.
    for (std::size_t i = 0; i < jewels.size(); ++i) {
        Engine::GameObject* icon = GetGameObject()->FindChild("jewelIcons/" + std::to_string(i));
        if (!icon) continue;
        icon->SetActive(i < places.size());
        if (i >= places.size()) continue;
        icon->SetLocalPosition({places[i].x, places[i].y, 0.f});
        // Id 0 is an empty socket. The null jewel is still passed to the icon below, since
        // skipping the call would leave the earlier jewel set on it.
        const std::uint32_t id = Inventory::JewelDetail::GetId(jewels[i]);
        const Inventory::ItemPtr jewel =
            id != 0 && services && services->factory ? services->factory->Make(id) : nullptr;
        if (auto* shown = icon->GetComponentAt<CommonUI::ItemIcon>("Icon")) shown->MItem(jewel);
    }
}

void OtherEquipBase::Image(const char* path, const std::string& asset) const {
    Inventory::ShowFullPicture(GetGameObject()->FindChild(path), asset);
}

void OtherEquipBase::ShowPiece(Inventory::EquipmentItem& piece, const char* nameLabel) const {
    Image("itemImage", piece.FullImage());
    Inventory::SignetEffect::Show(GetGameObject()->FindChild("itemImage"), &piece, {});
    Label(nameLabel, Inventory::QualityName(piece));
    BattlePoints(piece.BattlePoint());
}

void OtherEquipBase::BattlePoints(int points) const {
    auto* value = GetGameObject()->GetComponentAt<Engine::UILabel>("battle/battlePoint");
    auto* caption = GetGameObject()->GetComponentAt<Engine::UILabel>("battle/battlePointText");
    if (!value || !caption) return;
    // The text has to be set before the widths are read, because the printed size depends on it.
    value->text(std::to_string(points));
    // With printed widths of 40 and 52, h is (40 + 52 + 8) / 2 = 50, which puts the value at x 152
    // and the caption at 252.
    const int h =
        (static_cast<int>(value->printedSize().x) + static_cast<int>(caption->printedSize().x) + 8) / 2;
    value->GetGameObject()->SetLocalPosition({kBattleCentre - static_cast<float>(h), 0.f, 0.f});
    caption->GetGameObject()->SetLocalPosition({kBattleCentre + static_cast<float>(h), 0.f, 0.f});
}

// ---- window ----

OtherEquipView::OtherEquipView() = default;
// Only the base is copied. Gear, sources and selection take their defaults, so a clone shows no
// player until Data is called on it.
OtherEquipView::OtherEquipView(const OtherEquipView& other) : CloneableComponent(other) {}

Engine::GameObject* OtherEquipView::Child(std::string_view path) const {
    return GetGameObject()->FindChild(path);
}

void OtherEquipView::Init() {
    Window::Init();
    OnDeferShow.Add([this] { DeferShow(); });
}

OtherEquipIcon* OtherEquipView::Icon(std::size_t icon) const {
    return GetGameObject()->GetComponentAt<OtherEquipIcon>(IconPath(icon));
}

void OtherEquipView::Awake() {
    // The index is captured by value, so each handler keeps its own icon number after the loop has
    // moved on.
    for (std::size_t icon = 0; icon < kIcons; ++icon)
        if (OtherEquipIcon* shown = Icon(icon))
            shown->AddOnClick([this, icon](OtherEquipIcon&) { OnClickIcon(static_cast<int>(icon)); });
    for (int tab = 0; tab < 2; ++tab)
        if (Engine::GameObject* object = Child("tabList/" + std::to_string(tab)))
            Engine::UIEventListener::Get(object)->onClick = {
                [this, tab](Engine::GameObject*) { onToggle(tab); }, this, "onToggle"};
    if (Engine::GameObject* close = Child(kClosePath))
        Engine::UIEventListener::Get(close)->onClick = {[this](Engine::GameObject*) { Hide(); }, this,
                                                        "Hide"};
    Window::Awake();
}

void OtherEquipView::DeferShow() {
    // The pointer form of any_cast gives null for a parameter of another type instead of throwing.
    // Without a usable record the gear of the earlier open stays, and only the tab is reset.
    if (parameters && !parameters->empty())
        if (const auto* record = std::any_cast<OtherPlayerInfoPtr>(&parameters->front()); record && *record)
            Data((*record)->otherGear);
    // Every open starts on the first tab, whichever tab the window was left on.
    onToggle(0);
}

void OtherEquipView::Data(std::shared_ptr<OtherPlayerGear> gear) {
    data_ = std::move(gear);
    UpdateView();
}

void OtherEquipView::UpdateView() {
    Engine::GameObject* strip = Child(kHeroStripPath);
    Engine::GameObject* cell = Child(kHeroCellPath);
    // The template cell is spared because the rows below are cloned from it. The old rows go at
    // once, so they never stand beside the new ones.
    if (strip)
        for (Engine::GameObject* child : strip->Children())
            if (child != cell) Engine::Object::DestroyImmediate(child);
    if (!data_) return;
    for (std::size_t i = 0; strip && cell && i < data_->heroList.size(); ++i) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*cell, strip);
        copy->SetName("Hero" + std::to_string(i));
        copy->SetActive(true);
        copy->SetLocalPosition({0.f, -90.f * static_cast<float>(i), 0.f});
        const HeroPtr& hero = data_->heroList[i];
        if (auto* label = copy->GetComponentAt<Engine::UILabel>("Label"))
            label->text(hero ? hero->htmlName() : "");
        Engine::UIEventListener::Get(copy)->onClick = {
            [this, i](Engine::GameObject*) { SelectHero(static_cast<int>(i)); }, this, "OnSelectHero"};
    }
    // Runs for an empty hero list too: position 0 is then out of range, the hero is null, and the
    // name and figure are cleared.
    SelectHero(0);
}

void OtherEquipView::SelectHero(int heroPosition) {
    const HeroPtr hero =
        data_ && heroPosition >= 0 && static_cast<std::size_t>(heroPosition) < data_->heroList.size()
            ? data_->heroList[static_cast<std::size_t>(heroPosition)]
            : nullptr;
    if (auto* name = GetGameObject()->GetComponentAt<Engine::UILabel>(kHeroNamePath))
        name->text(hero ? hero->htmlName() : "");
    // Positions count from 0 and gear groups by uid from 1, so position 2 reads uid 3. Hero and
    // group are looked up separately: a hero past the last group still shows his name and body,
    // with nine empty icons.
    const OtherHeroEquip* group = data_ ? data_->GetHeroEquip(heroPosition + 1) : nullptr;
    for (std::size_t icon = 0; icon < kIcons; ++icon) {
        OtherEquipSource& source = sources_[icon];
        // Cleared first so that no item of the previous hero survives in a slot the new one leaves
        // empty. Icons 0 to 5 take equipment and 6 to 8 accessories, so icon 7 reads accessory 1.
        // The source is filled even without an icon node, as the pages read it.
        source = {};
        if (group && icon < 6) source.piece = group->equipment[icon];
        if (group && icon >= 6) source.accessory = group->accessory[icon - 6];
        OtherEquipIcon* shown = Icon(icon);
        if (!shown) continue;
        if (icon < 6) {
            shown->Source(source.piece ? source.piece->item : nullptr);
            shown->signetShow(true);
        } else {
            shown->Source(source.accessory ? source.accessory->item : nullptr);
        }
    }
    if (auto* figure = GetGameObject()->GetComponentAt<CommonUI::UIAvatar>(kHeroBodyPath)) {
        if (hero)
            figure->UpdateView(static_cast<int>(hero->config.id()), true, false);
        else
            figure->Clean();
    }
    // Set before OnClickIcon below, which leads to the page's InitData, so that call already finds
    // the new hero id.
    if (auto* page = GetGameObject()->GetComponentAt<OtherEquipProp>(PagePath(0)))
        page->heroId = heroPosition + 1;
    UpdateAccessoryContainer(group && group->HasAccessory());
    OnClickIcon(0);
}

void OtherEquipView::UpdateAccessoryContainer(bool has) {
    // Leaves a selected accessory icon (6 to 8) for icon 0, so that no accessory page stays up
    // while the accessory container is hidden.
    if (!has && currentItem_ > 5) OnClickIcon(0);
    if (Engine::GameObject* area = Child(kAccessoryPath)) area->SetActive(has);
    if (Engine::GameObject* grey = Child(kGreyAccessoryPath)) grey->SetActive(!has);
    if (Engine::GameObject* block = Child(kEquipBlockPath))
        block->SetLocalPosition({5.f, has ? 32.f : -10.f, 0.f});
}

void OtherEquipView::OnClickIcon(int icon) {
    // Stored before currentTab() is asked, since the page depends on it: with the second tab
    // active, icon 2 gives page 1 and icon 7 gives page 3. The value later indexes sources_
    // unchecked, so it must lie in 0 to 8.
    currentItem_ = icon;
    for (std::size_t i = 0; i < kIcons; ++i)
        if (OtherEquipIcon* shown = Icon(i)) shown->Selected(static_cast<int>(i) == icon);
    Toggle(currentTab());
}

void OtherEquipView::onToggle(int tab) {
    _currentTab = tab;
    Toggle(currentTab());
}

// Fills the page again even if it was already showing, which is how a newly clicked icon's item
// reaches an open page. The gear goes over as a raw pointer owned by data_, null while no gear is
// set.
void OtherEquipView::Toggle(int id) {
    shownPage_ = id;
    for (std::size_t page = 0; page < kPages; ++page) {
        Engine::GameObject* object = Child(PagePath(page));
        if (!object) continue;
        const bool shown = static_cast<int>(page) == id;
        object->SetActive(shown);
        if (!shown) continue;
        if (auto* view = object->GetComponent<OtherEquipBase>())
            view->InitData(data_.get(), sources_[static_cast<std::size_t>(currentItem_)]);
    }
}

} // namespace Vek::Module::OtherPlayer
