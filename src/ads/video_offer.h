#pragma once

#include <string>

#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

class Button;

// What the panels that offer a video have in common.

/// The small print beside a video button.
std::string VideoNotice();

/// Asks once a second, for as long as it is left to run.
Routine EnableWhileVideoIsLoaded(Handle<Button> button);
