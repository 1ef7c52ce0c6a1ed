/*
 * Shows the treasures that can be chosen for the selected floor and sends the choice off. The
 * window fills its scroll area with copies of a template cell, each tied to one forge row.
 * Clicking a cell's picture dispatches the shared select signal; the cells hear it to move the
 * highlight, and the window hears it to remember the id and reveal its button. That button asks
 * for confirmation, then sends either a forge or a recast request, depending on the list type the
 * window was opened with.
 */
#include "heroes/treasureview/PreciousListView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "heroes/treasure/PreciousService.h"
#include "heroes/treasure/PreciousSignal.h"
#include "heroes/treasureview/PreciousViewPorts.h"
#include "heroes/window/HeroViewKit.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>
#include <any>
#include <array>

namespace Vek::Module {
namespace {

using Hero::SetLabel;
using Hero::ShowChild;
using Hero::Text;
using namespace PreciousViews;

constexpr const char* kScroll = "scrollView";

// The hero must have a record; callers test heroVO before calling.
bool Holds(const Hero::HeroInfo& hero, int id) {
    const auto& ids = hero.heroVO->preciousIds;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Short lists sit centred: x of each cell for one, two and three cells.
constexpr std::array<std::array<float, 3>, 3> kCentred{{{0.f}, {-160.f, 160.f}, {-260.f, 0.f, 260.f}}};

} // namespace

// ---- cells ----

void PreciousListCell::Awake() {
    Engine::GameObject* self = GetGameObject();
    // Taken before InitView starts the drift, so the swing is centred on the template's own
    // position.
    if (Engine::GameObject* icon = self->FindChild("preciousIcon")) pos_ = icon->LocalPosition();
    Hero::OnClick(
        this, self, "preciousIcon", [this] { OnIconClick(); }, "OnIconClick");
    Hero::OnClick(
        this, self, "preciousName", [this] { OnNameClick(); }, "OnNameClick");
    OnShow.Add([this] { InitView(); });
    OnHide.Add([this] { ClearView(); });
    MView::Awake();
}

void PreciousListCell::AddListeners() {
    // Removing first keeps a repeated call from subscribing the cell twice.
    listener_.Remove();
    auto& signal = PreciousSignal::Get().listSelectSignal;
    listener_ = Engine::Subscription(&signal, signal.AddListener([this](int id) { OnListSelect(id); }));
}

void PreciousListCell::RemoveListeners() { listener_.Remove(); }

// Can run more than once for the same cell, from OnShow and directly from the list, so it first
// resets the highlight and the wearer before filling them in. Without a row it does nothing.
void PreciousListCell::InitView() {
    PreciousService* service = Service();
    const PreciousForgeConfig* row = PFConfig;
    Engine::GameObject* self = GetGameObject();
    if (!row || !service) return;
    const int preciousId = row->id();
    if (auto* image = self->GetComponentAt<CommonUI::UIImage>("preciousIcon"))
        image->AssetName("T_Precious_Big" + std::to_string(preciousId));
    SetLabel(self, "preciousName", row->name());
    ShowChild(self, "effectImage", false);
    ShowChild(self, "wearIcon", false);
    SetLabel(self, "wearName", "");
    // Only the first hero in the list who holds the treasure is named as its wearer.
    if (const auto red = service->RedHeroInfos())
        for (const auto& hero : *red)
            if (hero->heroVO && Holds(*hero, preciousId)) {
                ShowChild(self, "wearIcon", true);
                SetLabel(self, "wearName", hero->config.name());
                break;
            }
    if (Engine::GameObject* icon = self->FindChild("preciousIcon")) {
        const Engine::Vector3 rise{0.f, kFloatRise, 0.f};
        if (auto* drift = Engine::TweenPosition::Begin(icon, kFloatSeconds, pos_ - rise)) {
            drift->from = pos_ + rise;
            drift->style = Engine::UITweener::Style::PingPong;
        }
    }
}

void PreciousListCell::ClearView() {
    Engine::GameObject* icon = GetGameObject()->FindChild("preciousIcon");
    // The icon stays where the drift stopped; the next InitView sets both ends of the swing again
    // from pos_.
    if (auto* drift = icon ? icon->GetComponent<Engine::TweenPosition>() : nullptr) drift->SetEnabled(false);
}

void PreciousListCell::OnListSelect(int id) {
    // A cell compares the id with its own, so one signal lights the chosen cell and clears the one
    // chosen before.
    ShowChild(GetGameObject(), "effectImage", PFConfig && id == PFConfig->id());
}

void PreciousListCell::OnIconClick() {
    // The cell does not highlight itself directly; it hears its own signal like the others, which
    // keeps cells and window in step.
    if (PFConfig) PreciousSignal::Get().listSelectSignal.Dispatch(PFConfig->id());
}

void PreciousListCell::OnNameClick() {
    const auto& touch = PreciousViewPorts::Current().lastTouch;
    if (!PFConfig) return;
    // The last value is left empty because no particular hero goes with a treasure in this list.
    Open(kTipsMenu, {PFConfig->id(), touch ? touch() : Engine::Vector2{}, std::any()});
}

// ---- list ----

void PreciousListView::Awake() {
    Engine::GameObject* self = GetGameObject();
    Hero::OnClick(
        this, self, "actBtn", [this] { OnActBtnClick(); }, "OnActBtnClick");
    Hero::OnClick(
        this, self, "closeBtn", [this] { Hide(); }, "Hide");
    OnDeferShow.Add([this] { InitView(); });
    Window::Awake();
}

void PreciousListView::AddListener() {
    listener_.Remove();
    auto& signal = PreciousSignal::Get().listSelectSignal;
    listener_ = Engine::Subscription(&signal, signal.AddListener([this](int id) { OnListSelect(id); }));
}

void PreciousListView::RemoveListener() { listener_.Remove(); }

void PreciousListView::SetParameters(UI::Parameters values) {
    // Old values are cleared so that a reopened window does not keep the previous choice. Type 0
    // means none was given, or that the first value was not an int, and then InitView and the
    // button do nothing.
    listType_ = 0;
    selectId_ = 0;
    if (values && !values->empty())
        if (const int* type = std::any_cast<int>(&values->front())) listType_ = *type;
    Window::SetParameters(std::move(values));
}

void PreciousListView::InitView() {
    PreciousService* service = Service();
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* scroll = self->FindChild(kScroll);
    Engine::GameObject* templ = self->FindChild("cellTemplate");
    if (!service || listType_ == 0 || !scroll || !templ) return;
    // The old cells are destroyed at once, before new ones go into the same parent, and cells_ is
    // cleared because it refers to them.
    for (Engine::GameObject* child : scroll->Children()) Engine::Object::DestroyImmediate(child);
    cells_.clear();
    selectId_ = 0;
    const PreciousModel& model = service->model();
    const auto& hero = model.selectHero;
    const auto holders = service->PreciousHeroInfos();
    const auto rows = service->GetForgeConfigsByFloor(model.selectFloor);
    if (!hero || !hero->heroVO || !holders || !rows) return;
    // Floors count from 1, so floor 1 reads the first name. A floor of 0 wraps to a huge index,
    // which the size checks below turn away.
    const auto floor = static_cast<std::size_t>(model.selectFloor - 1);
    std::vector<const PreciousForgeConfig*> offered;
    if (listType_ == PreciousModel::FORGE) {
        const auto names = service->PreciousLevelNames();
        const auto descs = service->PreciousLevelDescs();
        SetLabel(self, "titleLabel", floor < names.size() ? names[floor] : std::string());
        if (floor < descs.size()) SetLabel(self, "hintLabel1", descs[floor]);
        SetLabel(self, "hintLabel2", Text("temp14"));
        SetLabel(self, "actBtn/actLabel", Text("temp8"));
        // For forging, a treasure is offered only if none of the listed heroes holds it already.
        for (const PreciousForgeConfig* row : *rows)
            if (std::none_of(holders->begin(), holders->end(), [row](const auto& holder) {
                    return holder->heroVO && Holds(*holder, row->id());
                }))
                offered.push_back(row);
    } else {
        if (hero->heroVO->preciousIds.empty()) return;
        SetLabel(self, "titleLabel", Text("temp15"));
        SetLabel(self, "hintLabel1", Text("temp16"));
        SetLabel(self, "hintLabel2", Text("temp17"));
        SetLabel(self, "actBtn/actLabel", Text("temp18"));
        // For recasting, only the selected hero's own treasures are left out; one held by another
        // hero is still offered.
        for (const PreciousForgeConfig* row : *rows)
            if (!Holds(*hero, row->id())) offered.push_back(row);
    }
    auto* panel = scroll->GetComponent<Engine::UIPanel>();
    // The clip region keeps its width in z.
    const float panelWidth = panel ? panel->baseClipRegion.z : 0.f;
    auto* widget = templ->GetComponent<Engine::UIWidget>();
    const float w = widget ? static_cast<float>(widget->width()) : 0.f;
    for (const PreciousForgeConfig* row : offered) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*templ, scroll);
        copy->SetName("cell" + std::to_string(cells_.size()));
        const float n = static_cast<float>(cells_.size());
        // Lines the cells up from the left edge of the panel, whose origin is its centre. With a
        // panel 600 wide and cells of 200, the first three sit at -200, 0 and 200.
        copy->SetLocalPosition({w / 2 - panelWidth / 2 + n * w, kCellY, 0.f});
        copy->SetLocalEulerAngles({});
        copy->SetLocalScale(Engine::Vector3::One());
        auto* cell = copy->GetComponent<PreciousListCell>();
        if (!cell) continue;
        // Set before the copy is activated, since showing the cell can run its InitView, which
        // needs the row.
        cell->PFConfig = row;
        copy->SetActive(true);
        cell->InitView();
        cells_.push_back(cell);
    }
    // The button stays hidden until OnListSelect reports a choice.
    ShowChild(self, "actBtn", false);
    // Up to three cells are moved to fixed places, two of them to -160 and 160; longer lists keep
    // the row laid out above. For an empty list the loop body never runs, so the size minus one is
    // not evaluated at zero.
    if (cells_.size() <= kCentred.size())
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            Engine::GameObject* node = cells_[i]->GetGameObject();
            node->SetLocalPosition({kCentred[cells_.size() - 1][i], node->LocalPosition().y, 0.f});
        }
}

void PreciousListView::OnListSelect(int id) {
    selectId_ = id;
    // Only a positive id counts as a choice that brings up the button.
    if (id <= 0) return;
    SetLabel(GetGameObject(), "hintLabel2", "");
    ShowChild(GetGameObject(), "actBtn", true);
}

void PreciousListView::OnActBtnClick() {
    PreciousService* service = Service();
    if (!service || listType_ == 0 || selectId_ == 0) return;
    const PreciousModel& model = service->model();
    if (!model.selectHero || !model.selectHero->heroVO) return;
    const auto uid = model.selectHero->uid();
    const auto chosen = static_cast<std::uint32_t>(selectId_);
    // The request goes out only from the confirmation. Its callback holds copies of the ids, so a
    // later change of selection does not alter what was confirmed, and it fetches the service
    // again when it runs.
    if (listType_ == PreciousModel::FORGE)
        return Message(kChooseMessage, {}, [uid, chosen] {
            if (PreciousService* current = Service()) current->SendForge(uid, chosen, 0);
            Close(kMenuId);
        });
    const auto& gold = PreciousViewPorts::Current().gold;
    // A missing gold port counts as no gold, so a recast with a price above zero ends here with
    // the message.
    if ((gold ? gold() : 0) < service->RecastGoldCount()) return Message(kNoGoldMessage);
    // The treasure being given up is fixed at the click, together with the one chosen to replace
    // it.
    const auto given = static_cast<std::uint32_t>(model.selectPreciousId);
    Message(kRecastMessage, {}, [uid, given, chosen] {
        if (PreciousService* current = Service()) current->SendRecast(uid, given, chosen);
        Close(kMenuId);
    });
}

} // namespace Vek::Module
