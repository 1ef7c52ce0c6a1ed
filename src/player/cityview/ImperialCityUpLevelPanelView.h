#pragma once
// The upgrade panel (menu 18) of one structure, opened with the structure id: the
// next level's cost and build time, or why the upgrade is locked, and the buttons
// that start the upgrade or finish a running build at once for gold.

#include "core/Hook.h"
#include "engine/scene/Vector.h"
#include "player/city/CityTableRows.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
class UILabel;
class UIProgressBar;
class UIScrollView;
class UISprite;
} // namespace Vek::Engine
namespace Vek::Module::CommonUI {
class UIImage;
}

namespace Vek::Module::ImperialCity {

class ImperialCityStructureVO;
class ImperialCityUnlockCell;
class ImperialCityStructureVOChangeSignal;
struct CityViewServices;

class ImperialCityUpLevelPanelView
    : public Engine::CloneableComponent<ImperialCityUpLevelPanelView, UI::Window> {
public:
    static constexpr int kTitleText = 263, kUpLevelText = 37, kLevelWord = 34, kTimeText = 264;
    static constexpr int kLordLevelLock = 265, kPalaceLockPrefix = 266, kPalaceLockSuffix = 267;
    static constexpr int kCostText = 268, kSpeedUpText = 269, kHighestText = 36;
    static constexpr int kNotEnoughItemMessage = 5, kNoWorkerMessage = 200, kNotEnoughGoldMessage = 1;
    static constexpr int kSpeedUpConfirmMessage = 206;
    static constexpr std::int32_t kGoldItem = 20001;

    enum class Layout { None, LockedByLord, LockedByPalace, SpeedUp, UpLevel, Highest };

    ImperialCityUpLevelPanelView() = default;
    ImperialCityUpLevelPanelView(const ImperialCityUpLevelPanelView& other)
        : CloneableComponent(other), services(other.services) {}
    ~ImperialCityUpLevelPanelView() override;

    CityViewServices* services = nullptr;
    // A confirmation with its OK action: the system message's alert unless a test sets its own.
    Core::Hook<void(int id, std::function<void()> onOk, std::vector<std::string> args)> confirm{
        &ImperialCityUpLevelPanelView::AlertConfirm};

    void Init() override;
    void ResetData() override;
    // The structure id arrives before the show: the panel answers a touch at once.
    void SetParameters(UI::Parameters values) override;
    void UpdateView();
    void OnUpLevelButtonClick();
    void OnSpeedUpButtonClick();
    Layout CurrentLayout() const { return layout_; }
    // The gold window's line: full (text 728, no bar) when the window has reached the
    // VIP maximum M, else running (text 729) with the bar. While the window runs (endTm
    // above 0 and below M) the bar stands at (M - endTm) / M and its label reads that
    // time and M; otherwise the bar is full and reads M twice. A maximum of 0 hours
    // shows a full bar rather than dividing by zero.
    struct GoldWindow {
        int text = 0;
        float fill = 0;
        bool barShown = false;
        bool running = false;
        std::string label;
    };
    static GoldWindow GoldWindowLine(std::optional<std::uint32_t> endTm, std::int32_t maxHours);
    // The upgrade and build-time lines and the time icon stand higher when no gold
    // window line takes the room above them.
    struct LinePlaces {
        Engine::Vector3 timeIcon, timeLine, upLevelLine;
    };
    static constexpr LinePlaces kGoldPlaces{{-20, 28, 0}, {-7, 38, 0}, {-31, 74, 0}};
    static constexpr LinePlaces kPlainPlaces{{-20, 119, 0}, {-7, 129, 0}, {-31, 162, 0}};
    static constexpr int kTitleSpacing = 3;
    static constexpr const char* kCurrencyIconPrefix = "T_CommonUI_MoneyIcon";
    // Goods a level row makes per period: a day for the stud farm (kind 4), an hour
    // for the others; a row without a gap makes none.
    static std::int64_t ProduceRate(const LevelConfig& row);
    static constexpr int kProduceTitle = 270, kUnlockTitle = 219, kRateText = 271, kPerDayText = 272,
                         kPerHourText = 275, kCapacityText = 273, kSummonSuffix = 274;
    static constexpr const char* kSummonText = "imperialcity1";
    static constexpr int kUnlockGap = 18;
    static constexpr std::size_t kUnlockCellsInView = 4;
    // The arrows say on which side more unlock cells lie once the list stops moving.
    void onScrollViewStop();
    // The shown structure's record changed (by record or by id): the started, shown panel
    // follows it.
    void onStructureVOChange(ImperialCityStructureVO* vo);
    void OnStructureVoChange(std::int32_t id);
    static constexpr std::int32_t kBarrackStructure = 7;
    const std::vector<ImperialCityUnlockCell*>& UnlockCells() const { return unlockCells_; }
    const GoldWindow& CurrentGoldWindow() const { return goldWindow_; }
    std::int32_t StructureId() const { return structureId_; }
    std::string_view TypeName() const override { return "ImperialCityUpLevelPanelView"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void AlertConfirm(int id, std::function<void()> onOk, std::vector<std::string> args);
    Layout Decide() const;
    // The production or unlock section by the structure's upgrade kind.
    void UpdateContent();
    void updateProduceContent();
    void updateUnlockContent();
    void Listen();
    void Unlisten();
    static void Show(Engine::GameObject* part, bool shown);
    void Text(Engine::UILabel* label, const std::string& text);
    // A line's label and its value in the panel's two colours.
    static std::string Framed(const std::string& label, const std::string& value);
    void Release();
    void ShowPicture();
    void PlaceLines(const LinePlaces& places);
    void ShowCurrencyIcon(std::int32_t itemId);
    void ShowGoldWindow();
    void UpdateProgressbar(std::uint32_t endTm);
    void updateTime(std::uint32_t left);

    std::int32_t structureId_ = -1;
    ImperialCityStructureVO* vo_ = nullptr;
    std::weak_ptr<void> voLife_;
    Layout layout_ = Layout::None;
    std::vector<ImperialCityUnlockCell*> unlockCells_;
    GoldWindow goldWindow_;
    CommonUI::UIImage* structureIcon_ = nullptr;
    Engine::UILabel* windowTitleLabel_ = nullptr;
    Engine::UILabel* upLevelInfoLabel_ = nullptr;
    Engine::GameObject* timeIcon_ = nullptr;
    Engine::UILabel* upLevelTimeLabel_ = nullptr;
    // The gold structure's production window: its line, its state, bar and the bar's time.
    Engine::GameObject* goldWindowLine_ = nullptr;
    Engine::UILabel* leftProduceTimeLabel_ = nullptr;
    Engine::UIProgressBar* leftProduceProgressBar_ = nullptr;
    Engine::UILabel* leftProduceProgressLabel_ = nullptr;
    Engine::UILabel* contentTitleLabel_ = nullptr;
    Engine::UILabel* currencyLabel_ = nullptr;
    Engine::UISprite* currencyIcon_ = nullptr;
    Engine::GameObject* upLevelButton_ = nullptr;
    Engine::GameObject* speedUpButton_ = nullptr;
    Engine::UILabel* warningLabel_ = nullptr;
    Engine::GameObject* produceContentContainer_ = nullptr;
    Engine::UILabel* produceSpeedLabel_ = nullptr;
    Engine::UILabel* maxCapacityLabel_ = nullptr;
    Engine::GameObject* unlockContentContainer_ = nullptr;
    Engine::UIScrollView* mScrollView_ = nullptr;
    Engine::GameObject* leftArrow_ = nullptr;
    Engine::GameObject* rightArrow_ = nullptr;
    std::shared_ptr<ImperialCityStructureVOChangeSignal> changeSignal_;
    std::uint64_t changeListener_ = 0;
};

} // namespace Vek::Module::ImperialCity
