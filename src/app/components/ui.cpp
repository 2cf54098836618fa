#include "app/components.h"
#include "platform/resources/registry.h"
#include "ui/localized_text.h"
#include "ui/panels/fade_image.h"

void RegisterUi(Registry& registry) {
    registry.Add<FadeImage>();
    registry.Add<LocalizedText>();
}
