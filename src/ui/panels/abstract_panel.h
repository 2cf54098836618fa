#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

class Button;

/// A dialog or a screen that comes and goes. Derive from `SlidingPanel` or `FadingPanel`, which say how.
class AbstractPanel : public Component {
public:
    /// What all panels can be asked for, however they move.
    struct Manner {
        /// Game time stands still from the show to the end of the hide, and for as long as another such panel is open.
        bool m_stops_time = false;
        /// Its buttons do nothing once it has begun to leave.
        bool m_deaf_when_leaving = false;
    };

    virtual bool isActivePanel() const = 0;
    /// Cuts short whatever the panel was doing, and its routines with it: begin a poll after this call.
    virtual void ShowPanel(Callback<> callback = {});
    /// The callback runs once the panel is gone, unless another show or hide comes first.
    virtual void HidePanel(Callback<> callback = {});

    /// On its way in or out.
    bool isMovePanel() const { return m_motion != Motion::None; }
    bool IsLeaving() const { return m_motion == Motion::Leaving; }

protected:
    AbstractPanel(float time_move, Manner manner) : m_time_move(time_move), m_manner(manner) {}

    /// Gives the button at a path below the panel its action, and returns it.
    Button& OnClick(std::string_view path, Callback<> action);
    /// Writes into the text at a path below the panel.
    void SetText(std::string_view path, std::string_view text);

    /// Slides an object in `m_time_move` seconds of real time.
    Routine MovePanel(Vec2 pos_start, Vec2 pos_move, Handle<Object> panel) const;

    /// Lets game time run again, unless an open panel holds it.
    static void ResumeTime();

    float m_time_move;

private:
    enum class Motion { None, Entering, Leaving };

    /// Switches the content on and brings it in.
    virtual Routine Enter() = 0;
    virtual Routine Leave() = 0;
    /// Switches the content off, once it has left.
    virtual void Conceal() = 0;

    Routine Showing();
    Routine Hiding(Callback<> callback);

    Manner m_manner;
    bool m_holds_time = false;
    Motion m_motion = Motion::None;
};
