#include "app/components.h"

void RegisterAds([[maybe_unused]] Registry& registry) {
    //
}
