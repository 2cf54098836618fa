#pragma once

#include <map>
#include <vector>

#include "platform/color.h"
#include "platform/resources/asset.h"

class Picture;

/// The look of a floor plan.
class Tileset final : public Asset {
public:
    /// Pictures of which each cell shows one.
    using Variants = std::vector<const Picture*>;

    /// The kind of floor that every tileset has.
    static constexpr const char* kPlainFloor = "plain";

    void Describe(Fields& fields) override;

    Color m_ambient;
    std::map<std::string, Variants, std::less<>> m_floors;
    Variants m_faces;
    Variants m_tops;
    Color m_rim;
    Color m_void;
};
