#pragma once

#include <memory>

#include "platform/math.h"

struct SDL_Renderer;
struct SDL_Texture;

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
};

using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;

/// A smoothly filtered texture for premultiplied pixels.
Texture MakeTexture(SDL_Renderer* renderer, glm::ivec2 size);

/// One for light, which brightens what is under it by a share of what is left to white, and so never burns out.
Texture MakeLighteningTexture(SDL_Renderer* renderer, glm::ivec2 size);

/// A texture to draw into, which in turn multiplies whatever it is drawn over.
Texture MakeMultiplyingTarget(SDL_Renderer* renderer, glm::ivec2 size);
