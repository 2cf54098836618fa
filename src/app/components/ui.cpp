#include "app/components.h"

void RegisterUi([[maybe_unused]] Registry& registry) {
    //
}
