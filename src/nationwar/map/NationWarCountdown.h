#pragma once
// A count-down of the nation war: the seconds the server sent and the engine's real-time
// reading when they were stored. Reading subtracts the whole seconds elapsed since, so a
// count-down keeps going below zero once it has run out; callers floor it where they must.

namespace Vek::Module::NationWar {

class NationWarCountdown {
public:
    NationWarCountdown();
    explicit NationWarCountdown(double seconds);

    void Set(double seconds);
    // The stored seconds minus the whole seconds elapsed (truncated).
    double Get() const;
    // The stored seconds minus the exact time elapsed (the king's move timer).
    double GetExact() const;
    int Seconds() const { return static_cast<int>(Get()); }

private:
    double seconds_ = 0;
    double stamp_ = 0;
};

} // namespace Vek::Module::NationWar
