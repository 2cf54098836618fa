/*
 * Reads clip names and fails the load when a name that is not empty has no .ogg in its folder.
 */
#include "core/services/clip_names.h"

#include <fmt/core.h>

#include "platform/resources/fields.h"

namespace {

void ReadClipName(const Source& source, std::string_view folder, std::string& name) {
    Read(source, name);
    // The name "step" in kSoundFolder needs "GameSounds/Sounds/step.ogg"; an empty name skips the
    // check.
    if (!name.empty() && !Catalogue::PathOf(fmt::format("{}/{}.ogg", folder, name))) {
        source.m_node.Fail(fmt::format("there is no clip \"{}\" in {}", name, folder));
    }
}

}  // namespace

void Read(const Source& source, SoundName& name) { ReadClipName(source, kSoundFolder, name); }

void Read(const Source& source, MusicName& name) { ReadClipName(source, kMusicFolder, name); }
