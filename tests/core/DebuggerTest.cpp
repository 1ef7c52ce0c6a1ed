/*
 * Writes through the static Debugger and checks what reaches the engine log, caught by LogCapture,
 * and what goes to a sink set with SetLogger. Each kind of entry has its own switch: while it is
 * on the entry goes to the engine log, while it is off the entry goes to the sink instead.
 * Switches, sink and clock are static, so what a test sets lasts beyond the call that set it.
 */
#include "core/Debugger.h"

#include "LogCapture.h"
#include "core/LocalClock.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Vek::Core;
using Vek::Core::Testing::LogCapture;
using Vek::Engine::LogType;

namespace {

// One kind of entry: its switch, a function that writes one line, and the type and text expected
// in the engine log. The writer is a plain function pointer, so its lambda must not capture
// anything.
struct SwitchCase {
    const char* name;
    std::atomic<bool>* enabled;
    void (*write)();
    LogType engineType;
    std::string message;
};

TEST(Debugger, EachKindGoesToItsEngineLogTypeOnlyWhileItsSwitchIsOn) {
    const SwitchCase cases[] = {
        {"Log", &Debugger::isLogEnable, [] { Debugger::Log("info line"); }, LogType::Info, "info line"},
        {"LogWarning", &Debugger::isWarningEnable, [] { Debugger::LogWarning("warn line"); },
         LogType::Warning, "warn line"},
        {"LogError", &Debugger::isErrorEnable, [] { Debugger::LogError("error line"); }, LogType::Error,
         "error line"},
        {"LogException", &Debugger::isExceptionEnable,
         [] { Debugger::LogException("while loading: ", std::runtime_error("disk gone")); }, LogType::Error,
         "while loading: disk gone"},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew per round, so the counts start at zero. No line in the loop turns a switch
        // back on, yet each round needs all four on at its start.
        LogCapture log;
        c.write();
        ASSERT_EQ(log.entries.size(), 1u);
        EXPECT_EQ(log.entries[0].type, c.engineType);
        EXPECT_EQ(log.entries[0].message, c.message);

        // Turning this switch off silences this kind only.
        *c.enabled = false;
        c.write();
        EXPECT_EQ(log.entries.size(), 1u);
        for (const SwitchCase& other : cases) {
            if (other.enabled != c.enabled) other.write();
        }
        // One entry from the first write, none from the silenced one and three from the other
        // kinds.
        EXPECT_EQ(log.entries.size(), 4u);
    }
}

TEST(Debugger, ObjectsAreLoggedByTheirTextAndMissingOnesNotAtAll) {
    struct Named {
        std::string ToString() const { return "named object"; }
    };
    LogCapture log;
    Debugger::Log(42);
    Debugger::Log(true);
    Debugger::Log(Named{});
    Debugger::LogWarning(std::make_shared<Named>());
    // Null pointers, empty shared pointers and an empty exception write no line at all, not even a
    // placeholder: eight calls leave four entries.
    Debugger::Log(static_cast<const Named*>(nullptr));
    Debugger::LogWarning(std::shared_ptr<Named>());
    Debugger::Log(static_cast<const char*>(nullptr));
    Debugger::LogException(std::exception_ptr());
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"42", "True", "named object", "named object"}));
}

TEST(Debugger, AnExceptionLogsOnlyItsMessageAndKeepsWhereItCameFrom) {
    LogCapture log;
    try {
        try {
            throw std::out_of_range("slot 40");
        } catch (...) {
            // Must be thrown inside the handler, as it stores the exception being handled as the
            // cause.
            std::throw_with_nested(std::runtime_error("cannot switch state"));
        }
    } catch (const std::exception& error) {
        Debugger::LogException(error);
    }
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].type, LogType::Error);
    EXPECT_EQ(log.entries[0].message, "cannot switch state");
    // Read after the log call, which fills it. The logged line has the outer message alone; the
    // stack also names the type and text of the cause.
    const std::string stack = Debugger::threadStack();
    EXPECT_NE(stack.find("cannot switch state"), std::string::npos) << stack;
    EXPECT_NE(stack.find("std::out_of_range: slot 40"), std::string::npos) << stack;

    // The exception in flight takes the same path.
    try {
        throw std::logic_error("bad call");
    } catch (...) {
        // std::current_exception() is empty outside a handler, and then nothing would be logged.
        Debugger::LogException("during update: ", std::current_exception());
    }
    EXPECT_EQ(log.entries.back().message, "during update: bad call");
    EXPECT_NE(Debugger::threadStack().find("std::logic_error: bad call"), std::string::npos);
}

TEST(Debugger, ASinkGetsSilencedEntriesAndEveryEntryGetsTheTimePrefix) {
    LocalClock::SetSource([] { return LocalTime{14, 5, 9, 7}; });
    LogCapture log;
    std::vector<std::pair<LogType, std::string>> sunk;
    Debugger::SetLogger([&](LogType type, std::string_view text, std::string_view) {
        sunk.emplace_back(type, std::string(text));
    });
    // The milliseconds are not padded, so 7 gives ".7", and the frame count wraps at 999. No frame
    // runs before the writes, so the count still matches.
    const std::string prefix = "14:05:09.7-" + std::to_string(Vek::Engine::Time::FrameCount() % 999) + ": ";

    Debugger::Log("shown");
    Debugger::isWarningEnable = false;
    // Exceptions reach the sink as LogType::Exception, though the engine log gets them as Error.
    // "shown" goes to the engine log only.
    Debugger::isExceptionEnable = false;
    Debugger::LogWarning("hidden");
    Debugger::LogException(std::runtime_error("boom"));
    LocalClock::SetSource(nullptr);

    EXPECT_EQ(log.Messages(), (std::vector<std::string>{prefix + "shown"}));
    EXPECT_EQ(sunk, (std::vector<std::pair<LogType, std::string>>{{LogType::Warning, prefix + "hidden"},
                                                                  {LogType::Exception, prefix + "boom"}}));
}

// Hours 0 and 12 both show as 12, and 13 shows as 01. Milliseconds are cut, not rounded:
// 23:59:59.999 stays 11:59:59.
TEST(LocalClock, FormatsTheTwelveHourDialWithoutDayHalf) {
    const std::pair<LocalTime, const char*> cases[] = {
        {{0, 5, 9, 0}, "12:05:09"},  {{9, 0, 0, 0}, "09:00:00"},      {{12, 30, 0, 0}, "12:30:00"},
        {{13, 1, 2, 0}, "01:01:02"}, {{23, 59, 59, 999}, "11:59:59"},
    };
    for (const auto& [time, text] : cases) EXPECT_EQ(FormatClock12(time), text);
}

} // namespace
