#pragma once

#include "engine/core/clock.hpp"
#include "engine/widgets/table_view.hpp"
#include "screens/common/overlay_screen.hpp"
#include "screens/common/status_area.hpp"

namespace plotmere {

class BuildingPictures;
class Catalogue;
class ContactSupport;
class DataServer;
struct GameStats;

/// Help, and the data server's notices with their gifts and links.
class NotificationsScreen final : public OverlayScreen {
public:
    struct Needs {
        const ui::Kit& kit;
        Overlays& overlays;
        GameStats& gameStats;
        DataServer& dataServer;
        const Catalogue& catalogue;
        const BuildingPictures& pictures;
        ContactSupport& contactSupport;
        engine::Device& device;
        /// Paces the measuring of a long reply's rows.
        const engine::Clock& clock;
        /// Outlives the screen: notices count as seen even when they arrive after it has closed.
        Scope& lasting;
    };

    explicit NotificationsScreen(const Needs& needs);

private:
    void build() override;
    void show(const std::vector<SystemNotification>& fromServer);
    /// Once every row is in the list.
    void showTop();

    /// Where a notice's header and text begin in its row, and how wide each runs.
    struct Column {
        double left;
        double width;
        double headerWidth = width;
    };
    Column columnOf(const SystemNotification& notice) const;
    bool isLink(const SystemNotification& notice) const;
    double listHeight() const;
    /// What is laid out of a notice's text.
    Size bodyRoom() const;
    double rowHeightOf(const SystemNotification& notice) const;
    Text addBody(const Group& group, const SystemNotification& notice) const;
    void drawRow(const engine::TableRow& row);
    void addGiftIcon(const Group& group, const OverlayResult& gift, double rowHeight) const;
    void follow(int position);

    Needs use;
    std::vector<SystemNotification> notices;
    engine::TableView table;
    std::optional<StatusArea> status;
};

} // namespace plotmere
