#pragma once

#include "art/model/model.hpp"

// Each roof sits on top of the box that it is given. `ridge` is the axis along which it runs.
namespace art {

/// A roof of any section: (share of the span, height) from eave to eave. `gable` fills its ends.
void sectionRoof(Model& m, const Box& on, const Outline& section, const Material& roof, const Material& gable,
                 Axis ridge = Axis::X, double eaves = 0.5);
void gableRoof(Model& m, const Box& on, double rise, const Material& roof, const Material& gable,
               Axis ridge = Axis::X, double eaves = 0.5);
/// The barn's roof, with two pitches a side.
void gambrelRoof(Model& m, const Box& on, double rise, const Material& roof, const Material& gable,
                 Axis ridge = Axis::X);
/// One pitch, highest at the back.
void shedRoof(Model& m, const Box& on, double rise, const Material& roof, const Material& gable,
              Axis ridge = Axis::X);
void barrelRoof(Model& m, const Box& on, double rise, const Material& roof, const Material& gable,
                Axis ridge = Axis::X);
/// Teeth whose glazed sides face east.
void sawtoothRoof(Model& m, const Box& on, int teeth, double rise, const Material& roof,
                  const Material& gable);
/// Slopes on all four sides: a pyramid on a square.
void hipRoof(Model& m, const Box& on, double rise, const Material& roof, double eaves = 0.5);
/// Steep sides with dormers under a low cap; gives the flat of the top.
Box mansardRoof(Model& m, const Box& on, double rise, const Material& roof);
/// Hollow slopes with upturned corners, which close to `topShare` of the box's plan.
void pagodaRoof(Model& m, const Box& on, double rise, const Material& roof, double eaves = 1.8,
                double topShare = 0.05);
/// A deck inside a parapet.
void flatRoof(Model& m, const Box& on, const Material& parapet, const Material& deck = felt(),
              double height = 0.6);
/// Fans, ducts, skylights and a stair head, strewn over a flat roof.
void rooftopPlant(Model& m, const Box& on, int count = 4);

/// A small gabled window; `foot` is the middle of its sill.
void dormer(Model& m, Place foot, const Material& walls, const Material& roof);
void chimney(Model& m, Vec3 foot, double height, const Material& material = brick());
void onionDome(Model& m, Vec3 foot, double radius, const Material& material);
/// A mast with a red beacon.
void antenna(Model& m, Vec3 foot, double height);
/// Tilted towards the south, before `turn`.
void dish(Model& m, Place foot, double radius);
void solarPanel(Model& m, Place foot, double width = 4, double depth = 2.4);
void helipad(Model& m, Vec3 centre, double radius = 6);

} // namespace art
