#pragma once

#include "frame/core/stopwatch.hpp"
#include "screens/city_map/map_picture.hpp"
#include "screens/city_map/transport_menu.hpp"
#include "screens/common/overlay_screen.hpp"

namespace plotmere {

class Renderer;
struct GameStats;

/// The whole city at once, the player's own or a visited one. A tap on it goes to that place.
class CityMapScreen final : public OverlayScreen {
public:
    struct Needs : MapPicture::Needs {
        Overlays& overlays;
        Renderer& renderer;
        const GameStats& gameStats;
        Stopwatch stopwatch;
    };

    explicit CityMapScreen(const Needs& needs);

    /// Each opening starts with every layer off, but a map made afresh for a new window shape keeps them, and
    /// the menu of them if it was open.
    void takeOver(const Scene& previous) override;

private:
    void build() override;
    void onClose() override;

    void showMap();
    void addInterface();
    void addFigure(double y, std::string_view label, double value) const;
    void fadeOutStill() const;
    void goTo(Point onMap);

    Needs use;
    /// Once the whole map is drawn.
    std::optional<MapFit> fit;
    std::optional<MapPicture> picture;
    std::optional<TransportMenu> menu;
    LayerSwitches takenOverLayers;
    bool isMenuTakenOver = false;
};

} // namespace plotmere
