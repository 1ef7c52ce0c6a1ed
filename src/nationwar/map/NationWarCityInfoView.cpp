/*
 * Fills the city window from the city given to SetCityData and that city's bound record: owner,
 * name, pictures, the head counts of both sides and the officers there. UpdatePanel is the full
 * refresh: it picks the owner wording, then rebuilds the side grids and refills the officer rows.
 * OnCityPlayerNumChange is the lighter path, renumbering the cells that CreateGrid left in
 * defenseCells and attackCells unless ownerChanged asks for the full refresh. Both return early
 * until a city with a record is set.
 */
#include "nationwar/map/NationWarCityInfoView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "nationwar/map/NationWarCity.h"
#include "nationwar/map/NationWarMaster.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarPorts.h"
#include "nationwar/map/NationWarService.h"
#include "nationwar/map/NationWarWorld.h"
#include "nationwar/map/NationwarSideCell.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "ui/util/ColorUtil.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerNeighbours.h"

#include <algorithm>

namespace Vek::Module::NationWar {
namespace {

using Utils::Text;

// Palette ids for InColour: the text of an unowned city, an officer's step name and an officer's
// own name.
constexpr int kNeutralColour = 3, kStepColour = 6, kNameColour = 9;
// The union war's own owner names and colours, by country 0 to 4.
constexpr std::array<int, 5> kUnionNames{374, 375, 376, 332, NationWarCityInfoView::kUnionName};
constexpr std::array<const char*, 5> kUnionColours{"EE73F3", "11d311", "ff645c", "d7bd70", "ffe11a"};

// A format filled with the values; one that is missing or does not fit shows them joined.
std::string Filled(const std::string& format, std::initializer_list<Utils::FormatArg> values,
                   const std::string& bare) {
    const auto text = Utils::StringUtils::Format(format, values);
    return text && !text->empty() ? *text : bare;
}

// A text in a colour of the colour-id palette.
std::string InColour(std::string_view text, int colourId) {
    return Utils::StringUtils::AddColor(text, Utils::ColorPalette::ColorTextById(colourId));
}
void SetLabel(Engine::GameObject* root, const char* path, const std::string& text) {
    if (auto* label = root->GetComponentAt<Engine::UILabel>(path)) label->text(text);
}

// Every child of the grid goes.
void GridClear(Engine::UIGrid* grid) {
    if (!grid) return;
    for (Engine::GameObject* child : grid->GetGameObject()->Children()) {
        child->SetActive(false);
        Engine::Object::Destroy(child);
    }
}

// Cells with a zero count stay in the list but take no part in the spacing: counts of 4, 0 and 7
// give 2.
int Shown(const std::vector<NationwarSideCell*>& cells) {
    return static_cast<int>(
        std::count_if(cells.begin(), cells.end(), [](const auto* c) { return c->num != 0; }));
}

} // namespace

void NationWarCityInfoView::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this, {{"CloseButton", [this] { Hide(); }}});
    for (const char* name : {"cellTemplate", "officerTemplate"})
        if (Engine::GameObject* made = GetGameObject()->FindChild(name)) made->SetActive(false);
    DOformat = Text(kOwnerFormat);
    CNFormat = Text(kCityNameFormat);
    // Showing the window runs the full refresh, which does nothing while no city is set.
    OnDeferShow.Add([this] { UpdatePanel(); });
    OnDeferHide.Add([this] { DeferHide(); });
    Window::Awake();
}

// Gives the view back to the master under its menu id; without a world or a master there is nobody
// to tell.
void NationWarCityInfoView::DeferHide() {
    if (NationWar* world = NationWarUtility::world; world && world->master)
        world->master->ReleaseCityView(kMenuId);
}

// The full refresh below covers a pending owner change too, so the flag is dropped first. The
// second argument is ignored.
void NationWarCityInfoView::SetCityData(NationWarCity* shown, int) {
    city = shown;
    ownerChanged = false;
    UpdatePanel();
}

// The count of shown cells is the index, clamped to the table: a negative count takes the first
// entry and one past the end takes the last. The table must not be empty, or the upper bound would
// fall below the lower one.
int NationWarCityInfoView::Width(int shown) const {
    return widths[static_cast<std::size_t>(std::clamp(shown, 0, static_cast<int>(widths.size()) - 1))];
}

void NationWarCityInfoView::UpdatePanel() {
    if (!city || !city->cityVO) return;
    Engine::GameObject* root = GetGameObject();
    const NationWar* world = NationWarUtility::world;
    // The union names need a model whose IsOpenNW is false; with no world or no model the normal
    // names are used.
    if (!world || !world->model || world->model->IsOpenNW)
        UpdateNormalOwner(city->cityVO->owner);
    else
        UpdateUnionOwner(city->cityVO->owner);
    // The running service's ports win; the shared ones stand in when the world, its service or the
    // service's ports are missing.
    const NationWarPorts& ports =
        world && world->service && world->service->ports ? *world->service->ports : NationWarPorts::Shared();
    SetLabel(root, "labelAttrKey", ports.cityBuffText ? ports.cityBuffText(city->id) : std::string());
    SetLabel(root, "labelCityName", Filled(CNFormat, {Utils::FormatArg(city->cityName)}, city->cityName));
    if (auto* background = root->GetComponentAt<Engine::UISprite>("cityBg"))
        background->spriteName = city->citySpriteBg;
    // The picture is taken from the city's own object on the map, so window and map agree; if
    // either sprite is missing, the old name stays.
    const auto* picture = city->GetGameObject()->GetComponentAt<Engine::UISprite>("sprite");
    if (auto* sprite = root->GetComponentAt<Engine::UISprite>("citySprite"); sprite && picture)
        sprite->spriteName = picture->spriteName;
    UpdateGrid();
    ShowSeniorPlayer();
}

namespace {

// One label gets the bare name in the owner's colour, the other the name set into the format
// without a colour.
void ShowOwner(Engine::GameObject* root, const std::string& format, const std::string& name,
               const std::string& colour) {
    SetLabel(root, "labelOwner", Utils::StringUtils::AddColor(name, colour));
    SetLabel(root, "labelDefaultOwner", Filled(format, {Utils::FormatArg(name)}, name));
}

void ShowNoOwner(Engine::GameObject* root) {
    SetLabel(root, "labelOwner", InColour(Text(NationWarCityInfoView::kNeutralOwner), kNeutralColour));
    SetLabel(root, "labelDefaultOwner", Text(NationWarCityInfoView::kNoOwner));
}

} // namespace

void NationWarCityInfoView::UpdateNormalOwner(Country country) {
    const int index = Index(country);
    const auto& names = CommonUI::CommonPlayer::FactionName3();
    // The index is used in both tables, so it must lie inside both; any other country is shown as
    // having no owner.
    if (index >= 0 && index < static_cast<int>(Utils::ColorUtil::FACTION_COLOR.size()) &&
        index < static_cast<int>(names.size()))
        ShowOwner(GetGameObject(), DOformat, names[static_cast<std::size_t>(index)],
                  std::string(Utils::ColorUtil::FACTION_COLOR[static_cast<std::size_t>(index)]));
    else
        ShowNoOwner(GetGameObject());
}

void NationWarCityInfoView::UpdateUnionOwner(Country country) {
    const int index = Index(country);
    // Neutral is answered before the tables, so it never takes a union name. Country 1, for
    // example, shows text 375 in colour 11d311.
    if (country == Country::Neutral)
        ShowNoOwner(GetGameObject());
    else if (index >= 0 && index < static_cast<int>(kUnionNames.size()))
        ShowOwner(GetGameObject(), DOformat, Text(kUnionNames[static_cast<std::size_t>(index)]),
                  kUnionColours[static_cast<std::size_t>(index)]);
}

void NationWarCityInfoView::UpdateGrid() {
    Engine::GameObject* root = GetGameObject();
    auto* defense = root->GetComponentAt<Engine::UIGrid>("defenseGrid");
    auto* attack = root->GetComponentAt<Engine::UIGrid>("attackGrid");
    const NationWar* world = NationWarUtility::world;
    if (!root->FindChild("cellTemplate") || !defense || !attack || !world || !world->master) return;
    GridClear(defense);
    GridClear(attack);
    defenseCells.clear();
    attackCells.clear();
    const NationWarCityVO& record = *city->cityVO;
    // The sides are seen from the owner: its allies defend and its enemies attack. A new owner can
    // therefore change which countries belong in each grid, which renumbering alone cannot do.
    const std::vector<Country> allies = world->master->GetAllianceCountries(record.owner);
    const std::vector<Country> enemies = world->master->GetEnemyCountries(record.owner);
    int attackers = 0;
    for (const Country country : enemies) attackers += record.heads(country);
    Engine::GameObject* versus = root->FindChild("spriteVS");
    const int sideWidth = attackers == 0 ? 150 : 120;
    // Only the widths for 0, 1 and 2 shown cells depend on the layout; larger counts keep their
    // own entries. Two shown defenders get 150 without attackers and 120 with them. This must come
    // before CreateGrid, which reads the table.
    std::fill(widths.begin(), widths.begin() + 3, sideWidth);
    defense->pivot = attackers == 0 ? Engine::Pivot::Center : Engine::Pivot::Left;
    defense->GetGameObject()->SetLocalPosition(attackers == 0 ? positionNoAttack : positionHasAttack);
    if (versus) versus->SetActive(attackers != 0);
    if (attackers != 0) CreateGrid(enemies, *attack, attackCells, Side::Attack);
    CreateGrid(allies, *defense, defenseCells, Side::Defense);
}

// Makes one cell per country, even for a country with no heads, so that Renumber can later bring
// it in without a rebuild. The template is not checked here: UpdateGrid has already returned if it
// is missing.
void NationWarCityInfoView::CreateGrid(const std::vector<Country>& countries, Engine::UIGrid& grid,
                                       std::vector<NationwarSideCell*>& cells, Side side) {
    const Engine::GameObject* templ = GetGameObject()->FindChild("cellTemplate");
    for (const Country country : countries) {
        Engine::GameObject* made = Engine::Object::Instantiate(*templ, grid.GetGameObject());
        made->SetLocalScale(Engine::Vector3::One());
        auto* cell = made->GetComponent<NationwarSideCell>();
        if (!cell) cell = made->AddComponent<NationwarSideCell>();
        // The side's value is the index into both sideNames and colorIDs, so their order must
        // follow the Side enum.
        const auto at = static_cast<std::size_t>(side);
        cell->country = country;
        cell->Initialize("T_CommonUI_CountryFlag" + std::to_string(Index(country)), sideNames[at],
                         city->cityVO->heads(country), colorIDs[at]);
        cells.push_back(cell);
    }
    // The width depends on how many cells have heads, so it is set only after the whole list is
    // filled.
    grid.cellWidth = static_cast<float>(Width(Shown(cells)));
    grid.Reposition();
}

// Updates the counts in place and lays the grid out again only when a cell went from zero to some
// or from some to zero, as only that changes the number of shown cells.
void NationWarCityInfoView::Renumber(std::vector<NationwarSideCell*>& cells, Engine::UIGrid* grid) {
    bool crossed = false;
    for (NationwarSideCell* cell : cells) {
        const int now = city->cityVO->heads(cell->country);
        // Compares with the old count, so it must run before UpdateNum. From 0 to 5 crosses; from
        // 5 to 3 does not.
        crossed |= (cell->num == 0) != (now == 0);
        cell->UpdateNum(now);
    }
    if (!crossed || !grid) return;
    grid->cellWidth = static_cast<float>(Width(Shown(cells)));
    grid->Reposition();
}

void NationWarCityInfoView::OnCityPlayerNumChange() {
    if (!city || !city->cityVO) return;
    if (ownerChanged) {
        // Cleared before the rebuild, so the next count change takes the light path again.
        ownerChanged = false;
        UpdatePanel();
        return;
    }
    Engine::GameObject* root = GetGameObject();
    Renumber(defenseCells, root->GetComponentAt<Engine::UIGrid>("defenseGrid"));
    Renumber(attackCells, root->GetComponentAt<Engine::UIGrid>("attackGrid"));
}

// Lists the officers whose cityID is this city, reusing the grid's existing rows and copying the
// template only when they run out.
void NationWarCityInfoView::ShowSeniorPlayer() {
    Engine::GameObject* root = GetGameObject();
    const Engine::GameObject* templ = root->FindChild("officerTemplate");
    auto* grid = root->GetComponentAt<Engine::UIGrid>("officerGrid");
    const NationWar* world = NationWarUtility::world;
    if (!templ || !grid) {
        Core::Debugger::LogError("nation war city information: no officer row template");
        return;
    }
    if (!world || !world->model) return;
    const CommonUI::INobilityModel* nobility = CommonUI::CommonPlayer::nobilityModel;
    std::vector<Engine::GameObject*> rows = grid->GetGameObject()->Children();
    std::size_t index = 0;
    bool filled = false;
    for (const auto& [id, officer] : world->model->seniorPlayerVO) {
        if (!officer || officer->cityID != city->id) continue;
        Engine::GameObject* row =
            index < rows.size() ? rows[index] : Engine::Object::Instantiate(*templ, grid->GetGameObject());
        // The row is used up before its parts are checked, so a row without flag or label is
        // passed over and the next officer takes another one.
        ++index;
        auto* flag = row->GetComponentAt<Engine::UISprite>("flag");
        auto* label = row->GetComponentAt<Engine::UILabel>("label");
        if (!flag || !label) continue;
        row->SetActive(true);
        row->SetLocalScale(Engine::Vector3::One());
        // An officer without player data is treated as faction 3, which gets no flag name; faction
        // 1 gives T_CommonUI_SmallCountryFlag1.
        const std::uint32_t faction = officer->comPlayer ? officer->comPlayer->faction : 3;
        flag->spriteName = faction == 3 ? "" : "T_CommonUI_SmallCountryFlag" + std::to_string(faction);
        const std::string name = InColour(officer->playerName, kNameColour);
        // A lord without a nobility row has no step to name.
        const auto rank = nobility && officer->comPlayer
                              ? nobility->GetNobilityConfig(officer->comPlayer->lord())
                              : nullptr;
        if (rank) {
            label->text(
                InColour(Filled(Text(kOfficerFormat), {Utils::FormatArg(rank->stepName)}, rank->stepName),
                         kStepColour) +
                name);
        } else {
            label->text(name);
        }
        filled = true;
    }
    rows = grid->GetGameObject()->Children();
    // Rows left from a longer list are hidden, not destroyed, and can be reused next time. With
    // five rows and three officers, rows 3 and 4 go dark.
    for (std::size_t i = index; i < rows.size(); ++i) rows[i]->SetActive(false);
    grid->Reposition();
    if (Engine::GameObject* none = root->FindChild("NonOfficer")) none->SetActive(!filled);
}

} // namespace Vek::Module::NationWar
