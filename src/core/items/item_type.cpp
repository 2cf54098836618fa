#include "core/items/item_type.h"

#include "platform/graphics/picture.h"
#include "platform/resources/fields.h"

void ItemType::Describe(Fields& fields) {
    fields("m_type", m_type);
    fields("m_name", m_name);
    fields("m_description", m_description);
    fields("m_icon", m_icon);
    fields("m_cost", m_cost);
    fields("m_is_hide", m_is_hide);
    fields("m_is_buy", m_is_buy);
}

// The name is what gets stored, so a wrong one would lose the item at the next start.
void ItemType::Check() const {
    if (!ResourceName().ends_with("/" + m_name)) {
        Catalogue::Document(ResourceName())->Fail("m_name must be the name of the file");
    }
}

void CountItem::Describe(Fields& fields) {
    ItemType::Describe(fields);
    fields("m_count", m_count);
}
