// Watches the screen for what a player would take as news, and whether a hand pointed at it when it came.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace lapfield {

class Object;

/// News is a HUD button or tab of the station's window that comes in (once each, however many steps bring it), a hand
/// on the screen halves or a button that is already there, a model that appears in the world on screen or takes its
/// super look, a road level, a world, and the first thief. Another car, a level-up or a window that opens again is not.
class News {
public:
    struct Item {
        double seconds = 0.0; ///< Of play, when it came.
        std::string name;
        bool needsHand = false; ///< A button or a tab: the player must be shown where it is.
        bool hadHand = false;   ///< A hand pointed at it within moments of its coming.
        /// Seconds that counted towards those moments: only while no other hand was shown, since hands come one at a
        /// time, and for the facilities button and its tabs only while the page they open had something to take.
        double waited = 0.0;
    };

    /// What has come since the last call. Buttons and tabs are given once the moments for their hand have passed.
    /// The first call only takes note of what the game starts with.
    [[nodiscard]] std::vector<Item> Check(double seconds);

    /// The buttons and tabs that came without a hand, so far.
    [[nodiscard]] const std::vector<Item>& Unannounced() const { return unannounced_; }

private:
    void LookAtHud(Object& object, const Object& root, std::set<std::string>& buttons, std::set<std::string>& hands);
    void LookAtModels(std::vector<std::string>& fresh);
    void LookAtTabs(double seconds, const std::set<std::string>& hands, std::vector<std::string>& fresh);
    void LookAtWorlds(std::vector<std::string>& fresh);
    [[nodiscard]] bool SawThief();

    /// Whether a hand may wait before it points at the button or tab, as the game's hands do.
    [[nodiscard]] static bool MayWait(const std::string& name, const std::set<std::string>& hands);

    bool started_ = false;
    double lastSeconds_ = 0.0;
    std::set<std::string> seen_;
    std::map<std::string, Item> waiting_; ///< Buttons and tabs whose hand may yet come.
    std::vector<Item> unannounced_;
    Object* refitRoot_ = nullptr;
};

} // namespace lapfield
