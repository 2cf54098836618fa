#pragma once

#include <optional>
#include <string_view>

/// Sound effects at a random pitch from `lowest_pitch` to 1, so that repeats differ. An empty name plays nothing.
namespace sounds {

/// What the stored settings say; on until the player has chosen.
bool AreOn();

void Restart(std::string_view name, float lowest_pitch);
/// On top of its earlier plays.
void Overlap(std::string_view name, float lowest_pitch, std::optional<float> volume = {});
void UnlessPlaying(std::string_view name, float lowest_pitch, std::optional<float> volume = {});

}  // namespace sounds
