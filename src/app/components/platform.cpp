#include "app/components.h"

void RegisterPlatform([[maybe_unused]] Registry& registry) {
    //
}
