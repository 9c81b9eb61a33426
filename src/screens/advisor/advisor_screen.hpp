#pragma once

#include "screens/advisor/pages.hpp"
#include "screens/common/overlay_screen.hpp"

namespace plotmere {

/// Advice on the city's totals, its history, its buildings, and those of them that lack something.
class AdvisorScreen final : public OverlayScreen {
public:
    explicit AdvisorScreen(const advisor::Needs& needs);

private:
    void build() override;

    advisor::Needs use;
    advisor::Verdicts verdicts;
};

} // namespace plotmere
