#include "app/components.h"

void RegisterLevel([[maybe_unused]] Registry& registry) {
    //
}
