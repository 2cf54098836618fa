#include "ui/hud/fps_script.h"

#include "platform/numbers.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/widgets/text.h"

namespace {

/// How much of each new frame's time goes into the smoothed one.
constexpr float kSmoothing = 0.1f;

}  // namespace

void FPS_Script::OnFrame() {
    if (!m_text_fps) m_text_fps = &Owner().Require<Text>(".");
    deltaTime += (Time::Delta() - deltaTime) * kSmoothing;
    if (deltaTime > 0) m_text_fps->SetText(FormatNumber(1 / deltaTime, "0"));
}
