#pragma once

/// Where sound goes. A loopback mixes only when `Audio::Render` asks, and so repeats exactly.
enum class AudioOutput { None, Speakers, Loopback };
