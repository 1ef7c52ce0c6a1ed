#pragma once
// The main loading window's model and logic: a progress bar that follows a group load,
// a background picture, a hint drawn at random from the "MainLoadingText" table, and the
// analytics event "MainLoading" at the start and end of the wait. The widgets are reached
// through IMainLoadingWidgets so the logic runs without a UI toolkit.

#include "core/Hook.h"
#include "core/InitState.h"
#include "data/AssetLoadTypes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Vek::Module::Loading {

using Core::InitState;

// Row of "MainLoadingText".
struct MainLoadingConfig {
    std::int32_t id = 0;
    std::string content;
};

enum class LoadingType { None = 0, MainLoading = 1 };

class MainLoadingModel {
public:
    // Rows in blob order; fetched from the configuration manager on first use.
    using TableSource = std::function<std::shared_ptr<const std::vector<MainLoadingConfig>>()>;
    // Draws a whole number from [0, bound) (bound <= 0 gives 0).
    using Draw = std::function<int(int bound)>;

    explicit MainLoadingModel(TableSource table, Draw draw = {});
    void Initialize() { status_ = InitState::Inited; }
    void Cleanup();
    void Logout() {}
    InitState Status() const { return status_; }
    // A row keyed by a number drawn from 0 to Count - 2; nothing when no row has that key.
    const MainLoadingConfig* GetRandomConfig();

private:
    TableSource table_;
    Draw draw_;
    std::shared_ptr<const std::vector<MainLoadingConfig>> configs_;
    InitState status_ = InitState::None;
};

class IMainLoadingWidgets {
public:
    virtual ~IMainLoadingWidgets() = default;
    virtual void SetProgress(float value) = 0;
    virtual void SetHint(const std::string& text) = 0;
    virtual void SetBackground(const std::string& textureName) = 0;
};

// The platform side of the window: the platform mode and the analytics event.
class ILoadingReporter {
public:
    virtual ~ILoadingReporter() = default;
    virtual int platformMode() const = 0; // 0: the publisher's SDK
    virtual void SendCustomEvent(const std::string& name,
                                 const std::map<std::string, std::string>& properties) = 0;
};

class MainLoadingPanelView {
public:
    static constexpr float cdMax = 60;

    // The background drawn at random, 1..3, and the local clock's date and time.
    static int DrawBackground();
    static std::string LocalDateTime();

    struct Setup {
        Core::Hook<IMainLoadingWidgets*> widgets{"MainLoadingPanelView.Setup.widgets"};
        Core::Hook<MainLoadingModel*> model{"MainLoadingPanelView.Setup.model"};
        Core::Hook<ILoadingReporter*> platformManager{"MainLoadingPanelView.Setup.platformManager"};
        bool nostalgicEdition = false;
        Core::Hook<int()> drawBackground{&DrawBackground};
        Core::Hook<std::string()> localDateTime{&LocalDateTime};
    };

    explicit MainLoadingPanelView(Setup setup);

    // Window start with its parameters: [0] battle load, [1] the group followed (may be absent).
    void Start(bool isBattle, std::shared_ptr<Core::ILoadList> group, bool hasGroupParameter = true);
    void Update(float deltaTime);
    void OnShow();
    void OnHide();

    float progress() const { return progress_; }
    float cd() const { return cd_; }
    bool isBattle() const { return isBattle_; }
    const std::map<std::string, std::string>& dict() const { return dict_; }

private:
    void SetProgress(float value);
    void Report(const char* key);

    Setup s_;
    bool isBattle_ = false;
    bool hasGroupParameter_ = false;
    std::shared_ptr<Core::ILoadList> mAssetList_;
    std::map<std::string, std::string> dict_;
    float cd_ = 0;
    float progress_ = 0;
};

// The scale that makes a background cover a view with its aspect kept.
float CoverScale(float viewWidth, float viewHeight, float backgroundWidth, float backgroundHeight);

} // namespace Vek::Module::Loading
