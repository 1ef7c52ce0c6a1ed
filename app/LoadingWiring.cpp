/*
 * Supplies the loading screens with their hints, an analytics reporter and the edition flag. The
 * hint model lives in the main loading window's services; LoadingHints reads it there, and the
 * type registry answers with the same instance, so whatever reaches it by class name shares one
 * model.
 */
#include "LoadingWiring.h"

#include "core/InjectItemAttribute.h"
#include "data/MainLoading.h"
#include "data/config/ConfigManager.h"
#include "data/config/LoadingConfigRows.h"
#include "engine/inject/TypeRegistry.h"
#include "loginview/MainLoadingWindow.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformService.h"
#include "startup/ModelCatalog.h"

namespace Vek::App {
namespace {

namespace Loading = Module::Loading;

// The main loading window's report goes to the platform service's custom events.
class PlatformLoadingReporter final : public Loading::ILoadingReporter {
public:
    explicit PlatformLoadingReporter(Core::PlatformManager* platform) : platform_(platform) {}
    // Without a platform manager the mode reported is Dev.
    int platformMode() const override {
        return platform_ ? static_cast<int>(platform_->mode) : static_cast<int>(Core::PlatformMode::Dev);
    }
    void SendCustomEvent(const std::string& name,
                         const std::map<std::string, std::string>& properties) override {
        Core::PlatformService::instance().SetCustomEventAnalytic(name, properties);
    }

private:
    Core::PlatformManager* platform_;
};

constexpr const char* kHintModelClass = "Vek.Module.Loading.MainLoadingModel";

// Only wraps a loader; no row is read here. The configuration manager is kept by address and must
// outlive the model. A missing manager or table yields an empty list, never a null one.
std::shared_ptr<Loading::MainLoadingModel> MakeLoadingHints(Core::ConfigManager* config) {
    return std::make_shared<Loading::MainLoadingModel>([config] {
        auto rows = std::make_shared<std::vector<Loading::MainLoadingConfig>>();
        const auto table = config ? config->GetConfig<std::int32_t, Core::PB::MainLoadingConfig>() : nullptr;
        if (table)
            for (const Core::PB::MainLoadingConfig& row : table->Values())
                rows->push_back({row.id(), row.content()});
        return std::shared_ptr<const std::vector<Loading::MainLoadingConfig>>(std::move(rows));
    });
}

} // namespace

void RegisterLoadingInjectables(Engine::TypeRegistry& registry) {
    // Hands out the existing instance instead of making one, and looks it up at each request, so
    // registering before plugging works; until then the answer is null.
    registry.AddExisting<Loading::MainLoadingModel>(
        kHintModelClass, [] { return LoadingHints().get(); }, Core::InjectItemAttribute{.single = true});
    Core::ModelCatalog::Shared().Add<Loading::MainLoadingModel>(kHintModelClass);
}

std::shared_ptr<Loading::MainLoadingModel> LoadingHints() {
    return Loading::MainLoadingWindow::Services::Current().model;
}

void PlugMainLoadingWindow(Core::ConfigManager* config, Core::PlatformManager* platform) {
    Loading::MainLoadingWindow::Services& services = Loading::MainLoadingWindow::Services::Current();
    services.model = MakeLoadingHints(config);
    services.reporter = std::make_shared<PlatformLoadingReporter>(platform);
    // Evaluated at each call, so login data that arrives after plugging counts. Until it is there
    // the answer is false.
    services.isNostalgic = [platform] {
        return platform && platform->mLoginData && platform->mLoginData->isNostalgic;
    };
}

} // namespace Vek::App
