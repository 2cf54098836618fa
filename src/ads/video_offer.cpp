/*
 * Gives the video offers their shared notice text and a polling routine that enables a button
 * while ADS_manager has a video.
 */
#include "ads/video_offer.h"

#include "ads/ads_manager.h"
#include "core/services/language_manager.h"
#include "platform/widgets/button.h"

std::string VideoNotice() {
    return LanguageManager::LevelUIText("3", "watch video ad to continue") + "\n " +
           LanguageManager::LevelUIText("4", "(need internet connection)");
}

Routine EnableWhileVideoIsLoaded(Handle<Button> button) {
    while (true) {
        // Checked before the wait, so the button does not keep a stale state for the first second.
        button->SetInteractable(ADS_manager::HasVideo());
        co_await ADS_manager::kPollInterval;
    }
}
