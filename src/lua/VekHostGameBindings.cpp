/*
 * Registers script functions on the class VekHostAPI that pass a script's call on to a game
 * service, a signal or a window. BindVekHostGameAPI fetches the class and hands it to two helpers,
 * one for windows and rules, one for player data and marks. Services are looked up when a script
 * calls, not when the functions are registered. Most readers fall back to a plain value such as 0
 * when their service is absent, while calls that must open a window throw instead. Script
 * callbacks are kept in shared holders until a window or service reports back, and are then run
 * through VekHostAPI::CallOnce.
 */
#include "lua/VekHostGameBindings.h"

#include "activities/shop/vip/VipService.h"
#include "activities/timed/OpenActModel.h"
#include "core/Debugger.h"
#include "core/ModuleContext.h"
#include "engine/inject/Context.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaRecord.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaState.h"
#include "heroes/formationview/AdjustFormationView.h"
#include "heroes/formationview/SquadOrder.h"
#include "hud/MainUISignals.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemGetView.h"
#include "items/core/ItemModel.h"
#include "items/core/SubSysPack.h"
#include "items/equipwin/GemSelectView.h"
#include "items/gemrefine/GemRefineService.h"
#include "items/jewels/JewelItem.h"
#include "lua/HostArgs.h"
#include "lua/HostNumbers.h"
#include "lua/HostRewards.h"
#include "lua/VekHostAPI.h"
#include "lua/VekHostRecordBindings.h"
#include "platform/PlatformManager.h"
#include "player/account/UserData.h"
#include "player/city/ImperialCityService.h"
#include "player/city/ImperialCitySignals.h"
#include "player/lord/ImperialDecreeManager.h"
#include "pve/trialview/TrialRewardList.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/Localized.h"
#include "ui/util/RuleManager.h"

#include <stdexcept>

namespace Vek::Module {
namespace {

using Engine::LuaCall;
using K = Engine::LuaArgKind;

// Text 129: the reward window's title for items the scripts hand over.
constexpr int kScriptRewardTitle = 129;
// Text 308 is handed to HostNumbers::NumToString together with the gold amount in GetGoldStr.
constexpr int kGameTenThousandsText = 308;

using HostArgs::Int;

// Sends a signal of type S through the instance that the first context's injection binder holds.
// Callers name the signal type explicitly, and the arguments are forwarded unchanged.
template <class S, class... Args>
void Dispatch(Args&&... args) {
    // Without a context the signal is dropped silently, so a script that sets a mark too early
    // gets no error and the mark is not remembered here.
    if (Engine::Context* context = Engine::Context::First())
        context->injectionBinder().GetOrBindSingle<S>()->Dispatch(std::forward<Args>(args)...);
}

// Looked up afresh on each call, and the result can be empty, so the callers test it before
// reading the account.
std::shared_ptr<Core::UserData> User() { return Core::ModuleContext::GetInstance<Core::UserData>(); }

// Shared by the three activity functions below, each of which tests the result for null before
// using it.
std::shared_ptr<Activity::OpenActModel> OpenActivities() {
    return Core::ModuleContext::GetInstance<Activity::OpenActModel>();
}

// Opens a reward window (the item-get view or the reward-list popup) and hooks the
// script's close function once to its closing.
template <class View>
void OpenRewardWindow(std::function<void(View&)> fill, LuaFunctionPtr closeFun) {
    // The manager is checked before anything is captured or opened, so a failure reaches the
    // script as an error and its close function is not run.
    UI::MenuManager* menus = UI::MenuManager::instance;
    if (!menus) throw std::runtime_error("no window manager");
    // std::function requires a copyable closure, and both the window callback and the close
    // handler need the script function. The shared holder lets every copy refer to one handle and
    // keeps it alive after this function has returned.
    auto closing = std::make_shared<LuaFunctionPtr>(std::move(closeFun));
    menus->OpenMenu(View::kMenuId,
                    std::function<void(UI::Window&)>([fill = std::move(fill), closing](UI::Window& window) {
                        // OpenMenu hands over the base window type. If the window is of another
                        // type, neither the close handler nor the content is set.
                        auto* view = dynamic_cast<View*>(&window);
                        if (!view) return;
                        // An empty handle means that the script gave no close function, and then
                        // nothing is hooked to the closing.
                        if (*closing) {
                            // The reward window is reused: the handler takes itself off once it ran.
                            view->OnClose.AddOnce([closing] { VekHostAPI::CallOnce(*closing); });
                        }
                        // Filling comes after hooking, so the close handler is already in place
                        // should the fill itself lead to the window being closed.
                        fill(*view);
                    }));
}

// Builds one item per entry, in the order of the entries. Without an item factory the list is
// empty, and the window is still updated with that empty list.
std::vector<Inventory::ItemPtr> MakeItems(const std::vector<HostRewards::ItemCount>& counts) {
    std::vector<Inventory::ItemPtr> items;
    if (Inventory::ItemFactory* factory = Inventory::ItemFactory::instance)
        for (const HostRewards::ItemCount& entry : counts)
            items.push_back(factory->MakeItem(entry.id, entry.count));
    return items;
}

// Serves the two table forms of OpenItemGetView. The array is read and planned up front, so the
// window callback carries its own copy of the items and does not touch the script call, which may
// be over by then.
void OpenWordRewards(const LuaCall& c, LuaFunctionPtr closeBackFun) {
    const std::vector<double> sourceItems = c.Numbers(1);
    const HostRewards::WordRewards plan = HostRewards::PlanWordRewards(sourceItems, closeBackFun != nullptr);
    // When the plan does not open a window, the close function is dropped without being called, so
    // a script cannot rely on it as a sign that the call is finished.
    if (!plan.opens) return;
    // Must be worked out before closeBackFun is moved into the last argument below, because a
    // moved-from handle no longer tells whether the script gave one.
    const bool customTitle = !closeBackFun;
    OpenRewardWindow<Inventory::ItemGetView>(
        [items = plan.items, customTitle](Inventory::ItemGetView& view) {
            // Only the form without a close function gets the title from text 129; with a close
            // function the view's title is left alone here.
            if (customTitle) view.CustomTitle(Utils::Localized::Instance().Replace(kScriptRewardTitle));
            view.UpdateViewList(MakeItems(items));
        },
        std::move(closeBackFun));
}

// The three texts are taken by value and moved into the callback, which therefore owns them
// whenever the window is filled. The view does the splitting itself.
void OpenTextRewards(std::string text, std::string entries, std::string counts, LuaFunctionPtr closeFun) {
    OpenRewardWindow<Inventory::ItemGetView>(
        [text = std::move(text), entries = std::move(entries), counts = std::move(counts)](
            Inventory::ItemGetView& view) { view.UpdateView(text, entries, counts); },
        std::move(closeFun));
}

// Same path as the item-get view, with another window type and a single text that the popup reads
// itself.
void OpenTrialRewardList(std::string text, LuaFunctionPtr closeFun) {
    OpenRewardWindow<Trial::TrialRewardList>(
        [text = std::move(text)](Trial::TrialRewardList& popup) { popup.UpdateView(text); },
        std::move(closeFun));
}

// The squad order window (menu 869) with the scripts' parameters (1: the choosable heroes'
// squad keys, comma-separated; 2: the current squad word; 3: the largest squad; 4: the
// formation ids to offer, or nil); the close function gets the confirmed squad word once.
void OpenAdjustFormationMenu(const Engine::LuaTable& parameters, LuaFunctionPtr closeMenuFn) {
    UI::MenuManager* menus = UI::MenuManager::instance;
    if (!menus) throw std::runtime_error("no window manager");
    // Yields a text only if the table holds a string under that key. A nil or a number gives
    // nullopt, which keeps "not given" apart from an empty string.
    const auto text = [&parameters](int key) -> std::optional<std::string> {
        const Engine::LuaValue value = parameters.Get(key);
        const auto* held = std::get_if<std::string>(&value);
        return held ? std::optional(*held) : std::nullopt;
    };
    // Reads a missing or non-numeric entry as 0, so it suits only fields where 0 is an acceptable
    // reading.
    const auto number = [&parameters](int key) {
        const Engine::LuaValue value = parameters.Get(key);
        const auto* held = std::get_if<double>(&value);
        return held ? *held : 0.0;
    };
    // The request starts with its own defaults, and the table's entries are written over them one
    // by one.
    UIFormation::SquadOrderRequest request;
    request.keys = text(1);
    // Squad words use 52 bits, which a script number holds exactly.
    request.word = Engine::NumberAs<std::uint64_t>(number(2)).value_or(0);
    request.maxNum = Engine::NumberAs<int>(number(3)).value_or(request.maxNum);
    request.formations = text(4);
    auto closing = std::make_shared<LuaFunctionPtr>(std::move(closeMenuFn));
    // The word goes back as a double, the script's number type. Doubles hold whole numbers exactly
    // up to 2^53, so a 52-bit word such as 4503599627370495 returns unchanged; wider words would
    // lose their low bits.
    request.close = [closing](std::uint64_t word) { VekHostAPI::CallOnce(*closing, {double(word)}); };
    // The request travels as the single element of a std::any list. std::any accepts only copyable
    // types, which is another reason why the close function sits behind a shared pointer.
    menus->OpenMenu(UIFormation::AdjustFormationView::kMenuId,
                    std::make_shared<std::vector<std::any>>(std::vector<std::any>{std::move(request)}));
}

void BindRewardsAndRules(Engine::LuaClass& api) {
    // OpenItemGetView is registered four times, and the forms differ in their argument kinds. The
    // two-argument text form supplies "|" between entries and "," before counts, so it equals the
    // four-argument form called with those separators.
    api.Static("OpenItemGetView", {K::Table}, [](LuaCall& c) { OpenWordRewards(c, nullptr); })
        .Static("OpenItemGetView", {K::Table, K::Function},
                [](LuaCall& c) { OpenWordRewards(c, c.Function(2)); })
        .Static("OpenItemGetView", {K::String, K::Function},
                [](LuaCall& c) { OpenTextRewards(c.String(1), "|", ",", c.Function(2)); })
        .Static("OpenItemGetView", {K::String, K::String, K::String, K::Function},
                [](LuaCall& c) { OpenTextRewards(c.String(1), c.String(2), c.String(3), c.Function(4)); })
        .Static("OpenTrialRewardList", {K::String, K::Function},
                [](LuaCall& c) { OpenTrialRewardList(c.String(1), c.Function(2)); })
        .Static("OpenAdjustFormationMenu", {K::Table, K::Function},
                [](LuaCall& c) {
                    // The handle is kept in a local so that the table stays available while its
                    // entries are read, and an empty handle becomes a script error instead of a
                    // null dereference.
                    const auto parameters = c.Table(1);
                    if (!parameters) throw std::invalid_argument("argument 1 is no table");
                    OpenAdjustFormationMenu(*parameters, c.Function(2));
                })
        .Static("OpenJIMenu", {K::Number, K::String, K::Number, K::Boolean, K::Function},
                [](LuaCall& c) {
                    UI::MenuManager* menus = UI::MenuManager::instance;
                    if (!menus) throw std::runtime_error("no window manager");
                    // The script is handed the chosen jewel once, as the item record that the
                    // jewel calls take.
                    auto chosen = std::make_shared<LuaFunctionPtr>(c.Function(5));
                    // Arguments 1 to 4 are read now, while the call is active; only the holder of
                    // the script function is kept for the later choice.
                    Inventory::OpenGemSelect(
                        *menus, Int(c, 1), c.String(2), Int(c, 3), c.Boolean(4),
                        [chosen](const std::shared_ptr<Inventory::JewelItem>& jewel) {
                            // The jewel is converted to a pointer to its base type Item before it
                            // is wrapped, to go with kItemRecord. The converted pointer shares
                            // ownership, so the record can outlast the selection window.
                            VekHostAPI::CallOnce(*chosen,
                                                 {Engine::LuaValue(Engine::MakeLuaRecord(
                                                     std::shared_ptr<Inventory::Item>(jewel), kItemRecord))});
                        });
                })
        .Static("OpenRule", {K::Number}, [](LuaCall& c) { Rule::RuleManager::OpenRule(Int(c, 1)); })
        .Static("openrule", {K::Number}, [](LuaCall& c) { Rule::RuleManager::OpenRule(Int(c, 1)); })
        .Static("GetRuleContest", {K::Number},
                [](LuaCall& c) { c.Push(std::string_view(Rule::RuleManager::getRuleContest(Int(c, 1)))); })
        .Static("OpenImperialDecree", {K::Number, K::Number, K::Number}, [](LuaCall& c) {
            LordInfo::ImperialDecreeManager::OpenImperialDecree(Int(c, 1), Int(c, 2), Int(c, 3));
        });
}

void BindPlayerAndMarks(Engine::LuaClass& api) {
    api.Static("UserLevel", {},
               [](LuaCall& c) {
                   // A level of 0 also stands for missing user data. UserVip and ServerOpenDay
                   // below follow the same rule.
                   const auto user = User();
                   c.Push(double(user ? user->Account.level : 0));
               })
        .Static("UserVip", {},
                [](LuaCall& c) {
                    const auto user = User();
                    c.Push(double(user ? user->Account.vip : 0));
                })
        .Static("ServerOpenDay", {},
                [](LuaCall& c) {
                    const auto user = User();
                    c.Push(double(user ? user->serverOpenDay : 0));
                })
        .Static("GetGoldStr", {},
                [](LuaCall& c) {
                    const auto user = User();
                    // Missing user data is formatted like an amount of 0, so the script receives a
                    // text in either case.
                    c.Push(std::string_view(HostNumbers::NumToString(
                        user ? user->Account.gold : 0,
                        Utils::Localized::Instance().Replace(kGameTenThousandsText))));
                })
        .Static(
            "SetRedPoint", {K::Number, K::Boolean},
            [](LuaCall& c) { Dispatch<ImperialCity::ImperialCityRedPointSignal>(Int(c, 1), c.Boolean(2)); })
        .Static("SetMenuRedPoint", {K::Number, K::Boolean},
                [](LuaCall& c) {
                    Dispatch<MainUI::MenuButtonMarkSignal>(Int(c, 1), c.Boolean(2),
                                                           MainUI::MenuButtonMark::RedPoint);
                })
        .Static(
            "SetMenuMarkPoint", {K::Number, K::Number},
            [](LuaCall& c) {
                // Two signals go out for every call, so the two marks exclude each other: state 1
                // turns the red point on and the new mark off, state 2 does the reverse, and any
                // other state, such as 0, clears both.
                const int menuId = Int(c, 1), state = Int(c, 2);
                Dispatch<MainUI::MenuButtonMarkSignal>(menuId, state == 1, MainUI::MenuButtonMark::RedPoint);
                Dispatch<MainUI::MenuButtonMarkSignal>(menuId, state == 2, MainUI::MenuButtonMark::WordNew);
            })
        .Static("SetStructureBubble", {K::Number, K::Number, K::String, K::Boolean, K::Number},
                [](LuaCall& c) {
                    const int strutureId = Int(c, 1), menuId = Int(c, 2);
                    const bool isShow = c.Boolean(4);
                    // Hiding ignores arguments 3 and 5: a call with (12, 340, "icon", false, 5)
                    // passes 12, 340, an empty text and 0 to the city service.
                    if (ImperialCity::ImperialCityService* city = ImperialCity::ImperialCityService::instance)
                        city->SetStructureBubble(strutureId, menuId, isShow ? c.String(3) : std::string(),
                                                 isShow ? Int(c, 5) : 0);
                    // Sent even when the city service is absent, so the red point of the menu
                    // still follows the bubble's state.
                    Dispatch<ImperialCity::ImperialCityRedPointSignal>(menuId, isShow);
                })
        .Static("SetMerchantBubble", {K::Boolean, K::Number},
                [](LuaCall& c) {
                    if (const auto merchant = Core::ModuleContext::GetInstance<GemRefine::GemRefineService>())
                        merchant->MerchantControler(c.Boolean(1), Int(c, 2));
                })
        .Static("SetStructureVisable", {K::Number, K::Boolean},
                [](LuaCall& c) {
                    ImperialCity::ImperialCityService* city = ImperialCity::ImperialCityService::instance;
                    if (!city) return;
                    // The service keeps menus to hide rather than menus to show, so visible means
                    // removing the entry and invisible means adding it.
                    if (c.Boolean(2))
                        city->RemoveStructureHideMenu(Int(c, 1));
                    else
                        city->AddStructureHideMenu(Int(c, 1));
                })
        .Static("GetActivityCount", {K::Number},
                [](LuaCall& c) {
                    const int actType = Int(c, 1);
                    const auto model = OpenActivities();
                    // The script receives only 1 or 0: && binds tighter than ?:, so any nonzero
                    // result of the model becomes 1, and a missing model gives 0.
                    c.Push(double(model && model->GetActivityCount(actType) ? 1 : 0));
                })
        .Static("GetActivityMarkPoint", {K::Number},
                [](LuaCall& c) {
                    const int activityType = Int(c, 1);
                    const auto model = OpenActivities();
                    c.Push(double(model ? model->GetMarkPoint(activityType) : 0));
                })
        .Static("SetActivityMarkPoint", {K::Number, K::Number},
                [](LuaCall& c) {
                    if (const auto model = OpenActivities()) model->UpdateMenuMarkPoint(Int(c, 1), Int(c, 2));
                })
        .Static("GetItemNum", {K::Number},
                [](LuaCall& c) {
                    const auto items = Core::ModuleContext::GetInstance<Inventory::ItemModel>();
                    const int id = Int(c, 1);
                    // The test for id >= 0 comes before the cast, since -1 would otherwise turn
                    // into 4294967295 and be looked up as an item id.
                    c.Push(double(items && items->pack && id >= 0
                                      ? items->pack->GetItemCountByID(std::uint32_t(id), 0)
                                      : 0));
                })
        // The callback runs once when the player confirms the purchase; a top-up stopped
        // earlier (no row, a limit reached) never calls it.
        .Static("TopupByItemId", {K::Number, K::Function},
                [](LuaCall& c) {
                    Vip::VipService* vip = Vip::VipService::instance;
                    if (!vip) throw std::runtime_error("no VIP service");
                    // The purchase is confirmed long after this call may have returned, so the
                    // script function is held by the closure that the service receives.
                    auto held = std::make_shared<LuaFunctionPtr>(c.Function(2));
                    vip->TopupByItemId(Int(c, 1), [held] { VekHostAPI::CallOnce(*held); });
                })
        .Static("IsNostalgic", {},
                [](LuaCall& c) {
                    const Core::PlatformManager* platform = Core::PlatformManager::instance;
                    // Missing login data reads as false here, whereas IsGuest below answers true
                    // in the same situation.
                    c.Push(bool(platform && platform->mLoginData && platform->mLoginData->isNostalgic));
                })
        .Static("IsGuest", {}, [](LuaCall& c) {
            const Core::PlatformManager* platform = Core::PlatformManager::instance;
            c.Push(!platform || !platform->mLoginData || platform->isGuest());
        });
}

} // namespace

// Both helpers extend the same class object, so each name and argument pattern should be
// registered in just one of them.
void BindVekHostGameAPI(Engine::LuaState& state) {
    Engine::LuaClass& api = state.Class("VekHostAPI");
    BindRewardsAndRules(api);
    BindPlayerAndMarks(api);
}

} // namespace Vek::Module
