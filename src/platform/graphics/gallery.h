#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/picture.h"
#include "platform/sole.h"
#include "platform/string_map.h"

/// The pictures by name. It reads a sheet's index when the sheet is first named, and never its pixels.
class Gallery : public Sole<Gallery> {
public:
    const Picture* Find(std::string_view name);

    /// The name of every baked picture.
    static std::vector<std::string> List();

private:
    const std::vector<Picture>& Sheet(std::string_view name);

    StringMap<std::vector<Picture>> m_sheets;
};
