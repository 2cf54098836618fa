#pragma once

#include "ui/panels/abstract_panel.h"

class OpacityGroup;

/// A panel whose content fades in and out where it stands. One that overrides `OnCreate` calls this one's too.
class FadingPanel : public AbstractPanel {
public:
    bool isActivePanel() const override;

protected:
    /// The content is the child that is switched on and off. The opacity group is on it, or on the panel's object.
    explicit FadingPanel(std::string_view content, Manner manner = {});

    void OnCreate() override;

    bool IsOpaque() const;

private:
    Routine Enter() override;
    Routine Leave() override { return BlendOpacity(1, 0); }
    void Conceal() override;

    Routine BlendOpacity(float from, float to);

    std::string_view m_content;
    Handle<Object> m_panel;
    Handle<OpacityGroup> m_canvas_group;
};
