/*
 * Fills the level-up window from the technology record passed as its first parameter, and sends
 * the level-up request. Init hooks the redraw to OnShow; updateView then stores the record in vo_,
 * writes the labels and ends with ShowGains, which builds the attribute rows through AddPropCell.
 * The button handler works on the same vo_, so it acts on the technology last drawn. Client values
 * come through BarrackWindowPorts, and an unset function port counts as 0, no name or no message.
 */
#include "heroes/barracksview/BarrackTechUpLevelPanelView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "heroes/barracks/BarrackTechModel.h"
#include "heroes/barracks/BarrackTechService.h"
#include "heroes/barracksview/BarrackRules.h"
#include "heroes/barracksview/BarrackTechCells.h"
#include "heroes/barracksview/BarrackTechPanelMediators.h"
#include "heroes/barracksview/BarrackWindowPorts.h"
#include "heroes/window/HeroViewKit.h"
#include "player/props/Prop.h"
#include "ui/text/TimeToString.h"
#include "widgets/icons/StarList.h"

#include <any>
#include <sstream>

namespace Vek::Module::BarrackTech {

namespace {
using Hero::SetLabel;
using Hero::ShowChild;
using Hero::Text;
// Sentences are joined from these texts and values in code, so the word order is fixed by the
// calls below and not by the texts.
constexpr int kUpLevelText = 34, kUpLevelTopText = 36, kNextText = 37, kTimeText = 38, kCostText = 39,
              kNeedText = 40, kBetweenText = 46, kUnlearnedText = 47, kFormationLevelText = 48;

// Read afresh at each use and possibly null, so callers test it. UpLevelService is null too when
// the ports exist but hold no service.
BarrackWindowPorts* UpLevelPorts() { return BarrackWindowPorts::current; }
BarrackTechService* UpLevelService() { return UpLevelPorts() ? UpLevelPorts()->service.get() : nullptr; }

// A row without a cost item gives 0 here and in UpLevelItemCount, so its cost label shows 0.
int UpLevelItemId(const LevelConfig& row) {
    return row.upLevelItem ? static_cast<int>(row.upLevelItem->id()) : 0;
}
std::int64_t UpLevelItemCount(const LevelConfig& row) {
    return row.upLevelItem ? static_cast<std::int64_t>(row.upLevelItem->num()) : 0;
}
// A gain shows its sign once: value texts of positive values may carry their own.
std::string Gain(const std::string& value) { return value.starts_with('+') ? value : "+" + value; }

// A value as it stands in the table, without the attribute's display format.
std::string RawNumber(double value) {
    // A default stream drops trailing zeros and keeps six significant digits: 12.0 becomes "12"
    // and 0.25 stays "0.25", where std::to_string would give "12.000000".
    std::ostringstream text;
    text << value;
    return text.str();
}
} // namespace

void BarrackTechUpLevelPanelView::Awake() {
    Engine::GameObject* root = GetGameObject();
    Hero::OnClick(
        this, root, "closeButton", [this] { Hide(); }, "Close");
    Hero::OnClick(
        this, root, "upLevelButton", [this] { OnUpLevelButtonClick(); }, "OnUpLevelButtonClick");
    Window::Awake();
}

// The constructors and destructor stand here because the header only forward-declares the
// mediator, and unique_ptr needs the complete type to destroy it.
BarrackTechUpLevelPanelView::BarrackTechUpLevelPanelView() = default;
// A clone takes over the base part only; its record, cell list and mediator start empty and are
// filled by its own Init and updateView.
BarrackTechUpLevelPanelView::BarrackTechUpLevelPanelView(const BarrackTechUpLevelPanelView& other)
    : CloneableComponent(other) {}
BarrackTechUpLevelPanelView::~BarrackTechUpLevelPanelView() = default;

void BarrackTechUpLevelPanelView::Init() {
    Window::Init();
    OnShow.Add([this] { updateView(); });
    // The mediator is made only if the service is already set when the window initialises.
    if (BarrackTechService* service = UpLevelService())
        mediator_ = std::make_unique<BarrackTechUpLevelPanelMediator>(*this, *service);
}

void BarrackTechUpLevelPanelView::OnDestroy() {
    // The mediator was given a reference to this window, so it goes before the base class tears
    // the window down.
    mediator_.reset();
    Window::OnDestroy();
}

void BarrackTechUpLevelPanelView::updateView() {
    // Cleared first, so that a showing without a usable parameter does not leave the button acting
    // on the previous technology.
    vo_ = nullptr;
    // The pointer form of any_cast gives null instead of throwing when the parameter holds another
    // type, which leads to the warning below.
    if (parameters && !parameters->empty())
        if (auto* const* vo = std::any_cast<BarrackTechVO*>(&parameters->front())) vo_ = *vo;
    if (!vo_ || !vo_->infoConfig) {
        Core::Debugger::LogWarning("BarrackTechVO is NULL !!!");
        return;
    }
    Engine::GameObject* root = GetGameObject();
    if (auto* icon = root->GetComponentAt<Engine::UISprite>("barrackTechIcon"))
        icon->spriteName = TechIconOf(vo_->id);
    // The old rows must go before ShowGains adds new ones, which reuse the same names and
    // positions.
    for (const Engine::Ref<Engine::GameObject>& cell : propInfoCellList)
        if (Engine::GameObject* made = cell.Get()) Engine::Object::DestroyImmediate(made);
    propInfoCellList.clear();
    BarrackWindowPorts* ports = UpLevelPorts();
    BarrackTechService* service = UpLevelService();
    // A technology without data counts as level 0, so its heading announces level 1.
    const int level = vo_->data ? static_cast<int>(vo_->data->level) : 0;
    const std::string& name = vo_->infoConfig->name();
    // A missing next row means the top level: the else branch then hides the time, cost and
    // button.
    if (const LevelConfig* next = vo_->nextLevelConfig) {
        SetLabel(root, "upLevelInfoLabel",
                 Text(kNextText) + std::to_string(level + 1) + Text(kUpLevelText) + name);
        ShowChild(root, "timeIcon", true);
        const int seconds =
            ResearchSeconds(ports && ports->vipDiscount ? ports->vipDiscount() : 0, next->upLevelTime());
        SetLabel(root, "upLevelTimeLabel",
                 Text(kTimeText) + Utils::TimeToString::ToTotalDHMS(static_cast<std::uint32_t>(seconds)));
        ShowChild(root, "costIcon", true);
        // Without the port the slot is 0, and the icon becomes "T_CommonUI_MoneyIcon0".
        const int slot = ports && ports->currencySlot ? ports->currencySlot(UpLevelItemId(*next)) : 0;
        if (auto* icon = root->GetComponentAt<Engine::UISprite>("costIcon"))
            icon->spriteName = "T_CommonUI_MoneyIcon" + std::to_string(slot);
        // A hex tag colours the text up to its "[-]", so caption and amount differ in colour.
        SetLabel(
            root, "costInfoLabel",
            "[D7BD70]" + Text(kCostText) + "[-][E88D21]" + std::to_string(UpLevelItemCount(*next)) + "[-]");
        const int needed = next->openBarrackLevel();
        // With 10 needed, barracks at 9 hide the button and show the warning, while 10 shows the
        // button and empties the warning.
        const bool waits = service && service->BarrackStructureLevel() < needed;
        ShowChild(root, "upLevelButton", !waits);
        SetLabel(root, "warningLabel",
                 waits ? Text(kNeedText) + std::to_string(needed) + Text(kUpLevelText) : "");
    } else {
        SetLabel(root, "upLevelInfoLabel", name + std::to_string(level) + Text(kUpLevelText));
        ShowChild(root, "timeIcon", false);
        ShowChild(root, "costIcon", false);
        // The window is reused between technologies, so texts of an earlier one must be emptied.
        SetLabel(root, "upLevelTimeLabel", "");
        SetLabel(root, "costInfoLabel", "");
        ShowChild(root, "upLevelButton", false);
        SetLabel(root, "warningLabel", Text(kUpLevelTopText));
    }
    ShowGains();
}

// Copies the row template into the container and records the copy for removal at the next redraw.
// Returns null when the container or the template is missing.
Engine::GameObject* BarrackTechUpLevelPanelView::AddPropCell(int index) {
    Engine::GameObject* root = GetGameObject();
    Engine::GameObject* container = root->FindChild("propCellContainer");
    Engine::GameObject* templ = root->FindChild("templates/propCell");
    if (!container || !templ) return nullptr;
    Engine::GameObject* made = Engine::Object::Instantiate(*templ, container);
    made->SetName("Prop" + std::to_string(index));
    made->SetActive(true);
    const auto* size = templ->GetComponent<Engine::UIWidget>();
    const float height = size ? static_cast<float>(size->height()) : 0.f;
    // Rows run downwards: with a height of 30 and the gap of 10, index 2 stands at y = -80.
    made->SetLocalPosition({0.f, -static_cast<float>(index) * (height + kPropGap), 0.f});
    propInfoCellList.emplace_back(made);
    return made;
}

// The attributes a level adds (with their current values), or the formation it levels.
void BarrackTechUpLevelPanelView::ShowGains() {
    // At the top level the current row stands in, so the window lists what the technology already
    // gives.
    const LevelConfig* shown = vo_->nextLevelConfig ? vo_->nextLevelConfig : vo_->currentLevelConfig;
    BarrackTechService* service = UpLevelService();
    if (!shown || !service) return;
    const int level = vo_->data ? static_cast<int>(vo_->data->level) : 0;
    // A formation id below this constant marks a technology that levels a formation, which gets a
    // single row; the others list attributes.
    if (shown->formationId() < BarrackTechModel::BARRACK_TECH_NOT_FOR_FORMATION) {
        Engine::GameObject* cell = AddPropCell(0);
        if (!cell) return;
        cell->SetLocalPosition({});
        ShowChild(cell, "icon", false);
        BarrackWindowPorts* ports = UpLevelPorts();
        const auto formation =
            ports && ports->formationName ? ports->formationName(shown->formationId()) : std::nullopt;
        std::string current, next;
        // At level 3 the row ends in "3" with the gain "+1", or no gain at the top level. At level
        // 0 it shows the unlearned text, and without a formation name both labels are emptied.
        if (formation && level > 0) {
            current = *formation + Text(kFormationLevelText) + std::to_string(level);
            if (vo_->nextLevelConfig) next = "+1";
        } else if (formation) {
            current = *formation + Text(kUnlearnedText);
        }
        SetLabel(cell, "currentInfoLabel", current);
        SetLabel(cell, "nextInfoLabel", next);
        return;
    }
    const std::string rows = RowWords(*shown);
    const auto current = service->GetBarrackTechVoCurrentPropList(vo_->id);
    const auto next = vo_->nextLevelConfig ? service->GetBarrackTechVoNextPropList(vo_->id) : nullptr;
    // The next level's list decides how many rows there are; the current list takes over only when
    // there is no next one.
    const auto& listed = next ? next : current;
    if (!listed) return;
    for (std::size_t i = 0; i < listed->size(); ++i) {
        Engine::GameObject* cell = AddPropCell(static_cast<int>(i));
        if (!cell) continue;
        // Entries of the two lists are paired by position, not by type, so both must keep the same
        // attribute order.
        const Props::Prop& entry = *(*listed)[i];
        if (auto* icon = cell->GetComponentAt<Engine::UISprite>("icon"))
            icon->spriteName = "T_CommonUI_PropIcon" + std::to_string(entry.typeId());
        // An entry past the end of the current level's list has no current value: it shows as
        // a first gain rather than reading a value that is not there.
        const Props::Prop* now = current && i < current->size() ? (*current)[i].get() : nullptr;
        std::string currentText, nextText;
        // A value going from 10 to 15 shows the current text and "+5". Without a current value the
        // whole next value is shown as the gain, and at the top level the current value stands
        // alone.
        if (next && now) {
            currentText = rows + now->Name() + Text(kBetweenText) + now->ValueStr();
            nextText = "+" + RawNumber(entry.pvalue() - now->pvalue());
        } else if (next) {
            currentText = rows + entry.Name() + Text(kBetweenText) + Gain(entry.ValueStr());
        } else {
            currentText = rows + entry.Name() + Text(kBetweenText) + entry.ValueStr();
        }
        SetLabel(cell, "currentInfoLabel", currentText);
        SetLabel(cell, "nextInfoLabel", nextText);
        // The gain stands just after the current value.
        if (auto* row = cell->GetComponent<CommonUI::PropInfoCell>()) row->LayOutView();
    }
}

// The barracks requirement is not tested here; updateView applies it by hiding the button.
void BarrackTechUpLevelPanelView::OnUpLevelButtonClick() {
    BarrackWindowPorts* ports = UpLevelPorts();
    BarrackTechService* service = UpLevelService();
    if (!vo_ || !vo_->nextLevelConfig || !service) return;
    const LevelConfig& next = *vo_->nextLevelConfig;
    const std::int64_t have = ports && ports->itemCount ? ports->itemCount(UpLevelItemId(next)) : 0;
    // A non-zero result is the id of the message that explains the refusal, and nothing is sent.
    // An unset itemCount port counts as owning 0.
    if (const int message = LevelUpMessage(service->Model().isOverflow, have, UpLevelItemCount(next))) {
        if (ports && ports->showMessage) ports->showMessage(message, {}, nullptr);
        return;
    }
    service->SendBarrackTechLevelUp(vo_->id);
}

} // namespace Vek::Module::BarrackTech
