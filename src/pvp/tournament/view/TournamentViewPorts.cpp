/*
 * Gives the tournament windows one shared set of hooks into the program, plus null-tolerant
 * helpers for template objects. The wrappers test a hook before calling it, so a window also works
 * before wiring: no service, no message, time 0. The object helpers chain, with Child returning
 * null for a missing part and the setters ignoring it.
 */
#include "pvp/tournament/view/TournamentViewPorts.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "ui/text/Localized.h"
#include "widgets/controls/ListSupport.h"

#include <algorithm>

namespace Vek::Module::NationWar {

// The instance is made on the first call and shared by all callers. It is returned by mutable
// reference, so the wiring sets its hooks through this same function.
TournamentViewPorts& TournamentViewPorts::Current() {
    static TournamentViewPorts ports;
    return ports;
}

// May return null when the hook is unset, so callers check before use, as SecondHook::Start does.
GlobalPVPService* TournamentService() {
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    return ports.service ? ports.service() : nullptr;
}

std::string TournamentText(long long id) { return Utils::Localized::Instance().Replace(id); }

void TournamentSysmsg(int id, std::vector<std::string> args) {
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    if (ports.showSysmsg) ports.showSysmsg(id, std::move(args));
}

double TournamentNow() {
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    return ports.now ? ports.now() : 0.0;
}

std::string Coloured(const std::string& colour, const std::string& text) {
    return "[" + colour + "]" + text + "[-]";
}

// A null root gives null, so a lookup can start from an object that was itself not found.
Engine::GameObject* Child(Engine::GameObject* root, std::string_view path) {
    return root ? root->FindChild(path) : nullptr;
}

void SetShown(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// An object without a UILabel is skipped just like a null one.
void SetLabel(Engine::GameObject* object, std::string text) {
    if (auto* label = object ? object->GetComponent<Engine::UILabel>() : nullptr)
        label->text(std::move(text));
}

void SetSprite(Engine::GameObject* object, std::string name) {
    if (auto* sprite = object ? object->GetComponent<Engine::UISprite>() : nullptr)
        sprite->spriteName = std::move(name);
}

std::string ServerLine(const std::string& shortName) {
    return TournamentText(163) + shortName + TournamentText(164);
}

// The cap keeps the name within flags 0 to 2: faction 1 ends in "1", faction 5 in "2".
std::string SmallCountryFlag(std::uint32_t faction) {
    return "T_CommonUI_SmallCountryFlag" + std::to_string(std::min<std::uint32_t>(faction, 2));
}

// Each call makes a new copy, so a caller refilling a list must remove its old rows first. A null
// panel gives null.
Engine::GameObject* ListRow(Engine::GameObject* panel, const Engine::GameObject& cellTemplate, int index,
                            float gap) {
    if (!panel) return nullptr;
    auto* cell = cellTemplate.GetComponent<Engine::UIWidget>();
    const float viewHeight = Widgets::ListViewSize(panel).y;
    // A template without a widget counts as 0 high, so its rows would stand only `gap` apart.
    const float cellHeight = cell ? static_cast<float>(cell->height()) : 0.f;
    Engine::GameObject* row = Engine::Object::Instantiate(cellTemplate, panel);
    // Positions are row centres measured from the middle of the view, with y upwards. For a view
    // 400 high, cells of 100 and a gap of 10, row 0 stands at 200 - 50 = 150 and row 1 at 40.
    row->SetLocalPosition(
        {0.f, viewHeight / 2.f - cellHeight / 2.f - static_cast<float>(index) * (cellHeight + gap), 0.f});
    row->SetLocalEulerAngles({0.f, 0.f, 0.f});
    row->SetLocalScale({1.f, 1.f, 1.f});
    Widgets::DragScrollOnto(row, panel->GetComponent<Engine::UIScrollView>());
    return row;
}

} // namespace Vek::Module::NationWar
