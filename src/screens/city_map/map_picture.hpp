#pragma once

#include "frame/ui/kit.hpp"
#include "screens/city_map/map_fit.hpp"
#include "screens/city_map/transport_layers.hpp"

namespace engine {
class Files;
}

namespace plotmere {

class TextureBuffer;
class WorldLayers;

/// One picture of the whole city, with the transport layers and the fires above it.
class MapPicture {
public:
    struct Needs {
        const ui::Kit& kit;
        const City& city;
        const WorldLayers& layers;
        TextureBuffer& textureBuffer;
        const engine::Files& files;
    };

    /// Takes the picture, so the renderer must be showing the whole map. `group` is at the map's middle.
    MapPicture(const Needs& needs, const MapFit& fit, const Group& group);

    /// The layer `highlight` settles onto the map; the others are there at once.
    void showLayers(LayerSwitches switches, std::optional<TransportLayer> highlight = {});
    void addFires() const;
    /// After a suspension, in which a device may have dropped the picture: the saved copy, with the layers
    /// drawn again, all at once.
    void reload();

private:
    Picture photographWorld() const;
    void saveCopy() const;
    void addMark(const TransportMark& mark, const Group& parent) const;
    Image addMarkImage(const TransportMark& mark, const Group& parent) const;

    Needs use;
    MapFit fit;
    Group group;
    Bounds area;
    engine::Sheet ways;
    Picture wholeTile;
    Image picture;
    Group layerGroup;
    Group highlightGroup;
    LayerSwitches shown;
    bool isGreyed = false;
};

} // namespace plotmere
