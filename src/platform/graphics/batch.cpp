/*
 * Ends a run of quads; an empty run is neither written nor counted.
 */
#include "platform/graphics/batch.h"

void Batch::Flush() {
    if (m_vertices.empty()) return;
    m_frame.Quads(m_texture, m_vertices);
    m_vertices.clear();
    ++m_calls;
}
