#pragma once

#include "frame/ui/kit.hpp"
#include "screens/city_map/transport_layers.hpp"

namespace plotmere {

/// The button that drops down a switch for each transport layer.
class TransportMenu {
public:
    /// Told of each flip, and of the layer if it has been switched on.
    using OnChange = std::function<void(LayerSwitches, std::optional<TransportLayer> switchedOn)>;

    TransportMenu(const ui::Kit& kit, const Group& parent, Point topLeft, LayerSwitches switches,
                  OnChange onChange);

    LayerSwitches layers() const { return switches; }

    /// Drops the switches down.
    void open();
    /// While the switches are down, and not going.
    bool isOpen() const { return list.isLive() && !closing.isActive(); }

    /// For a moment after it has closed, so that the touch which closed it does nothing else.
    bool hasJustClosed() const { return closing.isActive(); }

private:
    void addRow(TransportLayer layer, double y);
    void close();

    const ui::Kit& kit;
    Group group;
    OnChange onChange;
    Group list;
    LayerSwitches switches;
    Task closing;
};

} // namespace plotmere
