#pragma once
// The point mark of a system line's item in the chat (its icon and count). The chat
// counts no such points: templates may carry the mark, and refreshing it leaves the
// icon and label as the template drew them.

#include "engine/scene/Component.h"

#include <string_view>

namespace Vek::Engine {
class UILabel;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::Chat {

class RefreshChatSysemItemPoint : public Engine::CloneableComponent<RefreshChatSysemItemPoint> {
public:
    std::string_view TypeName() const override { return "RefreshChatSysemItemPoint"; }

    Engine::Ref<Engine::UISprite> icon;
    Engine::Ref<Engine::UILabel> label;

    void RefreshPoint() {}
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Vek::Module::Chat
