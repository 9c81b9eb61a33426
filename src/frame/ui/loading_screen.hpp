#pragma once

#include "frame/ui/kit.hpp"

namespace plotmere::ui {

/// The picture that covers the city while it loads, with the version and a line of status.
class LoadingScreen {
public:
    explicit LoadingScreen(const Kit& kit) : kit(kit) {}

    /// Fades in over 500 ms, above everything.
    void show();
    /// Already translated. Does nothing unless the screen is up.
    void setStatus(std::string_view text) const { status.setText(text); }
    /// Fades out over 500 ms. False when it was not up.
    bool dismiss();
    bool isShown() const { return loadingImage.isLive(); }

private:
    const Kit& kit;
    Group loadingImage;
    Text status;
};

} // namespace plotmere::ui
