/*
 * Turns a list of candidates into a row of reused cells and sends the chosen one's uid for a bond
 * member. resetList stores the member, clears the row, fills a cell per candidate and preselects
 * the first. A click runs through the cell's isSelect to the panel's OnToggleHandler, which
 * records _uid and unmarks the other cells. Confirming reads _membervo and _uid, so resetList has
 * to run before onSendMessage can send anything.
 */
#include "heroes/window/HeroSelectPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/UISprite.h"
#include "heroes/bonds/YokeVO.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroProperty.h"
#include "heroes/service/HeroLineMessages.h"
#include "heroes/service/HeroService.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/HeroWindowServices.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/HeadIcon.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::Hero {

namespace {
constexpr const char* kHeadPath = "headIcon";
constexpr const char* kBattlePath = "battleLable";
constexpr const char* kSelectPath = "selectSp";
constexpr int kPutIn = 1;
} // namespace

void HeroSelectItem::Awake() {
    // A click can only select; pressing the marked cell again raises nothing, because isSelect
    // reports just the change.
    OnClick(
        this, GetGameObject(), "", [this] { isSelect(true); }, "OnToggleChange");
}

// One of _heroInfo and _item is filled and the other cleared. Cells are reused and uid() prefers
// the item, so a leftover item would hide the uid of a new hero.
void HeroSelectItem::SetSource(const BondCandidate& candidate) {
    auto* head = GetGameObject()->GetComponentAt<CommonUI::HeadIcon>(kHeadPath);
    if (const auto* hero = std::get_if<HeroInfoPtr>(&candidate)) {
        _heroInfo = *hero;
        _item.reset();
        if (head) head->source(_heroInfo);
        const std::int64_t points =
            _heroInfo && _heroInfo->heroProp ? _heroInfo->heroProp->BattlePoints() : 0;
        SetLabel(GetGameObject(), kBattlePath,
                 Utils::StringUtils::AddColor(Text(kBattlePointsText) + std::to_string(points), kHeroColour));
        return;
    }
    _heroInfo.reset();
    _item = std::get<IHeroItems::BondItem>(candidate);
    if (head) {
        // The hero is taken off the head first, then the item's picture, zero stars and border go
        // on by hand; color 3 gives "T_Head_Icon3".
        head->source(nullptr);
        if (head->heroImage) head->heroImage->AssetName(_item->asset);
        head->updateStar(0, 0);
        if (head->borderSp) head->borderSp->spriteName = "T_Head_Icon" + std::to_string(_item->color);
    }
    SetLabel(GetGameObject(), kBattlePath, Utils::StringUtils::AddColor(_item->htmlName, kItemColour));
}

std::uint32_t HeroSelectItem::uid() const {
    if (_item) return _item->uniqueId;
    return _heroInfo ? _heroInfo->uid() : 0;
}

// The handler is raised on a change from false to true and not on deselecting, so the panel can
// unmark cells from inside its own handler without a loop.
void HeroSelectItem::isSelect(bool value) {
    const bool changed = value != _isSelect;
    _isSelect = value;
    ShowChild(GetGameObject(), kSelectPath, value);
    if (value && changed && OnToggleHandler) OnToggleHandler(this);
}

void HeroSelectPanel::Awake() {
    MView::Awake();
    OnClick(
        this, GetGameObject(), kConfirmPath, [this] { onSendMessage(); }, "onSendMessage");
}

std::vector<HeroSelectItem*> HeroSelectPanel::Cells() const {
    std::vector<HeroSelectItem*> cells;
    if (Engine::GameObject* scroll = GetGameObject()->FindChild(kScrollPath))
        for (Engine::GameObject* child : scroll->Children())
            if (auto* cell = child->GetComponent<HeroSelectItem>()) cells.push_back(cell);
    return cells;
}

// Keeps a pointer to `member`, which must stay alive until Close or the next resetList. With 3
// cells and 5 candidates two cells are made; a later list of 2 leaves the other three hidden.
void HeroSelectPanel::resetList(MemberVO& member, const std::vector<BondCandidate>& candidates) {
    _membervo = &member;
    Clean();
    Engine::GameObject* scroll = GetGameObject()->FindChild(kScrollPath);
    Engine::GameObject* templ = GetGameObject()->FindChild(kCellPath);
    if (!scroll || !templ) return;
    std::vector<HeroSelectItem*> cells = Cells();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (i >= cells.size()) {
            Engine::GameObject* made = Engine::Object::Instantiate(*templ, scroll);
            made->SetName("Candidate" + std::to_string(i));
            auto* cell = made->GetComponent<HeroSelectItem>();
            cells.push_back(cell ? cell : made->AddComponent<HeroSelectItem>());
        }
        HeroSelectItem* cell = cells[i];
        cell->GetGameObject()->SetActive(true);
        cell->SetSource(candidates[i]);
        cell->OnToggleHandler = [this](HeroSelectItem* picked) { OnToggleHandler(picked); };
        // Cells stand at x -166, -16, 134 and so on.
        cell->GetGameObject()->SetLocalPosition({static_cast<float>(i) * kCellStep + kFirstCellX, 0.f, 0.f});
    }
    if (!candidates.empty()) SetSelect(candidates.front());
}

void HeroSelectPanel::SetSelect(const BondCandidate& candidate) {
    const auto* hero = std::get_if<HeroInfoPtr>(&candidate);
    const auto* item = std::get_if<IHeroItems::BondItem>(&candidate);
    for (HeroSelectItem* cell : Cells()) {
        // Hidden cells still hold the candidate of an earlier list and must not match.
        if (!cell->GetGameObject()->ActiveSelf()) continue;
        const bool matches = hero ? cell->heroInfo() && *hero && cell->heroInfo()->uid() == (*hero)->uid()
                                  : cell->item() && item && cell->item()->uniqueId == item->uniqueId;
        // Stored here as well, since a cell that is already marked raises no handler.
        if (matches) _uid = cell->uid();
        cell->isSelect(matches);
    }
}

void HeroSelectPanel::OnToggleHandler(HeroSelectItem* cell) {
    _uid = cell->uid();
    for (HeroSelectItem* other : Cells())
        if (other != cell) clearSelect(*other);
}

void HeroSelectPanel::clearSelect(HeroSelectItem& cell) {
    if (cell.GetGameObject()->ActiveSelf()) cell.isSelect(false);
}

// Closes the panel even when no request could be sent.
void HeroSelectPanel::onSendMessage() {
    HeroWindowServices* services = HeroWindowServices::current;
    HeroLineMessages* lines = services && services->heroService ? &services->heroService->lines() : nullptr;
    if (_membervo && lines)
        lines->C_Hero_LightYoke_0x12B(kPutIn, _membervo->mainHeroUid, static_cast<int>(_uid),
                                      _membervo->yokeId, _membervo->type == MemberVO::kHeroBond ? 0 : 1);
    Close();
}

void HeroSelectPanel::Close() {
    _membervo = nullptr;
    GetGameObject()->SetActive(false);
}

// Cells are hidden and kept, not destroyed, so that resetList can fill them again.
void HeroSelectPanel::Clean() {
    for (HeroSelectItem* cell : Cells()) {
        cell->OnToggleHandler = nullptr;
        cell->isSelect(false);
        cell->GetGameObject()->SetActive(false);
    }
}

} // namespace Vek::Module::Hero
