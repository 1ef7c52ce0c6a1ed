#pragma once
// The guild-war windows as their shipped templates build them, over the recorded
// service of GuildWarTestKit: a scene on a virtual clock, and the views' ports
// recording the windows opened (with their method and arguments), closed, the system
// messages and the confirmations asked.

#include "GuildWarTestKit.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "guild/war/model/GWSignal.h"
#include "guild/war/view/GuildWarViews.h"
#include "guild/war/view/GuildWarWindows.h"
#include "tests/ui/ShippedWindows.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "ui/text/Localized.h"

#include <any>

namespace Vek::Module::GuildWar::Testing {

struct Opened {
    int menu = 0;
    std::string method;
    std::vector<std::any> args;
};

class GWViewFixture : public GuildWarFixture {
protected:
    void SetUp() override {
        GuildWarFixture::SetUp();
        RegisterGuildWarTemplateComponents();
        clock = Engine::Time::UseVirtualClock();
        scene.MakeActive();
        views.service = &service;
        views.guildModel = &guild;
        views.userData = user.get();
        views.openMenu = [this](int menu) { windows.push_back({menu, {}, {}}); };
        views.closeMenu = [this](int menu) { closed.push_back(menu); };
        views.openWith = [this](int menu, const std::string& method, std::vector<std::any> args) {
            windows.push_back({menu, method, std::move(args)});
        };
        views.showSysmsg = [this](int id) { messages.push_back(id); };
        views.confirm = [this](int id, std::function<void()> ok) {
            confirms.push_back(id);
            if (ok) ok();
        };
        GuildWarViews::current = &views;
    }
    void TearDown() override {
        GuildWarViews::current = nullptr;
        GuildWarFixture::TearDown();
    }

    static std::string Source(const std::string& window) { return Vek::Testing::ShippedWindowSource(window); }
    // A live copy of a shipped window template, as the window manager makes it.
    Engine::GameObject* Build(const std::string& window) {
        std::string error;
        Engine::GameObject* built = UI::BuildWindowTemplateFromJson(Source(window), &error);
        EXPECT_NE(built, nullptr) << error;
        if (!built) return nullptr;
        Engine::GameObject* copy = Engine::Object::Instantiate(*built, nullptr);
        copy->SetActive(true);
        return copy;
    }
    template <class W>
    W* Window(const std::string& window) {
        Engine::GameObject* root = Build(window);
        return root ? root->GetComponent<W>() : nullptr;
    }
    void Seconds(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60.0 + 0.5); i < n; ++i) {
            clock->Advance(1.0 / 60.0);
            scene.RunFrame();
        }
    }
    static bool Shown(const Engine::GameObject* root, const std::string& path) {
        const Engine::GameObject* child = root->FindChild(path);
        return child && child->ActiveInHierarchy();
    }
    static std::string LabelText(const Engine::GameObject* root, const std::string& path) {
        const Engine::GameObject* child = root->FindChild(path);
        const auto* label = child ? child->GetComponent<Engine::UILabel>() : nullptr;
        return label ? label->text() : "<no label " + path + ">";
    }
    // The connection has written the last frame sent (a request waiting for no reply
    // is then done).
    void Written() {
        if (!sender.frames.empty())
            packets.OnSendOK(sender.frames.back().id, sender.frames.back().opcode,
                             sender.frames.back().generation);
    }
    // The requests of a kind sent so far, decoded.
    template <class M>
    std::vector<M> Requests(int opcode) const {
        std::vector<M> found;
        for (const auto& frame : sender.frames)
            if (frame.opcode == opcode)
                if (auto message = PB::DecodeAs<M>(frame.body)) found.push_back(std::move(*message));
        return found;
    }
    static std::string Text(int id) { return Utils::Localized::Instance().Replace(id); }

    Engine::Scene scene;
    std::shared_ptr<Engine::VirtualClockSource> clock;
    GuildWarViews views;
    std::vector<Opened> windows;
    std::vector<int> confirms;
};

} // namespace Vek::Module::GuildWar::Testing
