#pragma once

#include "screens/advisor/pages.hpp"
#include "screens/common/overlay_screen.hpp"

namespace plotmere {

/// Advice on the city's totals, its history, its buildings, and those of them that lack something.
class AdvisorScreen final : public OverlayScreen {
public:
    explicit AdvisorScreen(const advisor::Needs& needs);

    /// Made afresh for a new window shape, it shows the building's card that was up.
    void takeOver(const Scene& previous) override;

private:
    void build() override;

    advisor::Needs use;
    std::optional<ShowMeCard::Shown> takenOverCard;
    advisor::Verdicts verdicts;
};

} // namespace plotmere
