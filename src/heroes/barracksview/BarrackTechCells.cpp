/*
 * Draws one technology as a cell, a group of technologies as a page of cells, and one level row as
 * a tip. A page clones its cell template and hands each clone a technology, which the cell draws
 * at once and again whenever it is enabled. Cells and tips reach the service through the current
 * window ports and draw nothing while there is none. A click on an unlocked cell passes its
 * technology to the ports, which open the level-up window.
 */
#include "heroes/barracksview/BarrackTechCells.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "heroes/barracks/BarrackTechService.h"
#include "heroes/barracksview/BarrackRules.h"
#include "heroes/barracksview/BarrackWindowPorts.h"
#include "heroes/window/HeroViewKit.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"
#include "ui/text/ColorPalette.h"

#include <cmath>

namespace Vek::Module::BarrackTech {

namespace {
using Hero::SetLabel;
using Hero::Text;
constexpr int kCellLevelText = 34, kOpenBeforeText = 32, kOpenAfterText = 33, kCellTopText = 35;
constexpr int kWaitColour = 7, kTopColour = 3;

BarrackTechService* CellService() {
    BarrackWindowPorts* ports = BarrackWindowPorts::current;
    return ports ? ports->service.get() : nullptr;
}

std::string Coloured(int colourId, const std::string& text) {
    return std::string(Utils::ColorPalette::ColorTagById(colourId)) + text + "[-]";
}

std::string WaitsFor(int barrackLevel) {
    return Coloured(kWaitColour, Text(kOpenBeforeText) + std::to_string(barrackLevel) + Text(kOpenAfterText));
}
} // namespace

std::string TechIconOf(int techId) { return "T_BarrackTech_" + std::to_string(techId); }

// ---- cell ----

void BarrackTechCell::Awake() {
    Hero::OnClick(
        this, GetGameObject(), "", [this] { OnClick(); }, "OnClick");
}

void BarrackTechCell::OnEnable() {
    // The state may have changed while the cell was disabled; a cell that has no technology yet
    // has nothing to draw.
    if (vo_) updateView();
}

void BarrackTechCell::Vo(BarrackTechVO* vo) {
    // The cell keeps a bare pointer and does not own the technology, so it must be given a new one
    // before the old one is destroyed.
    vo_ = vo;
    updateView();
}

void BarrackTechCell::updateView() {
    BarrackTechService* service = CellService();
    if (!service) return;
    if (!vo_ || !vo_->infoConfig) {
        Core::Debugger::LogWarning("BarrackTechCell vo is NULL");
        return;
    }
    Engine::GameObject* root = GetGameObject();
    if (auto* icon = root->GetComponentAt<Engine::UISprite>("iconImage"))
        icon->spriteName = TechIconOf(vo_->id);
    SetLabel(root, "nameLabel", vo_->infoConfig->name());
    // A technology without data counts as level 0, which leaves the level label empty.
    const int level = vo_->data ? static_cast<int>(vo_->data->level) : 0;
    SetLabel(root, "levelLabel", level == 0 ? std::string() : std::to_string(level) + Text(kCellLevelText));
    std::string hint;
    // One hint at most: a locked technology names the barracks level that opens it, an unlocked
    // one the level its next row needs, and one without a next row says it is at the top. If the
    // next row needs barracks level 5, the hint shows at level 4 and is gone at 5.
    if (vo_->locked()) {
        SetLabel(root, "levelLabel", "");
        hint = WaitsFor(vo_->infoConfig->openBarrackLevel());
    } else if (vo_->nextLevelConfig) {
        const int needed = vo_->nextLevelConfig->openBarrackLevel();
        if (service->BarrackStructureLevel() < needed) hint = WaitsFor(needed);
    } else {
        hint = Coloured(kTopColour, Text(kCellTopText));
    }
    SetLabel(root, "hintLabel", hint);
}

void BarrackTechCell::OnClick() {
    BarrackWindowPorts* ports = BarrackWindowPorts::current;
    if (!vo_ || vo_->locked() || !ports || !ports->openUpLevel) return;
    ports->openUpLevel(vo_);
}

// ---- page ----

void BarrackTechPage::Build(const std::vector<BarrackTechVO*>& vos) {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* templ = self->FindChild("cell");
    // Only the references are dropped here; cell objects made by an earlier call would stay under
    // the page. The panel therefore calls this once on each fresh clone of the page.
    cells_.clear();
    if (!templ) return;
    const auto* page = self->GetComponent<Engine::UIWidget>();
    const auto* cell = templ->GetComponent<Engine::UIWidget>();
    // A missing widget counts as size 0, so the cells then stand only by the gaps between them.
    const float pageWidth = page ? static_cast<float>(page->width()) : 0.f;
    const float pageHeight = page ? static_cast<float>(page->height()) : 0.f;
    const float cellWidth = cell ? static_cast<float>(cell->width()) : 0.f;
    const float cellHeight = cell ? static_cast<float>(cell->height()) : 0.f;
    for (std::size_t c = 0; c < vos.size(); ++c) {
        Engine::GameObject* made = Engine::Object::Instantiate(*templ, self);
        made->SetName("Tech" + std::to_string(vos[c]->id));
        made->SetActive(true);
        made->SetLocalPosition(
            TechCellPosition(static_cast<int>(c), cellWidth, cellHeight, pageWidth, pageHeight));
        auto* techCell = made->GetComponent<BarrackTechCell>();
        // A clone without the cell component stays on the page but is not listed in Cells().
        if (!techCell) continue;
        techCell->Vo(vos[c]);
        cells_.emplace_back(techCell);
    }
}

// ---- tip ----

void BarrackTechTips::LevelConfig_(const LevelConfig* row) {
    levelConfig_ = row;
    Draw();
}

void BarrackTechTips::Draw() {
    BarrackTechService* service = CellService();
    const auto infos = service ? service->InfoConfigSet_() : nullptr;
    const InfoConfig* tech = levelConfig_ && infos ? (*infos)[levelConfig_->id()] : nullptr;
    // With no row, no table or no matching technology the tip keeps what it showed before.
    if (!tech) return;
    Engine::GameObject* root = GetGameObject();
    SetLabel(root, "nameLabel", tech->name());
    SetLabel(root, "levelLabel", std::to_string(levelConfig_->level()) + Text(kCellLevelText));
    std::vector<std::string> values;
    // Handles that resolve to no property are skipped, so the later values move up. If fewer
    // values than tip lines remain, an attribute technology's description comes out empty.
    for (const std::int32_t handle : levelConfig_->props)
        if (auto prop = Props::PropStatic::ToProp(handle)) values.push_back(prop->ValueStr());
    SetLabel(root, "skillDesLabel", TipDescription(*tech, *levelConfig_, values));
    auto* description = root->GetComponentAt<Engine::UILabel>("skillDesLabel");
    auto* bg = root->GetComponentAt<Engine::UISprite>("bgSprite");
    if (!description || !bg) return;
    // The background keeps its width and takes its height from the text: a label at y -60 and 40
    // high gives 60 + 40 + 15 = 115. The text has to be set first, since the label's height is
    // read here.
    const float y = description->GetGameObject()->LocalPosition().y;
    bg->SetDimensions(bg->width(),
                      static_cast<int>(std::lround(std::fabs(y) + description->height() + 15.f)));
}

} // namespace Vek::Module::BarrackTech
