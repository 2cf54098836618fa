/*
 * Reads a tileset's colours and pictures, and refuses one that would leave a cell with no picture
 * to show.
 */
#include "platform/plan/tileset.h"

#include "platform/graphics/picture.h"
#include "platform/resources/fields.h"

void Tileset::Describe(Fields& fields) {
    fields("ambient", m_ambient);
    fields("floors", m_floors);
    fields("faces", m_faces);
    fields("tops", m_tops);
    fields("rim", m_rim);
    fields("void", m_void);

    const auto require = [&](const std::string& name, const Variants& variants) {
        if (variants.empty() || std::ranges::count(variants, nullptr) > 0) fields.Fail(name + " needs pictures");
    };
    require("faces", m_faces);
    require("tops", m_tops);
    // A missing plain floor becomes an empty list, which the check below refuses.
    // FloorPlan::ChooseFloors counts on finding this kind.
    m_floors.try_emplace(kPlainFloor);
    for (const auto& [kind, variants] : m_floors) require("the floor " + kind, variants);
}
