#pragma once
// One link of the ring behind a recycling list: which slot of the visible run its proxy
// takes. Idle links sort last (255) as long as display ids stay below that.

namespace Vek::Module::Widgets {

class Roller {
public:
    static constexpr int kIdleSortId = 255;

    explicit Roller(int id) : id_(id) {}

    int id() const { return id_; }
    int displayId() const { return displayId_; }
    void displayId(int value) {
        displayId_ = value;
        sortId_ = value == -1 ? kIdleSortId : value;
    }
    int sortId() const { return sortId_; }
    bool isIdle() const { return displayId_ == -1; }

    Roller* next = nullptr;
    Roller* prev = nullptr;

private:
    int id_;
    int displayId_ = -1;
    int sortId_ = -1;
};

} // namespace Vek::Module::Widgets
