/*
 * Shows one gift's level state and sends the requests to raise it. SetParameters takes the hero
 * and the gift, and source() binds the gift's change signal and draws everything once. From then
 * on each change redraws the labels and attribute rows through onChange, which also starts the
 * closing timer once the gift is complete. The buttons don't alter the gift: clickUp only asks the
 * manager, and the window redraws when the gift's signal fires.
 */
#include "heroes/redheroview/RedHeroGiftUpdataView.h"

#include "core/CallUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "heroes/redhero/RedHeroGiftLine.h"
#include "heroes/redhero/RedHeroManager.h"
#include "heroes/redhero/RedHeroModel.h"
#include "heroes/redheroview/RedHeroViewPorts.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/PropItem.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"
#include "proto/RedHeroGiftConfig.h"
#include "ui/text/CompositeFormat.h"
#include "widgets/effects/ParticleEffects.h"
#include "widgets/icons/UIImage.h"

#include <any>
#include <array>
#include <string>

namespace Vek::Module::Hero {
namespace {

constexpr const char* kRowGrid = "uigrid";
// Row 0 stands for the level reached and row 1 for the next one; refreshPops relies on this order.
constexpr const char* kRows[] = {"uigrid/prop0", "uigrid/prop1"};
constexpr const char* kDescribe = "describeText";
constexpr const char* kWarn = "warnText";
constexpr const char* kButtonGrid = "grid";
constexpr const char* kBuy = "grid/buttonObj1";
constexpr const char* kBuyMore = "grid/buttonObj2";

void Reposition(Engine::GameObject* root, std::string_view path) {
    if (auto* grid = root->GetComponentAt<Engine::UIGrid>(path)) grid->Reposition();
}

} // namespace

void RedHeroGiftUpdataView::Awake() {
    Engine::GameObject* root = GetGameObject();
    if (Engine::GameObject* node = root->FindChild("particle")) {
        particle = node->GetComponent<Effects::ParticleUtil>();
        if (!particle) particle = node->AddComponent<Effects::ParticleUtil>();
        // Still from the start: the parameters may come before the window starts.
        particle->Stop();
    }
    Hero::OnClick(
        this, root, kBuy, [this] { onClickUp(); }, "onClickUp");
    Hero::OnClick(
        this, root, kBuyMore, [this] { onClickUpMore(); }, "onClickUpMore");
    Hero::OnClick(
        this, root, "BtnClose", [this] { Hide(); }, "Hide");
    Window::Awake();
}

void RedHeroGiftUpdataView::OnDestroy() {
    CancelHide();
    // The listener captures this window, so it has to leave the gift's signal before the window is
    // gone.
    changeListener_.Remove();
    Window::OnDestroy();
}

void RedHeroGiftUpdataView::SetParameters(UI::Parameters values) {
    std::shared_ptr<HeroInfo> given;
    RedHeroGiftVO* gift = nullptr;
    if (values && values->size() >= 2) {
        // Both values are copied out here because `values` is moved away below. The held types
        // must match exactly: a raw HeroInfo pointer, say, would read as absent and leave the
        // window on its earlier gift.
        if (const auto* h = std::any_cast<std::shared_ptr<HeroInfo>>(&(*values)[0])) given = *h;
        if (auto* const* g = std::any_cast<RedHeroGiftVO*>(&(*values)[1])) gift = *g;
    }
    Window::SetParameters(std::move(values));
    if (!given || !gift) return;
    // The hero has to be in place first: source() draws at once, and refreshLable works out the
    // spent points from the hero's model.
    hero = std::move(given);
    source(gift);
}

void RedHeroGiftUpdataView::source(RedHeroGiftVO* gift) {
    if (!manager) {
        const auto& managerOf = RedHeroViewPorts::Current().manager;
        manager = managerOf ? managerOf() : nullptr;
    }
    // Dropped before `_vo` changes, so the window follows one gift at a time; a null gift leaves
    // it following none.
    changeListener_.Remove();
    _vo = gift;
    if (!_vo) return;
    changeListener_ = Engine::Subscription(&_vo->change, _vo->change.AddListener([this] { onChange(); }));
    refreshLable(true);
    refreshPops();
    resetImage();
}

void RedHeroGiftUpdataView::initView() {
    refreshLable(true);
    refreshPops();
}

void RedHeroGiftUpdataView::resetImage() {
    if (!_vo || !_vo->config) return;
    Engine::GameObject* root = GetGameObject();
    if (auto* icon = root->GetComponentAt<CommonUI::UIImage>("icon"))
        icon->AssetName(_vo->config->assetName());
    const bool second = _vo->config->assetType() == 1;
    ShowChild(root, "brode1", !second);
    ShowChild(root, "brode2", second);
}

void RedHeroGiftUpdataView::onChange() {
    refreshLable(true);
    refreshPops();
    // A timer index of 0 or more means the closing is already scheduled, so further changes of a
    // complete gift don't start a second timer.
    if (!_vo || !_vo->childIsOpen() || _timeIndex >= 0) return;
    // The callback holds a Ref rather than `this`, so it can find out that the window no longer
    // exists and then does nothing.
    _timeIndex = Core::CallUtil::Instance().SetTimeOut(
        [self = Engine::Ref<RedHeroGiftUpdataView>(this)] {
            if (RedHeroGiftUpdataView* view = self.Get()) {
                // This timer is spent, so its index is cleared before Hide(): hidePending() turns
                // false and CancelHide has nothing left to clear.
                view->_timeIndex = -1;
                view->Hide();
            }
        },
        kHideDelay);
}

void RedHeroGiftUpdataView::CancelHide() {
    if (_timeIndex >= 0) Core::CallUtil::Instance().ClearTimeOut(_timeIndex);
    _timeIndex = -1;
}

void RedHeroGiftUpdataView::refreshLable(bool hasAnimation) {
    const Core::PB::RedHeroGiftConfig* row = _vo ? _vo->config : nullptr;
    if (!row) return;
    Engine::GameObject* root = GetGameObject();
    const bool described = !row->describe().empty();
    // A description takes the place of the attribute rows. refreshPops still fills the rows, but
    // under a hidden grid.
    ShowChild(root, kRowGrid, !described);
    ShowChild(root, kDescribe, described);
    if (described) SetLabel(root, kDescribe, row->describe());
    SetLabel(root, "sname", row->name());
    if (auto* icon = root->GetComponentAt<CommonUI::UIImage>("icon")) icon->AssetName(row->assetName());
    SetLabel(root, "levelText",
             Text(kLevelText) + std::to_string(_vo->level()) + "/" + std::to_string(_vo->totalLevel()));
    const bool complete = _vo->childIsOpen();
    if (_vo->canUp() && !complete) {
        const RedHeroModel* model = hero && hero->heroVO ? RedHeroModel::Of(*hero->heroVO) : nullptr;
        // Spent points are the total less the free ones: 30 in total with 12 free makes 18, so a
        // row with a totalLimit of 20 shows the warning with 18 and 20 and hides both buttons.
        const int spent = model ? model->giftTotalPoint - model->giftPoint : 0;
        if (spent < static_cast<int>(row->totalLimit())) {
            const std::array<Utils::FormatArg, 2> args{Utils::FormatArg(spent),
                                                       Utils::FormatArg(static_cast<int>(row->totalLimit()))};
            ShowChild(root, kWarn, true);
            SetLabel(root, kWarn, Utils::FormatStandard(Text(kShortOfPointsKey), args).value_or(""));
            ShowChild(root, kBuy, false);
            ShowChild(root, kBuyMore, false);
        } else {
            ShowChild(root, kWarn, false);
            ShowChild(root, kBuy, true);
            // A one-level gift leaves the buy-more button as it was.
            if (_vo->totalLevel() > 1) ShowChild(root, kBuyMore, true);
            Reposition(root, kButtonGrid);
        }
    } else {
        ShowChild(root, kWarn, true);
        SetLabel(root, kWarn, Text(complete ? kCompleteText : kParentText));
        ShowChild(root, kBuy, false);
        ShowChild(root, kBuyMore, false);
    }
    if (hasAnimation && particle) particle->PlayOnce();
}

void RedHeroGiftUpdataView::ShowFirstProp(int index, const Core::PB::RedHeroGiftConfig* row) {
    if (!row || row->props.empty()) return;
    Engine::GameObject* root = GetGameObject();
    const char* path = kRows[index];
    auto* item = root->GetComponentAt<PropItem>(path);
    const auto prop = Props::PropStatic::ToProp(row->props.front());
    if (!item || !prop) return;
    item->SetProp(Props::PlusSign(prop->ValueStr()), *prop);
    ShowChild(root, path, true);
}

// Configs count from 0, so getConfig(level - 1) belongs to the level reached and getConfig(level)
// to the next. At level 2 of 5 the rows take configs 1 and 2; at level 0 row 0 is hidden and row 1
// takes config 0; at level 5 row 0 takes config 4 and row 1 is hidden.
void RedHeroGiftUpdataView::refreshPops() {
    if (!_vo || _vo->totalLevel() == 0) return;
    Engine::GameObject* root = GetGameObject();
    const int level = _vo->level(), total = _vo->totalLevel();
    if (level <= 0) {
        ShowChild(root, kRows[0], false);
        ShowFirstProp(1, _vo->getConfig(0));
    } else if (level < total) {
        ShowFirstProp(0, _vo->getConfig(level - 1));
        ShowFirstProp(1, _vo->getConfig(level));
    } else {
        ShowFirstProp(0, _vo->getConfig(total - 1));
        ShowChild(root, kRows[1], false);
    }
    Reposition(root, kRowGrid);
}

void RedHeroGiftUpdataView::onClickUp() { clickUp(0); }
void RedHeroGiftUpdataView::onClickUpMore() { clickUp(1); }

void RedHeroGiftUpdataView::clickUp(int type) {
    if (!hero || !_vo || !manager) return;
    // Captures the ids by value and not the window, because the confirmation may run it later,
    // when the window shows another gift. The manager pointer must still be valid then.
    auto send = [manager = manager, uid = static_cast<int>(hero->uid()), pos = _vo->id(), type] {
        manager->SendRedHeroGiftAssign(uid, pos, type);
    };
    const Core::PB::RedHeroGiftConfig* row = _vo->config;
    RedHeroGiftLine* tree = row && !row->rejects.empty() ? manager->getGiftLine(*hero) : nullptr;
    // Looks up just the first entry of `rejects`. A gift that isn't in the tree, or is at level 0,
    // excludes nothing, and the request goes out without a question.
    const RedHeroGiftVO* rejected = tree ? tree->gift(row->rejects.front()) : nullptr;
    if (!rejected || rejected->level() <= 0) return send();
    if (auto& message = RedHeroViewPorts::Current().message) message(kRejectMessage, send);
}

} // namespace Vek::Module::Hero
