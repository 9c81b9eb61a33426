/*
 * Compares the particles in the add-building preview with those of the same building in the city,
 * for three building sizes. Both are drawn into one card in turn: the city's emitter is measured
 * and cleared away, then the preview is drawn and searched for its emitter.
 */
#include "render/drawn_city.hpp"
#include "render/pictures/emitters.hpp"
#include "screens/addbuilding/building_preview.hpp"

#include <gmock/gmock.h>

namespace plotmere {
namespace {

// Walks the tree depth first, since the preview may nest its emitter inside groups. A node without
// a texture in its emitter settings is taken for something else and passed over.
std::vector<engine::Emitter> emittersIn(const engine::Group& group) {
    std::vector<engine::Emitter> found;
    for (const engine::Node& node : group.children()) {
        if (const engine::Group inner = node.asGroup()) {
            const std::vector<engine::Emitter> deeper = emittersIn(inner);
            found.insert(found.end(), deeper.begin(), deeper.end());
        } else if (const engine::Emitter emitter(node); emitter.settings().texture) {
            found.push_back(emitter);
        }
    }
    return found;
}

struct CardPreview : DrawnCity {
    BuildingPreview preview{{screen.kit, world.pictures, world.sheets, world.animations, gameStats}};
    Group card = display.stage().addGroup();
};

TEST_F(CardPreview, ParticlesAreTwiceTheCitysWhateverTheScaleOfTheBuilding) {
    for (const int size : {1, 2, 3}) {
        // Takes the first smoking building of each size; 3 stands for three or more.
        const BuildingSpec& row = *catalogue.getBuilding(firstId([&](const BuildingSpec& spec) {
            return spec.emitter == "smoke" && (size < 3 ? spec.size == size : spec.size >= size);
        }));
        const engine::ParticleSettings inCity = getBuildingEmitter(row, card, {})[0].settings();
        // Without this the city's emitter would be found too and the count of one would fail.
        card.clear();
        preview.addBuildingPreview(card, {0, 0, 600, 400}, {0, 0, 300, 400}, row);
        const std::vector<engine::Emitter> shown = emittersIn(card);
        ASSERT_THAT(shown, testing::SizeIs(1)) << row.name;
        // The factor stays 2 at every size, though larger buildings have to be scaled differently
        // to fit the same card.
        EXPECT_EQ(shown[0].settings().startParticleSize, 2 * inCity.startParticleSize) << row.name;
        EXPECT_EQ(shown[0].settings().finishParticleSize, 2 * inCity.finishParticleSize) << row.name;
        card.clear();
    }
}

} // namespace
} // namespace plotmere
