/*
 * Fills the static hooks of the battle windows with functions that read the roster, the hero and
 * item tables, the guild, the account and the battle manager, so that a window asks a hook and
 * needs no service of its own. RegisterBattleScreenParts ties the classes to their template names
 * first; PlugBattleScreen then takes shared objects from the context's binder and sets the hooks.
 * Control comes back here later, when a window calls a hook, so most services are looked up or
 * locked at that moment and a gone one yields an empty answer. The battle-point watch is also hung
 * into the game start and the logout.
 */
#include "BattleScreenWiring.h"

#include "BattleWiring.h"
#include "ScriptActions.h"

#include "battle/core/record/HeroInfo.h"
#include "battle/core/service/BattleManager.h"
#include "battle/results/BattlePointView.h"
#include "battle/results/BattlePointViewManager.h"
#include "battle/results/BattleResultDataItem.h"
#include "battle/results/BattleResultDataView.h"
#include "battle/results/BattleResultPanel.h"
#include "battle/results/BattleResultPrizes.h"
#include "battle/results/BattleResultView1.h"
#include "battle/results/ExpBarControl.h"
#include "battle/results/ShareReplayView.h"
#include "battle/screen/BattleAutoPalyerControl.h"
#include "battle/screen/BattleHeadControl.h"
#include "battle/screen/BattleHelperController.h"
#include "battle/screen/BattleHeroList.h"
#include "battle/screen/BattleMasterSkillCell.h"
#include "battle/screen/BattleMasterSkillControl.h"
#include "battle/screen/BattlePreview.h"
#include "battle/screen/BattlePreviewPlayer.h"
#include "battle/screen/BattleUIHeroCell.h"
#include "battle/screen/BattleUIPanelView.h"
#include "battle/screen/BattleUIScreen.h"
#include "battle/screen/PopUpTextContainer.h"
#include "battle/screen/SetITemAnimation.h"
#include "battle/view/MyBezier.h"
#include "core/ModuleContext.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/scene/GameObject.h"
#include "flow/FlowCommands.h"
#include "guild/model/GuildModel.h"
#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/UserHeroData.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemKinds.h"
#include "lua/ScriptBattles.h"
#include "nationwar/map/NationWarHeroCell.h"
#include "net/PacketManager.h"
#include "player/account/UserData.h"
#include "proto/C_Battle_ReplayShare_0x215.h"
#include "startup/AppPorts.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/ModuleManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/icons/UIImage.h"

#include <any>
#include <string>

namespace Vek::App {
namespace {

namespace Battle = Module::Battle;
namespace Hero = Module::Hero;

// Asked afresh at each use because the module manager may not exist yet when the hooks are set.
// Callers must handle null.
Module::UI::MenuManager* Menus() {
    Module::UI::ModuleManager* modules = Module::UI::ModuleManager::instance;
    return modules != nullptr ? modules->menuManager : nullptr;
}

// The game start also starts the battle-point watch; the logout stops it.
class BattlePointGameStart final : public Core::ChainedGameStartSteps {
public:
    // Takes shared ownership of both the steps it wraps and the manager, so the watch lives at
    // least as long as this link of the start chain.
    BattlePointGameStart(std::shared_ptr<Core::IGameStartSteps> inner,
                         std::shared_ptr<Battle::BattlePointViewManager> manager)
        : ChainedGameStartSteps(std::move(inner)), manager_(std::move(manager)) {}

    // The wrapped steps run first, then the watch begins. The roster is looked up here and not
    // while plugging, so a roster made in between is found.
    void StartFeatureHooks() override {
        ChainedGameStartSteps::StartFeatureHooks();
        // The signal's address must be in place before Initialize runs. Without a roster the
        // pointer keeps the value it had, and Initialize is called all the same.
        if (Hero::UserHeroData* roster = Hero::UserHeroData::instance)
            manager_->pointsChangeSignal = &roster->heroBattleSignal();
        manager_->Initialize();
    }

private:
    std::shared_ptr<Battle::BattlePointViewManager> manager_;
};

// Searches the roster for the hero whose table id matches and copies its look. Without a roster or
// a match the default look comes back, and its empty portrait is the sign PreviewLook tests for.
Battle::HeadLook RosterLook(int heroId) {
    Battle::HeadLook look;
    Hero::UserHeroData* roster = Hero::UserHeroData::instance;
    if (roster == nullptr) return look;
    for (const Hero::UserHeroData::HeroPtr& hero : roster->GetAllRef())
        if (hero != nullptr && static_cast<int>(hero->config.id()) == heroId) {
            look.portrait = hero->AssetHead();
            look.color = hero->color();
            look.hasStar = hero->hasStar();
            look.starColor = hero->starColor();
            look.starLevel = hero->starLevel();
            look.isDark = hero->isDarkhero();
            look.darkHeroDestiny = hero->darkHeroDestiny();
            // The first hero with the id decides; a later one with the same id is not looked at.
            break;
        }
    return look;
}

// Tries the roster first and fills the gaps for a hero the player does not own from the hero table
// and the battle record.
Battle::HeadLook PreviewLook(const Battle::HeroInfo& hero) {
    Battle::HeadLook look = RosterLook(hero.id);
    // The test is on the portrait, not on ownership: an own hero whose portrait is empty also goes
    // on to the table below, and keeps the roster's star colour and dark-hero values.
    if (!look.portrait.empty()) return look;
    if (const std::shared_ptr<Hero::HeroInfo> row = Hero::HeroManager::createHero(hero.id)) {
        look.portrait = row->AssetHead();
        look.color = row->color();
    }
    // Stars come from the battle record, since the table row describes no particular player's
    // hero: starLevel 3 gives hasStar true, 0 gives false. This also happens when the table has no
    // such hero, and the portrait then stays empty.
    look.starLevel = hero.starLevel;
    look.hasStar = hero.starLevel > 0;
    return look;
}

// Serves both the battle-point manager and its pop-up, so the two compare the same total. Without
// a roster the total is 0.
std::uint64_t TotalBattlePoints() {
    Hero::UserHeroData* roster = Hero::UserHeroData::instance;
    return roster != nullptr ? roster->TotalBattlePoints() : 0;
}

} // namespace

// Pairs each class with its template name. The name is plain text that the compiler does not check
// against the class, so renaming a class leaves the string as it was. RegisterBattleParts calls
// this together with its own registrations.
void RegisterBattleScreenParts() {
    using Module::UI::RegisterTemplateComponent;
    RegisterTemplateComponent<Battle::BattleUIScreen>("Vek.Module.Battle.BattleUIScreen");
    RegisterTemplateComponent<Battle::BattleHeadControl>("Vek.Module.Battle.BattleHeadControl");
    RegisterTemplateComponent<Battle::BattleUIHeroCell>("Vek.Module.Battle.BattleUIHeroCell");
    RegisterTemplateComponent<Battle::BattleHelperController>("Vek.Module.Battle.BattleHelperController");
    RegisterTemplateComponent<Battle::BattleResultDataItem>("Vek.Module.Battle.BattleResultDataItem");
    RegisterTemplateComponent<Battle::MyBezier>("Vek.Module.Battle.MyBezier");
    RegisterTemplateComponent<Battle::BattlePreviewPlayer>("Vek.Module.Battle.BattlePreviewPlayer");
    RegisterTemplateComponent<Battle::BattleHeroList>("Vek.Module.Battle.BattleHeroList");
    RegisterTemplateComponent<Battle::BattleMasterSkillControl>("Vek.Module.Battle.BattleMasterSkillControl");
    RegisterTemplateComponent<Battle::BattleMasterSkillCell>("Vek.Module.Battle.BattleMasterSkillCell");
    RegisterTemplateComponent<Battle::BattleAutoPalyerControl>("Vek.Module.Battle.BattleAutoPalyerControl");
    RegisterTemplateComponent<Battle::PopUpTextContainer>("Vek.Module.Battle.PopUpTextContainer");
    RegisterTemplateComponent<Battle::SetITemAnimation>("Vek.Module.Battle.SetITemAnimation");
    RegisterTemplateComponent<Battle::BattleResultView1>("Vek.Module.Battle.BattleResultView1");
    RegisterTemplateComponent<Battle::BattleResultPanel>("Vek.Module.Battle.BattleResultPanel");
    RegisterTemplateComponent<Battle::BattleResultPrizes>("Vek.Module.Battle.BattleResultPrizes");
    RegisterTemplateComponent<Battle::ExpBarControl>("Vek.Module.Battle.ExpBarControl");
    RegisterTemplateComponent<Battle::BattleResultDataView>("Vek.Module.Battle.BattleResultDataView");
    RegisterTemplateComponent<Battle::ShareReplayView>("Vek.Module.Battle.ShareReplayView");
    RegisterTemplateComponent<Battle::BattlePointView>("Vek.Module.Battle.BattlePointView");
}

// Sets the hooks from the binder's shared objects. The account is captured strongly and so lives
// as long as the hooks that hold it; the battle manager, the guild model and the battle-point
// manager are captured weakly by the static hooks, which must not prolong their lives.
void PlugBattleScreen(Core::ModuleContext& context) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    auto user = binder.GetOrBindSingle<Core::UserData>();
    auto guild = binder.GetOrBindSingle<Module::Guild::GuildModel>();
    auto manager = binder.GetOrBindSingle<Battle::BattleManager>();

    // A head shows its hero's portrait, quality and stars from the roster.
    Battle::BattleUIHeroCell::lookOf = &RosterLook;
    // The preview's line-up heads are the nation war's hero heads: the roster's look of
    // an own hero, the hero table's of another.
    Battle::BattleHeroList::showCell = [](Engine::GameObject& cell, const Battle::HeroInfo& hero, float hp,
                                          bool animate) {
        // A cell without the nation war head component is left untouched, its picture included.
        auto* head = cell.GetComponent<Module::NationWar::NationWarHeroCell>();
        if (head == nullptr) return;
        const Battle::HeadLook look = PreviewLook(hero);
        head->ShowCell(look.portrait, hp, look.color, look.hasStar, look.starColor, look.starLevel, animate,
                       look.darkHeroDestiny);
        // The portrait is a picture asset, which the head's image shows.
        if (auto* picture =
                cell.GetComponentAt<Module::CommonUI::UIImage>(Battle::BattleHeroList::kPicturePath))
            picture->AssetName(look.portrait);
    };
    Battle::BattleHeroList::setHp = [](Engine::GameObject& cell, float hp, bool animate) {
        if (auto* head = cell.GetComponent<Module::NationWar::NationWarHeroCell>()) head->SetHp(hp, animate);
    };
    // The skill hint's steps live in the account's battle-guide word.
    Battle::BattleUIPanelView::guideStepDone = [user](int step) {
        // The account answers with a status number; anything but 0 counts as done.
        return user->Account.BattleGuideStatus(step) != 0;
    };
    Battle::BattleUIPanelView::markGuideStep = [user](int step) { user->Account.BattleGuideUpData(step); };
    // The lord's experience table.
    Battle::BattleResultView1::levelExp = [](int level) -> std::optional<double> {
        // The table is looked up at each call, so tables loaded after plugging are seen.
        Hero::HeroConfigManager* heroes = Hero::HeroConfigManager::instance;
        if (heroes == nullptr) return std::nullopt;
        const std::map<int, int>& table = heroes->totalExpDic();
        const auto row = table.find(level);
        // A missing row gives no value instead of 0, so the caller can tell an unknown level from
        // one that needs no experience. With a row 5 to 1200, level 5 gives 1200.0 and a level
        // without a row gives nullopt.
        if (row == table.end()) return std::nullopt;
        return static_cast<double>(row->second);
    };
    // Static hooks can outlive the battle manager; the weak pointer turns a late call into a
    // no-op.
    Battle::BattleResultView1::resetRecordData = [weak = std::weak_ptr(manager)] {
        if (const auto alive = weak.lock()) alive->ResetRecordData();
    };
    // This copies the hook as it is now, so it has to follow the assignment above, and a later
    // change to one does not reach the other.
    Battle::BattlePreview::resetRecordData = Battle::BattleResultView1::resetRecordData;
    // The number is cast without a range check, so the panel has to pass a value of
    // BattleWorldState.
    Battle::BattleResultPanel::setBattleState = [weak = std::weak_ptr(manager)](int state) {
        if (const auto alive = weak.lock()) alive->battleState(static_cast<Battle::BattleWorldState>(state));
    };
    // A loot word shows its item's icon when the item tables know its item.
    Battle::BattleResultPrizes::itemOf = [](std::uint64_t word) -> std::shared_ptr<Module::CommonUI::Item> {
        Module::Inventory::ItemFactory* factory = Module::Inventory::ItemFactory::instance;
        if (factory == nullptr) return nullptr;
        std::shared_ptr<Module::Inventory::Item> item = factory->MakeItem(word);
        // The factory can answer with a placeholder item, which is not null; this check turns it
        // into null so that the caller sees an unknown item as no item.
        if (Module::Inventory::IsPlaceholder(item.get())) return nullptr;
        return item;
    };
    // A flying loot item is the item of its word, when the item tables know it.
    Battle::SetITemAnimation::itemOf = [](std::int64_t word) -> std::shared_ptr<Module::CommonUI::Item> {
        Module::Inventory::ItemFactory* factory = Module::Inventory::ItemFactory::instance;
        if (factory == nullptr) return nullptr;
        // The animation carries its word signed while the factory takes it unsigned. The cast
        // keeps all 64 bits, so a word with the top bit set still names the same item: -1 becomes
        // 18446744073709551615.
        std::shared_ptr<Module::Inventory::Item> item = factory->MakeItem(static_cast<std::uint64_t>(word));
        if (Module::Inventory::IsPlaceholder(item.get())) return nullptr;
        return item;
    };
    Battle::BattleResultPrizes::openMenu = [](int menuId) {
        if (Module::UI::MenuManager* menus = Menus()) menus->OpenMenuCache(menuId);
    };
    // Builds the table anew at each call from the manager's current heroes, keyed by side and then
    // by unit id. Once the manager is gone the result is empty.
    Battle::BattleResultDataView::units = [weak = std::weak_ptr(manager)] {
        Battle::BattleStatistics::Units units;
        if (const auto alive = weak.lock())
            for (const auto& [side, members] : alive->_heroInfos)
                for (const auto& [id, unit] : members) {
                    // A row names its hero in the hero's colour; the battle's own name without a hero record.
                    const std::string coloured = Hero::HeroManager::getHeroHtmlName(unit.heroId);
                    // The hero record is made from the hero table by heroId, while the map key is
                    // the unit's id in the battle; the two must not be mixed up.
                    units[side][id] = {Hero::HeroManager::createHero(unit.heroId),
                                       coloured.empty() ? unit.name : coloured, unit.kind};
                }
        return units;
    };
    // A released manager reads as 0, like a unit without a recorded value. The kind is cast
    // unchecked and has to be a value of DamageValueType.
    Battle::BattleResultDataView::valueOf = [weak = std::weak_ptr(manager)](int id,
                                                                            int kind) -> std::int64_t {
        const auto alive = weak.lock();
        return alive ? alive->GetRecordValue(id, static_cast<Battle::DamageValueType>(kind)) : 0;
    };

    // Sharing: the own player, the guild, the request (the nation war plugs its own refusal).
    Battle::ShareReplayView::ownPlayer = [user] {
        // Each call makes a new record with the account's current name, faction, sex, level,
        // battle points and lord, so a window can change those plain fields without touching the
        // account. Fields not copied here keep their defaults.
        const Module::CommonUI::CommonPlayer& account = user->Account;
        auto own = std::make_shared<Module::CommonUI::CommonPlayer>();
        own->name = account.name;
        own->faction = account.faction;
        own->sex = account.sex;
        own->level = account.level;
        own->battlePoint = account.battlePoint;
        own->lord(account.lord());
        return own;
    };
    // Copied from the share window's hook, which therefore has to be set first; the script battles
    // below take it the same way.
    Battle::BattlePreview::ownPlayer = Battle::ShareReplayView::ownPlayer;
    // The scripts' hero-fight replays and scripted previews.
    auto scriptBattles = std::make_shared<Module::ScriptBattles>(std::weak_ptr(manager));
    scriptBattles->ownPlayer = Battle::ShareReplayView::ownPlayer;
    // Calls FightingHeroes directly, unlike the battle manager's own getFights, which first sets
    // the roster's heroes back to full HP. A scripted preview thus leaves the roster's HP alone.
    scriptBattles->ownHeroes = &FightingHeroes;
    // Ownership moves into the installed object and the local pointer is empty afterwards, so its
    // hooks have to be set before this line.
    Module::ILuaBattles::Install(std::move(scriptBattles));
    Battle::ShareReplayView::hasGuild = [weak = std::weak_ptr(guild)] {
        const auto alive = weak.lock();
        // A released guild model counts as having no guild.
        return alive && alive->HasGuild();
    };
    Battle::ShareReplayView::send = [](const Core::PB::C_Battle_ReplayShare_0x215& request) {
        if (Core::PacketManager* packets = Core::PacketManager::Instance())
            packets->Session().Proto(request).Exec();
    };
    // The hook has no state of its own, so it needs no guard on a service's lifetime here.
    Battle::ShareReplayView::showSysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };

    // The battle-point pop-up.
    auto points = binder.GetOrBindSingle<Battle::BattlePointViewManager>();
    points->currentTotal = &TotalBattlePoints;
    points->gameStarted = [] { return Core::GameState::state == Core::GameState::Start; };
    // The old total is captured by value because the callback may run after this function has
    // returned, once the window is open.
    points->openPopup = [](std::uint64_t old) {
        Module::UI::MenuManager* menus = Menus();
        if (menus == nullptr) return;
        menus->OpenMenuCache(Battle::BattlePointViewManager::kMenuId, [old](Module::UI::Window& window) {
            if (auto* view = dynamic_cast<Battle::BattlePointView*>(&window))
                view->SetText(std::to_string(old));
        });
    };
    Battle::BattlePointView::currentTotal = &TotalBattlePoints;
    // The logout steps may outlast the manager, hence the weak pointer; a logout after its release
    // does nothing.
    Core::GameLogoutSteps::Current().logoutBattlePointViews = [weak = std::weak_ptr(points)] {
        if (const auto alive = weak.lock()) alive->Logout();
    };
    Core::AppPorts& app = Core::AppPorts::Current();
    // The steps plugged so far become the inner part of the new object, so they stay in the chain.
    // Calling PlugBattleScreen again would add a second wrapper around the first.
    app.gameStart = std::make_shared<BattlePointGameStart>(app.gameStart, points);

    // What a replay list hands the share window: the message, both players, the replay and
    // whether the left one won; the scripted player stands in for a list of the own replays.
    ScriptActions::Shared().Add(
        "share-replay", 2, [](Core::ModuleContext&, const ScriptActions::Numbers& numbers) {
            Module::UI::MenuManager* menus = Menus();
            // False tells the script runner that the window was not opened: the menus do not exist
            // yet or the own-player hook is unset.
            if (menus == nullptr || !Battle::ShareReplayView::ownPlayer) return false;
            auto rival = std::make_shared<Module::CommonUI::CommonPlayer>();
            rival->name = "Rival";
            rival->faction = 2;
            // The window gets its values by position, and std::any gives a value back only under
            // its exact type. That is why the first number is cast to int32 and the rival is
            // stored as a shared_ptr to CommonPlayer. Numbers 7 and 1234 give message 7, own
            // player, rival, replay 1234 and true for a win of the left side.
            menus->OpenMenu(Battle::ShareReplayView::kMenuId,
                            std::make_shared<std::vector<std::any>>(std::vector<std::any>{
                                static_cast<std::int32_t>(numbers[0]), Battle::ShareReplayView::ownPlayer(),
                                std::shared_ptr<Module::CommonUI::CommonPlayer>(rival), numbers[1], true}));
            return true;
        });
}

} // namespace Vek::App
