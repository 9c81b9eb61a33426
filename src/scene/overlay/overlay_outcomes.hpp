/*
 * Declares the class that stands between the overlay screens and the city scene. Its two public
 * calls come in pairs, overlayBegan when a screen opens and overlayEnded when it has closed, and
 * the second picks one private act overload by the type of the stored result. It owns only its
 * delayed tasks; the rest is borrowed through Needs.
 */
#pragma once

#include "frame/ui/kit.hpp"
#include "scene/overlay/overlay_result.hpp"

namespace plotmere {

class AccountLink;
class Camera;
class CityPlay;
class Editing;
class Hud;
class MapSaver;
class MessageBar;
class MiniGames;
class Overlays;
class RewardedAdverts;
class ScreenCapture;
class Sfx;
class Simulation;
class Traffic;
class Tutorial;
class Visits;
class WorldRendering;
struct PlacementOrder;

/// The city's side of an overlay: it freezes when one begins, and acts on its result when it has ended.
class OverlayOutcomes {
public:
    // References to what the handlers work on. Nothing here is owned, so each object has to
    // outlive the OverlayOutcomes built from it.
    struct Needs {
        const ui::Kit& kit;
        Sfx& sfx;
        GameStats& gameStats;
        RecordKeeper& recordKeeper;
        City& city;
        MapSaver& mapSaver;
        CityReset& cityReset;
        AccountLink& accountLink;
        Simulation& simulation;
        WorldRendering& world;
        Traffic& traffic;
        Overlays& overlays;
        Camera& camera;
        ScreenCapture& capture;
        Hud& hud;
        MessageBar& messages;
        Tutorial& tutorial;
        MiniGames& miniGames;
        RewardedAdverts& adverts;
        Editing& editing;
        CityPlay& play;
        Visits& visits;
    };

    explicit OverlayOutcomes(const Needs& needs);

    void overlayBegan(std::string_view sceneName);
    // Takes the result out of Overlays, so a second call without a new result acts as None.
    void overlayEnded();

private:
    void freezeCity() const;
    /// Before the city is replaced.
    void leaveCity() const;
    void place(const PlacementOrder& order) const;

    // One overload for each alternative of OverlayResult. std::visit needs them all, so adding an
    // alternative without its overload stops the build. The argument lives only until overlayEnded
    // returns; delayed work has to copy what it needs.
    void act(const result::None&);
    void act(const result::NoUI&);
    void act(const result::CloseBuilding&);
    void act(const result::CloseWarehouse&);
    void act(const result::LeaderboardClosed&);
    void act(const result::Building& chosen);
    void act(const result::Preview& chosen);
    void act(const result::AddFromWarehouse& stored);
    void act(const result::BuildingFromNotification& gift);
    void act(const result::AddRoad& chosen);
    void act(const result::Upgrade& upgraded);
    void act(const result::Delete& chosen);
    void act(const result::FixIt& problem);
    void act(const result::GotoBuilding& wanted);
    void act(const result::GetCurrency& lacking);
    void act(const result::Exchange& received);
    void act(const result::Credit& gift);
    void act(const result::ShowVideoAd&);
    void act(const result::CityMap& closed);
    void act(const result::Map& loaded);
    void act(const result::Reset& reset);
    void act(const result::ConnectEmail& found);
    void act(const result::SecuredCity&);
    void act(const result::PlayMiniGame& chosen);
    void act(const result::EndMiniGame&);

    Needs use;
    // The wait after a close before the bars react again; kept so that the next close can cancel
    // and restart it.
    Task settling;
    Scope scope;
};

} // namespace plotmere
