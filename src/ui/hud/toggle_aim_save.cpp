#include "ui/hud/toggle_aim_save.h"

#include <array>

#include "platform/input/virtual_input.h"
#include "platform/resources/fields.h"
#include "platform/services/settings.h"
#include "platform/widgets/image.h"
#include "platform/widgets/toggle.h"

namespace {

constexpr std::array<std::string_view, 3> kKeys{"AIM_ON", "AIM_PL_1", "AIM_PL_2"};

}  // namespace

void ToggleAIMSave::Describe(Fields& fields) {
    fields("m_type_aim", m_type_aim);
    fields("Name", Name);
    fields("m_color_1", m_color_1);
    fields("m_color_2", m_color_2);
}

void ToggleAIMSave::Toggle(bool value) {
    Settings::SetInt(m_str_save, value ? 1 : 0);
    Settings::Save();
    m_image->SetColor(value ? m_color_1 : m_color_2);
    VirtualInput::SetHeld(Name, value, this);
}

// A switch that was never stored keeps its state from the template, and is stored as on.
void ToggleAIMSave::OnCreate() {
    m_toggle = &Owner().Require<::Toggle>(".");
    m_image = &Owner().Require<Image>(".");
    m_str_save = kKeys.at(static_cast<std::size_t>(m_type_aim));

    if (Settings::HasKey(m_str_save)) {
        m_toggle->SetOn(Settings::GetInt(m_str_save) > 0);
    } else {
        m_image->SetColor(m_color_1);
        Settings::SetInt(m_str_save, 1);
        Settings::Save();
    }
    WhileAlive(m_toggle->Changed.Listen([this](bool value) { Toggle(value); }));
}

void ToggleAIMSave::OnStart() { Toggle(m_toggle->IsOn()); }

// The next scene's switch takes over, from its first frame.
void ToggleAIMSave::OnDestroy() { VirtualInput::Release(Name, this); }
