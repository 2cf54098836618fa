/*
 * Loads a blueprint from a document and builds objects from it, each marked with the template it
 * came from.
 */
#include "platform/resources/template.h"

#include "platform/scene/object.h"

std::unique_ptr<Object> Template::Build() const {
    // "Enemies/Boss" gives "Boss". Without a slash, npos + 1 wraps to 0 and the whole name stays.
    std::unique_ptr<Object> object = m_blueprint.Build(ResourceName().substr(ResourceName().rfind('/') + 1));
    object->m_origin = this;
    return object;
}

void Template::Load(const Node& document) {
    m_blueprint.Apply(document);
    m_is_loaded = true;
}

void Template::Check() const { Build(); }
