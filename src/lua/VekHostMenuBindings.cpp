/*
 * Registers the script functions that lead the player to other windows: quest targets, the
 * contest, the guild war entry, a campaign level, the feature-opened animation and item details.
 * Window calls that go through Menus() throw without a window manager; a missing guild or a
 * refused campaign level shows a system message instead. Window contents are set in callbacks
 * given to OpenMenu, so these callbacks capture their data by value.
 */
#include "lua/VekHostMenuBindings.h"

#include "activities/quests/QuestOperater.h"
#include "core/ModuleContext.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaState.h"
#include "engine/scene/GameObject.h"
#include "guide/newbie/NewbieGuideManager.h"
#include "guild/model/GuildModel.h"
#include "guild/war/model/GuildWarService.h"
#include "items/core/ItemTipsOpener.h"
#include "lua/HostArgs.h"
#include "lua/VekHostAPI.h"
#include "pve/campaign/DungeonService.h"
#include "pvp/arena/ContestService.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuType.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "widgets/icons/ItemCost.h"
#include "widgets/icons/ItemDetailPanel.h"
#include "widgets/icons/MenuOpenAction.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Vek::Module {
namespace {

using Engine::LuaCall;
using HostArgs::Int;
using K = Engine::LuaArgKind;

// Shown for the guild's war entry without a guild, and for a campaign level whose chapter
// is not open.
constexpr int kNoGuildMessage = 98;
constexpr int kChapterClosedMessage = 213;
// Feature numbers below this never show the feature-opened animation.
constexpr int kFirstAnimatedFeature = 3;

// Gives callers a reference that needs no further check; a missing manager surfaces as an
// exception in the script's call.
UI::MenuManager& Menus() {
    if (!UI::MenuManager::instance) throw std::runtime_error("no window manager");
    return *UI::MenuManager::instance;
}

// The texts of a script array, in order; anything else in it reads as its text form.
std::vector<std::string> Texts(const Engine::LuaTable& array) {
    std::vector<std::string> texts;
    // Script arrays count from 1, so the loop includes Length() itself.
    for (int i = 1; i <= array.Length(); ++i) {
        const Engine::LuaValue value = array.Get(i);
        // Numbers lose their fraction, so 12.9 becomes "12". A value that is neither text nor
        // number adds an empty string, which keeps later entries at their positions.
        if (const auto* text = std::get_if<std::string>(&value))
            texts.push_back(*text);
        else if (const auto* number = std::get_if<double>(&value))
            texts.push_back(std::to_string(static_cast<long long>(*number)));
        else
            texts.emplace_back();
    }
    return texts;
}

// Bound under both Goto and GotoQuest, so a change here affects both script names.
void Goto(LuaCall& c) { Activity::QuestOperater::Goto(Texts(*c.Table(1)), c.Boolean(2)); }

void OpenGuildPanel() {
    const auto guild = Core::ModuleContext::GetInstance<Guild::GuildModel>();
    // A missing guild model is treated like having no guild, so the player gets the message in
    // both cases.
    if (!guild || !guild->HasGuild()) return Sysmsg::SysmsgManager::Execute(kNoGuildMessage);
    if (const auto war = Core::ModuleContext::GetInstance<GuildWar::GuildWarService>()) war->checkOpenMenu();
}

void OpenSpecifyDungeonLevel(int dungeonId) {
    Dungeon::DungeonService* dungeons = Dungeon::DungeonService::instance;
    // A missing service and a refused level lead to the same message, so the script cannot tell
    // them apart.
    if (!dungeons || !dungeons->OpenSpecifyDungeonLevel(dungeonId))
        Sysmsg::SysmsgManager::Execute(kChapterClosedMessage);
}

void OpenOnceMenuEffect(int feature, const std::string& name, const std::string& icon) {
    NewbieGuide::NewbieGuideManager* guide = NewbieGuide::NewbieGuideManager::instance;
    // These tests come before Menus(), so features 0 to 2, or one with no first animation due, end
    // quietly even without a window manager.
    if (feature < kFirstAnimatedFeature || !guide || !guide->hasFirstAnimation(feature)) return;
    Menus().OpenMenu(UI::MenuId(UI::MenuType::MenuOpenAction), [feature, name, icon](UI::Window& window) {
        if (auto* action = dynamic_cast<CommonUI::MenuOpenAction*>(&window)) action->Play(name, icon);
        // The step is set from the window callback, not before opening, so a failed opening leaves
        // the animation due. The guide is looked up again instead of capturing the earlier
        // pointer, which might be out of date by then.
        if (NewbieGuide::NewbieGuideManager* shown = NewbieGuide::NewbieGuideManager::instance)
            shown->setFirstAnimationStep(feature);
    });
}

void OpenItemDetailView(int itemId, int count, int type, LuaFunctionPtr onClickSkillRoad) {
    // The holder keeps the script function alive until the panel's button is used, and lets the
    // window callback be copied as std::function requires.
    auto held = std::make_shared<LuaFunctionPtr>(std::move(onClickSkillRoad));
    Menus().OpenMenu(UI::MenuId(UI::MenuType::ItemDetailPanel),
                     [itemId, count, type, held](UI::Window& window) {
                         auto* panel = dynamic_cast<CommonUI::ItemDetailPanel*>(&window);
                         if (!panel) return;
                         // Each opening gets its own item object, so a panel that keeps the
                         // pointer does not see changes from a later call.
                         auto item = std::make_shared<CommonUI::ItemNum>();
                         item->id = static_cast<std::uint32_t>(itemId);
                         item->num = count;
                         panel->SetItem(std::move(item), type, true);
                         // Assigned rather than added, so a panel that is opened again takes the
                         // handler of the latest call.
                         panel->onClickSkillRoad = [held] { VekHostAPI::CallOnce(*held); };
                     });
}

} // namespace

void BindVekHostMenuAPI(Engine::LuaState& state) {
    Engine::LuaClass& api = state.Class("VekHostAPI");
    api.Static("Goto", {K::Table, K::Boolean}, Goto)
        .Static("GotoQuest", {K::Table, K::Boolean}, Goto)
        .Static("OpenContestView", {},
                [](LuaCall&) {
                    // Without the contest service the call does nothing and raises no error.
                    if (NationWar::ContestService* contest = NationWar::ContestService::instance)
                        contest->OpenContestView();
                })
        .Static("OpenGuildPanel", {}, [](LuaCall&) { OpenGuildPanel(); })
        .Static("OpenSpecifyDungeonLevel", {K::Number},
                [](LuaCall& c) { OpenSpecifyDungeonLevel(Int(c, 1)); })
        .Static("OpenOnceMenuEffect", {K::Number, K::String, K::String},
                [](LuaCall& c) { OpenOnceMenuEffect(Int(c, 1), c.String(2), c.String(3)); })
        .Static("OpenItemDetailView", {K::Number, K::Number, K::Number, K::Function},
                [](LuaCall& c) { OpenItemDetailView(Int(c, 1), Int(c, 2), Int(c, 3), c.Function(4)); })
        .Static("OpenItemTipsView", {K::Number, K::Number, K::Object}, [](LuaCall& c) {
            // An object of another type turns into a null pointer through the cast, and the call
            // is still made with it.
            Inventory::OpenItemTips(Menus(), Int(c, 1), Int(c, 2),
                                    dynamic_cast<Engine::GameObject*>(c.ObjectArg(3)), 0);
        });
}

} // namespace Vek::Module
