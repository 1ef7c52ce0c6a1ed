// The log console page as the developer panel ships it: a drag on the log scrolls it, the
// label shows the display lines the scroll has reached, and "clean" puts the emptied log back
// where it stood unscrolled.

#include "core/LogLevel.h"
#include "core/LoggingEvent.h"
#include "core/PrintLogAppender.h"
#include "devtools/console/LoggerInfoView.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "tests/ui/ShippedWindows.h"
#include "ui/template/TemplateComponents.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace Vek::Module::DevTools {
namespace {

using Engine::GameObject;

// The shipped developer panel's log page, alone, as a template of its own.
nlohmann::json LogPageOf(const nlohmann::json& node) {
    // Searches depth first and returns a copy of the first match. A node without a name or
    // children is handled through the defaults, and a null result tells the caller to go on with
    // the next child.
    if (node.value("name", "") == "LoggerInfoView") return node;
    for (const nlohmann::json& child : node.value("children", nlohmann::json::array()))
        if (nlohmann::json found = LogPageOf(child); !found.is_null()) return found;
    return nullptr;
}

// Builds the page from the shipped panel's own JSON, so the paths and sizes under test are those
// of the real window. The view gets a private appender holding 250 lines, more than the 100 that
// one slice shows.
class LoggerInfoViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock_ = Engine::Time::UseVirtualClock();
        scene_.MakeActive();
        UI::RegisterTemplateComponent<LoggerInfoView>("Vek.Module.DevTools.LoggerInfoView");
        const nlohmann::json panel = nlohmann::json::parse(Testing::ShippedWindowSource("DebugModuleView"));
        nlohmann::json page = LogPageOf(panel["root"]);
        ASSERT_FALSE(page.is_null());
        // Kept inactive so that the appender can be set before the view is first enabled.
        page["active"] = false;
        const nlohmann::json source = {{"prefab", "UI/Dev/LoggerInfoView"}, {"root", page}};
        std::string error;
        GameObject* built = UI::BuildWindowTemplateFromJson(source.dump(), &error);
        ASSERT_NE(built, nullptr) << error;
        page_ = Engine::Object::Instantiate(*built, nullptr);
        // The copy stands on its own, so the built template can go before the test runs.
        Engine::Object::DestroyImmediate(built);
        view_ = page_->GetComponent<LoggerInfoView>();
        ASSERT_NE(view_, nullptr);
        for (int i = 0; i < 250; ++i)
            ring_->doAppend(Core::LoggingEvent(Core::LogLevel::INFO, {Line(i)}, "10:00:00"));
        view_->logAppender = ring_;
        page_->SetActive(true);
        // The page subscribes to the clip's moves when it starts, in the frame after it is enabled.
        scene_.RunFrames(*clock_, 1);
    }
    void TearDown() override {
        // TearDown also runs when an assertion in SetUp failed, and the page may not exist by
        // then.
        if (page_) Engine::Object::DestroyImmediate(page_);
    }

    // The words after the number keep the searches exact: "entry 1 of the log" is not found inside
    // "entry 10 of the log", as a bare "entry 1" would be.
    static std::string Line(int i) { return "entry " + std::to_string(i) + " of the log"; }
    std::string Shown() const {
        return page_->GetComponentAt<Engine::UILabel>(LoggerInfoView::kContentPath)->text();
    }
    // A finger drag on the log, that many units up.
    void DragUp(float units) {
        // Sends the press, drag and release messages straight to the background sprite, so no
        // pointer position or hit test is involved.
        GameObject* background = page_->FindChild(LoggerInfoView::kSpritePath);
        background->SendMessage("OnPress", true);
        background->SendMessage("OnDrag", Engine::Vector2{0, units});
        background->SendMessage("OnPress", false);
    }

    std::shared_ptr<Engine::VirtualClockSource> clock_;
    Engine::Scene scene_;
    std::shared_ptr<Core::PrintLogAppender> ring_ = std::make_shared<Core::PrintLogAppender>(6000);
    GameObject* page_ = nullptr;
    LoggerInfoView* view_ = nullptr;
};

TEST_F(LoggerInfoViewTest, ADragOnTheLogScrollsItToLaterLines) {
    // The sprite that takes the drag is as tall as the whole log, 250 lines of 19 units, or 4750,
    // and not just the part on show.
    EXPECT_EQ(page_->GetComponentAt<Engine::UISprite>(LoggerInfoView::kSpritePath)->height(), 250 * 19);
    EXPECT_EQ(Shown().find(Line(0)), Shown().find("entry "));
    DragUp(1900);
    EXPECT_EQ(view_->_startLine, 100);
    EXPECT_EQ(view_->_endLine, 200);
    EXPECT_EQ(Shown().find(Line(99)), std::string::npos);
    EXPECT_EQ(Shown().find(Line(100)), Shown().find("entry "));
    EXPECT_NE(Shown().find(Line(199)), std::string::npos);
}

TEST_F(LoggerInfoViewTest, CleanEmptiesTheLogAndPutsItBackWhereItStoodUnscrolled) {
    GameObject* clip = page_->FindChild(LoggerInfoView::kClipPath);
    // Taken before the drag, as the position that "clean" has to restore.
    const Engine::Vector3 unscrolled = clip->Position();
    DragUp(1900);
    // Proves that the drag moved the clip; otherwise the equal positions below would say nothing
    // about "clean".
    EXPECT_NE(clip->Position().y, unscrolled.y);
    view_->run("clean");
    EXPECT_EQ(clip->Position().x, unscrolled.x);
    EXPECT_EQ(clip->Position().y, unscrolled.y);
    // Scrolling is held in both the clip's position and its panel's offset. If one were left
    // behind, the slice and the visible area would no longer match.
    EXPECT_EQ(clip->GetComponent<Engine::UIPanel>()->clipOffset().y, 0.f);
    EXPECT_TRUE(view_->lines.empty());
    // The view must still follow its appender after the clean. The new line shows without another
    // frame being run, and the slice starts at 0 again instead of the 100 that the drag had
    // reached.
    ring_->doAppend(Core::LoggingEvent(Core::LogLevel::INFO, {"after the clean"}, "10:00:01"));
    EXPECT_NE(Shown().find("after the clean"), std::string::npos);
    EXPECT_EQ(view_->_startLine, 0);
}

} // namespace
} // namespace Vek::Module::DevTools
