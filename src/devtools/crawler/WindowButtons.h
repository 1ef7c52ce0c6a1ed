#pragma once
// The buttons the walk taps in one window, in their order, each with the taps in the window
// that make it show (its lead: a tab, a list cell, a head). A button is listed the first
// time it shows. A button that one choice brought (listed under a lead) may do something
// else after another choice in the window: the evolve button of the equipment window
// evolves the piece of the hero whose head was tapped last. When another choice brings
// buttons of its own, the buttons an earlier choice brought that show again are listed
// once more under it, so that each is tapped for two choices at most. A choice whose own
// button hides as it brings others turns the window over (the guild-war map's switch to
// the enemy's half, whose camps answer otherwise): every button that shows on both faces
// is listed once more under it, before the new ones, which hold the switch back.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace Vek::Module::DevTools {

using TapPath = std::vector<std::string>;

class WindowButtons {
public:
    struct Entry {
        std::string path;
        TapPath lead;
    };

    // Lists under `lead`, from place `at`, the buttons of `showing` (their paths, in the
    // order they show) as the header says; returns how many were listed.
    std::size_t List(const std::vector<std::string>& showing, const TapPath& lead, std::size_t at);

    const std::vector<Entry>& entries() const { return entries_; }

private:
    static constexpr int kChoicesPerButton = 2;
    struct Listing {
        int times = 0;
        bool byChoice = false; // first listed under a lead
    };

    std::vector<Entry> entries_;
    std::map<std::string, Listing> listings_;
};

} // namespace Vek::Module::DevTools
