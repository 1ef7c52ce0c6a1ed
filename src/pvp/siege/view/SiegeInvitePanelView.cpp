/*
 * Shows the invitations of one tab in a fixed pool of cells that are cloned once and then
 * refilled. Opening the window, a click on a tab and, through the mediator, an incoming invitation
 * all end in freshData, which reads the list of the current tab from the model. The cells and the
 * window's button send their requests straight to the service.
 */
#include "pvp/siege/view/SiegeInvitePanelView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIEvents.h"
#include "guild/view/GuildViewKit.h"
#include "pvp/siege/model/SiegeManager.h"
#include "pvp/siege/model/SiegeSignal.h"
#include "pvp/siege/view/SiegeInvitePanelMediator.h"
#include "pvp/siege/view/SiegeViewKit.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

#include <cstdio>
#include <ctime>

namespace Vek::Module::NationWar {

namespace {

constexpr const char* kCaption = "d7bd70";
// 9999-12-31 23:59:59 UTC: later times have no calendar day to show.
constexpr std::uint64_t kLastSecond = 253402300799ull;
// Cells run downwards from the top: cell 0 sits at y 172, cell 1 at 67, cell 2 at -38.
constexpr float kCellTop = 172.f, kCellHeight = 105.f;

} // namespace

std::string SiegeInviteCell::getTime(std::uint64_t unixSeconds) {
    // Tested before the cast, since a huge unsigned value could turn negative as a time_t.
    if (unixSeconds > kLastSecond) return {};
    const std::time_t lTime = static_cast<std::time_t>(unixSeconds);
    std::tm dtResult{};
    if (!localtime_r(&lTime, &dtResult)) return {};
    // Two digits, a colon, two digits and the terminator take 6 bytes; 9:05 gives "09:05".
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", dtResult.tm_hour, dtResult.tm_min);
    return text;
}

void SiegeInviteCell::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this, {{"joinBtn", [this] { joinInvite(); }}});
    MView::Awake();
}

void SiegeInviteCell::setData(SiegeInvite invite) {
    // An empty invitation is stored as well, which makes joinInvite do nothing for this cell.
    _inviteVO = std::move(invite);
    if (!_inviteVO) return;
    Engine::GameObject* self = GetGameObject();
    const auto& player = _inviteVO->player;
    if (auto* icon = self->GetComponentAt<CommonUI::PlayerIcon>("_playerIcon")) icon->source(player);
    SetSprite(self, "faction_sp",
              "T_CommonUI_SmallCountryFlag" + std::to_string(player ? player->faction : 0));
    if (_inviteVO->hasLord && player) {
        Guild::SetLabel(self, "grade_label", player->ServerStepAndName());
        // Cells are reused, so a blank wipes the name that an earlier invitation without a lord
        // may have left here.
        Guild::SetLabel(self, "name_label", " ");
    } else {
        Guild::SetLabel(self, "grade_label", Utils::StringUtils::AddColor(Text(kNoLordText), 0));
        Guild::SetLabel(self, "name_label", Utils::StringUtils::GetServerFullName(_inviteVO->name, '%'));
    }
    Guild::SetLabel(self, "time_label", getTime(_inviteVO->time));
    SiegeManager* service = Service();
    // The description needs both the city's row and the service, which supplies the product's
    // name. City and caption share one colour, while the product takes the colour of the city's
    // quality.
    if (const auto& row = _inviteVO->config; row && service) {
        const std::string city =
            CityTitle(row->cityName(), row->type(), static_cast<std::uint32_t>(_inviteVO->city_uid));
        Guild::SetLabel(self, "find_desc",
                        Colored(Text(kFindText), kCaption) + Colored(city, kCaption) +
                            Colored(Text(kOpenText) + service->getItemName(row->itemId()) + Text(kCloseText),
                                    Utils::ColorPalette::QualityText(row->city_pon())));
    }
}

// Enters by the invitation's uid, not by the city_uid used in the title. The window is closed
// through its menu id, because a cell holds no pointer to it.
void SiegeInviteCell::joinInvite() {
    if (!_inviteVO) return;
    if (SiegeManager* service = Service()) service->on_CS_SiegeEnter(_inviteVO->uid);
    if (const auto& close = SiegeViewPorts::Current().closeMenu) close(SiegeInvitePanelView::kMenuId);
}

void SiegeInvitePanelView::Awake() {
    Window::Awake();
    mediator_ = std::make_unique<SiegeInvitePanelMediator>(*this);
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* container = self->FindChild("cellContainer");
    Engine::GameObject* prefab = self->FindChild("cellContainer/cell");
    if (container && prefab) {
        // The template stays hidden and is never filled; only its copies are shown.
        prefab->SetActive(false);
        for (int i = 0; i < kCells; ++i) {
            Engine::GameObject* copy = Engine::Object::Instantiate(*prefab, container);
            copy->SetName("cell" + std::to_string(i));
            copy->SetActive(false);
            copy->SetLocalPosition({0.f, kCellTop - kCellHeight * static_cast<float>(i), 0.f});
            // A copy without the component leaves an empty reference, which freshData skips, so
            // the list index still matches the row.
            list_.emplace_back(copy->GetComponent<SiegeInviteCell>());
        }
    }
    for (int tab = 0; tab < kTabs; ++tab)
        Guild::BindClick(
            self, "tabList/tab" + std::to_string(tab), [this, tab] { OnToggleHandler(tab); }, this,
            "OnToggleHandler");
    Engine::UIEventListener::BindClicks(
        self, this, {{"inviteBtn", [this] { inviteFaction(); }}, {"closeBtn", [this] { Hide(); }}});
    // Registered once here, yet openPanel runs each time the window is shown.
    OnDeferShow.Add([this] { openPanel(); });
}

// These three are defined here, where the mediator is a complete type: the header only declares
// it, and the unique_ptr needs the full type to destroy it.
SiegeInvitePanelView::SiegeInvitePanelView() = default;
// Copies the base alone: the copy starts on tab 0 without cells or mediator and gets its own in
// Awake.
SiegeInvitePanelView::SiegeInvitePanelView(const SiegeInvitePanelView& other) : CloneableComponent(other) {}
SiegeInvitePanelView::~SiegeInvitePanelView() = default;

void SiegeInvitePanelView::OnDestroy() {
    // Dropped first, so that no invitation redraws the cells while the window is being torn down.
    mediator_.reset();
    Window::OnDestroy();
}

void SiegeInvitePanelView::openPanel() {
    OnToggleHandler(0);
    SiegeManager* service = Service();
    // Only a mark of 1 sends the request, so opening the window again without a new mark sends
    // nothing.
    if (!service || service->Model().inviteRedState != 1) return;
    service->on_CS_OfflineInviate();
    // Cleared before the dispatch, so that listeners reading the model find 0.
    service->Model().inviteRedState = 0;
    SiegeSignal::inviteRedSignal.Dispatch();
}

void SiegeInvitePanelView::OnToggleHandler(int tab) {
    // Must be set before freshData, which picks the list by it.
    _side = tab;
    for (int k = 0; k < kTabs; ++k)
        Guild::SetShown(GetGameObject(), "tabList/tab" + std::to_string(k) + "/selected", k == tab);
    freshData();
}

void SiegeInvitePanelView::freshData() {
    SiegeManager* service = Service();
    std::vector<SiegeInvite> shown;
    if (service) {
        const auto& dic = service->Model().inviteDic;
        if (const auto found = dic.find(_side); found != dic.end() && found->second) shown = *found->second;
    }
    // Walks the cells, not the invitations: with 3 invitations cells 0 to 2 are filled and the
    // other 17 hidden, and a list longer than 20 is cut off. Without a service or a list for the
    // tab, all cells are hidden.
    for (std::size_t i = 0; i < list_.size(); ++i) {
        SiegeInviteCell* cell = list_[i].Get();
        if (!cell) continue;
        const bool used = i < shown.size();
        cell->GetGameObject()->SetActive(used);
        if (used) cell->setData(shown[i]);
    }
}

void SiegeInvitePanelView::inviteFaction() {
    SiegeManager* service = Service();
    if (!service) return;
    const SiegeCityVO& city = service->Model().cityVO;
    // This flag is written by SiegeMyCityInfo, when the player holds plot 0 of a city whose maxNum
    // is 1.
    if (city.isSpecialBuild) return ShowSysmsg(kSingleHolderMessage);
    if (city.isRedSiege) return ShowSysmsg(kRedCityMessage);
    // The selected tab decides who is invited.
    service->on_CS_SiegeInvite(static_cast<std::uint32_t>(_side));
}

} // namespace Vek::Module::NationWar
