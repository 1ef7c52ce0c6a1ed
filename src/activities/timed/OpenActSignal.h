#pragma once
// The timed activities' signals, heard by the activity window and its views.

#include "activities/timed/OpenActVO.h"
#include "engine/inject/Signal.h"

#include <string>

namespace Vek::Module::Activity {

// Never destroyed: windows that listen may be torn down after the program's statics.
struct OpenActSignal {
    // A tab was clicked: the activity id to show.
    static inline Engine::Signal<int>& clickSignal = *new Engine::Signal<int>();
    static inline Engine::Signal<>& initSignal = *new Engine::Signal<>();
    static inline Engine::Signal<>& receiveSignal = *new Engine::Signal<>();
    static inline Engine::Signal<OpenActPtr>& completeSignal = *new Engine::Signal<OpenActPtr>();
    static inline Engine::Signal<OpenActPtr>& playReceiveSignal = *new Engine::Signal<OpenActPtr>();
    static inline Engine::Signal<int>& festivalSignal = *new Engine::Signal<int>();
    static inline Engine::Signal<std::uint32_t>& onCitySecond = *new Engine::Signal<std::uint32_t>();
    static inline Engine::Signal<std::string>& codeSignal = *new Engine::Signal<std::string>();
    static inline Engine::Signal<int>& pollHeroSignal = *new Engine::Signal<int>();
    static inline Engine::Signal<int>& BindPhoneNumberSignal = *new Engine::Signal<int>();
    static inline Engine::Signal<int>& AuthenticatePubAccountSignal = *new Engine::Signal<int>();
    static inline Engine::Signal<>& QuestionnaireSignal = *new Engine::Signal<>();
    static inline Engine::Signal<>& turnTableSignal = *new Engine::Signal<>();
    static inline Engine::Signal<>& turnTableClickSignal = *new Engine::Signal<>();
    static inline Engine::Signal<>& RefineBoxSignal = *new Engine::Signal<>();
    static inline Engine::Signal<const std::vector<std::uint64_t>&>& RefineBoxTakeSignal =
        *new Engine::Signal<const std::vector<std::uint64_t>&>();
    static inline Engine::Signal<>& orderBuyItemInfoSignal = *new Engine::Signal<>();
    // A good of the ordered purchase's choice was clicked: its item id and side (0 the pool,
    // 1 the chosen row).
    static inline Engine::Signal<int, int>& orderUpdateSelectItemView = *new Engine::Signal<int, int>();
    static inline Engine::Signal<int>& ActiveRewardCardClick = *new Engine::Signal<int>();
    // A seven-day button was pressed: its day index.
    static inline Engine::Signal<int>& SevenDayLoginBtnClick = *new Engine::Signal<int>();
    // Purchase counts arrived; the purchase that follows a top-up was sent.
    static inline Engine::Signal<>& cashBuySignal = *new Engine::Signal<>();
    static inline Engine::Signal<>& cashBuyingSignal = *new Engine::Signal<>();
};

} // namespace Vek::Module::Activity
