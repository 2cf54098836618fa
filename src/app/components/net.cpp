#include "app/components.h"

void RegisterNet([[maybe_unused]] Registry& registry) {
    //
}
