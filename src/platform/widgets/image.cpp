/*
 * Draws a picture, or a plain colour, cut down to the part that is filled. Paint takes the picture
 * from ShownPicture, sizes it with Fitted and narrows the clip with FilledPart, so a partial fill
 * cuts the picture off instead of squeezing it. A radial fill leaves the clip alone and is drawn
 * as a sector.
 */
#include "platform/widgets/image.h"

#include "platform/graphics/picture.h"
#include "platform/resources/fields.h"
#include "platform/widgets/button.h"

namespace {

Rect Overlap(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

}  // namespace

void Image::Describe(Fields& fields) {
    fields("image", m_image);
    fields("color", m_color);
    fields("blend", m_blend);
    fields("fit", m_fit);
    fields("border_scale", m_border_scale);
    fields("fill", m_fill);
    fields("reverse", m_reverse);
    fields("amount", m_amount);
    fields("blocks", m_blocks);
}

void Image::Paint(Painter& painter, const Rect& area, const Rect& clip, Color inherited) const {
    const Picture* picture = ShownPicture();
    const Rect fitted = picture ? Fitted(*picture, area) : area;
    painter.SetColor(ShownColor() * inherited, m_blend);
    // Cover can make the picture larger than the area and KeepAspect smaller, so the fill is
    // measured on what the two share.
    painter.SetClip(Overlap(clip, FilledPart(Overlap(fitted, area))));

    if (!picture) {
        if (m_is_plain) painter.Fill(area);
    } else if (m_fill == Fill::Radial && m_amount < 1) {
        // The sign carries the direction: a reversed 0.25 is passed as -0.25.
        painter.DrawSector(*picture, fitted, m_reverse ? -m_amount : m_amount);
    } else if (m_fit == Fit::Stretch) {
        painter.DrawSliced(*picture, area, m_border_scale);
    } else {
        painter.Draw(*picture, fitted);
    }
}

void Image::SetImage(const Picture* image) {
    m_image = image;
    // From now on a null image means nothing at all, not the plain colour.
    m_is_plain = false;
}

const Picture* Image::ShownPicture() const {
    const Button* button = Owner().Get<Button>();
    const Picture* stand_in = button ? button->StandIn() : nullptr;
    return stand_in ? stand_in : m_image;
}

Rect Image::Fitted(const Picture& picture, const Rect& area) const {
    if (m_fit == Fit::Stretch) return area;
    const Vec2 ratio = area.Size() / picture.Size();
    // A 100 by 50 picture in a 200 by 200 area has ratios 2 and 4: Cover makes it 400 by 200,
    // KeepAspect 200 by 100.
    const float scale = m_fit == Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    return Rect::Around(area.Centre(), picture.Size() * scale);
}

Rect Image::FilledPart(Rect area) const {
    if (m_fill == Fill::Radial) return area;
    const int axis = m_fill == Fill::Horizontal ? 0 : 1;
    // At an amount of 0.25, an area 200 wide loses 150, from its right, or from its left when
    // reversed.
    const float missing = area.Size()[axis] * (1 - m_amount);
    if (m_reverse) {
        area.min[axis] += missing;
    } else {
        area.max[axis] -= missing;
    }
    return area;
}
