#pragma once

#include "platform/resources/asset.h"
#include "platform/resources/blueprint.h"

/// A scene, or an object to make copies of. `World::Instantiate` and `Pool::Spawn` bring one to life.
class Template final : public Asset {
public:
    /// A copy that is not part of the world yet, named after the file.
    std::unique_ptr<Object> Build() const;

    Vec2 Scale() const { return m_blueprint.Scale(); }
    const Blueprint& Plan() const { return m_blueprint; }
    bool IsLoaded() const { return m_is_loaded; }

private:
    void Load(const Node& document) override;
    /// Builds a copy and drops it, so that a wrong field shows when the level loads and not in the middle of a fight.
    void Check() const override;

    Blueprint m_blueprint;
    bool m_is_loaded = false;
};
