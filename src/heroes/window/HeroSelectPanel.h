#pragma once
// The picker a bond slot opens to put a member in: one cell per candidate (an idle hero
// of the member's id, or a held item that matches an equipment member), the first
// preselected; confirming sends the put-in request with the chosen uid.

#include "heroes/core/IHeroItems.h"
#include "ui/framework/MView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace Vek::Module::Hero {

class HeroInfo;
class MemberVO;

using HeroInfoPtr = std::shared_ptr<HeroInfo>;
using BondCandidate = std::variant<HeroInfoPtr, IHeroItems::BondItem>;

class HeroSelectItem : public Engine::CloneableComponent<HeroSelectItem> {
public:
    static constexpr int kHeroColour = 6, kItemColour = 0;
    static constexpr int kBattlePointsText = 247;

    std::string_view TypeName() const override { return "HeroSelectItem"; }

    // Raised with the cell when the player picks it.
    std::function<void(HeroSelectItem*)> OnToggleHandler;

    void SetSource(const BondCandidate& candidate);
    const HeroInfoPtr& heroInfo() const { return _heroInfo; }
    const std::optional<IHeroItems::BondItem>& item() const { return _item; }
    // The uid the put-in request names: the item's unique id, else the hero's uid.
    std::uint32_t uid() const;
    bool isSelect() const { return _isSelect; }
    void isSelect(bool value);

protected:
    void Awake() override;

private:
    HeroInfoPtr _heroInfo;
    std::optional<IHeroItems::BondItem> _item;
    bool _isSelect = false;
};

class HeroSelectPanel : public Engine::CloneableComponent<HeroSelectPanel, UI::MView> {
public:
    static constexpr const char* kScrollPath = "scrollView";
    static constexpr const char* kCellPath = "item";
    static constexpr const char* kConfirmPath = "confirm";
    static constexpr float kCellStep = 150.f, kFirstCellX = -166.f;

    HeroSelectPanel() = default;
    HeroSelectPanel(const HeroSelectPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "HeroSelectPanel"; }

    void resetList(MemberVO& member, const std::vector<BondCandidate>& candidates);
    void SetSelect(const BondCandidate& candidate);
    void OnToggleHandler(HeroSelectItem* cell);
    void onSendMessage();
    void Close();
    // Deselects `cell` when it is shown.
    void clearSelect(HeroSelectItem& cell);
    void Clean();
    std::uint32_t selectedUid() const { return _uid; }

protected:
    void Awake() override;

private:
    std::vector<HeroSelectItem*> Cells() const;

    MemberVO* _membervo = nullptr;
    std::uint32_t _uid = 0;
};

} // namespace Vek::Module::Hero
