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
//
// A window may keep a selection that its buttons do not show (the equipment window keeps
// the slot last tapped, whichever hero is shown), so a page switch found after the window's
// selections shows the page of whatever was tapped last. A player picks, then turns the
// page: such a choice is listed once more after each earlier tap of another group at its
// lead that changed what shows and opened nothing (a selection), and after each earlier
// choice of another group followed by the first tap of each group tapped between them
// (a hero, then a piece of that hero); those after choices go first, then those after the
// selections, the last one first, as a window's selections (its list cells) may be many.
// A group is the buttons under one parent.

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

    // What a tap at `lead` did: whether it changed the buttons that show, opened a window,
    // and brought buttons of its own (a choice).
    void Tapped(const std::string& path, const TapPath& lead, bool changed, bool opened, bool choice);
    // Lists the choice at `path`, tapped at `lead`, once more after the earlier taps as the
    // header says, from place `at`, the first time it is asked for that choice; returns how
    // many were listed.
    std::size_t Combine(const std::string& path, const TapPath& lead, std::size_t at);

    const std::vector<Entry>& entries() const { return entries_; }

private:
    static constexpr int kChoicesPerButton = 2;
    // Each is one more replay of the window: a page switch after every selection of a long
    // list would double the window's taps.
    static constexpr std::size_t kCombinationsPerChoice = 10, kCombinationsPerWindow = 36;
    struct Tap {
        std::string path;
        TapPath lead;
        bool changed = false, opened = false, choice = false;
    };
    struct Listing {
        int times = 0;
        bool byChoice = false; // first listed under a lead
    };

    std::vector<Entry> entries_;
    std::map<std::string, Listing> listings_;
    std::vector<Tap> tapped_;
    std::vector<std::string> combined_;
    std::size_t combinations_ = 0;
};

} // namespace Vek::Module::DevTools
