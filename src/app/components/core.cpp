#include "app/components.h"

void RegisterCore([[maybe_unused]] Registry& registry) {
    //
}
