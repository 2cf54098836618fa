#include "app/components.h"

void RegisterMinigame([[maybe_unused]] Registry& registry) {
    //
}
