/*
 * Registers the functions that scripts call on the host and turns each script call into a C++
 * call. BindVekHostAPI opens the classes and runs the Bind functions in turn; their lambdas read
 * arguments from LuaCall by index starting at 1, call a manager or helper, and push the result
 * back. The helpers at the top convert loosely typed arguments into integers, format arguments or
 * script values. One name may be registered several times with different argument kinds. Managers
 * are looked up when a script calls, not at registration, so they may appear after binding.
 */
#include "lua/VekHostBindings.h"

#include "activities/daily/AnswerManager.h"
#include "core/Debugger.h"
#include "core/HashUtil.h"
#include "core/ModuleContext.h"
#include "core/TimeManager.h"
#include "data/persist/PersistService.h"
#include "engine/inject/Context.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaState.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "guide/data/DataManager.h"
#include "loginview/LoginSignal.h"
#include "lua/HostArgs.h"
#include "lua/HostNumbers.h"
#include "lua/HostPersist.h"
#include "lua/LuaBridgeManager.h"
#include "lua/LuaProtoBridge.h"
#include "lua/LuaToolAssetBindings.h"
#include "lua/LuaToolObjectBindings.h"
#include "lua/LuaToolTypes.h"
#include "lua/LuaView.h"
#include "lua/VekHostAPI.h"
#include "lua/VekHostColorBindings.h"
#include "lua/VekHostGameBindings.h"
#include "lua/VekHostHeroBindings.h"
#include "lua/VekHostMenuBindings.h"
#include "lua/VekHostPlatformBindings.h"
#include "lua/VekHostRecordBindings.h"
#include "lua/VekHostRecordViews.h"
#include "lua/VekHostSceneBindings.h"
#include "lua/VekHostServiceBindings.h"
#include "lua/VekHostViewBindings.h"
#include "lua/VekHostWidgetBindings.h"
#include "platform/PlatformManager.h"
#include "startup/AppSignals.h"
#include "ui/framework/MenuConfig.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/ModuleManager.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"

#include <cmath>
#include <stdexcept>

namespace Vek::Module {
namespace {

using Engine::LuaCall;
using K = Engine::LuaArgKind;

// Text 308: the unit word of ten thousands in short number texts.
constexpr int kTenThousandsText = 308;
// The highest card id of the daily board.
constexpr int kLastDailyState = static_cast<int>(Core::DailyModel::DailyState::NanbanPanel);

using HostArgs::Int;

using HostArgs::U64;

// Keeps the argument's script type, so that EqualsValue can hand values of different kinds to
// HostNumbers::ToInt32. Nil is passed on as monostate and left for ToInt32 to judge, while tables,
// functions and host objects are refused here with an exception.
HostNumbers::LooseValue Loose(const LuaCall& c, int index) {
    switch (c.Kind(index)) {
        case K::Nil:
            return std::monostate{};
        case K::Boolean:
            return c.Boolean(index);
        case K::Number:
            return c.Number(index);
        case K::String:
            return c.String(index);
        default:
            throw std::invalid_argument("argument " + std::to_string(index) + " has no integer value");
    }
}

Utils::FormatArg FormatArgOf(const LuaCall& c, int index) {
    switch (c.Kind(index)) {
        case K::Boolean:
            return Utils::FormatArg(c.Boolean(index));
        case K::Number: {
            const double number = c.Number(index);
            // A number is passed as an integer only if converting it to int64 and back gives the
            // same double. So 12.0 becomes the integer 12, while 12.5 stays a double whether
            // NumberAs refuses it or cuts it to 12. The comparison also keeps numbers too large
            // for int64 on the double path.
            if (const auto whole = Engine::NumberAs<std::int64_t>(number); whole && double(*whole) == number)
                return Utils::FormatArg(*whole);
            return Utils::FormatArg(number);
        }
        case K::String:
            return Utils::FormatArg(c.String(index));
        // Nil, tables, functions and objects become a default argument instead of an error, so the
        // arguments after them keep their positions in the message.
        default:
            return Utils::FormatArg();
    }
}

// Collects the variable arguments from index first up to and including c.Count(), because script
// arguments count from 1. With first = 2, a call Execute(5, "a", "b") gives two entries, and
// Execute(5) gives an empty list because 2 is already past the count of 1.
VekHostAPI::Args ArgsFrom(const LuaCall& c, int first) {
    VekHostAPI::Args args;
    for (int i = first; i <= c.Count(); ++i) args.push_back(FormatArgOf(c, i));
    return args;
}

// Carries an argument over to a window's parameters. Unlike FormatArgOf it keeps tables and host
// objects and leaves numbers as doubles. Kinds without a case, functions among them, become nil,
// so the list still has one entry for each argument.
Engine::LuaValue ValueOf(const LuaCall& c, int index) {
    switch (c.Kind(index)) {
        case K::Boolean:
            return c.Boolean(index);
        case K::Number:
            return c.Number(index);
        case K::String:
            return c.String(index);
        case K::Table:
            return c.Table(index);
        case K::Object:
            return Engine::LuaHostObject{c.ObjectArg(index)};
        default:
            return Engine::LuaNil{};
    }
}

// Throws rather than answering null, so the window functions below can use the result directly.
// The lambdas call it anew for each script call and must not store the reference at registration,
// when the manager may not exist yet.
UI::MenuManager& Menus() {
    if (!UI::MenuManager::instance) throw std::runtime_error("no window manager");
    return *UI::MenuManager::instance;
}

std::shared_ptr<Core::PersistService> Persist() {
    return Core::ModuleContext::GetInstance<Core::PersistService>();
}

// Answers 0 when there is no platform manager, which a script cannot tell apart from a stored 0.
int PrefsGet(const std::string& keyStr) {
    const Core::PlatformManager* platform = Core::PlatformManager::instance;
    return platform ? platform->GetMemoryInfo(keyStr) : 0;
}

// Without a platform manager the value is dropped silently, and a later PrefsGet in that state
// answers 0.
void PrefsSet(const std::string& keyStr, int value) {
    if (Core::PlatformManager* platform = Core::PlatformManager::instance)
        platform->SetMemoryInfo(keyStr, value);
}

// A script window's table for the script that opened it; anything else is an error.
void OpenWithScript(int menuId, LuaFunctionPtr menuOpen, LuaFunctionPtr closeMenuFn) {
    // The functions live in shared slots because the lambda is const and std::function may copy
    // it: every copy sees the same slot, and the first one to take the function empties it for the
    // others.
    auto held = std::make_shared<LuaFunctionPtr>(std::move(menuOpen));
    auto closing = std::make_shared<LuaFunctionPtr>(std::move(closeMenuFn));
    Menus().OpenMenu(menuId, std::function<void(UI::Window&)>([held, closing, menuId](UI::Window& window) {
                         // Moving out of the slot leaves it null. Should this opening callback run
                         // again, open is null and the script function is not called a second
                         // time.
                         LuaFunctionPtr open = std::move(*held);
                         auto* script = dynamic_cast<LuaWindow*>(&window);
                         if (!script) {
                             Core::Debugger::LogError("OpenMenu " + std::to_string(menuId) +
                                                      ": the window is no script window");
                             // The opening function will never be called for a window of another
                             // type, so its handle is released here before leaving.
                             if (open) open->Dispose();
                             return;
                         }
                         // Attached before the opening function runs and also when there is none,
                         // so the closing function does not depend on the opening call succeeding.
                         // OnDeferHide may fire more than once; CallOnce empties the slot, so the
                         // script hears of the first hide only.
                         if (*closing) window.OnDeferHide.Add([closing] { VekHostAPI::CallOnce(*closing); });
                         if (!open) return;
                         try {
                             open->Call({Engine::LuaValue(script->bridge().ScriptTable())});
                         } catch (const std::exception& error) {
                             Core::Debugger::LogError(std::string("OpenMenu callback: ") + error.what());
                         }
                         // The catch above lets a failed call continue to this point, so the
                         // handle is disposed after success and after an error alike.
                         open->Dispose();
                     }));
}

// The two proto functions capture owner as a raw pointer, so the manager must outlive every script
// call to them; they test protoBridge on each call because it may be null. Execute has fixed and
// variable forms. In the variable forms ArgsFrom starts right behind the fixed arguments: at 3
// after an id and a function, at 2 after an id alone.
void BindFrame(Engine::LuaClass& api, LuaBridgeManager* owner) {
    api.Static("SendMessageOnMainSession", {K::Number, K::String, K::Table},
               [](LuaCall& c) {
                   // Checks the kinds before reading either argument, so a call with nil in one of
                   // these places fails with a clear message and nothing is sent.
                   if (c.Kind(2) != K::String || c.Kind(3) != K::Table)
                       throw std::invalid_argument("data and waitList are required");
                   // An opcode that NumberAs cannot turn into an int is entered as 0 instead of
                   // failing the request, so the list keeps the length and order the script gave
                   // it.
                   std::vector<int> waits;
                   for (double opcode : c.Numbers(3))
                       waits.push_back(Engine::NumberAs<int>(opcode).value_or(0));
                   VekHostAPI::SendMessageOnMainSession(Int(c, 1), c.String(2), waits);
               })
        .Static("AddLuaProto", {K::String},
                [owner](LuaCall& c) {
                    if (owner->protoBridge) owner->protoBridge->AddLuaProto(c.String(1));
                })
        .Static("RemoveLuaProto", {K::String},
                [owner](LuaCall& c) {
                    if (owner->protoBridge) owner->protoBridge->RemoveLuaProto(c.String(1));
                })
        .Static("SetTimeOut", {K::Function, K::Number},
                [](LuaCall& c) { c.Push(double(VekHostAPI::SetTimeOut(c.Function(1), float(c.Number(2))))); })
        .Static("ClearTimeOut", {K::Number}, [](LuaCall& c) { VekHostAPI::ClearTimeOut(Int(c, 1)); })
        .Static("ClearTimeOut", {K::Number, K::Function},
                [](LuaCall& c) { VekHostAPI::ClearTimeOut(Int(c, 1), c.Function(2)); })
        .Static("SignalDailyDispatch", {K::Number, K::Table},
                [](LuaCall& c) {
                    // Values that do not convert to int become 0 and keep their position, which
                    // matters to receivers that read the list by index.
                    std::vector<int> values;
                    for (double value : c.Numbers(2))
                        values.push_back(Engine::NumberAs<int>(value).value_or(0));
                    // The signal is looked up through the first context at call time. If no
                    // context exists, the values are dropped without an error to the script.
                    if (Engine::Context* context = Engine::Context::First())
                        context->injectionBinder().GetOrBindSingle<Core::LuaDailySignal>()->Dispatch(
                            Int(c, 1), values);
                })
        // The daily board refreshes that card; only the board's card ids are passed on.
        .Static("UpdataDaily", {K::Number},
                [](LuaCall& c) {
                    const int state = Int(c, 1);
                    // The test must stand before the cast below, since static_cast would accept a
                    // number that belongs to no card. Ids run from 1 to kLastDailyState inclusive,
                    // so 0 and negative numbers are logged and dropped. If the enum gains a later
                    // last card, kLastDailyState has to move with it.
                    if (state < 1 || state > kLastDailyState) {
                        Core::Debugger::LogWarning("UpdataDaily " + std::to_string(state) +
                                                   ": no card of the daily board has this id");
                        return;
                    }
                    Core::DataManager::dailyUpDate.Dispatch(static_cast<Core::DailyModel::DailyState>(state));
                })
        .Static("IsShowAnniversaryMenu", {K::Number},
                [](LuaCall& c) { Activity::AnniversaryManager::IsShowAnniversaryMenu(Int(c, 1)); })
        .Static("IsShowWesternTreasureMenu", {K::Number},
                [](LuaCall& c) { Activity::AnniversaryManager::IsShowWesternTreasureMenu(Int(c, 1)); })
        .Static("SolarTermsShowOver", {},
                [](LuaCall&) {
                    if (Engine::Context* context = Engine::Context::First())
                        context->injectionBinder().GetOrBindSingle<Core::SolarTermsOverSignal>()->Dispatch();
                })
        .Static("UpdateLoginCheckBox", {},
                [](LuaCall&) { Core::LoginSignal::refreshLoginCheckBox.Dispatch(); })
        .Static("CancelLoginCheckBox", {}, [](LuaCall&) {})
        .Static("Execute", {K::Number}, [](LuaCall& c) { VekHostAPI::Execute(Int(c, 1)); })
        .Static("Execute", {K::Number, K::Function},
                [](LuaCall& c) { VekHostAPI::Execute(Int(c, 1), c.Function(2)); })
        .Static("Execute", {K::Number, K::Function, K::Function},
                [](LuaCall& c) { VekHostAPI::Execute(Int(c, 1), c.Function(2), c.Function(3)); })
        .StaticVarArgs("Execute", {K::Number, K::Function},
                       [](LuaCall& c) { VekHostAPI::Execute(Int(c, 1), c.Function(2), ArgsFrom(c, 3)); })
        .StaticVarArgs("Execute", {K::Number},
                       [](LuaCall& c) { VekHostAPI::Execute(Int(c, 1), ArgsFrom(c, 2)); });
}

// OpenMenu is split by argument kinds: an id alone opens plainly, one or two functions go through
// OpenWithScript, and other extra arguments become window parameters. CloseMenu without a flag
// passes true, so a script must give false explicitly to get the other behaviour.
void BindMenus(Engine::LuaClass& api) {
    api.Static("OpenMenu", {K::Number}, [](LuaCall& c) { Menus().OpenMenu(Int(c, 1)); })
        .Static("OpenMenu", {K::Number, K::Function},
                [](LuaCall& c) { OpenWithScript(Int(c, 1), c.Function(2), nullptr); })
        .Static("OpenMenu", {K::Number, K::Function, K::Function},
                [](LuaCall& c) { OpenWithScript(Int(c, 1), c.Function(2), c.Function(3)); })
        .StaticVarArgs("OpenMenu", {K::Number},
                       [](LuaCall& c) {
                           // The extra arguments travel as one shared list, which can outlive this
                           // call if the manager keeps it. Each std::any holds an
                           // Engine::LuaValue, so a reader must any_cast to that type first and
                           // not to double or std::string. OpenMenu(7, "a", 3) gives two entries,
                           // a string and a number.
                           auto parameters = std::make_shared<std::vector<std::any>>();
                           for (int i = 2; i <= c.Count(); ++i) parameters->emplace_back(ValueOf(c, i));
                           Menus().OpenMenu(Int(c, 1), parameters);
                       })
        .Static("CloseMenu", {K::Number}, [](LuaCall& c) { Menus().CloseMenu(Int(c, 1), true); })
        .Static("CloseMenu", {K::Number, K::Boolean},
                [](LuaCall& c) { Menus().CloseMenu(Int(c, 1), c.Boolean(2)); })
        .Static("OpenMenuCache", {K::Number}, [](LuaCall& c) { Menus().OpenMenuCache(Int(c, 1)); })
        .Static("CheckMenuOpen", {K::Number},
                [](LuaCall& c) { c.Push(Menus().CheckMenuOpen(Int(c, 1), false)); })
        .Static("CheckMenuVisible", {K::Number},
                [](LuaCall& c) { c.Push(Menus().CheckMenuVisible(Int(c, 1))); })
        .Static("GetModuleIdByMenu", {K::Number},
                [](LuaCall& c) {
                    const UI::MenuConfig* row = Menus().GetMenuConfig(Int(c, 1));
                    // An unknown menu throws instead of answering a number, because any number
                    // pushed here would look like a real module id to the script.
                    if (!row) throw std::invalid_argument("no menu row " + std::to_string(Int(c, 1)));
                    c.Push(double(row->moduleId));
                })
        .Static("RemoveModuleVo", {K::Number},
                [](LuaCall& c) {
                    // Does nothing while there is no module manager, in contrast to the window
                    // functions, which throw when their manager is absent.
                    if (UI::ModuleManager::instance) UI::ModuleManager::instance->RemoveModuleVo(Int(c, 1));
                })
        .Static(
            "IsModuleExist", {K::Number},
            [](LuaCall& c) {
                // The null test comes first and stops the evaluation, so without a module manager
                // the script gets false.
                c.Push(UI::ModuleManager::instance && UI::ModuleManager::instance->IsModuleExist(Int(c, 1)));
            })
        .Static("BackToImperialCity", {}, [](LuaCall&) { Menus().BackToImperialCity(); });
}

// The 64-bit operands are registered as K::Any and read by U64, not as K::Number, because a script
// number held as a double is exact only for integers up to 9007199254740992 (2 to the power of
// 53). Results go back as doubles and are exact within that same range. Shift counts and the
// operands of GetRemainder are read as plain ints.
void BindTextsNumbersTime(Engine::LuaClass& api) {
    api.Static("LangReplace", {K::Number},
               [](LuaCall& c) { c.Push(std::string_view(Utils::Localized::Instance().Replace(Int(c, 1)))); })
        .Static(
            "LangReplaceString", {K::String},
            [](LuaCall& c) { c.Push(std::string_view(Utils::Localized::Instance().Replace(c.String(1)))); })
        .Static("NumToString", {K::Number},
                [](LuaCall& c) {
                    // The conversion result is tested before it is dereferenced; a number without
                    // an int64 form ends in a script error and not in a misleading text.
                    const auto count = Engine::NumberAs<std::int64_t>(c.Number(1));
                    if (!count) throw std::invalid_argument("the count is no 64-bit integer");
                    // The unit word is fetched on each call, so the texts need not be loaded when
                    // the API is bound and the current text is the one used.
                    c.Push(std::string_view(HostNumbers::NumToString(
                        *count, Utils::Localized::Instance().Replace(kTenThousandsText))));
                })
        .Static("GetServerFullName", {K::String},
                [](LuaCall& c) {
                    c.Push(std::string_view(Utils::StringUtils::GetServerFullName(c.String(1), '%')));
                })
        .Static("GetMd5Hash32Lower", {K::String},
                [](LuaCall& c) { c.Push(std::string_view(Utils::HashUtil::GetMd5Hash32Lower(c.String(1)))); })
        .Static("BitRshift64", {K::Any, K::Number},
                [](LuaCall& c) { c.Push(double(HostNumbers::BitRshift64(U64(c, 1), Int(c, 2)))); })
        .Static("BitRshift", {K::Any, K::Number},
                [](LuaCall& c) { c.Push(double(HostNumbers::BitRshift(U64(c, 1), Int(c, 2)))); })
        .Static("BitRBand", {K::Any, K::Number, K::Any},
                [](LuaCall& c) { c.Push(double(HostNumbers::BitRBand(U64(c, 1), Int(c, 2), U64(c, 3)))); })
        .Static("BitBand", {K::Any, K::Any},
                [](LuaCall& c) { c.Push(double(HostNumbers::BitBand(U64(c, 1), U64(c, 2)))); })
        .Static("GetRemainder", {K::Number, K::Number},
                [](LuaCall& c) { c.Push(double(HostNumbers::GetRemainder(Int(c, 1), Int(c, 2)))); })
        .Static("EqualsValue", {K::Any, K::Any},
                [](LuaCall& c) {
                    // Both sides go through the same 32-bit conversion, so the comparison is made
                    // between integers and not between script types. If either side has no such
                    // form the call throws; a script therefore cannot read false as "not
                    // convertible".
                    const auto a = HostNumbers::ToInt32(Loose(c, 1));
                    const auto b = HostNumbers::ToInt32(Loose(c, 2));
                    if (!a || !b) throw std::invalid_argument("a value has no 32-bit integer form");
                    c.Push(*a == *b);
                })
        .Static("ClientUnixTime", {},
                [](LuaCall& c) {
                    // While no time manager exists the script gets 0, so a difference taken
                    // against it is not a real duration.
                    Core::TimeManager* time = Core::TimeManager::Instance();
                    c.Push(double(time ? time->RealTimeStamp() : 0u));
                })
        .Static("RealtimeSinceStartup", {},
                [](LuaCall& c) { c.Push(std::floor(Engine::Time::RealtimeSinceStartup())); })
        .Static("GetTime", {}, [](LuaCall& c) { c.Push(Engine::Time::GameTime()); })
        .Static("ToHHMMSS", {K::Number},
                [](LuaCall& c) { c.Push(std::string_view(HostNumbers::ToHHMMSS(Int(c, 1)))); })
        .Static("IsPhoneX", {}, [](LuaCall& c) { c.Push(false); });
}

// Two stores are served here. SavePersist and LoadPersist exchange strings with the
// PersistService; the other functions exchange ints with the platform manager through PrefsSet and
// PrefsGet. Since the int functions share that one pair, their names are interchangeable: a key
// written with SetMemeryInfo is looked up by PrefsGetInt in the same way as by GetMemeryInfo.
void BindStorage(Engine::LuaClass& api) {
    api.Static("SavePersist", {K::String, K::String},
               [](LuaCall& c) { HostPersist::SavePersist(Persist().get(), c.String(1), c.String(2)); })
        .Static("LoadPersist", {K::String},
                [](LuaCall& c) {
                    // The temporary shared_ptr from Persist() lives until this statement ends, so
                    // the raw pointer stays valid for the whole call. A missing entry is pushed as
                    // nil below, which lets a script tell it from a stored empty string.
                    const auto text = HostPersist::LoadPersist(Persist().get(), c.String(1));
                    text ? c.Push(std::string_view(*text)) : c.PushNil();
                })
        .Static("PrefsSetInt", {K::String, K::Number}, [](LuaCall& c) { PrefsSet(c.String(1), Int(c, 2)); })
        .Static("SetMemeryInfo", {K::String, K::Number}, [](LuaCall& c) { PrefsSet(c.String(1), Int(c, 2)); })
        // The event's marker value, whatever the key.
        .Static("SetWTSaveInt", {K::String}, [](LuaCall& c) { PrefsSet(c.String(1), 500); });
    // One reader is registered under three names. The lambda captures nothing, so the loop
    // variable is needed only during registration.
    for (const char* read : {"PrefsGetInt", "GetWtSaveInt", "GetMemeryInfo"})
        api.Static(read, {K::String}, [](LuaCall& c) { c.Push(double(PrefsGet(c.String(1)))); });
}

void BindLuaTool(Engine::LuaState& state) {
    state.Class("LuaTool")
        .Static("getName", {K::String},
                [](LuaCall& c) { c.Push(std::string_view(HostNumbers::GetName(c.String(1)))); })
        .Static("Uint64Extract", {K::Any, K::Number, K::Number},
                [](LuaCall& c) {
                    // Receives the 64-bit result next to the 32-bit value that is returned, so
                    // that the range can be tested afterwards.
                    std::uint64_t whole = 0;
                    const std::uint32_t value =
                        HostNumbers::Uint64Extract(U64(c, 1), Int(c, 2), Int(c, 3), &whole);
                    // The shift leaves only the upper 32 bits: 4294967295 gives 0 and passes,
                    // 4294967296 gives 1 and is logged. The log does not stop the call, and the
                    // script still receives the 32-bit value.
                    if ((whole >> 32) != 0)
                        Core::Debugger::LogError(std::to_string(whole) +
                                                 " is too big, Exceeded the limit of 4294967295");
                    c.Push(double(value));
                })
        .Static("GetAssetUrlByUid", {K::String},
                [](LuaCall& c) {
                    Core::Debugger::LogError("miss where uid = " + c.String(1));
                    c.Push(std::string_view());
                })
        .Static("getUrl", {K::String}, [](LuaCall& c) { c.Push(std::string_view()); })
        .Static("getFileName", {K::String}, [](LuaCall& c) { c.Push(std::string_view()); });
}

// A field the scripts read and write on views of one kind; the new value is argument 3.
template <class View, class Read, class Write>
void ViewField(Engine::LuaState& state, const char* field, Read read, Write write) {
    // BindView registers the same field names once for LuaView and once for LuaWindow. Each
    // accessor therefore reports through its bool whether the object was of its own kind, and
    // leaves objects of the other kind untouched by answering false.
    state.ObjectField(
        field,
        [read](LuaCall& c, Engine::Object& object) {
            // The pointer form of dynamic_cast gives null for another type, where the reference
            // form would throw std::bad_cast and turn a simple "not mine" into an error.
            auto* view = dynamic_cast<View*>(&object);
            if (view) read(c, *view);
            return view != nullptr;
        },
        [write](LuaCall& c, Engine::Object& object) {
            auto* view = dynamic_cast<View*>(&object);
            if (view) write(c, *view);
            return view != nullptr;
        });
}

// The view classes: the first argument is the LuaView or LuaWindow component.
template <class View>
void BindView(Engine::LuaState& state, const char* name) {
    // Resolves argument 1 for all functions of the class. A null object and an object of another
    // type both end as null in the cast and throw, so the callers can use the reference without a
    // test.
    const auto view = [](const LuaCall& c) -> View& {
        auto* found = dynamic_cast<View*>(c.ObjectArg(1));
        if (!found) throw std::invalid_argument("the first argument is no live view");
        return *found;
    };
    // Unlike view this does not throw: an argument that is no GameObject, a component for
    // instance, comes out as null and is handed to the bridge as such.
    const auto object = [](const LuaCall& c, int index) {
        return dynamic_cast<Engine::GameObject*>(c.ObjectArg(index));
    };
    // The view is argument 1, so the clicked object is 2 and the callback 3. The lambdas copy view
    // and object, which hold no state of their own, so they stay usable after BindView has
    // returned.
    state.Class(name)
        .Static("AddClick", {K::Object, K::Object, K::Function},
                [view, object](LuaCall& c) { view(c).bridge().AddClick(object(c, 2), c.Function(3)); })
        .Static("RemoveClick", {K::Object, K::Object},
                [view, object](LuaCall& c) { view(c).bridge().RemoveClick(object(c, 2)); })
        .Static("AddOnPress", {K::Object, K::Object, K::Function},
                [view, object](LuaCall& c) { view(c).bridge().AddOnPress(object(c, 2), c.Function(3)); })
        .Static("RemoveOnPress", {K::Object, K::Object},
                [view, object](LuaCall& c) { view(c).bridge().RemoveOnPress(object(c, 2)); })
        .Static("AnimationCallBack", {K::Object},
                [view](LuaCall& c) { view(c).bridge().AnimationCallBack(); })
        .Static("ClearClicks", {K::Object}, [view](LuaCall& c) { view(c).bridge().ClearClicks(); })
        .Static("OnDestroy", {K::Object}, [view](LuaCall& c) { view(c).DestroyBridge(); })
        .Static("GetScriptTable", {K::Object},
                [view](LuaCall& c) { c.PushLua(Engine::LuaValue(view(c).bridge().ScriptTable())); })
        .Static("SetScriptTable", {K::Object, K::Table},
                [view](LuaCall& c) { view(c).bridge().ScriptTable(c.Table(2)); })
        .Static("GetLuaFilePath", {K::Object},
                [view](LuaCall& c) { c.Push(std::string_view(view(c).luaFilePath)); })
        .Static("SetLuaFilePath", {K::Object, K::String},
                [view](LuaCall& c) { view(c).luaFilePath = c.String(2); });
    // The same two as fields of the view: "view.luaFilePath", "view.ScriptTable = t".
    ViewField<View>(
        state, "luaFilePath", [](LuaCall& c, View& v) { c.Push(std::string_view(v.luaFilePath)); },
        [](LuaCall& c, View& v) { v.luaFilePath = c.String(3); });
    // A field write reaches the host as object, field name and value, so the table is at index 3
    // here but at index 2 in SetScriptTable, which has no name argument.
    ViewField<View>(
        state, "ScriptTable",
        [](LuaCall& c, View& v) { c.PushLua(Engine::LuaValue(v.bridge().ScriptTable())); },
        [](LuaCall& c, View& v) { v.bridge().ScriptTable(c.Table(3)); });
}

// What the script views need of the engine's objects: a child by its path below an
// object, and the label text they write their values into.
void BindViewParts(Engine::LuaState& state) {
    state.Class("GameObject").Static("FindChild", {K::Object, K::String}, [](LuaCall& c) {
        // Accepts either a GameObject or one of its components, in which case the search starts
        // from the object that the component belongs to. Scripts can thus pass a view directly.
        auto* node = dynamic_cast<Engine::GameObject*>(c.ObjectArg(1));
        if (!node)
            if (auto* component = dynamic_cast<Engine::Component*>(c.ObjectArg(1)))
                node = component->GetGameObject();
        // A child that is not found and a first argument that is neither object nor component give
        // the same null result, with no error raised.
        c.Push(static_cast<Engine::Object*>(node ? node->FindChild(c.String(2)) : nullptr));
    });
    // Takes a label itself or a GameObject that carries one. A different component on the same
    // object is not followed to its label and throws, so scripts have to pass the object in that
    // case.
    const auto label = [](const LuaCall& c) -> Engine::UILabel& {
        Engine::Object* found = c.ObjectArg(1);
        auto* direct = dynamic_cast<Engine::UILabel*>(found);
        if (!direct)
            if (auto* node = dynamic_cast<Engine::GameObject*>(found))
                direct = node->GetComponent<Engine::UILabel>();
        if (!direct) throw std::invalid_argument("the first argument is no label");
        return *direct;
    };
    state.Class("UILabel")
        .Static("SetText", {K::Object, K::String}, [label](LuaCall& c) { label(c).text(c.String(2)); })
        .Static("GetText", {K::Object}, [label](LuaCall& c) { c.Push(std::string_view(label(c).text())); });
}

} // namespace

// The first four Bind functions extend the one VekHostAPI class through api; the others receive
// the state and open classes themselves. The manager is passed by reference and BindFrame keeps
// its address, so it must live as long as scripts can call these functions.
void BindVekHostAPI(Engine::LuaState& state, LuaBridgeManager& manager) {
    Engine::LuaClass& api = state.Class("VekHostAPI");
    BindFrame(api, &manager);
    BindMenus(api);
    BindTextsNumbersTime(api);
    BindStorage(api);
    BindVekHostGameAPI(state);
    BindVekHostHeroAPI(state, manager);
    BindVekHostPlatformAPI(state);
    BindColorUtil(state);
    BindVekHostRecordAPI(state);
    BindVekHostRecordViewAPI(state);
    BindVekHostSceneAPI(state);
    BindVekHostServiceAPI(state);
    BindVekHostMenuAPI(state);
    BindVekHostViewAPI(state);
    BindVekHostWidgetAPI(state);
    BindLuaTool(state);
    BindLuaToolObjects(state);
    BindLuaToolAssets(state, manager);
    BindLuaToolTypes(state);
    // One template serves both view types, so a function added to BindView appears in both
    // classes. OnDrag is added separately below and exists for LuaView alone.
    BindView<LuaView>(state, "LuaView");
    BindView<LuaWindow>(state, "LuaWindow");
    // A drag reported for a script view; its delta does not reach the script.
    state.Class("LuaView").Static("OnDrag", {K::Object, K::Any}, [](LuaCall& c) {
        auto* view = dynamic_cast<LuaView*>(c.ObjectArg(1));
        if (!view) throw std::invalid_argument("the first argument is no live view");
        view->bridge().OnDrag();
    });
    BindViewParts(state);
}

} // namespace Vek::Module
