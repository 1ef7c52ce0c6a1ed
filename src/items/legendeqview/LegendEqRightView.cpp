/*
 * Shows the hero's equipment texts, the cost of the next stage, and the buttons that pay for it.
 * Binding a hero rebuilds the cost icons, then updateView looks up the rows for his forge level,
 * lays out the texts and, for the player's own hero, lets DecideStageButton choose button, tip and
 * cost. A click reads the hero's state afresh and sends the matching request. The configuration
 * rows kept as fields are shared: updateView has to run before UpdateAutoBuyBtn, since the
 * material check reads the rows it found.
 */
#include "items/legendeqview/LegendEqRightView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/window/HeroView.h"
#include "heroes/window/HeroWindowServices.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/legendeq/LegendEqConfigManager.h"
#include "items/legendeq/LegendEqService.h"
#include "items/legendeqview/LegendBossViewKit.h"
#include "items/legendeqview/LegendEqScreenRules.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/Localized.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/ItemModel.h"

#include <array>

namespace Vek::Module::LegendEquip {
namespace {

constexpr const char* kContainer = "materialContainer/itemContainer";
constexpr const char* kButton = "btn_sp";
constexpr const char* kTip = "tip_label";
// The texts scroll in the scroll view.
constexpr const char* kProp = "scrollView/equip_prop";
constexpr const char* kDesc = "scrollView/equip_desc";
constexpr const char* kPropTitle = "scrollView/propTitle";
constexpr const char* kSkillTitle = "scrollView/skillTitle";
constexpr const char* kSkillTitleLabel = "scrollView/skillTitle/ColorLabel";
constexpr const char* kTile = "scrollView/skillStrengthenTile";
constexpr const char* kRefineLabel = "scrollView/equip_SkillRefinelabel";
constexpr const char* kDragger = "scrollView/draggerCollider";
// The regions are centre and size. 23 + 310/2 and 77 + 202/2 both put the top edge at 178; the
// lower edge is at -132 for another player's hero, whose costs and buttons are hidden, and at -24
// for an own hero.
constexpr Engine::Vector4 kOtherClip{0.f, 23.f, 300.f, 310.f}, kOwnClip{0.f, 77.f, 300.f, 202.f};

// Captions and tips by label index: a text id, or a text key where the id is 0.
struct Caption {
    int id;
    const char* key;
};
// StageLabel values index this order through btnLabels_, so moving an entry would put its text on
// another stage.
constexpr std::array<Caption, 8> kCaptions{{{286, nullptr},
                                            {290, nullptr},
                                            {289, nullptr},
                                            {0, "legendEq200Lv"},
                                            {732, nullptr},
                                            {0, "legendEqUnseal"},
                                            {0, "temp10"},
                                            {0, "legendQuenchFull"}}};

// A missing widget counts as height 0, so the layout sums simply close the gap.
int HeightOf(Engine::GameObject* root, std::string_view path) {
    auto* widget = root->GetComponentAt<Engine::UIWidget>(path);
    return widget ? widget->height() : 0;
}
int WidthOf(Engine::GameObject* root, std::string_view path) {
    auto* widget = root->GetComponentAt<Engine::UIWidget>(path);
    return widget ? widget->width() : 0;
}
Engine::Vector3 PlaceOf(Engine::GameObject* root, std::string_view path) {
    Engine::GameObject* node = root->FindChild(path);
    return node ? node->LocalPosition() : Engine::Vector3{};
}
void Place(Engine::GameObject* root, std::string_view path, float x, float y) {
    if (Engine::GameObject* node = root->FindChild(path)) node->SetLocalPosition({x, y, 0.f});
}

std::string PropsText(std::span<const int> handles) { return LegendEqConfigManager::getProp(handles); }

// The number of card kinds and the count of the first kind alone go into the rule; an empty list
// passes 0 for both.
int NeededOf(const std::vector<HeroCard>& cards) {
    return NeededCopies(static_cast<int>(cards.size()), cards.empty() ? 0 : cards.front().num);
}

} // namespace

void LegendEqRightView::Awake() {
    btnLabels_.clear();
    // The texts are resolved once here. SetBtnVisible and updateBtnInfo index btnLabels_ without a
    // bounds check, so this must have run before a hero is bound.
    for (const Caption& caption : kCaptions)
        btnLabels_.push_back(caption.key ? Utils::Localized::Instance().Replace(caption.key)
                                         : Text(caption.id));
    Engine::GameObject* self = GetGameObject();
    OnClick(
        self, kButton, [this] { StepClick(); }, this, "StepClick");
    OnClick(
        self, "autoBtn", [this] { OnClickAutoBuy(); }, this, "OnClickAutoBuy");
    // The tip stands where the button would: for a hero who is no legend yet it leads to his
    // legend tasks.
    OnClick(
        self, kTip, [this] { OnCLickToHeroTask(); }, this, "OnCLickToHeroTask");
    LegendBaseView::Awake();
}

void LegendEqRightView::Start() {
    if (Engine::GameObject* tip = GetGameObject()->FindChild(kTip))
        if (Engine::GameObject* parent = tip->Parent()) ShiftForNotch(parent, "", -kNotchMargin);
    // The cost icons are built with each hero: the window may bind its first hero before this
    // view starts, and building them here would wipe that hero's costs.
    LegendBaseView::Start();
}

// Gives null without a bound hero as well as for a hero record without its HeroInfo, so callers
// need one test for both.
Hero::HeroInfo* LegendEqRightView::Info() const { return hero ? hero->heroInfo : nullptr; }

void LegendEqRightView::setheroData(Hero::HeroVO* next, const std::vector<std::any>& parameters) {
    LegendBaseView::setheroData(next, parameters);
    if (!hero) return;
    // Set before updateView, which branches on it to leave out the costs and buttons.
    isOtherInfo_ = !parameters.empty();
    // The icons have to exist before updateView puts the costs into them.
    BuildCostIcons();
    updateView();
    UpdateAutoBuyBtn();
}

void LegendEqRightView::BuildCostIcons() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* container = self->FindChild(kContainer);
    Engine::GameObject* prefab = self->FindChild("itemTemplate");
    if (!container || !prefab) return;
    DestroyChildren(container);
    // The pointers in the list belong to the children just destroyed, so both are dropped
    // together.
    itemList_.clear();
    float x = kIconStartX;
    for (int i = 0; i < kCostIcons; ++i) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*prefab, container);
        copy->SetName("item" + std::to_string(i));
        copy->SetActive(true);
        auto* widget = copy->GetComponent<Engine::UIWidget>();
        const float width = widget ? static_cast<float>(widget->width()) : 0.f;
        // `x` is the left edge of the slot and the icon is placed by its middle: with a width of
        // 80 the first icon stands at kIconStartX + 40. The next slot begins 80 + kIconGap further
        // on. The width is taken unscaled, so kIconScale doesn't change the spacing.
        copy->SetLocalPosition({x + width / 2.f, kIconY, 0.f});
        copy->SetLocalScale({kIconScale, kIconScale, kIconScale});
        x += width + kIconGap;
        if (auto* icon = copy->GetComponent<CommonUI::ItemIcon>()) itemList_.push_back(icon);
    }
}

void LegendEqRightView::updateView() {
    LegendEqConfigManager* config = Config();
    if (!hero || !config) return;
    // Forge rows and step records share this key: hero 12 at forge level 35 has 12035.
    const int key = hero->id() * 1000 + hero->legendLvl;
    _forgeConfig = config->getForgeConfigInfo(key);
    stepVO_ = config->getStrengthenLV(key);
    // Everything below dereferences the forge row, so without one the texts and buttons stay as
    // they were.
    if (!_forgeConfig) return;
    updateEqLabelInfo();
    Engine::GameObject* self = GetGameObject();
    auto* clip = self->GetComponentAt<Engine::UIPanel>("scrollView");
    if (isOtherInfo_) {
        for (const char* part : {"materialContainer", kButton, kTip, "autoBtn"}) SetShown(self, part, false);
        if (clip) clip->baseClipRegion = kOtherClip;
        // Leaving before updateBtnInfo matters, because that would show the button or the tip
        // again.
        return;
    }
    updateBtnInfo();
    if (clip) clip->baseClipRegion = kOwnClip;
}

bool LegendEqRightView::UnsealOpen() const {
    LegendEqService* service = Service();
    return service && Info() && service->openUnseal(*Info());
}

// Needs a bound hero and a found forge row, which updateView checks before calling. The texts are
// set first and the places computed after, because the layout works with the heights the texts
// give their widgets.
void LegendEqRightView::updateEqLabelInfo() {
    LegendEqConfigManager* config = Config();
    Engine::GameObject* self = GetGameObject();
    const int id = hero->id();
    // The description comes from the hero's level 0 row, 12000 for hero 12, whatever his forge
    // level.
    _descConfig = config->getForgeConfigInfo(id * 1000);
    if (_descConfig) SetLabel(self, kDesc, _descConfig->description());
    std::string name = _forgeConfig->equip_name();
    if (hero->legendLvl == 0) {
        // An unforged piece previews the attributes of level 1.
        _nextConfig = config->getForgeConfigInfo(id * 1000 + 1);
        if (_nextConfig) SetLabel(self, kProp, PropsText(_nextConfig->props));
    } else if (hero->legendRefineStep != 0 || hero->legendQuench != 0) {
        name += " " + std::to_string(hero->legendRefineStep) + Text(kStepWordText);
        if (hero->legendRefineStep == 0 || hero->legendQuench != 0) {
            // Quench rows have their own key range: hero 12 with quench 7 reads row 120007.
            _quenchConfig = config->getQuenchConfiginfo(id * 10000 + hero->legendQuench);
            SetLabel(self, kProp, _quenchConfig ? PropsText(_quenchConfig->props) : std::string());
        } else {
            // In a refine step without any quench yet, the attributes of the first quench row are
            // shown as a preview.
            _nextQuenchConfig = config->getQuenchConfiginfo(id * 10000 + 1);
            SetLabel(self, kProp, _nextQuenchConfig ? PropsText(_nextQuenchConfig->props) : std::string());
        }
    } else {
        name += " " + std::to_string(hero->legendLvl) + Text(kLevelText);
        // The unseal row is looked up only while the unseal is open; otherwise it is set to null
        // and the current forge attributes are shown.
        _unsealConfig = UnsealOpen() ? config->getUnsealConfig(id) : nullptr;
        if (_unsealConfig) {
            SetLabel(self, kProp, PropsText(_unsealConfig->props));
            SetLabel(self, kDesc, _unsealConfig->skillDes());
        } else {
            SetLabel(self, kProp, PropsText(_forgeConfig->props));
        }
    }
    SetLabel(self, "equip_name", name);
    // The attribute text hangs down from its y, while the title below it is placed by its middle.
    // With the text at y 100 and 60 high, and a title 20 high, the title goes to 100 - 60 - 10 =
    // 30. A description 40 high then has its middle at 30 - 10 - 20 = 0.
    const Engine::Vector3 prop = PlaceOf(self, kProp);
    const int skillTitle = HeightOf(self, kSkillTitle);
    const float titleY =
        prop.y - static_cast<float>(HeightOf(self, kProp)) - static_cast<float>(skillTitle / 2);
    Place(self, kSkillTitle, PlaceOf(self, kPropTitle).x, titleY);
    Place(self, kDesc, prop.x,
          titleY - static_cast<float>(skillTitle / 2) - static_cast<float>(HeightOf(self, kDesc) / 2));
    // The unseal preview needs a forged piece that has neither a refine step nor any quench.
    showUnsealInfo(UnsealOpen() && hero->legendLvl >= 1 && hero->legendRefineStep == 0 &&
                   hero->legendQuench == 0);
    // Comes last, once the content has its final size and places.
    if (auto* scroll = self->GetComponentAt<Engine::UIScrollView>("scrollView")) scroll->ResetPosition();
}

void LegendEqRightView::showUnsealInfo(bool show) {
    Engine::GameObject* self = GetGameObject();
    SetLabel(self, kSkillTitleLabel,
             show ? Utils::Localized::Instance().Replace("legendEqUnseal") : Text(kSkillTitleText));
    SetShown(self, kTile, !show);
    SetShown(self, kRefineLabel, !show);
    // Adds up the parts shown in both cases; the tile and the refine text join the sum below when
    // they are visible.
    int height = HeightOf(self, kPropTitle) + HeightOf(self, kDesc) + HeightOf(self, kSkillTitle) +
                 HeightOf(self, kProp);
    if (!show) {
        // The text has to be set before its height is added further down.
        if (LegendEqConfigManager* config = Config())
            SetLabel(self, kRefineLabel,
                     config->getSkillRefine(hero->id(), hero->legendStep, hero->legendRefineStep));
        const Engine::Vector3 desc = PlaceOf(self, kDesc);
        const int tile = HeightOf(self, kTile);
        const float tileY =
            desc.y - static_cast<float>(HeightOf(self, kDesc) / 2) - static_cast<float>(tile / 2);
        Place(self, kTile, PlaceOf(self, kPropTitle).x, tileY);
        // The refine text begins at the tile's lower edge: a tile 24 high with its middle at -40
        // puts it at -52.
        Place(self, kRefineLabel, PlaceOf(self, kProp).x, tileY - static_cast<float>(tile / 2));
        height += tile + HeightOf(self, kRefineLabel);
    }
    if (auto* drag = self->GetComponentAt<Engine::UIWidget>(kDragger)) {
        // The drag area is given the size of the text block, so that a drag can start anywhere
        // along it.
        drag->width(WidthOf(self, kDesc));
        drag->height(height);
    }
}

void LegendEqRightView::SetBtnVisible(bool visible, const std::string& caption, const std::string& tip) {
    Engine::GameObject* self = GetGameObject();
    // An empty caption falls back to the forge label.
    const std::string shown =
        caption.empty() ? btnLabels_[static_cast<std::size_t>(StageLabel::Forge)] : caption;
    // Button and tip share one spot, so exactly one of them is shown.
    SetShown(self, kButton, visible);
    SetShown(self, kTip, !visible);
    if (auto* label = self->GetComponentAt<Engine::UILabel>("btn_sp/btn_label")) {
        label->text(shown);
        // Spacing is worked out from the text really shown, after the fallback.
        label->spacingX = CaptionSpacing(shown);
    }
    if (auto* label = self->GetComponentAt<Engine::UILabel>(kTip)) {
        // A colour text that can't be parsed leaves the label's present colour.
        if (auto colour = Engine::Color::ParseHex(Utils::ColorPalette::ColorTextById(kTipColour)))
            label->color = *colour;
        label->fontSize = kTipFontSize;
        label->text(tip);
    }
}

// A step is due when the hero's forge level is the one the record names and he hasn't taken its
// step. With a record of level 10 and step 1, a hero at level 10 and step 0 is due, and no longer
// once his step is 1. A record with level 0 counts as none.
bool LegendEqRightView::StepDue() const {
    return hero && stepVO_.strengthenLv != 0 && stepVO_.strengthenLv == hero->legendLvl &&
           hero->legendStep != stepVO_.stepLv;
}

// Gives the account level the player must reach before forging on, or 0 when nothing holds him
// back.
int LegendEqRightView::TargetConfine(int forgeLevel) {
    const auto& limit = LegendBossViewPorts::Current().levelLimit;
    // Bit 0 of the limit mask switches this rule on; without the port or the bit there is no
    // limit.
    if (!limit || (limit() & 1u) == 0) return 0;
    LegendEqConfigManager* config = Config();
    const Core::PB::ItemConfineConfig* row = config ? config->getConfinecfg() : nullptr;
    if (!row) return 0;
    const int account = AccountLevel();
    // The two lists are read in pairs, so the shorter one sets the count.
    const std::size_t count = std::min(row->levelseq.size(), row->paramseq.size());
    // The first pair that applies wins. With forge bounds 10 and 20, account levels 50 and 60,
    // forge level 20 and account level 55, the first pair is already met and the second gives 60.
    for (std::size_t i = 0; i < count; ++i)
        if (row->paramseq[i] <= forgeLevel && row->levelseq[i] > account) return row->levelseq[i];
    return 0;
}

void LegendEqRightView::updateBtnInfo() {
    LegendEqConfigManager* config = Config();
    Hero::HeroInfo* info = Info();
    if (!config || !info) return;
    // The state is gathered into plain facts first, so the choice itself is made in one place, by
    // DecideStageButton.
    StageFacts facts;
    facts.activated = info->LegendEqActivated();
    facts.legend = info->isLegend();
    facts.unsealOpen = UnsealOpen();
    facts.hasUnsealRow = config->getUnsealConfig(hero->id()) != nullptr;
    facts.equipStep = hero->legendStep;
    facts.stepNum = config->stepNum();
    facts.refine = hero->legendRefineStep;
    facts.refineStep = config->refineStep();
    facts.forgeLevel = hero->legendLvl;
    facts.recordForgeLevel = stepVO_.strengthenLv;
    facts.recordStep = stepVO_.stepLv;
    facts.confine = TargetConfine(hero->legendLvl);
    // Between the first and the last refine step the next quench row is wanted: hero 12 with
    // quench 7 looks for 120008. Outside that range the field keeps its earlier row.
    if (facts.refine >= 1 && facts.refine < facts.refineStep) {
        _nextQuenchConfig = config->getQuenchConfiginfo(hero->id() * 10000 + hero->legendQuench + 1);
        facts.hasQuenchRow = _nextQuenchConfig != nullptr;
    }
    const StageButton button = DecideStageButton(facts);
    Engine::GameObject* self = GetGameObject();
    SetShown(self, "materialContainer", button.costShown);
    std::string tip;
    if (button.tip) tip = btnLabels_[static_cast<std::size_t>(*button.tip)];
    // The account level limit overrides whatever tip the stage has chosen.
    if (button.confineTip != 0)
        tip = Text(kConfineText) + std::to_string(button.confineTip) + Text(kConfineTextEnd);
    SetBtnVisible(button.shown, btnLabels_[static_cast<std::size_t>(button.caption)], tip);
    switch (button.cost) {
        case StageCost::Forge:
            // An activated legend pays for the coming level, so level 34 reads row 12035. Any
            // other hero is shown the cost in the row of his present level.
            if (facts.activated && facts.legend && facts.refine == 0) {
                // Past the last forge level the next row found before stays.
                if (hero->legendLvl <= facts.stepNum * 10 - 1)
                    _nextForgeConfig = config->getForgeConfigInfo(hero->id() * 1000 + hero->legendLvl + 1);
                if (_nextForgeConfig) updateForgeItem(_nextForgeConfig->need_material);
            } else {
                updateForgeItem(_forgeConfig ? _forgeConfig->need_material : std::vector<std::string>{});
            }
            break;
        case StageCost::StepRecord:
            updateStepItem(stepVO_.goods, stepVO_.hero_cards);
            break;
        case StageCost::Unseal:
            if (const LegendEqUnsealConfig* unseal = config->getUnsealConfig(hero->id()))
                updateStepItem(unseal->need_material, Hero_cards(*unseal));
            break;
        case StageCost::Quench:
            // The row must be present here, so this cost may be chosen only when hasQuenchRow was
            // set above.
            updateForgeItem(_nextQuenchConfig->need_material);
            break;
        case StageCost::None:
            break;
    }
}

void LegendEqRightView::ShowMaterial(CommonUI::ItemIcon* icon, const std::string& entry) {
    const Inventory::ItemNum material = Material(entry);
    // An entry without an item id changes neither item nor count, but its icon is still shown.
    if (material.id != 0) {
        const auto& owned = LegendBossViewPorts::Current().ownedItem;
        if (owned) icon->MItem(owned(material.id));
        icon->SetAcquire(material.num);
    }
    icon->GetGameObject()->SetActive(true);
}

void LegendEqRightView::updateForgeItem(const std::vector<std::string>& materials) {
    // The container is moved according to the number of materials, since the icons inside it keep
    // their fixed places.
    if (Engine::GameObject* container = GetGameObject()->FindChild(kContainer))
        container->SetLocalPosition({ForgeCostX(static_cast<int>(materials.size())), 0.f, 0.f});
    // Icons beyond the materials are hidden; materials beyond the icons have no slot and aren't
    // shown.
    for (std::size_t i = 0; i < itemList_.size(); ++i) {
        if (i < materials.size())
            ShowMaterial(itemList_[i], materials[i]);
        else
            itemList_[i]->GetGameObject()->SetActive(false);
    }
}

void LegendEqRightView::updateStepItem(const std::vector<std::string>& materials,
                                       const std::vector<HeroCard>& cards) {
    const int first = cards.empty() ? 0 : cards.front().num;
    if (Engine::GameObject* container = GetGameObject()->FindChild(kContainer))
        container->SetLocalPosition(
            {StepCostX(static_cast<int>(materials.size()), static_cast<int>(cards.size()), first), 0.f, 0.f});
    // All icons are hidden first, because the previous cost may have filled more of them.
    for (CommonUI::ItemIcon* icon : itemList_) icon->GetGameObject()->SetActive(false);
    std::size_t j = 0;
    for (; j < itemList_.size() && j < materials.size(); ++j) ShowMaterial(itemList_[j], materials[j]);
    auto* factory = Inventory::ItemFactory::instance.get();
    // Each required copy gets an icon of its own, following the materials: two materials and a
    // card needed three times fill slots 2, 3 and 4. `j` runs on across all cards and stops at the
    // last icon.
    for (const HeroCard& card : cards)
        for (int n = 0; n < card.num && j < itemList_.size(); ++n, ++j) {
            CommonUI::ItemIcon* icon = itemList_[j];
            // A card is displayed as an item whose id is the card id plus kCardItemBase, with the
            // number held as its count.
            if (factory)
                icon->MItem(factory->MakeItem(card.id + kCardItemBase,
                                              Hero::HeroManager::GetCardHadNum(card.id, hero->uid())));
            icon->GetGameObject()->SetActive(true);
        }
}

std::vector<std::shared_ptr<Hero::HeroInfo>> LegendEqRightView::PickCopies(const std::vector<HeroCard>& cards,
                                                                           bool& warning) {
    std::vector<std::shared_ptr<Hero::HeroInfo>> picked;
    warning = false;
    for (const HeroCard& card : cards) {
        // Declared anew for each card, so that one card's result can't carry over; `warning`
        // collects them and stays set once any card raised it.
        bool raised = false;
        for (auto& copy : Hero::HeroManager::GetCardHeroList(*hero, raised, card.id, card.num))
            picked.push_back(std::move(copy));
        warning = warning || raised;
    }
    return picked;
}

void LegendEqRightView::StepClick() {
    LegendEqService* service = Service();
    LegendEqConfigManager* config = Config();
    Hero::HeroInfo* info = Info();
    if (!service || !config || !info) return;
    const std::uint32_t uid = hero->uid();
    // Before the last step the order of the tests decides the request: an unactivated piece is
    // built, a due step is taken, and otherwise the piece is enchanted. Testing for the due step
    // after the enchant would leave it unreachable.
    if (hero->legendRefineStep == 0 && hero->legendStep < config->stepNum()) {
        if (!info->LegendEqActivated()) return service->onCSHeroLegendBuild(uid);
        if (StepDue()) return SendStep();
        return service->onCSHeroLegendEnchant(uid);
    }
    // From here the hero has reached the last step or is already refining, and both ways on need
    // the unseal to be open.
    if (!UnsealOpen()) return;
    if (hero->legendRefineStep != 0) return SendQuench(0);
    SendUnseal();
}

void LegendEqRightView::SendStep() {
    bool warning = false;
    heroIds_ = PickCopies(stepVO_.hero_cards, warning);
    const int needed = NeededOf(stepVO_.hero_cards);
    const std::uint32_t uid = hero->uid();
    // Uid and copies are captured by value, because the confirmation may run this later, when
    // another hero is bound. The service is looked up again at that time.
    auto send = [uid, needed, copies = heroIds_] {
        if (LegendEqService* service = Service()) service->onCSHeroLegendStep(uid, copies, needed);
    };
    // The question about the picked copies is asked only when the goods are owned; otherwise the
    // request goes out directly.
    if (warning && OwnsAll(stepVO_.goods)) return Confirm(kConfirmCopies, send);
    send();
}

void LegendEqRightView::SendUnseal() {
    LegendEqConfigManager* config = Config();
    const LegendEqUnsealConfig* unseal = config ? config->getUnsealConfig(hero->id()) : nullptr;
    if (!unseal) return;
    const std::vector<HeroCard> cards = Hero_cards(*unseal);
    bool warning = false;
    heroIds_ = PickCopies(cards, warning);
    // Tested before the confirmation, so the player isn't asked about copies for an unseal he
    // can't pay.
    if (!OwnsAll(unseal->need_material)) return ShowSysmsg(kShort);
    const int needed = NeededOf(cards);
    const std::uint32_t uid = hero->uid();
    auto send = [uid, needed, copies = heroIds_] {
        if (LegendEqService* service = Service()) service->OnCSHeroLegendUnseal(uid, copies, needed);
    };
    if (warning) return Confirm(kConfirmCopies, send);
    send();
}

// Each refine step allows kQuenchPerStep more quenches: at step 2 the hero is full at twice that
// number.
bool LegendEqRightView::QuenchFull() const {
    return hero->legendQuench >= hero->legendRefineStep * kQuenchPerStep;
}

// Type 0 is the single quench from the stage button and type 1 comes from the auto button.
// Materials are tested here for type 0 alone, and a shortage is reported ahead of a full quench.
void LegendEqRightView::SendQuench(int type) {
    if (type == 0 && _nextQuenchConfig && !OwnsAll(_nextQuenchConfig->need_material))
        return ShowSysmsg(kShort);
    if (QuenchFull()) return ShowSysmsg(kQuenchFull);
    if (LegendEqService* service = Service()) service->OnCSHeroLegendQuench(hero->uid(), type);
}

void LegendEqRightView::OnClickAutoBuy() {
    LegendEqService* service = Service();
    if (!hero || !service) return;
    // Before the first refine step the service gets the automatic step request; afterwards the
    // automatic quench takes over.
    if (hero->legendRefineStep == 0) return service->OnCSAutoLegendStep(hero->uid());
    if (UnsealOpen()) SendQuench(1);
}

// Decides whether the auto button is shown, following the stage the hero is in: quench row when
// refining, step record when a step is due, next forge row otherwise. An empty material list
// counts as not enough in each of them.
bool LegendEqRightView::isEnoughMaterial() {
    LegendEqConfigManager* config = Config();
    Hero::HeroInfo* info = Info();
    // Another player's hero, an account below kAutoLevel and a hero who is no legend rule the
    // button out before any material is counted.
    if (isOtherInfo_ || !config || !info || AccountLevel() < kAutoLevel || !info->isLegend()) return false;
    if (hero->legendRefineStep != 0)
        return hero->legendRefineStep < config->refineStep() && !QuenchFull() && _nextQuenchConfig &&
               !_nextQuenchConfig->need_material.empty() && OwnsAll(_nextQuenchConfig->need_material);
    if (TargetConfine(hero->legendLvl) >= 1 || hero->legendStep >= config->stepNum()) return false;
    if (StepDue()) {
        if (stepVO_.goods.empty() || !OwnsAll(stepVO_.goods)) return false;
        // Every card kind has to be covered in full: with three copies asked for and two found,
        // the answer is no.
        for (const HeroCard& card : stepVO_.hero_cards) {
            bool raised = false;
            if (static_cast<int>(
                    Hero::HeroManager::GetCardHeroList(*hero, raised, card.id, card.num).size()) < card.num)
                return false;
        }
        return true;
    }
    // This row was found by updateBtnInfo, so the answer fits the hero only after updateView has
    // run for him.
    return _nextForgeConfig && !_nextForgeConfig->need_material.empty() &&
           OwnsAll(_nextForgeConfig->need_material);
}

void LegendEqRightView::UpdateAutoBuyBtn() { SetShown(GetGameObject(), "autoBtn", isEnoughMaterial()); }

void LegendEqRightView::OnCLickToHeroTask() {
    LegendEqConfigManager* config = Config();
    Hero::HeroInfo* info = Info();
    Hero::HeroWindowServices* services = Hero::HeroWindowServices::current;
    // The tip leads somewhere only for a hero who isn't a legend yet and has steps left; for the
    // other tips a tap does nothing.
    if (!config || !info || info->isLegend() || hero->legendStep >= config->stepNum()) return;
    if (!services || !services->openWindow) return;
    Hero::UserHeroData* roster = Hero::UserHeroData::instance;
    const auto shown = roster ? roster->Find(hero->uid()) : nullptr;
    // The shared pointer is captured, so the roster hero stays alive until the callback runs. A
    // window of another type is left alone.
    services->openWindow(kHeroMenu, [shown](UI::Window& window) {
        if (auto* view = dynamic_cast<Hero::HeroView*>(&window))
            view->ToPageAndSelectHero(kHeroTaskPage, shown);
    });
}

void LegendEqRightView::legendEqChange(int flag) {
    (void)flag;
    if (!hero) return;
    // The rows are refreshed first, as the auto button is judged by them.
    updateView();
    UpdateAutoBuyBtn();
    Engine::GameObject* self = GetGameObject();
    // The two pictures swap at refine step 1, so one of them is shown at any time.
    SetShown(self, "forgeTexture", hero->legendRefineStep < 1);
    SetShown(self, "quenchTexture", hero->legendRefineStep > 0);
    SetShown(self, "forgeEffect", true);
}

void LegendEqRightView::legendEqRefineChange() {
    if (!hero) return;
    updateView();
    UpdateAutoBuyBtn();
}

void LegendEqRightView::monitorQuest() {
    // Without a forge row nothing has been drawn for a hero yet, so there is nothing to refresh.
    if (_forgeConfig) updateView();
}

} // namespace Vek::Module::LegendEquip
