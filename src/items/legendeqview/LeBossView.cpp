/*
 * Fills the boss area for one difficulty and sends its fights and sweeps. LeBossView fetches the
 * difficulty's rows and hands them either to the grid cells, which open the info window on a
 * click, or to the single panel, which sends the request itself. BossFightLayout picks fight or
 * sweep from the model's record of defeated bosses. The single panel also listens to the model for
 * results and purchases, and must be closed to let go of those listeners.
 */
#include "items/legendeqview/LeBossView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/HeroInfo.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/legendeq/LegendEqConfigManager.h"
#include "items/legendeq/LegendEqService.h"
#include "items/legendeqview/LegendBossViewKit.h"
#include "widgets/controls/CountField.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/ItemModel.h"

#include <algorithm>

namespace Vek::Module::LegendEquip {
namespace {

constexpr float kCountResetDelay = 0.2f;
constexpr float kPanelRewardX = -100.f, kPanelRewardStep = 100.f, kPanelRewardY = 3.f;
constexpr Engine::Vector3 kPanelSweepButton{27.f, -217.f, 0.f}, kPanelFightButton{27.f, -140.f, 0.f};

// Null when no createHero function is installed, so callers must cope with a missing hero.
std::shared_ptr<Hero::HeroInfo> BossHero(int heroId) {
    const auto& create = LegendBossViewPorts::Current().createHero;
    return create ? create(heroId) : nullptr;
}

// Touches a count of 0 only; a number the player has already chosen survives a redraw.
void KeepAtLeastOne(Widgets::CountField* count) {
    if (count && count->CountNow() == 0) count->CountNow(1);
}

} // namespace

// ---- boss cell ----

void LeBossCell::Awake() {
    Dungeon::OnClick(
        GetGameObject(), "button", [this] { OnClick(); }, this, "OnClick");
    MView::Awake();
}

// Must run before openId, which compares against this row's id. Without a hero the name label
// keeps its former text.
void LeBossCell::setCellData(const LegendEqBossConfig* row) {
    if (!row || !Config()) return;
    currentConfig_ = row;
    hero_ = BossHero(row->bossId());
    if (hero_)
        SetLabel(GetGameObject(), "info/nameLabel",
                 row->chapterName() + Text(kNameJoinText) + HeroName(hero_.get()));
}

void LeBossCell::openId(int value) {
    _openId = value;
    updateLockIcon();
}

// Bosses unlock in order of row id: with an open id of 5, rows up to 5 show their info and row 6
// shows the lock. A cell that has no row yet is left alone.
void LeBossCell::updateLockIcon() {
    if (!currentConfig_) return;
    const bool locked = _openId < currentConfig_->id();
    SetShown(GetGameObject(), "info", !locked);
    SetShown(GetGameObject(), "lockIcon", locked);
}

void LeBossCell::OnClick() {
    LegendEqConfigManager* config = Config();
    if (!currentConfig_ || !config) return;
    // Asks the model rather than the cell's own _openId, so a click follows the current progress
    // even if the lock icon hasn't been refreshed.
    if (config->model().openId < currentConfig_->id()) return ShowSysmsg(kLockedMessage);
    // LeBossInfoView reads these two by position and exact type, a const row pointer and then a
    // shared hero pointer, so neither order nor type may change on one side alone.
    OpenMenu(LegendEqService::kBossInfoMenu, {currentConfig_, hero_});
}

// ---- fight or sweep ----

bool BossFightLayout::Apply(Engine::GameObject* root, const LegendEqBossConfig& row,
                            Widgets::CountField* count) {
    LegendEqConfigManager* config = Config();
    const LeBossModel* model = config ? &config->model() : nullptr;
    // The maximum is kept at 1 or more, so that the count of 1 set below still fits when lave_num
    // is 0.
    if (count && model) count->CountMax(std::max(model->lave_num, 1));
    // Without a model the boss counts as not defeated, and the fight layout is shown.
    const bool sweep = model && model->Defeated(row.id());
    SetLabel(root, "button/Label", Text(sweep ? kSweepText : kFightText));
    SetShown(root, "multipleChoice", sweep);
    if (sweep) KeepAtLeastOne(count);
    return sweep;
}

// Checks the model again at the click instead of trusting the layout last drawn. A fight is sent
// with a count of 0; a sweep is sent with at least 1, so a missing count field means one battle.
void BossFightLayout::Send(const LegendEqBossConfig& row, Widgets::CountField* count) {
    LegendEqConfigManager* config = Config();
    LegendEqService* service = Service();
    if (!config || !service) return;
    if (!config->model().Defeated(row.id()))
        return service->sendLegendBossInfo(row.id(), 0, LegendEqService::Fight);
    service->sendLegendBossInfo(row.id(), std::max(count ? count->CountNow() : 1, 1), LegendEqService::Sweep);
    // The view may be closed and its field freed before the delay ends, hence the weak reference.
    if (count)
        Delay(
            [weak = Engine::Ref<Widgets::CountField>(count)] {
                if (Widgets::CountField* alive = weak.Get()) alive->CountNow(1);
            },
            kCountResetDelay);
}

// Icons run in one row from x0: a start of -100 and a step of 100 put three items at -100, 0 and
// 100.
void BossFightLayout::ShowRewards(Engine::GameObject* root, const LegendEqBossConfig& row, float x0,
                                  float step, float y) {
    Engine::GameObject* parent = root->FindChild("itemParent");
    Engine::GameObject* prefab = root->FindChild("itemTemplate");
    // Every redraw comes through here, so the old icons go first or they would pile up under the
    // new ones.
    DestroyChildren(parent);
    if (!parent || !prefab) return;
    auto* factory = Inventory::ItemFactory::instance.get();
    for (std::size_t i = 0; i < row.itemId.size(); ++i) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*prefab, parent);
        copy->SetName("item" + std::to_string(row.itemId[i]));
        copy->SetLayer(parent->Layer());
        copy->SetActive(true);
        copy->SetLocalPosition({x0 + step * static_cast<float>(i), y, 0.f});
        if (auto* icon = copy->GetComponent<CommonUI::ItemIcon>()) {
            icon->ItmHideFlag(CommonUI::ItemHideFlag::ItemCount);
            if (factory) icon->MItem(factory->MakeItem(row.itemId[i], 1));
        }
    }
}

// ---- single-boss panel ----

void LeBossNewView::Awake() {
    Dungeon::OnClick(
        GetGameObject(), "button",
        [this] {
            // _config is read at the click, so this one handler, bound in Awake, serves whichever
            // boss setData puts in later.
            if (_config) BossFightLayout::Send(*_config, count_.Get());
        },
        this, "OnClick");
    if (LegendEqConfigManager* config = Config()) FollowBuyCount(config->model());
    MView::Awake();
}

// Called from both Awake and setData; removing first keeps it to a single subscription.
void LeBossNewView::FollowBuyCount(LeBossModel& model) {
    buyListener_.Remove();
    buyListener_ = Engine::Subscription(&model.equipBossBuyCountSignal,
                                        model.equipBossBuyCountSignal.AddListener([this] { updateTimes(); }));
}

// The handlers capture this panel directly, without a weak reference, so they must be detached
// before it is destroyed.
void LeBossNewView::OnDestroy() {
    setClose();
    MView::OnDestroy();
}

// Takes the first row only. With no rows _config is null, and then neither the redraw nor the
// button does anything.
void LeBossNewView::setData(const std::vector<const LegendEqBossConfig*>& rows) {
    LegendEqConfigManager* config = Config();
    if (!config) return;
    LeBossModel& model = config->model();
    resultListener_.Remove();
    resultListener_ = Engine::Subscription(&model.equipBossResultSiganl,
                                           model.equipBossResultSiganl.AddListener([this] { updateView(); }));
    // The window's hide let go of the purchase listener with the others: follow it again.
    FollowBuyCount(model);
    _config = rows.empty() ? nullptr : rows.front();
    // setClose takes the handler off the field, so it has to be bound again each time the panel is
    // filled.
    count_ = Widgets::CountField::BindOn(GetGameObject()->FindChild("countField"), [this](int value) {
        if (value == 0 && count_) count_->CountNow(1);
    });
    if (count_) count_->CountNow(1);
    updateView();
}

// The part of a redraw that depends on fight or sweep: text, count group, maximum and button
// position.
void LeBossNewView::Layout() {
    if (!_config) return;
    const bool sweep = BossFightLayout::Apply(GetGameObject(), *_config, count_.Get());
    if (Engine::GameObject* button = GetGameObject()->FindChild("button"))
        button->SetLocalPosition(sweep ? kPanelSweepButton : kPanelFightButton);
}

void LeBossNewView::updateView() {
    Layout();
    if (_config)
        BossFightLayout::ShowRewards(GetGameObject(), *_config, kPanelRewardX, kPanelRewardStep,
                                     kPanelRewardY);
}

// A purchase can change how many battles are left but not the rewards, so the icons aren't
// rebuilt.
void LeBossNewView::updateTimes() { Layout(); }

// Runs on closing and again from OnDestroy, so it has to bear repeated calls. _config stays set;
// setData attaches everything anew.
void LeBossNewView::setClose() {
    resultListener_.Remove();
    buyListener_.Remove();
    if (Widgets::CountField* field = count_.Get()) field->OnChange = nullptr;
}

// ---- boss view ----

std::vector<LeBossCell*> LeBossView::Cells() {
    // Collected afresh at each call, in child order; that order decides which boss lands in which
    // cell.
    std::vector<LeBossCell*> cells;
    if (Engine::GameObject* container = GetGameObject()->FindChild("cellContainer"))
        for (Engine::GameObject* child : container->Children())
            if (auto* cell = child->GetComponent<LeBossCell>()) cells.push_back(cell);
    return cells;
}

LeBossNewView* LeBossView::Panel() {
    Engine::GameObject* panel = GetGameObject()->FindChild("lebossNewView");
    return panel ? panel->GetComponent<LeBossNewView>() : nullptr;
}

void LeBossView::setData(int difficulty) {
    LegendEqConfigManager* config = Config();
    if (!config) return;
    configList_ = config->bossContentList(difficulty);
    Engine::GameObject* self = GetGameObject();
    // Difficulty 6 still gets the grid, 7 the single panel.
    const bool single = difficulty >= kSinglePanelDifficulty;
    if (Engine::GameObject* background = self->FindChild("background"))
        if (auto* sprite = background->GetComponent<Engine::UISprite>())
            sprite->spriteName = single ? kSingleBackground : kGridBackground;
    SetShown(self, "cellContainer", !single);
    SetShown(self, "lebossNewView", single);
    LeBossModel& model = config->model();
    if (single) {
        if (LeBossNewView* panel = Panel()) panel->setData(configList_);
        // In the grid the info window records the current boss when a cell is opened. The single
        // panel has no such step, so the boss is recorded here, ready for the sweep result
        // window's title.
        model.currentBossConfig = configList_.empty() ? nullptr : configList_.front();
        model.currentBossHero = configList_.empty() ? nullptr : BossHero(configList_.front()->bossId());
        return;
    }
    const std::vector<LeBossCell*> cells = Cells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A difficulty with fewer bosses than the grid has cells leaves the rest hidden.
        const bool filled = i < configList_.size();
        cells[i]->GetGameObject()->SetActive(filled);
        if (!filled) continue;
        // Row first, then open id: the lock state is worked out from both.
        cells[i]->setCellData(configList_[i]);
        cells[i]->openId(model.openId);
    }
}

// Refreshes the locks alone; rows and names stay as setData left them.
void LeBossView::updateData() {
    LegendEqConfigManager* config = Config();
    if (!config) return;
    for (LeBossCell* cell : Cells()) cell->openId(config->model().openId);
}

// The grid cells subscribe to no signals, so only the panel has anything to release.
void LeBossView::setClose() {
    if (LeBossNewView* panel = Panel()) panel->setClose();
}

} // namespace Vek::Module::LegendEquip
