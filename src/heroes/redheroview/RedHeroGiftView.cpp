/*
 * Builds a cell for each gift of the hero's tree and keeps the cells, the section visibility and
 * the point label up to date. source() fetches the tree from the manager, and initItems copies the
 * saved levels from the hero's model into the gifts before binding the cells. Each cell then
 * listens to its own gift. When a gate cell sees its gift become complete or lose that state, it
 * calls back into RestPosition, which walks the tree again and switches the existing cells on or
 * off.
 */
#include "heroes/redheroview/RedHeroGiftView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIScrollView.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "heroes/redhero/RedHeroGiftLine.h"
#include "heroes/redhero/RedHeroManager.h"
#include "heroes/redhero/RedHeroModel.h"
#include "heroes/redheroview/RedHeroViewPorts.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/HeroWindowServices.h"
#include "ui/text/Localized.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/UIImage.h"

#include <any>
#include <string>

namespace Vek::Module::Hero {
namespace {

constexpr const char* kScrollView = "scrollView";
constexpr const char* kCellTemplate = "itemPre";
constexpr float kGraySaturation = 0.f, kGrayContrast = 1.f;

// Null while no manager port is set, so callers check the result.
RedHeroManager* Manager() {
    const auto& manager = RedHeroViewPorts::Current().manager;
    return manager ? manager() : nullptr;
}

// Icon and frame of a gift's current row: frame type 1 shows the second frame.
void ShowGiftImage(Engine::GameObject* root, const RedHeroGiftVO& gift) {
    if (!gift.config) return;
    if (auto* icon = root->GetComponentAt<CommonUI::UIImage>("img"))
        icon->AssetName(gift.config->assetName());
    const bool second = gift.config->assetType() == 1;
    ShowChild(root, "brode1", !second);
    ShowChild(root, "brode2", second);
}

// A missing gate counts as incomplete, so callers test for one first; otherwise a tree whose first
// section has no gate would hide everything after it.
bool Complete(const RedHeroGiftVO* gate) { return gate && gate->level() >= gate->totalLevel(); }

} // namespace

void RedHeroGiftItem::Awake() {
    Hero::OnClick(
        this, GetGameObject(), "", [this] { OnClick(); }, "OnClick");
}

// The listener captures this cell, so it has to leave the gift's signal before the cell is gone.
void RedHeroGiftItem::OnDestroy() { changeListener_.Remove(); }

void RedHeroGiftItem::source(RedHeroGiftVO* gift) {
    changeListener_.Remove();
    _vo = gift;
    if (!_vo) return;
    changeListener_ = Engine::Subscription(&_vo->change, _vo->change.AddListener([this] { onChange(); }));
    // Taken before the first onChange(), so binding a gift that is already complete isn't mistaken
    // for a gate that has just opened. Otherwise RestPosition would run while initItems is still
    // filling `items`.
    childIsOpen = _vo->childIsOpen();
    onChange();
}

void RedHeroGiftItem::onChange() {
    if (!_vo) return;
    resetLine();
    resetImage();
    resetLevel();
    resetColorEffect();
    const bool open = _vo->childIsOpen();
    // Cells that aren't gates stop here after redrawing, and so does a gate whose state stayed the
    // same, for example when it goes from level 1 to 2 of 5.
    if (!moduleConfine || open == childIsOpen) return;
    // Losing the gate (a reset) also puts the scroll view back to its start.
    const bool wasOpen = childIsOpen;
    // Stored before the callback, so a change raised while it runs is compared with the new state
    // and isn't reported twice.
    childIsOpen = open;
    if (RestPosition) RestPosition(wasOpen);
}

// Shows the one line picture whose number equals the direction; a direction outside 0 to 2 hides
// all three.
void RedHeroGiftItem::resetLine() {
    const int direction = _vo->direction();
    for (int line = 0; line < kLines; ++line)
        ShowChild(GetGameObject(), "lines/line" + std::to_string(line), line == direction);
}

void RedHeroGiftItem::resetImage() { ShowGiftImage(GetGameObject(), *_vo); }

void RedHeroGiftItem::resetLevel() {
    SetLabel(GetGameObject(), "textLable",
             std::to_string(_vo->level()) + "/" + std::to_string(_vo->totalLevel()));
}

// A gift that can't be raised is grayed and its level text hidden, whatever level resetLevel has
// just written.
void RedHeroGiftItem::resetColorEffect() {
    const bool canUp = _vo->canUp();
    if (auto* effect = GetGameObject()->GetComponent<Widgets::ColorEffect>()) {
        if (canUp)
            effect->ToNormal(true);
        else
            effect->ToGray(true, kGraySaturation, kGrayContrast);
    }
    ShowChild(GetGameObject(), "textLable", canUp);
}

void RedHeroGiftItem::OnClick() {
    // The order and the exact types matter: the level window casts the first value to a
    // shared_ptr<HeroInfo> and the second to a RedHeroGiftVO pointer, and ignores the pair if
    // either cast fails.
    if (auto& open = RedHeroViewPorts::Current().openMenu; open && _vo)
        open(kLevelMenu, std::make_shared<std::vector<std::any>>(std::vector<std::any>{hero, _vo}));
}

void RedHeroGiftView::Awake() {
    Window::Awake();
    Hero::OnClick(
        this, GetGameObject(), "resetButton", [this] { OnClickReset(); }, "OnClickReset");
    if (Engine::GameObject* cell = GetGameObject()->FindChild(kCellTemplate)) cell->SetActive(false);
    redHeroManager = Manager();
    if (redHeroManager)
        pointListener_ = Engine::Subscription(
            &redHeroManager->redPointChange,
            redHeroManager->redPointChange.AddListener([this](int uid) { onGiftPointChange(uid); }));
}

// Any hero's gift points change the reset's red point.
void RedHeroGiftView::onGiftPointChange(int uid) {
    static_cast<void>(uid);
    resetPoint();
}

void RedHeroGiftView::OnDestroy() {
    pointListener_.Remove();
    Window::OnDestroy();
}

void RedHeroGiftView::SetParameters(UI::Parameters values) {
    std::shared_ptr<HeroInfo> hero;
    // The hero is copied out before `values` is moved on to the base window.
    if (values && !values->empty())
        if (const auto* given = std::any_cast<std::shared_ptr<HeroInfo>>(&values->front())) hero = *given;
    Window::SetParameters(std::move(values));
    if (hero) source(std::move(hero));
}

void RedHeroGiftView::source(std::shared_ptr<HeroInfo> hero) {
    if (!redHeroManager) redHeroManager = Manager();
    _hero = std::move(hero);
    initItems();
    resetPoint();
    if (!_hero || !_hero->heroVO) return;
    if (auto* portrait = GetGameObject()->GetComponentAt<CommonUI::UIImage>("img")) {
        HeroWindowServices* services = HeroWindowServices::current;
        const std::uint64_t activated =
            services && services->avatarActivated ? services->avatarActivated() : std::uint64_t{0};
        portrait->AssetName(HeroInfo::AvatarAssets(*_hero->heroVO, activated));
    }
}

void RedHeroGiftView::initItems() {
    RedHeroGiftLine* tree = _hero && redHeroManager ? redHeroManager->getGiftLine(*_hero) : nullptr;
    Engine::GameObject* scroll = GetGameObject()->FindChild(kScrollView);
    Engine::GameObject* cellTemplate = GetGameObject()->FindChild(kCellTemplate);
    if (!tree || !scroll || !cellTemplate) return;
    const RedHeroModel* model = RedHeroModel::Of(*_hero->heroVO);
    bool visible = true;
    const RedHeroGiftVO* gate = nullptr;
    for (const auto& [moduleId, section] : tree->giftModules()) {
        for (RedHeroGiftVO* gift : section.vos) {
            const auto index = static_cast<std::size_t>(gift->id() - 1);
            // Gift ids start at 1 and the saved levels at 0, so gift 3 reads giftLevel[2]. The
            // test for a positive id covers id 0, whose index would wrap to a huge number. Without
            // a saved level the gift gets 0.
            gift->level(model && gift->id() > 0 && index < model->giftLevel.size() ? model->giftLevel[index]
                                                                                   : 0);
            Engine::GameObject* node = Engine::Object::Instantiate(*cellTemplate, scroll);
            // Cells are 130 apart and y counts downwards from 260: a gift at x 2, y 1 lands at
            // (260, 130), and one at y 3 at -130.
            node->SetLocalPosition({gift->x() * kCellSize, kTopRow - gift->y() * kCellSize, 0.f});
            node->SetActive(visible);
            auto* cell = node->GetComponent<RedHeroGiftItem>();
            if (!cell) cell = node->AddComponent<RedHeroGiftItem>();
            cell->hero = _hero;
            if (gift->id() == section.openConfineId) {
                cell->moduleConfine = true;
                cell->RestPosition = [this](bool resetPosition) { RestPosition(resetPosition); };
                gate = gift;
            }
            cell->source(gift);
            items.push_back(cell);
        }
        // Judged after the whole section, so a gate never hides its own section. Once false,
        // `visible` stays false: with the first gate at 3 of 5, the second section and all later
        // ones start hidden even if their own gates are complete. A section without a gate tests
        // the previous one again, which changes nothing.
        if (gate) visible = visible && Complete(gate);
    }
    ResetScroll();
}

void RedHeroGiftView::RestPosition(bool resetPosition) {
    RedHeroGiftLine* tree = _hero && redHeroManager ? redHeroManager->getGiftLine(*_hero) : nullptr;
    if (!tree) return;
    bool visible = true;
    const RedHeroGiftVO* gate = nullptr;
    std::size_t index = 0;
    for (const auto& [moduleId, section] : tree->giftModules()) {
        for (const RedHeroGiftVO* gift : section.vos) {
            // One running index pairs cells with gifts, so this walk has to follow the same order
            // in which initItems stored the cells.
            if (index < items.size()) items[index++]->GetGameObject()->SetActive(visible);
            if (gift->id() == section.openConfineId) gate = gift;
        }
        if (gate) visible = visible && Complete(gate);
    }
    // True when a gate has closed: the sections the player had scrolled to may have vanished. An
    // opening gate leaves the scroll position alone.
    if (resetPosition) ResetScroll();
}

void RedHeroGiftView::ResetScroll() {
    if (auto* scroll = GetGameObject()->GetComponentAt<Engine::UIScrollView>(kScrollView))
        scroll->ResetPosition();
}

void RedHeroGiftView::resetPoint() {
    const RedHeroModel* model = _hero && _hero->heroVO ? RedHeroModel::Of(*_hero->heroVO) : nullptr;
    // Shows 0/0 when the hero has no model.
    const int free = model ? model->giftPoint : 0, total = model ? model->giftTotalPoint : 0;
    SetLabel(GetGameObject(), "pointLable",
             Utils::Text(kPointText) + std::to_string(free) + "/" + std::to_string(total));
}

void RedHeroGiftView::OnClickReset() {
    // Only sends the request. The cells and the point label follow later through the gifts' change
    // signals and redPointChange.
    if (redHeroManager && _hero) redHeroManager->SendRedHeroResetGif(_hero->uid());
}

} // namespace Vek::Module::Hero
