#pragma once

#include "frame/ui/kit.hpp"
#include "frame/ui/scene.hpp"
#include "scene/overlay/overlays.hpp"
#include "screens/common/drop_down.hpp"
#include "screens/common/tabs.hpp"

namespace plotmere {

/// A screen above the frozen city. It keeps `activeScene`, and offers the frame that most screens share.
class OverlayScreen : public Scene {
public:
    OverlayScreen(const ui::Kit& kit, Overlays& overlays, ActiveScene label);

    void createScene() final;
    /// A screen made afresh for a new window shape opens on the page of the folder tabs that was shown, with
    /// the tabs within its pages chosen, the lists that it shows at once scrolled as they were and its
    /// drop-downs as they were. A screen that takes over more calls this too.
    void takeOver(const Scene& previous) override;

protected:
    /// Builds into `popup`.
    virtual void build() = 0;
    /// The close icon was tapped. By itself it closes the screen, with the result that was last set, if any.
    virtual void onClose() { overlays.close(); }

    /// Darkens the city and adds the close icon.
    void addFrame(double darkness = 0.9);
    Image addCloseIcon();
    /// Takes the place of the last heading. The text comes translated.
    Text setHeading(std::string_view text);
    /// The panel under a strip of tabs, which fills the rest of the screen.
    void addFolderPanel() const;
    /// The screen's own tabs over its pages, which open on `first` unless the screen takes over another's.
    Tabs addPageTabs(const TabRow& row, std::vector<Tab> tabs, std::size_t first = 0);

    const ui::Kit& kit;
    Overlays& overlays;
    /// In it x is as on the screen, and y counts from the screen's top edge.
    Group popup;

private:
    ActiveScene label;
    bool isFramed = false;
    Text heading;
    Shape headingBand;
    Tabs pageTabs;
    std::optional<std::size_t> takenOverPage;
    /// Of the rows of tabs, the lists and the drop-downs shown by the screen taken over, bottom to top.
    std::vector<std::size_t> takenOverTabs;
    std::vector<Point> takenOverScrolls;
    std::vector<DropDownState> takenOverDropDowns;
};

} // namespace plotmere
