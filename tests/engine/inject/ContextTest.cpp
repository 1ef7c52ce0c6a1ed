/*
 * Checks that a context runs its start steps in order and once, and which context counts as the
 * first.
 */
#include "engine/inject/Context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vek::Engine {
namespace {

// Notes the steps as Start reaches them; autoStart decides whether launch follows post.
class RecordingContext : public Context {
public:
    explicit RecordingContext(bool autoStart) : Context(autoStart) {}
    std::vector<std::string> steps;

protected:
    void MapBindings() override { steps.push_back("map"); }
    void PostBindings() override { steps.push_back("post"); }
    void Launch() override { steps.push_back("launch"); }
};

TEST(ContextTest, StartRunsItsStepsInOrderOnce) {
    RecordingContext automatic(true);
    automatic.Start();
    automatic.Start();
    EXPECT_EQ(automatic.steps, (std::vector<std::string>{"map", "post", "launch"}));

    RecordingContext manual(false);
    manual.Start();
    EXPECT_EQ(manual.steps, (std::vector<std::string>{"map", "post"}));
    EXPECT_TRUE(manual.IsStarted());
}

TEST(ContextTest, FirstContextIsTheOneMadeFirst) {
    EXPECT_EQ(Context::First(), nullptr);
    {
        Context first;
        Context second;
        // Making a second context does not take the place of the first.
        EXPECT_EQ(Context::First(), &first);
    }
    // Destroying the contexts clears the record, so it does not point at a dead object.
    EXPECT_EQ(Context::First(), nullptr);
}

} // namespace
} // namespace Vek::Engine
