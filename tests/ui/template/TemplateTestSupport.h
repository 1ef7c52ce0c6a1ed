/*
 * Gives template tests a live scene on a virtual clock and turns object trees into text that can
 * be compared as plain strings. SceneTest makes its scene active in SetUp, so a fixture that
 * overrides SetUp has to call the base version before it builds anything. DescribeTree starts
 * Dump::Node at the root; Node recurses through the children and hands each component to
 * Dump::Component. The root travels along the whole way, so references to other objects print as
 * paths relative to it and not as addresses.
 */
#pragma once
// A scene for building templates, the fixtures, a log recorder, a walk over every shipped
// window template, and a full text dump of an object tree (every node setting and every
// widget field the templates set), so two trees can be compared whole.

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "ui/template/WindowTemplateBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Vek::Module::UI::Testing {

// Binary mode keeps line endings as they are in the file.
inline std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(VEK_SOURCE_DIR) + "/tests/ui/template/fixtures/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that could not be opened leaves the stream failed, which is recorded here; the caller
    // then gets an empty string.
    EXPECT_TRUE(in) << name;
    return text.str();
}

class LogLines {
public:
    LogLines() {
        // The callback captures `this`, so the recorder has to stay where it was constructed until
        // its destructor removes the listener.
        id_ = Engine::EngineLog::AddListener(
            [this](Engine::LogType type, std::string_view text, std::string_view, bool) {
                // The text arrives as a view that need not outlive the call, so it is copied into
                // a string.
                lines.push_back({type, std::string(text)});
            });
    }
    ~LogLines() { Engine::EngineLog::RemoveListener(id_); }
    // The type must be equal, but the text need only contain `part`; one matching line is enough.
    bool Has(Engine::LogType type, const std::string& part) const {
        for (const auto& [t, text] : lines)
            if (t == type && text.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::pair<Engine::LogType, std::string>> lines;

private:
    int id_ = 0;
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::EngineLog::SetConsoleEnabled(false);
        // Time now moves only when Frame advances it, so results do not depend on how fast the
        // machine runs.
        clock = Engine::Time::UseVirtualClock();
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
    }
    void TearDown() override { scene.reset(); }
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the frame runs, so the frame already sees the new time.
            // Frame(30) covers half a second.
            clock->Advance(1.0 / 60.0);
            scene->RunFrame();
        }
    }
    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::unique_ptr<Engine::Scene> scene;
};

// `object`'s path below `root`, starting with the root's name.
inline std::string PathBelow(const Engine::GameObject& object, const Engine::GameObject& root) {
    // For Label under Box under a root named Window this gives "Window/Box/Label", and for the
    // root itself just "Window".
    std::string path = root.Name();
    std::vector<std::string> names;
    // Collects names from the object upwards, which is why they are joined in reverse below. If
    // `root` is not an ancestor, the walk ends at the top of the tree and all the names passed on
    // the way are included.
    for (const Engine::GameObject* o = &object; o && o != &root; o = o->Parent()) names.push_back(o->Name());
    for (auto name = names.rbegin(); name != names.rend(); ++name) path += "/" + *name;
    return path;
}

// Builds every shipped window template and hands each (with its file name) to `check`.
inline void ForEachShippedWindow(
    const std::function<void(const std::string&, const Engine::GameObject&)>& check) {
    const std::filesystem::path windows =
        std::filesystem::path(VEK_SOURCE_DIR) / "content" / "ui" / "windows";
    // Without this count an empty directory would pass, as `check` would never run.
    int built = 0;
    for (const auto& entry : std::filesystem::directory_iterator(windows)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (text.str().find("\"root\"") == std::string::npos) continue; // the window list, not a template
        std::string error;
        Engine::GameObject* root = BuildWindowTemplateFromJson(text.str(), &error);
        // A fatal assertion leaves only this helper, not the test that called it: the remaining
        // windows are skipped and the caller carries on.
        ASSERT_NE(root, nullptr) << entry.path() << ": " << error;
        ++built;
        check(entry.path().filename().string(), *root);
        // Destroyed as soon as `check` returns, so the callback must not keep the reference or
        // pointers into the tree.
        Engine::Object::DestroyImmediate(root);
    }
    EXPECT_GT(built, 0) << "no window template under " << windows;
}

namespace Dump {

// to_string writes six decimals, here and in the other overloads, so values that differ by less
// than that can look the same in a dump.
inline std::string V(Engine::Vector2 v) {
    return "(" + std::to_string(v.x) + "," + std::to_string(v.y) + ")";
}
inline std::string V(Engine::Vector3 v) {
    return "(" + std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z) + ")";
}
inline std::string V(Engine::Vector4 v) {
    return "(" + std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z) + "," +
           std::to_string(v.w) + ")";
}
inline std::string V(Engine::Color c) { return "rgba" + V(Engine::Vector4{c.r, c.g, c.b, c.a}); }
// An unset colour prints as "own", so it stays distinct from one that is set, whatever its value.
inline std::string V(const std::optional<Engine::Color>& c) { return c ? V(*c) : "own"; }
inline std::string V(float f) { return std::to_string(f); }
inline std::string V(int i) { return std::to_string(i); }
inline std::string V(bool b) { return b ? "true" : "false"; }
// A referenced object as its path below `root` ("!outside" when it lies elsewhere).
inline std::string At(const Engine::GameObject* target, const Engine::GameObject& root) {
    if (!target) return "none";
    // Has to come before the loop, which stops only at `root` and would otherwise step past the
    // top of a foreign tree.
    if (!target->IsChildOf(&root)) return "!outside";
    std::string path;
    // Builds the path front to back by prepending. The root's name is left out: Label under Box
    // gives "/Box/Label" and the root itself gives ".", so trees that differ only in the root's
    // name dump alike.
    for (const Engine::GameObject* o = target; o != &root; o = o->Parent()) path = "/" + o->Name() + path;
    return path.empty() ? "." : path;
}

// The casts below are separate ifs and not an else chain, so a component that matches both a base
// and a derived type prints the fields of both. A type none of them matches still prints its name.
// Enums print as integers.
inline void Component(std::ostream& out, const Engine::Component& c, const Engine::GameObject& root) {
    using namespace Engine;
    out << "  [" << c.TypeName() << "]";
    if (auto* w = dynamic_cast<const UIWidget*>(&c))
        out << " w=" << w->width() << " h=" << w->height() << " d=" << w->depth() << " col=" << V(w->color)
            << " pivot=" << int(w->pivot());
    if (auto* s = dynamic_cast<const UISprite*>(&c))
        out << " atlas=" << (s->atlas ? s->atlas->name : "none") << " sprite=" << s->spriteName
            << " type=" << int(s->type) << " fill=" << V(s->fillAmount) << " dir=" << int(s->fillDirection)
            << " invert=" << V(s->invert);
    // The text is written unescaped, so a label with line breaks spreads over several lines of the
    // dump.
    if (auto* l = dynamic_cast<const UILabel*>(&c))
        out << " text=" << l->text() << " size=" << l->fontSize << " font=" << l->trueTypeFont
            << " style=" << int(l->fontStyle) << " overflow=" << int(l->overflowMethod)
            << " align=" << int(l->alignment) << " enc=" << V(l->supportEncoding) << " sx=" << l->spacingX
            << " sy=" << l->spacingY << " lines=" << l->maxLineCount << " fx=" << int(l->effectStyle)
            << " fxcol=" << V(l->effectColor);
    if (auto* t = dynamic_cast<const UITexture*>(&c))
        out << " tex=" << (t->mainTexture ? t->mainTexture->name : "none") << " uv=" << V(t->uvRect);
    if (auto* p = dynamic_cast<const UIPanel*>(&c))
        out << " d=" << p->depth() << " a=" << V(p->alpha) << " clip=" << int(p->clipping)
            << " region=" << V(p->baseClipRegion) << " soft=" << V(p->clipSoftness)
            << " rq=" << int(p->renderQueue) << " start=" << p->startingRenderQueue;
    if (auto* g = dynamic_cast<const UIGrid*>(&c))
        out << " arr=" << int(g->arrangement) << " cw=" << V(g->cellWidth) << " ch=" << V(g->cellHeight)
            << " per=" << g->maxPerLine << " hide=" << V(g->hideInactive);
    if (auto* t = dynamic_cast<const UITable*>(&c))
        out << " cols=" << t->columns << " dir=" << int(t->direction) << " pad=" << V(t->padding)
            << " hide=" << V(t->hideInactive);
    if (auto* s = dynamic_cast<const UIScrollView*>(&c))
        out << " move=" << int(s->movement) << " restrict=" << V(s->restrictWithinPanel)
            << " fits=" << V(s->disableDragIfFits) << " effect=" << int(s->dragEffect)
            << " momentum=" << V(s->momentumAmount);
    // A label is a component, so it is shown by the path of the object that holds it; an unset
    // reference prints "none".
    if (auto* i = dynamic_cast<const UIInput*>(&c))
        out << " label=" << At(i->label.Get() ? i->label.Get()->GetGameObject() : nullptr, root)
            << " default=" << i->defaultText << " limit=" << i->characterLimit << " value=" << i->value();
    if (auto* p = dynamic_cast<const UIPlayTween*>(&c))
        out << " target=" << At(p->tweenTarget.Get(), root) << " group=" << p->tweenGroup
            << " trigger=" << int(p->trigger) << " dir=" << int(p->playDirection)
            << " reset=" << V(p->resetOnPlay) << " children=" << V(p->includeChildren);
    if (auto* k = dynamic_cast<const UICollider*>(&c))
        out << " auto=" << V(k->autoSize) << " center=" << V(k->center) << " size=" << V(k->size);
    if (auto* b = dynamic_cast<const UIButton*>(&c))
        out << " target=" << At(b->tweenTarget.Get(), root) << " def=" << V(b->defaultColor)
            << " hover=" << V(b->hover) << " pressed=" << V(b->pressed)
            << " disabled=" << V(b->disabledColor);
    // Prints the timing settings any tweener has. The end points have a different type in each
    // kind of tween, so the casts below add them.
    if (auto* t = dynamic_cast<const UITweener*>(&c))
        out << " dur=" << V(t->duration) << " delay=" << V(t->delay) << " group=" << t->tweenGroup
            << " ease=" << int(t->method) << " style=" << int(t->style)
            << " unscaled=" << V(t->ignoreTimeScale);
    if (auto* t = dynamic_cast<const TweenPosition*>(&c)) out << " from=" << V(t->from) << " to=" << V(t->to);
    if (auto* t = dynamic_cast<const TweenScale*>(&c)) out << " from=" << V(t->from) << " to=" << V(t->to);
    if (auto* t = dynamic_cast<const TweenAlpha*>(&c)) out << " from=" << V(t->from) << " to=" << V(t->to);
    if (auto* t = dynamic_cast<const TweenColor*>(&c)) out << " from=" << V(t->from) << " to=" << V(t->to);
    out << "\n";
}

// Writes a node's own line, then its components, then its children, depth first. Order is part of
// the output, so the same siblings in a different order give a different dump.
inline void Node(std::ostream& out, const Engine::GameObject& node, const Engine::GameObject& root,
                 bool isRoot) {
    // The root gets a dash in place of its active flag, which lets a template's dump equal that of
    // its instance.
    out << At(&node, root) << " active=" << (isRoot ? "-" : V(node.ActiveSelf()))
        << " pos=" << V(node.LocalPosition()) << " scale=" << V(node.LocalScale()) << "\n";
    for (const Engine::Component* c : node.GetComponents<Engine::Component>()) Component(out, *c, root);
    for (const Engine::GameObject* child : node.Children()) Node(out, *child, root, false);
}

} // namespace Dump

// Every node and component setting below `root`; the root's own active flag is
// left out (a template is inactive, its instances are not).
inline std::string DescribeTree(const Engine::GameObject& root) {
    std::ostringstream out;
    // The root is passed twice: as the node to start from and as the base for every path below it.
    Dump::Node(out, root, root, true);
    return out.str();
}

} // namespace Vek::Module::UI::Testing
