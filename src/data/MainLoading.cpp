/*
 * Drives the loading window: Start picks the background and resets the bar, Update moves the bar
 * and changes the hint, and OnShow and OnHide report the wait. The group handed to Start is shared
 * by all of these, so Start must run before OnShow for the "start" event to be sent. Hints come
 * from the model, which keeps its table until Cleanup.
 */
#include "data/MainLoading.h"

#include "core/RandomDraw.h"
#include "data/DataLog.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace Vek::Module::Loading {
std::string MainLoadingPanelView::LocalDateTime() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

int MainLoadingPanelView::DrawBackground() { return Core::RandomBelow(3) + 1; }

MainLoadingModel::MainLoadingModel(TableSource table, Draw draw)
    : table_(std::move(table)), draw_(std::move(draw)) {
    if (!draw_) draw_ = Core::RandomBelow;
}

void MainLoadingModel::Cleanup() {
    configs_.reset();
    status_ = InitState::None;
}

const MainLoadingConfig* MainLoadingModel::GetRandomConfig() {
    // A fetched table is kept for later calls; a source that gave null is asked again on the next
    // one.
    if (!configs_ && table_) configs_ = table_();
    if (!configs_) return nullptr;
    // The upper bound Count - 1 is exclusive: the last key is never drawn.
    int k = draw_(int(configs_->size()) - 1);
    // Rows are matched by id, not by position: five rows give a bound of 4, so k is 0 to 3, and
    // the result is null when no row has that id.
    for (const auto& row : *configs_)
        if (row.id == k) return &row;
    return nullptr;
}

MainLoadingPanelView::MainLoadingPanelView(Setup setup) : s_(std::move(setup)) {}

void MainLoadingPanelView::SetProgress(float value) {
    progress_ = std::clamp(value, 0.0f, 1.0f);
    if (s_.widgets) s_.widgets->SetProgress(progress_);
}

void MainLoadingPanelView::Start(bool isBattle, std::shared_ptr<Core::ILoadList> group,
                                 bool hasGroupParameter) {
    isBattle_ = isBattle;
    hasGroupParameter_ = hasGroupParameter;
    mAssetList_ = std::move(group);
    if (!isBattle_ && s_.widgets) {
        // The nostalgic edition has the fixed picture 3 and draws nothing; battle loads leave the
        // background as it is.
        int n = s_.nostalgicEdition ? 3 : s_.drawBackground();
        s_.widgets->SetBackground("T_Loading_BG" + std::to_string(n));
    }
    SetProgress(0);
}

void MainLoadingPanelView::Update(float deltaTime) {
    if (hasGroupParameter_) {
        // This creep of 0.01 per call shows when there is no group or nothing remains in it.
        // Otherwise the group's own ratio replaces it below: 10 items with 4 remaining give 0.6.
        SetProgress(progress_ + 0.01f);
        // Returning here also pauses the hint countdown.
        if (!mAssetList_ || mAssetList_->remain() == 0) return;
        int count = mAssetList_->count();
        if (count > 0) SetProgress(float(count - mAssetList_->remain()) / float(count));
    }
    // The countdown starts at 0, so the first call to get here shows a hint at once. It then runs
    // down from 60 by deltaTime, and the next hint comes once it is below 1.
    if (cd_ < 1) {
        cd_ = cdMax;
        if (s_.model) {
            if (const auto* row = s_.model->GetRandomConfig()) {
                if (s_.widgets) s_.widgets->SetHint(row->content);
            } else {
                Core::DataLog::Info("MainLoadingConfig = null");
            }
        }
    }
    if (cd_ > 0) cd_ -= deltaTime;
}

void MainLoadingPanelView::Report(const char* key) {
    if (!mAssetList_ || !s_.platformManager || s_.platformManager->platformMode() != 0) return;
    // The map is rebuilt for each event, so it carries either "start" or "end", not both.
    dict_.clear();
    dict_["tag"] = mAssetList_->tag();
    dict_["count"] = std::to_string(mAssetList_->count());
    dict_[key] = s_.localDateTime();
    s_.platformManager->SendCustomEvent("MainLoading", dict_);
}

void MainLoadingPanelView::OnShow() {
    SetProgress(0);
    Report("start");
}

void MainLoadingPanelView::OnHide() {
    // The report reads the group's tag and count, so it has to come before Clear.
    Report("end");
    if (mAssetList_) mAssetList_->Clear();
}

float CoverScale(float viewWidth, float viewHeight, float backgroundWidth, float backgroundHeight) {
    if (backgroundWidth <= 0 || backgroundHeight <= 0) return 1;
    // The larger ratio leaves no gap: a 1600x900 view over an 800x600 picture gives 2 and 1.5, so
    // 2 is used and the picture overflows in height.
    return std::max(viewWidth / backgroundWidth, viewHeight / backgroundHeight);
}

} // namespace Vek::Module::Loading
