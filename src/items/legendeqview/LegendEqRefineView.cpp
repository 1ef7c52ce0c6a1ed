/*
 * Shows what the next lighting of one element costs and gives, and sends the request for it. The
 * window's parameters pass through setInfoData, which settles the lighting level and its
 * configuration rows before updateView draws from them. RefineOpen is asked both when drawing and
 * when the button is pressed, so a press is judged by the state at that moment. The element index,
 * level and rows kept as fields link the two.
 */
#include "items/legendeqview/LegendEqRefineView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "heroes/window/UIHeroItemNeed.h"
#include "items/legendeq/LegendEqConfigManager.h"
#include "items/legendeq/LegendEqModel.h"
#include "items/legendeq/LegendEqService.h"
#include "items/legendeqview/LegendBossViewKit.h"
#include "items/legendeqview/LegendEqScreenRules.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"

#include <any>

namespace Vek::Module::LegendEquip {
namespace {

constexpr int kFull = 10;
constexpr const char* kTipFull = "legendEqTips2";
constexpr const char* kTipNotFull = "legendEqTips1";

// The text of a key with its one argument put in.
std::string TextOf(const char* key, const std::string& argument) {
    const std::string text = Utils::Localized::Instance().Replace(key);
    // If formatting fails, the text is shown with its placeholder still in it.
    return Utils::StringUtils::Format(text, {argument}).value_or(text);
}

template <class T>
T Arg(const UI::Parameters& values, std::size_t at, T fallback) {
    if (!values || values->size() <= at) return fallback;
    // The stored type must match exactly: an int placed where a std::uint32_t is read gives the
    // fallback and not a converted number.
    const T* value = std::any_cast<T>(&(*values)[at]);
    return value ? *value : fallback;
}

} // namespace

void LegendEqRefineView::Awake() {
    Engine::GameObject* self = GetGameObject();
    OnClick(
        self, "refineBtn", [this] { SendCSRefine(); }, this, "SendCSRefine");
    OnClick(
        self, "closeBtn", [this] { Hide(); }, this, "Hide");
    OnDeferShow.Add([this] {
        // The order is element index, element level, hero, hero uid, hero id, and whether the hero
        // is another player's. Without parameters the hero is null and setInfoData leaves at once.
        setInfoData(Arg<int>(parameters, 0, 0), Arg<int>(parameters, 1, 0),
                    Arg<Hero::HeroVO*>(parameters, 2, nullptr), Arg<std::uint32_t>(parameters, 3, 0),
                    Arg<int>(parameters, 4, 0), Arg<bool>(parameters, 5, false));
    });
    Window::Awake();
}

void LegendEqRefineView::setInfoData(int index, int level, Hero::HeroVO* hero, std::uint32_t uid, int heroId,
                                     bool other) {
    LegendEqConfigManager* config = Config();
    // Checked before any field is written, so a refused call leaves the window's earlier data
    // whole.
    if (!config || !hero || index < 0 || index >= LegendEqModel::kElements) return;
    _keyId = index;
    _exe = level;
    _heroUid = uid;
    _isOther = other;
    LegendEqModel* model = LegendEqModel::Of(*hero);
    const bool lit = model && model->legendElementsState()[static_cast<std::size_t>(index)] != 0;
    // An element already lit in this refine step counts one further: at refine step 3 the level is
    // 3 while unlit and 4 once lit.
    _refineLv = hero->legendRefineStep + (lit ? 1 : 0);
    if (_refineLv < config->refineStep()) {
        // Hero 12 with element index 2 gives 12300. At lighting level 3 the attributes and the
        // required step come from row 12303, and the cost from the row before it, 12302.
        const int row = heroId * 1000 + (index + 1) * 100;
        _nextRefineConfig = config->getRefineConfiginfo(row + _refineLv);
        _refineConfig = config->getRefineConfiginfo(row + _refineLv - 1);
    }
    hero_ = hero;
    _heroId = heroId;
    SetShown(GetGameObject(), "refineBtn", !other);
    updateView();
}

bool LegendEqRefineView::RefineOpen() const {
    LegendEqService* service = Service();
    return service && hero_ && hero_->heroInfo &&
           service->openEquipRefine(*hero_->heroInfo, _keyId, _refineLv);
}

void LegendEqRefineView::updateView() {
    Engine::GameObject* self = GetGameObject();
    LegendEqConfigManager* config = Config();
    if (!config) return;
    if (auto* image = self->GetComponentAt<Engine::UISprite>("elementImgage"))
        image->spriteName = "Element_" + std::to_string(_keyId + 1);
    const std::vector<std::string> names = config->RefineElementNames();
    const std::string name =
        _keyId < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(_keyId)] : "";
    SetLabel(self, "elementName", name);
    std::vector<Hero::UIHeroItemNeedList::Cost> needItems;
    if (_refineConfig)
        for (const std::string& entry : _refineConfig->need_material) {
            // An entry that yields no item id still takes its place in the list, with a count of
            // 0.
            const Inventory::ItemNum material = Material(entry);
            needItems.push_back({material.id, material.id != 0 ? material.num : 0});
        }
    if (auto* list = self->GetComponentAt<Hero::UIHeroItemNeedList>("itemList"))
        list->SetItems(needItems, -1);
    SetShown(self, "nextProp", true);
    SetLabel(self, "nextProp/nextRefineProp",
             _nextRefineConfig ? LegendEqConfigManager::getProp(_nextRefineConfig->props) : std::string());
    // Two conditions have to hold: the element is at full level 10, and the service allows this
    // lighting. The button also needs the hero to be the player's own.
    const bool ready = _exe == kFull && RefineOpen();
    SetShown(self, "tipLabel", !ready);
    SetShown(self, "refineBtn", ready && !_isOther);
    if (ready) return;
    // A full element is told the refine step it waits for; one below full gets the tip with its
    // name.
    const std::string tip =
        _exe == kFull ? TextOf(kTipFull, std::to_string(NeededRefineStep())) : TextOf(kTipNotFull, name);
    SetLabel(self, "tipLabel", tip);
}

// Gives 0 when no next row was found, so the tip and the message still have a number to print.
int LegendEqRefineView::NeededRefineStep() const {
    return _nextRefineConfig ? _nextRefineConfig->need_otherRefineLv() : 0;
}

void LegendEqRefineView::SendCSRefine() {
    const bool open = RefineOpen();
    const int refusal = RefineRefusal(_exe, open, _refineConfig && OwnsAll(_refineConfig->need_material));
    // The refusal code for a full element whose lighting isn't open is obtained by asking the same
    // rule with those inputs. That message takes the required step as its argument, and the window
    // stays open.
    if (refusal == RefineRefusal(kFull, false, true))
        return ShowSysmsg(refusal, {std::to_string(NeededRefineStep())});
    if (refusal != 0) ShowSysmsg(refusal);
    // An element below full keeps the window; materials short or the request sent close it.
    if (_exe != kFull) return;
    // A refusal of 0 means nothing stands in the way; the request then goes out and the window
    // closes without waiting for an answer.
    if (refusal == 0)
        if (LegendEqService* service = Service()) service->OnCSHeroLegendRefine(_heroUid, _keyId);
    Hide();
}

} // namespace Vek::Module::LegendEquip
