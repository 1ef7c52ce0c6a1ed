#pragma once
// The base of some feature managers (the cart service, the mail manager): the life
// cycle of a user-interface module, where every answer -1 means "not handled".

namespace Vek::Core {

class IModule {
public:
    virtual ~IModule() = default;
    virtual int Enter() = 0;
    virtual int Exit() = 0;
    virtual int Pause() = 0;
    virtual int Resume() = 0;
    virtual int GetState() = 0;
    virtual void Initialize() = 0;
};

class Manager : public IModule {
public:
    int Enter() override { return -1; }
    int Exit() override { return -1; }
    int Pause() override { return -1; }
    int Resume() override { return -1; }
    int GetState() override { return -1; }
    void Initialize() override {}
};

} // namespace Vek::Core
