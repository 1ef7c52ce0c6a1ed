/*
 * Shows the guild's happenings as a list of text lines. Enabling the page requests them from the
 * model; the answer comes to InitData, which has the lines built and gives them to the list as its
 * source. Each cell's proxy then passes its line on to the item, which writes the label.
 */
#include "guild/view/GuildRecentPanel.h"

#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "guild/model/GuildModel.h"
#include "guild/model/GuildTexts.h"
#include "guild/view/GuildViewKit.h"
#include "guild/view/GuildViewServices.h"
#include "proto/S_Guild_Happenings_0x489.h"
#include "ui/text/Localized.h"
#include "widgets/controls/CellNames.h"

namespace Vek::Module::Guild {
namespace {

using Utils::Text;
std::string Named(std::string_view id) { return Utils::Localized::Instance().Replace(id); }

} // namespace

void GuildRecentItem::Awake() {
    auto* proxy = GetGameObject()->GetComponent<Widgets::CellProxy>();
    if (!proxy) return;
    proxy->OnSourceChange = [this](const std::any&, const std::any& source) { Show(source); };
    // The proxy may already hold a source from before the callback was set, so it is shown once by
    // hand.
    Show(proxy->source());
}

void GuildRecentItem::Show(const std::any& source) {
    // The pointer form of the cast gives null for an empty source or another type, so the label is
    // blanked and keeps no old text.
    const auto* text = std::any_cast<std::string>(&source);
    SetLabel(GetGameObject(), "contentLabel", text ? *text : std::string());
}

void GuildRecentList::Configure() {
    Engine::GameObject* line = GetGameObject()->FindChild("line");
    if (line) line->SetActive(false);
    SimpleProxyList::Configure();
    // The prefab is nested: the list's own cell is a container, and that container gets the hidden
    // line as its prefab.
    if (auto* proxy = cellPrefab ? cellPrefab->GetComponent<Widgets::CellContainer>() : nullptr)
        proxy->cellPrefab = line;
}

void GuildRecentList::UpdateCells() {
    SimpleProxyList::UpdateCells();
    // Naming follows the base update, so that it covers the cells as they now stand.
    Widgets::NameCellsByPlace(cells, "Line");
}

void GuildRecentPanel::Awake() {
    if (!services) services = GuildViewServices::current;
    if (services && services->cm()) {
        const auto constants = services->cm()->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
        const Core::ConstVars vars(constants.get());
        const auto donate = vars.GetIntValues(kDonateValueConst);
        const auto honor = vars.GetIntValues(kHonorValueConst);
        // Copied into members because the formatter is built later, for each message; without a
        // config both lists stay empty.
        donate_value.assign(donate.begin(), donate.end());
        honor_value.assign(honor.begin(), honor.end());
    }
    MView::Awake();
}

void GuildRecentPanel::OnEnable() {
    MView::OnEnable();
    if (services && services->model) services->model->RequestRecent();
}

GuildRecentFormater GuildRecentPanel::Formatter() const {
    GuildRecentFormater formatter;
    formatter.guildJobs = {Text(541), Text(325), Text(326), Text(327)};
    formatter.donateType = {Text(542), Text(349)};
    formatter.donateStructs = {Named("guildStruct1"), Named("guildStruct2"), Named("guildStruct3"),
                               Named("guildStruct4")};
    formatter.donateValue = donate_value;
    formatter.honorValue = honor_value;
    return formatter;
}

void GuildRecentPanel::InitData(const Core::PB::S_Guild_Happenings_0x489& message) {
    const auto table =
        services && services->cm() ? services->cm()->GetConfig<std::int32_t, GuildRecentConfig>() : nullptr;
    lines_ = RecentLines(message, table.get(), services ? services->model.get() : nullptr, Formatter());
    auto* list = GetGameObject()->GetComponentAt<GuildRecentList>("itemList");
    if (!list) return;
    // Each line is wrapped in a std::any, which the item reads back as a std::string.
    list->source(std::vector<std::any>(lines_.begin(), lines_.end()));
}

} // namespace Vek::Module::Guild
