/*
 * Fills an asset from its document merged with its bases, and refuses fields that nobody asked
 * for.
 */
#include "platform/resources/asset.h"

#include "platform/resources/fields.h"

void Asset::Load(const Node& document) {
    const Node merged = Catalogue::WithBases(document);
    Fields fields({merged});
    fields.Allow("base");
    fields.Allow("type");
    Describe(fields);
    fields.RefuseOthers();
}
