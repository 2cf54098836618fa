/*
 * Describes what all drawables share, and looks up the sort group again on enabling and
 * reparenting.
 */
#include "platform/graphics/drawable.h"

#include "platform/graphics/sort_group.h"
#include "platform/resources/fields.h"

void Drawable::Describe(Fields& fields) {
    fields("color", m_color);
    fields("layer", m_layer);
    fields("order", m_order);
    fields("blend", m_blend);
}

void Drawable::OnEnable() {
    Listed::OnEnable();
    FindGroup();
}

void Drawable::FindGroup() {
    m_group = nullptr;
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        // The walk goes on to the root, so the outermost group overwrites those found before.
        if (SortGroup* group = object->Get<SortGroup>()) m_group = group;
    }
}
