#pragma once

#include <map>
#include <string_view>

#include "level/texts/simple_monolog.h"
#include "platform/color.h"

class TextnamePlayer;

/// Turns the requests of the event bus into texts in the world: numbers and words that rise and vanish, a speech
/// bubble for each character who speaks, and a name over each networked player.
class ManagerTextRender : public Component {
public:
    void Monolog(const SimpleMonolog::Param& param);
    void ShowNamePlayer(Object* target, std::string_view name, bool is_hide);
    void DeleteNamePlayer(Object* target);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    /// Somewhere near the point, so that texts that come together do not cover each other.
    void Float(Vec2 position, std::string_view text, Color color);

    Handle<Object> m_canvas;
    const Template* m_text = nullptr;
    const Template* m_text_monolog = nullptr;
    std::map<const Object*, Handle<SimpleMonolog>> m_monologs;
    std::map<const Object*, Handle<TextnamePlayer>> m_players;
};
