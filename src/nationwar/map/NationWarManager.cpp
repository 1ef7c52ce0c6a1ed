/*
 * Opens the nation war from its entry window, sets up the war window's world and ties template
 * type names to the code that builds them. The entry makes a load counter, shows its loading panel
 * and opens the war menu with both as parameters. When the war window starts, it takes its share
 * off that counter, finds the world in its own template and links model, service, factory, master
 * and minimap. The world is published through NationWarUtility::world until the window is
 * destroyed. Leaving goes through a question, and its callback lets the next Hide close the
 * window.
 */
#include "nationwar/map/NationWarManager.h"

#include "core/Debugger.h"
#include "data/AssetManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "nationwar/cards/NationWarRuleCell.h"
#include "nationwar/cards/OneOnOnePlayer.h"
#include "nationwar/cards/StrategyCardCell.h"
#include "nationwar/cards/StrategyCardList.h"
#include "nationwar/map/BuyFoodView.h"
#include "nationwar/map/CountryCardCell.h"
#include "nationwar/map/DragMessage.h"
#include "nationwar/map/EnterCityView.h"
#include "nationwar/map/MapCell.h"
#include "nationwar/map/NationWarBKing.h"
#include "nationwar/map/NationWarBNPC.h"
#include "nationwar/map/NationWarBarbarianPanel.h"
#include "nationwar/map/NationWarBattleRoller.h"
#include "nationwar/map/NationWarBoxCell.h"
#include "nationwar/map/NationWarBuffCell.h"
#include "nationwar/map/NationWarCallOnCityView.h"
#include "nationwar/map/NationWarCamera.h"
#include "nationwar/map/NationWarCity.h"
#include "nationwar/map/NationWarCityEffect.h"
#include "nationwar/map/NationWarCityInfoView.h"
#include "nationwar/map/NationWarDefeatView.h"
#include "nationwar/map/NationWarDragObject.h"
#include "nationwar/map/NationWarEnvoy.h"
#include "nationwar/map/NationWarFactory.h"
#include "nationwar/map/NationWarHeroCell.h"
#include "nationwar/map/NationWarHeroList.h"
#include "nationwar/map/NationWarLoadingPanelView.h"
#include "nationwar/map/NationWarMainUIView.h"
#include "nationwar/map/NationWarMap.h"
#include "nationwar/map/NationWarMaster.h"
#include "nationwar/map/NationWarMiniCity.h"
#include "nationwar/map/NationWarMiniMap.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarNewsItems.h"
#include "nationwar/map/NationWarNewsRoller.h"
#include "nationwar/map/NationWarPorts.h"
#include "nationwar/map/NationWarResultViews.h"
#include "nationwar/map/NationWarRoad.h"
#include "nationwar/map/NationWarService.h"
#include "nationwar/map/NationWarSiege.h"
#include "nationwar/map/NationWarStrategyView.h"
#include "nationwar/map/NationWarWarSituationView.h"
#include "nationwar/map/NationWarWorld.h"
#include "nationwar/map/NationwarCallInCityView.h"
#include "nationwar/map/NationwarFlag.h"
#include "nationwar/map/NationwarSideCell.h"
#include "nationwar/map/PlayerBuffContainer.h"
#include "nationwar/map/ReportMsg.h"
#include "nationwar/map/SiegeCountryCell.h"
#include "nationwar/status/NationWarStatus.h"
#include "nationwar/union/NWUnionService.h"
#include "player/account/UserData.h"
#include "ui/framework/MenuManager.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/TemplateComponents.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "ui/util/GrayScale.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/controls/RenderQueue.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/UIColorLabel.h"

#include <any>

namespace Vek::Module::NationWar {
namespace {

// Wraps an action without arguments in the listener's click signature and assigns it as the
// button's handler, replacing an earlier one. A missing root or path is passed over, so a template
// may leave a button out.
void BindClick(Engine::GameObject* root, std::string_view path, std::function<void()> action,
               Engine::Component* owner, const char* name) {
    if (Engine::GameObject* button = root ? root->FindChild(path) : nullptr)
        Engine::UIEventListener::Get(button)->onClick = {
            [action = std::move(action)](Engine::GameObject*) { action(); }, owner, name};
}

// Text properties of a map city in the window's template.
Engine::Component* MakeCity(Engine::GameObject& node, const UI::TemplateTexts& texts) {
    auto* city = node.AddComponent<NationWarCity>();
    // A missing key reads as empty text, which atoi turns into 0. A city without an id or effect
    // index in the template therefore gets 0 for it.
    const auto text = [&texts](const char* key) {
        const auto it = texts.find(key);
        return it == texts.end() ? std::string() : it->second;
    };
    city->id = std::atoi(text("id").c_str());
    city->cityName = text("cityName");
    city->citySpriteBg = text("citySpriteBg");
    // Kept as raw text; nothing is parsed at this point.
    city->neighbourText = text("neighbours");
    city->EffectIndex = std::atoi(text("EffectIndex").c_str());
    return city;
}

// Reads the leading digits: "12" gives 12, while "abc" and a missing key both give 0. Makers that
// must tell a missing key from a zero test for the key first.
int Number(const UI::TemplateTexts& texts, const char* key) {
    const auto it = texts.find(key);
    return it == texts.end() ? 0 : std::atoi(it->second.c_str());
}

// A city's marker on the minimap, by its city's id.
Engine::Component* MakeMiniCity(Engine::GameObject& node, const UI::TemplateTexts& texts) {
    auto* city = node.AddComponent<NationWarMiniCity>();
    // Must equal the id of the city on the big map, as it is the link between the two.
    city->id = Number(texts, "id");
    return city;
}

// A touch receiver; the minimap's rectangle is carried along by its drags.
Engine::Component* MakeDragMessage(Engine::GameObject& node, const UI::TemplateTexts& texts) {
    auto* drag = node.AddComponent<DragMessage>();
    // Any number but 0 switches this on. A word such as "true" reads as 0 and leaves it off.
    drag->movesObject = Number(texts, "movesObject") != 0;
    return drag;
}

// The strategy window's fan of cards: its base depth and its arc.
Engine::Component* MakeStrategyCardList(Engine::GameObject& node, const UI::TemplateTexts& texts) {
    auto* list = node.AddComponent<StrategyCardList>();
    // Without the key the list keeps its own default depth, whereas the radius and the cell width
    // below fall to 0 when they are left out.
    if (texts.count("depth")) list->depth = Number(texts, "depth");
    list->circleRadius = static_cast<float>(Number(texts, "circleRadius"));
    list->cellWidth = static_cast<float>(Number(texts, "cellWidth"));
    return list;
}

// The barbarians of a city, drawn at the depth of the map's figures.
Engine::Component* MakeBNPC(Engine::GameObject& node, const UI::TemplateTexts& texts) {
    auto* group = node.AddComponent<NationWarBNPC>();
    // A depth given as 0 is applied; just a missing key keeps the component's default.
    if (texts.count("avatarDepth")) group->avatarDepth = Number(texts, "avatarDepth");
    return group;
}

// A marching road between two cities ("StartCity", "EndCity").
Engine::Component* MakeRoad(Engine::GameObject& node, const UI::TemplateTexts& texts) {
    auto* road = node.AddComponent<NationWarRoad>();
    // An end left out of the template becomes 0 here, without a message.
    road->StartCity = Number(texts, "StartCity");
    road->EndCity = Number(texts, "EndCity");
    return road;
}

// A cart road's route and ends.
Engine::Component* MakeCartRoad(Engine::GameObject& node, const UI::TemplateTexts& texts) {
    auto* road = node.AddComponent<NWCartRoad>();
    // All three numbers are plain ids taken over unchecked, with 0 for a missing one.
    road->PathId = Number(texts, "PathId");
    road->startId = Number(texts, "startId");
    road->endId = Number(texts, "endId");
    return road;
}

// A marching unit's flag with the suffix of its sprite names ("icon").
Engine::Component* MakeFlag(Engine::GameObject& node, const UI::TemplateTexts& texts) {
    auto* flag = node.AddComponent<NationwarFlag>();
    const auto icon = texts.find("icon");
    // Without the key the flag keeps the icon value it was created with.
    if (icon != texts.end()) flag->icon = icon->second;
    return flag;
}

// A map cell's picture and the ids of its cities ("cities": "1,4").
Engine::Component* MakeMapCell(Engine::GameObject& node, const UI::TemplateTexts& texts) {
    auto* cell = node.AddComponent<MapCell>();
    const auto name = texts.find("cellName");
    if (name != texts.end()) cell->cellName = name->second;
    const auto ids = texts.find("cities");
    if (ids != texts.end()) {
        std::size_t at = 0;
        while (at < ids->second.size()) {
            // The last id has no comma after it, so min turns the failed search into the end of
            // the text. For "1,4" the first round finds the comma at 1 and reads 1; the second
            // starts at 2, finds none, takes the end at 3 and reads 4; then at is 4 and the loop
            // ends.
            const std::size_t comma = std::min(ids->second.find(',', at), ids->second.size());
            // An empty piece, as in "1,,4", is stored as id 0. A comma at the very end adds
            // nothing, because the loop has already reached the size.
            cell->cityIds.push_back(std::atoi(ids->second.substr(at, comma - at).c_str()));
            at = comma + 1;
        }
    }
    return cell;
}

} // namespace

void NationWarManager::Awake() {
    BindClick(
        GetGameObject(), "CloseButton", [this] { Hide(); }, this, "Hide");
    // The world is set up at the window's start and not here, where just the button and this
    // action are put in place.
    OnStart.Add([this] { StartWorld(); });
    Window::Awake();
}

// Reads the window's parameters, links the parts of the world to each other and hides what serves
// as a template. Without a "world" child that carries the component it stops early: the counter
// has been lowered by then, but no world is published and the loading panel is not refreshed.
void NationWarManager::StartWorld() {
    // A second call returns at once, so the counter's share is taken a single time and one master
    // is added.
    if (started_) return;
    started_ = true;
    const NationWarPorts& ports = NationWarPorts::Shared();
    if (ports.chatServer.JoinGlobalGroup) ports.chatServer.JoinGlobalGroup();
    std::shared_ptr<NationWarAssetList> assetList;
    // Parameter 0 is the loading panel and parameter 1 the counter, in the order the entry's enter
    // button packs them. The pointer form of any_cast gives null for another type instead of
    // throwing, so foreign parameters leave both unset.
    if (parameters && parameters->size() >= 2)
        if (const auto* list = std::any_cast<std::shared_ptr<NationWarAssetList>>(&(*parameters)[1]))
            assetList = *list;
    // The entry gave the same counter object to its loading panel, so this subtraction is what
    // moves the bar there.
    if (assetList) assetList->remain -= kCounterTaken;
    NationWarLoadingPanelView* panel = nullptr;
    // A borrowed pointer: the entry takes the panel from its own window's tree, and nothing here
    // owns it.
    if (parameters && !parameters->empty())
        if (auto* const* given = std::any_cast<NationWarLoadingPanelView*>(&(*parameters)[0])) panel = *given;
    Engine::GameObject* worldObject = GetGameObject()->FindChild("world");
    world = worldObject ? worldObject->GetComponent<NationWar>() : nullptr;
    if (!world) return;
    // Other views, the head-up display among them, reach the master and the service through this
    // pointer.
    NationWarUtility::world = world;
    // Model, service and factory come from the template and may be null, hence the tests further
    // down. The master is added by code, so a world that was found has one.
    world->model = worldObject->GetComponent<NationWarModel>();
    world->service = worldObject->GetComponent<NationWarService>();
    world->creator = worldObject->GetComponent<NationWarFactory>();
    world->master = worldObject->AddComponent<NationWarMaster>();
    world->master->world = world;
    if (world->model) world->model->world = world;
    if (world->service) world->service->world = world;
    // The map is made from its template once the city list is in; drags of the layer move it.
    Engine::GameObject* mapTemplate = worldObject->FindChild("mapTemplate");
    if (mapTemplate) mapTemplate->SetActive(false);
    world->dragLayer = worldObject->FindChild("dragLayer");
    world->am = Core::AssetManager::instance;
    world->miniMap = GetGameObject()->GetComponentAt<NationWarMiniMap>("miniMap");
    if (NationWarMiniMap* mini = world->miniMap) {
        mini->world = world;
        // The minimap's own widget gives its panel size.
        if (auto* widget = mini->GetGameObject()->GetComponent<Engine::UIWidget>()) {
            // Copied as plain numbers at the start; this code does not follow a later resize of
            // the widget.
            mini->panelWidth = static_cast<float>(widget->width());
            mini->panelHeight = static_cast<float>(widget->height());
        }
        mini->Rectangle = mini->GetGameObject()->FindChild("Rectangle");
        mini->playerLocation = mini->GetGameObject()->FindChild("playerLocation");
        mini->Mini_Boss = mini->GetGameObject()->FindChild("Mini_Boss");
    }
    // The figures' templates stay hidden under the world.
    if (Engine::GameObject* templates = worldObject->FindChild("templates")) {
        templates->SetActive(false);
        if (world->creator) {
            // The factory receives the children by name. One that the template lacks arrives as
            // null.
            world->creator->playerTemplate = templates->FindChild("player");
            // The same object that was hidden above; the factory needs it to make the map.
            world->creator->mapTemplate = mapTemplate;
            world->creator->envoyTemplate = templates->FindChild("envoy");
            world->creator->bKingTemplate = templates->FindChild("bKing");
            world->creator->bNPCTemplate = templates->FindChild("bNPC");
        }
    }
    // The map's size widget gives the border its size.
    if (auto* size = worldObject->GetComponentAt<Engine::UIWidget>("mapTemplate/mapSize")) {
        // Read from the template itself, so the border is known before a map has been made from
        // it.
        world->mapWidth = size->width();
        world->mapHeight = size->height();
    }
    world->mainUI = GetGameObject()->FindChild("mainUI");
    if (world->mainUI) world->mainUI->SetActive(false);
    // The city ring's template stays hidden; the controller copies it.
    world->enterCityView = GetGameObject()->FindChild("enterCityView");
    if (world->enterCityView) world->enterCityView->SetActive(false);
    // An editor-set panel ("NationWarPanel") or the window's own gives the window size.
    world->NationWarPanel = GetGameObject()->GetComponentAt<Engine::UIPanel>("NationWarPanel");
    if (!world->NationWarPanel) world->NationWarPanel = GetGameObject()->GetComponent<Engine::UIPanel>();
    if (world->NationWarPanel) {
        const Engine::Vector2 view = world->NationWarPanel->GetViewSize();
        // The cast drops the fraction: a view 1136.5 wide is kept as 1136.
        world->panelWidth = static_cast<int>(view.x);
        world->panelHeight = static_cast<int>(view.y);
    }
    world->mAssetList = assetList;
    world->loadingPanel = panel;
    if (panel) {
        // A panel that came without a counter keeps the one it already has.
        if (assetList) panel->mAssetList = assetList;
        // One step at once, so the lowered counter shows without waiting for the panel's next
        // frame.
        panel->Refresh();
    }
}

// The first call just puts the question and leaves the window open. The question's callback sets
// leaving_, and a Hide that comes after that goes straight to the base.
void NationWarManager::Hide() {
    if (leaving_) {
        Window::Hide();
        return;
    }
    const NationWarPorts& ports = NationWarPorts::Shared();
    ports.Sysmsg(kLeaveConfirm, {}, [this] {
        // Set before ExitNationWar, so that a Hide arising from that call closes the window
        // instead of putting the question again.
        leaving_ = true;
        // Leaving closes this window with the world's others.
        if (world && world->master)
            world->master->ExitNationWar();
        else
            Window::Hide();
    });
}

void NationWarManager::OnDestroy() {
    // Cleared just when it still names this window's world. Another war window may have published
    // its own in the meantime, and that one has to stay.
    if (world && NationWarUtility::world == world) NationWarUtility::world = nullptr;
    Window::OnDestroy();
}

void NationWarEntry::Awake() {
    BindClick(
        GetGameObject(), kEnterButton, [this] { OnClickEnterButton(); }, this, "OnClickEnterButton");
    BindClick(
        GetGameObject(), "CloseButton", [this] { Hide(); }, this, "Hide");
    BindClick(
        GetGameObject(), "rankBtn", [this] { OnClickRankButton(); }, this, "OnClickRankButton");
    BindClick(
        GetGameObject(), "questBtn", [this] { OnClickQuestButton(); }, this, "OnClickQuestButton");
    const NationWarPorts& ports = NationWarPorts::Shared();
    // A rule row is kept when its id is below the cut: with a cut of 10, row 9 stays and row 10 is
    // dropped. Without a union service the cut is 0.
    const int cut = ports.unionService ? ports.unionService->GetRuleCut() : 0;
    configs_.clear();
    if (ports.ruleRows)
        for (NationWarRuleRow& row : ports.ruleRows())
            if (row.id < cut) configs_.push_back(std::move(row));
    // The window is drawn once directly and then followed, since the listeners report just the
    // changes after that.
    OnStart.Add([this] {
        // The service is fetched again at the start instead of being carried over from Awake.
        if (NWUnionService* service = NationWarPorts::Shared().unionService) service->SetNWType(0);
        if (auto* rules = GetGameObject()->GetComponentAt<NationWarRuleList>(kRuleList))
            rules->source(configs_);
        UpdateView();
        Follow();
    });
    // The base comes last, when the buttons and the start action are already in place.
    Window::Awake();
}

void NationWarEntry::Follow() {
    const NationWarPorts& ports = NationWarPorts::Shared();
    // followed_ keeps the listeners from being added twice. It also remembers which user data they
    // sit on, so OnDestroy removes them from that same object even if the ports hold another by
    // then.
    if (!ports.userData || followed_) return;
    followed_ = ports.userData;
    NationWarStatus& status = followed_->nationWarStatus;
    stateListener_ = status.OnStateChange.Add([this] { UpdateView(); });
    allyListener_ = status.OnAllyChange.Add([this] { UpdateView(); });
}

void NationWarEntry::OnDestroy() {
    // A window destroyed before its start has followed nothing and has no ids to give back.
    if (followed_) {
        followed_->nationWarStatus.OnStateChange.Remove(stateListener_);
        followed_->nationWarStatus.OnAllyChange.Remove(allyListener_);
    }
    Window::OnDestroy();
}

// The two buttons change places as a pair, so one of them is visible whenever the template has
// both.
void NationWarEntry::OnSetBtnVisible(bool enter) {
    if (Engine::GameObject* button = GetGameObject()->FindChild(kEnterButton)) button->SetActive(enter);
    if (Engine::GameObject* button = GetGameObject()->FindChild(kDisabledButton)) button->SetActive(!enter);
}

// Builds the alliance line from its arguments alone, apart from a log entry. Country numbers index
// names, so 0 to 2 are valid. If the own faction is the target, text2 is filled with first ally,
// second ally, target; otherwise text1 gets target, first ally, second ally. For target 2 and
// allies 0 and 1, a player of faction 2 sees text2 with names 0, 1, 2, and a player of faction 0
// sees text1 with names 2, 0, 1.
std::optional<std::string> NationWarEntry::AllyText(int target, std::array<int, 2> allies, int ownFaction,
                                                    const std::array<std::string, 3>& names,
                                                    const std::string& text1, const std::string& text2) {
    const auto inside = [&names](int country) {
        return country >= 0 && country < static_cast<int>(names.size());
    };
    // A target outside the table gives no line and no log entry; a valid target with neither ally
    // known is logged below.
    if (!inside(target)) return std::nullopt;
    if (!inside(allies[0]) && !inside(allies[1])) {
        Core::Debugger::LogError("ally1:" + std::to_string(allies[0]) + "  ally2:" +
                                 std::to_string(allies[1]) + "  targetCountry:" + std::to_string(target));
        return std::nullopt;
    }
    // One ally outside the table reads as no name rather than past the table's end.
    const auto name = [&names, &inside](int country) {
        return inside(country) ? names[static_cast<std::size_t>(country)] : std::string();
    };
    const std::string a1 = name(allies[0]), a2 = name(allies[1]), t = name(target);
    const bool ownIsTarget = target == ownFaction;
    const std::string& text = ownIsTarget ? text2 : text1;
    const auto filled = ownIsTarget
                            ? Utils::StringUtils::Format(
                                  text, {Utils::FormatArg(a1), Utils::FormatArg(a2), Utils::FormatArg(t)})
                            : Utils::StringUtils::Format(
                                  text, {Utils::FormatArg(t), Utils::FormatArg(a1), Utils::FormatArg(a2)});
    // When the text cannot be filled, the unfilled text itself is returned, so the caller still
    // has a line to show.
    return filled.value_or(text);
}

// Draws the whole entry window from the user's data, at the start and again from both status
// listeners. Parts missing from the template are passed over.
void NationWarEntry::UpdateView() {
    const NationWarPorts& ports = NationWarPorts::Shared();
    const Core::UserData* user = ports.userData.get();
    Engine::GameObject* root = GetGameObject();
    if (!user || !root) return;
    const Utils::Localized& texts = Utils::Localized::Instance();
    if (Engine::GameObject* hint = root->FindChild("hintGO")) {
        // An empty list of server names hides the hint.
        hint->SetActive(!user->serverNames.empty());
        if (auto* label = hint->GetComponentAt<Engine::UILabel>("hintLabel"))
            label->text(texts.Replace(kServersText) + user->serverNames);
    }
    const NationWarStatus& status = user->nationWarStatus;
    // Entering needs the opened state and no battlefield turn. A battlefieldTurn hook that is not
    // filled counts as no turn.
    OnSetBtnVisible(status.state() == kOpened && !(ports.battlefieldTurn && ports.battlefieldTurn()));
    Engine::GameObject* ally = root->FindChild("allyGO");
    if (!ally) return;
    const int target = status.targetCountry();
    // The bound of 3 matches the length of the names table AllyText takes. Any number outside 0 to
    // 2 means there is no target to announce.
    if (target < 0 || target >= 3) {
        ally->SetActive(false);
        return;
    }
    const std::optional<std::string> line = AllyText(
        target, status.allyCountry, static_cast<int>(user->Account.faction),
        CommonUI::CommonPlayer::FactionName2(), texts.Replace(kAllyText), texts.Replace(kTargetAllyText));
    if (!line) return;
    // The text is set before the object is shown, so a former line does not flash up.
    if (auto* label = ally->GetComponentAt<Engine::UILabel>("allyLabel")) label->text(*line);
    ally->SetActive(true);
}

void NationWarEntry::OnClickEnterButton() {
    // Each click makes a new counter. The loading panel and the war window's parameters share it,
    // so what the war window takes off is seen by the panel.
    auto assetList = std::make_shared<NationWarAssetList>();
    assetList->remain = kEnterRemain;
    auto* panel = GetGameObject()->GetComponentAt<NationWarLoadingPanelView>(kLoadingPanel);
    if (panel) {
        // Must come before Show, which runs a progress step at once and needs the counter for it.
        panel->mAssetList = assetList;
        panel->Show();
    }
    const NationWarPorts& ports = NationWarPorts::Shared();
    // By now the loading panel, if there is one, is already showing.
    ports.Close(kDailyMenu);
    // StartWorld reads these by position and by exact type, so neither the order nor the element
    // types can change on one side alone. A null panel still fills its place, which keeps the
    // counter at index 1.
    if (menuManager)
        menuManager->OpenMenu(NationWarManager::kMenuId, std::make_shared<std::vector<std::any>>(
                                                             std::vector<std::any>{panel, assetList}));
}

void NationWarEntry::OnClickRankButton() { NationWarPorts::Shared().OpenRank(true); }

void NationWarEntry::OnClickQuestButton() {
    if (menuManager)
        menuManager->OpenMenu(kTaskMenu,
                              std::make_shared<std::vector<std::any>>(std::vector<std::any>{true}));
}

// Ties the type names written in templates to the code that adds each component. Types whose nodes
// carry settings are registered with a maker that gets the node's texts; the others need just the
// type. The strings are keys, so renaming a class must leave its string alone, and the spellings
// NationWar and Nationwar are different keys.
void RegisterNationWarTemplateComponents() {
    UI::RegisterTemplateComponent<NationWarManager>("Vek.Module.NationWar.NationWarManager");
    UI::RegisterTemplateComponent<NationWarEntry>("Vek.Module.NationWar.NationWarEntry");
    UI::RegisterTemplateComponent<NationWar>("Vek.Module.NationWar.NationWar");
    UI::RegisterTemplateComponent<NationWarModel>("Vek.Module.NationWar.NationWarModel");
    UI::RegisterTemplateComponent<NationWarService>("Vek.Module.NationWar.NationWarService");
    UI::RegisterTemplateComponent<NationWarFactory>("Vek.Module.NationWar.NationWarFactory");
    UI::RegisterTemplateComponent<NationWarMainUIView>("Vek.Module.NationWar.NationWarMainUIView");
    UI::RegisterTemplateComponent<NationWarLoadingPanelView>(
        "Vek.Module.NationWar.NationWarLoadingPanelView");
    // This type and the four after it take ids, names or sprite parts from their node, so they go
    // through the makers above.
    UI::RegisterTemplateComponentWithTexts("Vek.Module.NationWar.NationWarCity", &MakeCity);
    UI::RegisterTemplateComponentWithTexts("Vek.Module.NationWar.NWCartRoad", &MakeCartRoad);
    UI::RegisterTemplateComponentWithTexts("Vek.Module.NationWar.NationWarRoad", &MakeRoad);
    UI::RegisterTemplateComponentWithTexts("Vek.Module.NationWar.MapCell", &MakeMapCell);
    UI::RegisterTemplateComponentWithTexts("Vek.Module.NationWar.NationwarFlag", &MakeFlag);
    UI::RegisterTemplateComponent<Widgets::ColorEffect>("Vek.Module.Widgets.ColorEffect");
    Widgets::RegisterRenderQueueTemplate();
    UI::RegisterTemplateComponent<NationWarCallOnCityView>("Vek.Module.NationWar.NationWarCallOnCityView");
    UI::RegisterTemplateComponent<NationWarDefeatView>("Vek.Module.NationWar.NationWarDefeatView");
    UI::RegisterTemplateComponent<BuyFoodView>("Vek.Module.NationWar.BuyFoodView");
    UI::RegisterTemplateComponent<NationWarStrategyView>("Vek.Module.NationWar.NationWarStrategyView");
    UI::RegisterTemplateComponent<NationWarNewsRoller>("Vek.Module.NationWar.NationWarNewsRoller");
    UI::RegisterTemplateComponent<NationWarNewsItem>("Vek.Module.NationWar.NationWarNewsItem");
    UI::RegisterTemplateComponent<NationWarNewsItemHuge>("Vek.Module.NationWar.NationWarNewsItemHuge");
    UI::RegisterTemplateComponent<NationWarCamera>("Vek.Module.NationWar.NationWarCamera");
    UI::RegisterTemplateComponent<NationWarWarSituationView>(
        "Vek.Module.NationWar.NationWarWarSituationView");
    UI::RegisterTemplateComponent<NationwarWarSituationCell>(
        "Vek.Module.NationWar.NationwarWarSituationCell");
    UI::RegisterTemplateComponent<NationwarCallInCityView>("Vek.Module.NationWar.NationwarCallInCityView");
    UI::RegisterTemplateComponent<NationwarCallCell>("Vek.Module.NationWar.NationwarCallCell");
    UI::RegisterTemplateComponent<NationWarCallList>("Vek.Module.NationWar.NationWarCallList");
    // The marker needs its city's id from the node, hence the maker.
    UI::RegisterTemplateComponentWithTexts("Vek.Module.NationWar.NationWarMiniCity", &MakeMiniCity);
    UI::RegisterTemplateComponent<StrategyCardCell>("Vek.Module.NationWar.StrategyCardCell");
    // A card's picture greys through its gray-scale switch.
    UI::RegisterSharedTemplateComponent<Utils::GrayScale>("Vek.Utils.GrayScale");
    UI::RegisterTemplateComponent<EnterCityView>("Vek.Module.NationWar.EnterCityView");
    UI::RegisterTemplateComponent<NationWarCityInfoView>("Vek.Module.NationWar.NationWarCityInfoView");
    UI::RegisterTemplateComponent<NationwarSideCell>("Vek.Module.NationWar.NationwarSideCell");
    UI::RegisterTemplateComponent<NationWarResult>("Vek.Module.NationWar.NationWarResult");
    UI::RegisterTemplateComponent<NationWarHeroCell>("Vek.Module.NationWar.NationWarHeroCell");
    UI::RegisterTemplateComponent<NationWarHeroList>("Vek.Module.NationWar.NationWarHeroList");
    UI::RegisterTemplateComponent<NationWarTakeCity>("Vek.Module.NationWar.NationWarTakeCity");
    // The maker reads movesObject, which sets the receivers that carry an object apart from the
    // others.
    UI::RegisterTemplateComponentWithTexts("Vek.Module.NationWar.DragMessage", &MakeDragMessage);
    UI::RegisterTemplateComponent<NationWarDragObject>("Vek.Module.NationWar.NationWarDragObject");
    UI::RegisterTemplateComponent<NationWarSiege>("Vek.Module.NationWar.NationWarSiege");
    UI::RegisterTemplateComponent<NationWarMap>("Vek.Module.NationWar.NationWarMap");
    UI::RegisterTemplateComponent<NationWarMiniMap>("Vek.Module.NationWar.NationWarMiniMap");
    UI::RegisterTemplateComponent<NWCartPathData>("Vek.Module.NationWar.NWCartPathData");
    UI::RegisterTemplateComponent<NWCopyLineTool>("Vek.Module.NationWar.NWCopyLineTool");
    UI::RegisterTemplateComponent<NationWarEnvoy>("Vek.Module.NationWar.NationWarEnvoy");
    UI::RegisterTemplateComponent<NationWarBKing>("Vek.Module.NationWar.NationWarBKing");
    UI::RegisterTemplateComponent<NationWarCityEffect>("Vek.Module.NationWar.NationWarCityEffect");
    UI::RegisterTemplateComponent<SiegeCountryCell>("Vek.Module.NationWar.SiegeCountryCell");
    UI::RegisterTemplateComponent<SiegeCountryList>("Vek.Module.NationWar.SiegeCountryList");
    UI::RegisterTemplateComponent<NationWarRuleCell>("Vek.Module.NationWar.NationWarRuleCell");
    UI::RegisterTemplateComponent<NationWarRuleList>("Vek.Module.NationWar.NationWarRuleList");
    UI::RegisterTemplateComponent<PlayerBuffContainer>("Vek.Module.NationWar.PlayerBuffContainer");
    // The arc has no default in the maker, so the template has to give the radius and the cell
    // width.
    UI::RegisterTemplateComponentWithTexts("Vek.Module.NationWar.StrategyCardList", &MakeStrategyCardList);
    UI::RegisterTemplateComponent<NationWarBoxCell>("Vek.Module.NationWar.NationWarBoxCell");
    // Goes through a maker for the sake of one optional setting, the figures' depth.
    UI::RegisterTemplateComponentWithTexts("Vek.Module.NationWar.NationWarBNPC", &MakeBNPC);
    UI::RegisterTemplateComponent<NationWarBuffCell>("Vek.Module.NationWar.NationWarBuffCell");
    UI::RegisterTemplateComponent<NationWarBuffTip>("Vek.Module.NationWar.NationWarBuffTip");
    UI::RegisterTemplateComponent<NationWarBuffList>("Vek.Module.NationWar.NationWarBuffList");
    UI::RegisterTemplateComponent<CountryCardCell>("Vek.Module.NationWar.CountryCardCell");
    UI::RegisterTemplateComponent<CountryCardList>("Vek.Module.NationWar.CountryCardList");
    UI::RegisterTemplateComponent<NationWarBarbarianPanel>("Vek.Module.NationWar.NationWarBarbarianPanel");
    UI::RegisterTemplateComponent<NationWarBattleRoller>("Vek.Module.NationWar.NationWarBattleRoller");
    UI::RegisterTemplateComponent<ReportMsg>("Vek.Module.NationWar.ReportMsg");
    // Coloured captions (the city ring's buttons, the battle screen's tiredness) keep their
    // label properties and colour ids; the same maker every window uses.
    CommonUI::RegisterColorLabelTemplate();
    UI::RegisterTemplateComponent<OneOnOnePlayer>("Vek.Module.NationWar.OneOnOnePlayer");
    UI::RegisterTemplateComponent<OneOnOnePlayerIcon>("Vek.Module.NationWar.OneOnOnePlayerIcon");
    UI::RegisterTemplateComponent<OneOnOnePlayerList>("Vek.Module.NationWar.OneOnOnePlayerList");
}

} // namespace Vek::Module::NationWar
