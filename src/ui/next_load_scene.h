#pragma once

#include <string>

#include "core/services/singleton.h"

/// Remembers the level that the shop leads on to.
class NextLoadScene : public Singleton<NextLoadScene> {
public:
    const std::string& NextScene() const { return m_next_scene; }
    void SetNextScene(std::string_view name) { m_next_scene = name; }

private:
    std::string m_next_scene = "level_1";
};
