#pragma once
// The other-equipment window (menu 38), read-only: a strip of the other player's
// heroes, six equipment and three accessory icons of the selected hero, and four
// pages for the selected icon (equipment properties, equipment refining, accessory
// properties, accessory tempering), the second tab showing the refining or tempering
// page. Opened from the other-player panel with its record as the first parameter.

#include "engine/scene/Component.h"
#include "social/otherplayer/OtherPlayerGear.h"
#include "ui/framework/Window.h"

#include <array>
#include <string_view>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::OtherPlayer {

class OtherEquipIcon;

// What an icon shows: an equipment piece or an accessory, or nothing.
struct OtherEquipSource {
    std::shared_ptr<OtherEquipPiece> piece;
    std::shared_ptr<OtherAccessory> accessory;
};

// The four pages: each fills itself from the selected icon's item.
class OtherEquipBase : public Engine::Component {
public:
    virtual void InitData(const OtherPlayerGear* gear, const OtherEquipSource& item) = 0;

protected:
    void Label(const char* path, const std::string& text) const;
    void ShowPart(const char* path, bool shown) const;
    // Shows jewel icons 0 to n - 1 at the socket positions for n open sockets, each with
    // the jewel of its detail word, and hides the others.
    void Sockets(const JewelDetails& jewels, int open) const;
    // Loads the full picture `asset` into the texture of the node at `path`.
    void Image(const char* path, const std::string& asset) const;
    // A piece's look on the equipment pages: its full picture in the texture of
    // "itemImage" with its signet row's effect under it, its name in its quality colour
    // in `nameLabel`, and its battle points.
    void ShowPiece(Inventory::EquipmentItem& piece, const char* nameLabel) const;
    // The battle points beside their caption under "battle", centred on the battle
    // block's x of 202: the value at 202 - h and the caption at 202 + h, h being half of
    // both widths and 8.
    void BattlePoints(int points) const;
    static constexpr float kBattleCentre = 202.f;
};

class OtherEquipView : public Engine::CloneableComponent<OtherEquipView, UI::Window> {
public:
    static constexpr int kMenuId = 38;
    static constexpr std::size_t kIcons = 9, kPages = 4;
    static constexpr const char* kHeroStripPath = "headList";
    static constexpr const char* kHeroCellPath = "headList/HeroCell";
    static constexpr const char* kHeroNamePath = "labelHeroName";
    static constexpr const char* kAccessoryPath = "accessoryContainer";
    static constexpr const char* kGreyAccessoryPath = "accessorygryContainer";
    static constexpr const char* kEquipBlockPath = "equipTransform";
    static constexpr const char* kClosePath = "closeButton";
    static constexpr const char* kHeroBodyPath = "heroBody";

    OtherEquipView();
    OtherEquipView(const OtherEquipView& other);
    std::string_view TypeName() const override { return "OtherEquipView"; }

    void Data(std::shared_ptr<OtherPlayerGear> gear);
    const std::shared_ptr<OtherPlayerGear>& Data() const { return data_; }
    void SelectHero(int heroPosition);
    void OnClickIcon(int icon);
    void Toggle(int id);
    void onToggle(int tab);
    void UpdateAccessoryContainer(bool has);
    int currentTab() const { return currentItem_ > 5 ? _currentTab + 2 : _currentTab; }
    int currentItem() const { return currentItem_; }
    int shownPage() const { return shownPage_; }
    const OtherEquipSource& IconSource(std::size_t icon) const { return sources_[icon]; }

protected:
    void Awake() override;
    void Init() override;

private:
    OtherEquipIcon* Icon(std::size_t icon) const;
    void DeferShow();
    void UpdateView();
    Engine::GameObject* Child(std::string_view path) const;

    std::shared_ptr<OtherPlayerGear> data_;
    std::array<OtherEquipSource, kIcons> sources_{};
    int _currentTab = 0;
    int currentItem_ = 0;
    int shownPage_ = -1;
};

} // namespace Vek::Module::OtherPlayer
