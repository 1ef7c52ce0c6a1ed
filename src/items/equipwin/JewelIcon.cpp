/*
 * Draws a jewel onto named child objects, either from plain values through UpdateView or from the
 * held item through UpdateItem, which reads the item and passes its values on. Source swaps the
 * item and redraws, while Follow keeps the change subscription in line with both the item and the
 * auto-refresh flag. Child objects that are not found are skipped.
 */
#include "items/equipwin/JewelIcon.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/core/Item.h"
#include "items/jewels/JewelItem.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::Inventory {

namespace {
constexpr JewelIcon::DotPlace kOne[] = {{0, 55}};
constexpr JewelIcon::DotPlace kTwo[] = {{-12, 52}, {12, 52}};
constexpr JewelIcon::DotPlace kThree[] = {{-22, 49}, {0, 55}, {22, 49}};
// Indexed by the number of dots, so it needs kDots + 1 rows, the first of them empty.
constexpr std::span<const JewelIcon::DotPlace> kPlaces[] = {{}, kOne, kTwo, kThree};
std::string Dot(int k) { return "Dot" + std::to_string(k); }
} // namespace

std::span<const JewelIcon::DotPlace> JewelIcon::craftPos(int dots) {
    return dots < 0 || dots > kDots ? std::span<const DotPlace>{} : kPlaces[dots];
}

// Craft levels 1, 2 and 3 give as many dots, and level 4 starts again at one.
int JewelIcon::DotsOf(int craftLevel) { return craftLevel <= 0 ? 0 : (craftLevel - 1) % kDots + 1; }

void JewelIcon::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) { OnClick(); },
                                                              this, "OnClick"};
    MView::Awake();
}

void JewelIcon::OnDestroy() {
    Follow(false);
    MView::OnDestroy();
}

void JewelIcon::OnClick() {
    if (OnClickIcon) OnClickIcon(this);
}

void JewelIcon::Follow(bool on) {
    // An id of 0 means no subscription. The old one is dropped first, so repeated calls never
    // leave two behind.
    if (source_ && changeId_) source_->OnItemChange.Remove(changeId_);
    changeId_ = 0;
    if (on && source_) changeId_ = source_->OnItemChange.Add([this] { UpdateItem(); });
}

void JewelIcon::Source(ItemPtr item) {
    // The id belongs to the old item, so it has to be removed before source_ changes.
    Follow(false);
    source_ = std::move(item);
    Follow(autoRefresh_);
    UpdateItem();
}

void JewelIcon::AutoRefresh(bool on) {
    if (on == autoRefresh_) return;
    autoRefresh_ = on;
    Follow(on);
}

void JewelIcon::SetShowLevel(bool shown) {
    isShowLev = shown;
    ShowPart("Level", shown);
}

void JewelIcon::UpdateItem() {
    const auto* jewel = dynamic_cast<const JewelItem*>(source_.get());
    // Without a jewel the last drawing stays; an empty socket is drawn by calling UpdateView with
    // colour 0.
    if (jewel) UpdateView(jewel->AssetName(), jewel->Color(), jewel->Level(), jewel->CraftLevel());
}

void JewelIcon::UpdateView(const std::string& asset, int colour, int level, int craftLevel) {
    ShowPart("Level", isShowLev);
    // The other values are ignored for an empty socket, and the level is hidden here even when
    // isShowLev is set.
    if (colour == 0) {
        ShowPart("Image", false);
        ShowPart("Level", false);
        Sprite("Back", "T_JW_Empty");
        for (int k = 0; k < kDots; ++k) ShowPart(Dot(k), false);
        return;
    }
    Sprite("Back", craftLevel > 0 ? CraftedBorder(colour) : NormalBorder(colour));
    const int dots = DotsOf(craftLevel);
    const auto places = craftPos(dots);
    for (int k = 0; k < kDots; ++k) {
        const bool shown = k < dots;
        ShowPart(Dot(k), shown);
        if (!shown) continue;
        if (Engine::GameObject* dot = GetGameObject()->FindChild(Dot(k)))
            dot->SetLocalPosition(
                {places[static_cast<std::size_t>(k)].x, places[static_cast<std::size_t>(k)].y, 0.f});
        Sprite(Dot(k), "T_JW_CraftDelta_" + std::to_string(colour));
        // Craft level 5 shows two dots with T_JW_Craft4, since (5 - 1) / 3 + 3 is 4 in whole
        // numbers.
        Sprite(Dot(k) + "/Essence", "T_JW_Craft" + std::to_string((craftLevel - 1) / kDots + 3));
    }
    ShowPart("Image", true);
    // The picture is the jewel's own texture, loaded by its asset name.
    if (auto* image = GetGameObject()->GetComponentAt<CommonUI::UIImage>("Image");
        image && image->LoadAssetName() != asset)
        image->LoadImage(asset, false, true, {});
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("Level"))
        label->text(level > kTopShownLevel ? std::string() : "+" + std::to_string(level));
}

void JewelIcon::ShowPart(const std::string& path, bool shown) const {
    if (Engine::GameObject* child = GetGameObject()->FindChild(path)) child->SetActive(shown);
}

void JewelIcon::Sprite(const std::string& path, const std::string& name) const {
    if (auto* sprite = GetGameObject()->GetComponentAt<Engine::UISprite>(path)) sprite->spriteName = name;
}

} // namespace Vek::Module::Inventory
