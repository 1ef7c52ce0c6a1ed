/*
 * Walks the start-up list one service at a time in a coroutine on the root object, then runs the
 * login and agreement steps. Inject must come before PostConstruct, which builds the list, and the
 * list must be built before Initialize starts Walk. Walk calls Step once a frame until it answers
 * true, then Finish sets the status to Inited. A shared token ties the routine to the service, so
 * either may end first.
 */
#include "startup/ModuleInitializeService.h"

#include "core/Debugger.h"
#include "core/ModuleContext.h"
#include "core/ModuleRoot.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/inject/Injector.h"
#include "engine/scene/Component.h"
#include "startup/ModelCatalog.h"
#include "startup/ServiceLists.h"
#include "ui/text/Localized.h"

namespace Vek::Core {
namespace {

constexpr std::int32_t kAgreementOpenedKey = 1734;
constexpr std::int32_t kAgreedVersionKey = 1735;
constexpr std::int32_t kAgreementVersion = 1736;

AgreementConstants ReadAgreementConstants() {
    AgreementConstants constants;
    // Without the configuration manager the keys stay empty and the version 0, and Finish then
    // skips every agreement step.
    if (!ConfigManager::instance) return constants;
    const auto table = ConfigManager::instance->GetConfig<std::int32_t, PB::ConstVarsConfig>();
    const ConstVars vars(table.get());
    if (const std::string* key = vars.GetStringValue(kAgreedVersionKey)) constants.agreedVersionKey = *key;
    if (const std::string* key = vars.GetStringValue(kAgreementOpenedKey)) constants.openedKey = *key;
    constants.currentVersion = vars.GetIntValue(kAgreementVersion);
    return constants;
}

// Rethrowing is the way to read a message out of an exception_ptr; the pointer must not be null,
// so callers pass the current exception from inside a catch block.
std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace

// The routine of one Initialize; a later Initialize (or the end of the service)
// detaches it, and the detached routine ends at its next step.
struct ModuleInitializeService::WalkToken {
    // Null once detached; the routine must test it before it touches the service.
    ModuleInitializeService* owner;
};

ModuleInitializeService::ModuleInitializeService() {
    ports.readTextTable = [] { Utils::Localized::Instance().ReadDic(); };
    ports.agreementConstants = ReadAgreementConstants;
}

ModuleInitializeService::~ModuleInitializeService() {
    if (walk_) walk_->owner = nullptr;
}

void ModuleInitializeService::Inject(Engine::Injector& injector) {
    if (auto root = injector.Get<ModuleRoot>()) mroot = root.get();
    if (auto context = injector.Get<ModuleContext>()) context_ = context.get();
}

void ModuleInitializeService::PostConstruct() {
    if (!context_) {
        Debugger::LogError("ModuleInitializeService: no context; the start-up list stays empty");
        return;
    }
    ModelResolver resolver(context_->Registry(), context_->injectionBinder());
    BuildList(resolver);
}

void ModuleInitializeService::BuildList(ModelResolver& resolver) {
    initmod.clear();
    for (std::string_view name : DataInitServiceNames()) {
        if (auto model = resolver.Model(name, "ModuleInitializeService"))
            initmod.push_back({std::string(name), model});
    }
    Debugger::Log("ModuleInitializeService: " + std::to_string(initmod.size()) + " of " +
                  std::to_string(DataInitServiceNames().size()) +
                  " start-up services are part of this build");
}

void ModuleInitializeService::Initialize() {
    // Leaves None at once, before the routine's first step, which is how ModuleInitializeCommand
    // knows that a walk has begun. Without a root object the status stays at Init.
    status = InitState::Init;
    if (walk_) walk_->owner = nullptr;
    walk_ = std::make_shared<WalkToken>(WalkToken{this});
    if (!mroot) {
        Debugger::LogError("ModuleInitializeService: no root object to run the initialisation on");
        return;
    }
    mroot->StartRoutine(Walk(walk_));
}

// Static and given the token by value, so the coroutine frame holds no pointer to the service
// itself and keeps the token alive. The position and the watched service live in the frame too, so
// a new walk starts again from the first entry.
Engine::Routine ModuleInitializeService::Walk(std::shared_ptr<WalkToken> token) {
    if (!token->owner) co_return;
    token->owner->ports.readTextTable();
    std::size_t index = 0;
    std::shared_ptr<IModel> current;
    for (;;) {
        // Read anew after every wait, since the service may have been destroyed or initialised
        // again between two frames.
        ModuleInitializeService* self = token->owner;
        if (!self) co_return;
        if (self->Step(index, current)) {
            self->Finish();
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

// With A and C done at once and B slow, the first call starts A and B and answers false. Later
// calls answer false until B is Inited; then C starts, and the call after that answers true. An
// empty list answers true on the first call.
bool ModuleInitializeService::Step(std::size_t& index, std::shared_ptr<IModel>& current) {
    // Only the service started last is watched: the chain holds while it is not done.
    if (index >= initmod.size()) return !current || current->Status() == InitState::Inited;
    while (index < initmod.size()) {
        if (current && current->Status() != InitState::Inited) return false;
        // The index moves on before Initialize runs, so a service that throws is not started
        // twice. It is a position in initmod, so the list must not be rebuilt during a walk.
        const Entry& entry = initmod[index++];
        current = entry.model;
        try {
            current->Initialize();
        } catch (...) {
            // Its status tells whether the chain may go on; the log says why it may not.
            Debugger::LogError("ModuleInitializeService: " + entry.name +
                               ".Initialize failed: " + Describe(std::current_exception()));
        }
    }
    return false;
}

void ModuleInitializeService::Finish() {
    // A failing final step must not keep the client in data initialisation for ever.
    try {
        ports.setLoginEntries();
        const AgreementConstants constants = ports.agreementConstants();
        const int agreed =
            constants.agreedVersionKey.empty() ? 0 : ports.readPrefInt(constants.agreedVersionKey);
        if (agreed != 0) ports.agreeProto("true");
        // With version 3 current and 2 agreed, the agreement is passed on, the opened mark goes
        // back to 0 and the update window is called for. With 3 agreed only the first happens, and
        // a current version of 0 or 1 never calls for the window.
        if (constants.currentVersion > 1 && agreed < constants.currentVersion) {
            if (!constants.openedKey.empty()) ports.writePrefInt(constants.openedKey, 0);
            ports.callUpdateAgreementView();
        }
    } catch (...) {
        Debugger::LogError("ModuleInitializeService: final step failed: " +
                           Describe(std::current_exception()));
    }
    // Stands outside the try block so that it is reached after a failure as well.
    status = InitState::Inited;
}

void ModuleInitializeService::ForEachService(const char* operation, void (IModel::*call)()) {
    // The list describes the latest operation only: a Logout without failures empties what an
    // earlier Cleanup left.
    failures_.clear();
    for (const Entry& entry : initmod) {
        try {
            (entry.model.get()->*call)();
        } catch (...) {
            failures_.push_back(entry.name + ": " + Describe(std::current_exception()));
        }
    }
    if (failures_.empty()) return;
    std::string text = "ModuleInitializeService: " + std::string(operation) + " failed for " +
                       std::to_string(failures_.size()) + " service(s), the others went on:";
    for (const std::string& failure : failures_) text += "\n  " + failure;
    Debugger::LogError(text);
}

void ModuleInitializeService::Cleanup() {
    ForEachService("Cleanup", &IModel::Cleanup);
    try {
        // Runs after the services and in its own try block, so a failure here is logged but does
        // not show in LastFailures. The status is not reset by Cleanup or Logout.
        ports.cleanRules();
    } catch (...) {
        Debugger::LogError("ModuleInitializeService: the rule windows' Clean failed: " +
                           Describe(std::current_exception()));
    }
}

void ModuleInitializeService::Logout() { ForEachService("Logout", &IModel::Logout); }

} // namespace Vek::Core
