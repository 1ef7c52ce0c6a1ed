#pragma once
// What the window manager needs from the rest of the client, as small interfaces:
// window templates from asset loading, system messages for refusals. Tests and the
// demo feed their own.

#include <functional>
#include <string>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::UI {

class IWindowTemplateSource {
public:
    using Callback = std::function<void(const std::string& name, Engine::GameObject* windowTemplate)>;
    virtual ~IWindowTemplateSource() = default;
    // Answers with the requested name and the template, or no object on failure; at
    // once or on a later frame.
    virtual void Load(const std::string& prefabName, Callback callback) = 0;
};

class ISystemMessages {
public:
    virtual ~ISystemMessages() = default;
    virtual void ShowSysmsg(int messageId) = 0;
};

} // namespace Vek::Module::UI
