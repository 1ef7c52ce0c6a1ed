/*
 * Shows the guilds the model has found and lets the player search, apply or go on to founding one.
 * Searches go to the model, and the mediator answers an arriving page with UpdateList, which hands
 * the model's whole list to GuildBriefList, whose proxies fill one GuildListItem per guild.
 * Releasing a drag at the end of the list asks the model again with the same search text. The
 * mediator lives from Awake to OnDestroy.
 */
#include "guild/view/GuildListView.h"

#include "engine/ui/UIInput.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "guild/model/GuildModel.h"
#include "guild/view/GuildListMediator.h"
#include "guild/view/GuildViewKit.h"
#include "guild/view/GuildViewServices.h"
#include "net/PacketManager.h"
#include "player/account/UserData.h"
#include "proto/C_Guild_Apply_0x482.h"
#include "proto/GuildBrief.h"
#include "ui/framework/MenuManager.h"
#include "widgets/controls/CellNames.h"

#include <algorithm>

namespace Vek::Module::Guild {
namespace {

// Applying and founding ask for the real-name panel of the same kind.
constexpr int kRealNameApply = 1;
// A list resting exactly on the clip's lower edge must count as at its end, which the strict
// comparison in OnDragFinished would miss without this slack.
constexpr float kEdgeTolerance = 1;
constexpr const char* kListPath = "panel/itemList";

} // namespace

void GuildListItem::Awake() {
    if (!services) services = GuildViewServices::current;
    BindClick(
        GetGameObject(), "request", [this] { OnRequest(); }, this, "OnRequest");
    MView::Awake();
}

// The record is kept for OnRequest, which needs its id. A null record clears it and leaves the
// labels as they were, and a request from that row is then ignored.
void GuildListItem::Data(std::shared_ptr<const Core::PB::GuildBrief> record) {
    brief = std::move(record);
    if (!brief) return;
    Engine::GameObject* self = GetGameObject();
    const GuildModel* model = services ? services->model.get() : nullptr;
    // The banner follows the player's own faction, not a field of the record; without account data
    // it is 0.
    const std::uint32_t faction = services && services->userData ? services->userData->Account.faction : 0;
    if (Engine::GameObject* banner = ChildAt(self, "banner"))
        if (auto* sprite = banner->GetComponent<Engine::UISprite>())
            sprite->spriteName = kBannerSprite + std::to_string(faction);
    SetLabel(self, "name", brief->name.value_or(std::string()));
    SetLabel(self, "chieftain", brief->ownerName.value_or(std::string()));
    SetLabel(self, "claim", brief->claim.value_or(std::string()));
    // Exactly one of the two objects is shown, so a guild already applied to offers no second
    // request.
    const bool requesting = model && model->IsRequesting(brief->id);
    SetShown(self, "request", !requesting);
    SetShown(self, "requesting", requesting);
    int limit = 0;
    // The level is unsigned and is capped before the cast, so that a huge value cannot turn into a
    // negative row. Without a level table the limit stays 0, and twelve members read as (12/0).
    if (const GuildConfig* levels = model ? model->guildConfig() : nullptr)
        limit = levels->Item(static_cast<int>(std::min<std::uint32_t>(brief->level, 0x7FFFFFFF))).members;
    SetLabel(self, "members", "(" + std::to_string(brief->playerCount) + "/" + std::to_string(limit) + ")");
}

// Only the request is sent here; the row itself is not changed and switches to its requesting
// state when Data runs again.
void GuildListItem::OnRequest() {
    if (services && services->realNameGate && services->realNameGate(kRealNameApply)) return;
    if (!brief || !services || !services->pm()) return;
    Core::PB::C_Guild_Apply_0x482 request;
    request.guildId = brief->id;
    services->pm()->Session().Proto(request).Exec();
}

void GuildListView::Awake() {
    if (!services) services = GuildViewServices::current;
    Engine::GameObject* self = GetGameObject();
    BindClick(
        self, "SearchButton", [this] { OnClickSearch(); }, this, "OnClickSearch");
    BindClick(
        self, "CreateButton", [this] { OnCreate(); }, this, "OnCreate");
    BindClick(
        self, "CloseButton", [this] { Hide(); }, this, "Hide");
    // The initial text is remembered before the player can type, because SearchText treats it as
    // no search.
    if (Engine::GameObject* input = ChildAt(self, "uiInput"))
        if (auto* field = input->GetComponent<Engine::UIInput>()) start = field->value();
    if (Engine::GameObject* panel = ChildAt(self, "panel"))
        if (auto* scroll = panel->GetComponent<Engine::UIScrollView>())
            scroll->onDragFinished = [this] { OnDragFinished(); };
    if (GuildModel* model = services ? services->model.get() : nullptr) {
        // The mediator has to listen before the search below goes out, or the page it brings could
        // be missed.
        mediator_ = std::make_unique<GuildListMediator>(*this, *model, *services);
        // The first page of the empty search, once per window.
        model->Search(std::nullopt);
    }
    Window::Awake();
    // This draws what the model already holds, without waiting for the new page.
    UpdateList();
}

void GuildListView::OnDestroy() {
    // The signals belong to the model and can outlive this window, so listening ends here.
    mediator_.reset();
    Window::OnDestroy();
}

// Gives an empty text when the field is missing or still holds its initial text, so a prompt in
// the field is never searched for.
std::string GuildListView::SearchText() const {
    Engine::GameObject* input = ChildAt(GetGameObject(), "uiInput");
    auto* field = input ? input->GetComponent<Engine::UIInput>() : nullptr;
    if (!field || field->value() == start) return {};
    return field->value();
}

void GuildListView::OnClickSearch() {
    if (services && services->model) services->model->Search(SearchText());
}

void GuildListView::OnCreate() {
    if (services && services->realNameGate && services->realNameGate(kRealNameApply)) return;
    if (services && services->mm) services->mm->OpenMenu(kFoundMenu);
}

void GuildListView::ResetPosition() {
    if (Engine::GameObject* panel = ChildAt(GetGameObject(), "panel"))
        if (auto* scroll = panel->GetComponent<Engine::UIScrollView>()) scroll->ResetPosition();
}

GuildBriefList* GuildListView::List() const {
    return GetGameObject()->GetComponentAt<GuildBriefList>(kListPath);
}

std::vector<GuildListItem*> GuildListView::Rows() const {
    const GuildBriefList* list = List();
    return list ? list->Rows() : std::vector<GuildListItem*>{};
}

// The list gets its own copy of the model's guilds, from the first to the last, not just the page
// that arrived.
void GuildListView::UpdateList() {
    const GuildModel* model = services ? services->model.get() : nullptr;
    GuildBriefList* list = List();
    if (!model || !list) return;
    list->Show({model->guildList.begin(), model->guildList.end()});
}

// The child named "row" serves as the template: it is hidden itself and handed to the proxy, which
// makes the visible rows from it.
void GuildBriefList::Configure() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* row = self->FindChild("row");
    if (row) row->SetActive(false);
    // The clipping panel sits on the list's parent.
    if (Engine::GameObject* parent = self->Parent())
        if (!clipPanel) clipPanel = parent->GetComponent<Engine::UIPanel>();
    // The base step runs between the two halves: the clip panel is set before it, and the cell
    // prefab is looked at after it.
    ProxyList::Configure();
    if (auto* proxy = cellPrefab ? cellPrefab->GetComponent<GuildListItemProxy>() : nullptr)
        proxy->cellPrefab = row;
}

void GuildBriefList::UpdateCells() {
    ProxyList::UpdateCells();
    // The names are given again after each update, since the update may have changed which cells
    // there are.
    Widgets::NameCellsByPlace(cells, "Row");
}

void GuildBriefList::Show(std::vector<GuildBriefPtr> guilds) {
    // The guilds are stored before the checks, so they are not lost when the list is still
    // inactive and the method returns early.
    source(std::move(guilds));
    // A window wakes before it is shown: its list finds its proxy and shows the guilds
    // once it is active.
    if (!IsConfigured() && GetGameObject()->ActiveInHierarchy()) Configure();
    if (!IsConfigured()) return;
    // The cells are brought up to date right here, so the mark for a pending update is cleared.
    _invalidated = false;
    UpdateCells();
}

std::vector<GuildListItem*> GuildBriefList::Rows() const {
    std::vector<GuildListItem*> rows;
    // Proxies that are null or have no cell yet are skipped, so the result can be shorter than
    // cells and holds no null.
    for (GuildListItemProxy* proxy : cells)
        if (GuildListItem* row = proxy ? proxy->GetCell() : nullptr) rows.push_back(row);
    return rows;
}

void GuildListView::OnDragFinished() {
    Engine::GameObject* panelObject = ChildAt(GetGameObject(), "panel");
    auto* scroll = panelObject ? panelObject->GetComponent<Engine::UIScrollView>() : nullptr;
    auto* panel = panelObject ? panelObject->GetComponent<Engine::UIPanel>() : nullptr;
    if (!scroll || !panel || !services || !services->model) return;
    const Engine::Rect content = scroll->bounds();
    // The clip's y is its centre and w its height. With y 0 and w 400 the lower edge is -200:
    // content ending at -200 gives -199 > -200 and asks for more, while content reaching down to
    // -260 gives -259 and does nothing.
    const Engine::Vector4 clip = panel->finalClipRegion();
    // The content's lowest edge above the clip's lower edge: the end is on screen. The
    // release has already pulled the content back inside, so a list dragged to its end
    // stands with its lowest edge on the clip's lower edge.
    if (content.y + kEdgeTolerance > clip.y - clip.w / 2) services->model->Search(SearchText());
}

// Defined here, where the mediator's full type is known, as its unique_ptr requires. A copied
// window takes over only the base part and gets its own services, start text and mediator in
// Awake.
GuildListView::GuildListView() = default;
GuildListView::GuildListView(const GuildListView& other) : CloneableComponent(other) {}
GuildListView::~GuildListView() = default;

} // namespace Vek::Module::Guild
