#pragma once
// The data initialisation: every feature service, model and manager of the start-up
// list is initialised one after another, each only once the one before it reports
// itself initialised, in a routine that advances once per frame on the root object.
// The same list is cleaned up before the assets are fetched again and logged out on
// logout; one service that fails there is logged and the walk goes on to the next.

#include "core/Hook.h"
#include "core/IModel.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class Component;
class Injector;
} // namespace Vek::Engine

namespace Vek::Core {

class ModelResolver;
class ModuleContext;

// The constants that say which user-agreement version the player has agreed to.
struct AgreementConstants {
    std::string agreedVersionKey; // preference key of the agreed version
    std::string openedKey;        // preference key that records that the agreement was opened
    int currentVersion = 0;
};

// What the final steps reach outside the list. An unplugged hook answers its neutral
// default (core/Hook.h), so the list still finishes without the platform or login service.
struct DataInitPorts {
    Core::Hook<void()> readTextTable{"DataInitPorts.readTextTable"}; // the text table rereads its dictionary
    Core::Hook<void()> setLoginEntries{
        "DataInitPorts.setLoginEntries"}; // the platform service's login entries
    Core::Hook<AgreementConstants()> agreementConstants{"DataInitPorts.agreementConstants"};
    Core::Hook<int(const std::string& key)> readPrefInt{"DataInitPorts.readPrefInt"}; // 0 when absent
    Core::Hook<void(const std::string& key, int value)> writePrefInt{"DataInitPorts.writePrefInt"};
    Core::Hook<void(const std::string& agreed)> agreeProto{"DataInitPorts.agreeProto"};
    Core::Hook<void()> callUpdateAgreementView{
        "DataInitPorts.callUpdateAgreementView"};              // the login service's agreement-update window
    Core::Hook<void()> cleanRules{"DataInitPorts.cleanRules"}; // the rule windows' manager forgets its state
};

class ModuleInitializeService final : public IModel {
public:
    struct Entry {
        std::string name;
        std::shared_ptr<IModel> model;
    };

    ModuleInitializeService();
    ~ModuleInitializeService() override;

    // Collaborators: the root object (runs the routine) and the context (resolves the list).
    void Inject(Engine::Injector& injector);
    // Builds `initmod` from the start-up list through the context.
    void PostConstruct();
    // Builds `initmod` from the start-up list; names that resolve to nothing are skipped.
    void BuildList(ModelResolver& resolver);

    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    InitState Status() const override { return status; }

    // "name: reason" for every service whose last Cleanup or Logout failed.
    const std::vector<std::string>& LastFailures() const { return failures_; }

    std::vector<Entry> initmod;
    // Runs the routine; not owned.
    Engine::Component* mroot = nullptr;
    DataInitPorts ports;
    InitState status = InitState::None;

private:
    struct WalkToken;
    static Engine::Routine Walk(std::shared_ptr<WalkToken> token);
    // One frame's step; true once every service is started and the last one is Inited.
    bool Step(std::size_t& index, std::shared_ptr<IModel>& current);
    void Finish();
    void ForEachService(const char* operation, void (IModel::*call)());

    std::shared_ptr<WalkToken> walk_;
    ModuleContext* context_ = nullptr;
    std::vector<std::string> failures_;
};

} // namespace Vek::Core
