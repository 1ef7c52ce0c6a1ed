#pragma once
// What the world's city windows offer the controller, which opens them on a city and
// binds them to the city's events: the city information (menu 155) follows the head
// counts and the owner, the call lists (158, 159) the world's call changes, the call
// window of a city (170) the city's calls.

namespace Vek::Module::NationWar {

class NationWarCity;

class INationWarCityView {
public:
    virtual ~INationWarCityView() = default;
    // The city (and, for the call window, the call type) the window shows.
    virtual void SetCityData(NationWarCity* city, int type) = 0;
    virtual void OnCityPlayerNumChange() {}
    virtual void OnCityChangeOwner() {}
    // The call lists' deferred refresh, the call window's panel refresh.
    virtual void UpdatePanel() {}
};

} // namespace Vek::Module::NationWar
