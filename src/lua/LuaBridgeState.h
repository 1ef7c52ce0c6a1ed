#pragma once
// The component that owns the interpreter, on the scene object "LuaBridgeState" under
// the scene root. Creating it creates the interpreter with the native modules and the
// exported host classes; it resumes the scripts' routines once per frame; destroying
// it (or quitting) lets the scripts say goodbye and closes the interpreter.

#include "engine/scene/Component.h"

#include <functional>
#include <memory>

namespace Vek::Engine {
class LuaState;
}

namespace Vek::Module {

class LuaBridgeState : public Engine::Component {
public:
    // Binds the client's host classes into a new interpreter (the host API, script views).
    using Binder = std::function<void(Engine::LuaState&)>;

    explicit LuaBridgeState(Binder bindHostClasses = {});
    ~LuaBridgeState() override;

    std::unique_ptr<Engine::LuaState> luaState;

    virtual void OpenLibs();
    virtual void Bind();
    // Calls "OnApplicationQuit" when the scripts define it, then closes the interpreter.
    void Destroy();

    std::string_view TypeName() const override { return "LuaBridgeState"; }

protected:
    void Update() override;
    void OnDestroy() override { Destroy(); }
    void OnApplicationQuit() override { Destroy(); }

private:
    Binder bindHostClasses_;
};

} // namespace Vek::Module
