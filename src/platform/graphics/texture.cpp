/*
 * Makes textures that differ in access and blend mode, all through `Make`, and frees them through
 * the deleter.
 */
#include "platform/graphics/texture.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace {

Texture Make(SDL_Renderer* renderer, glm::ivec2 size, SDL_TextureAccess access, SDL_BlendMode blend) {
    Texture texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, size.x, size.y));
    // `texture` already owns the new texture here, so it is freed by the throw when the driver
    // refuses the blend mode.
    if (!texture || SDL_SetTextureBlendMode(texture.get(), blend) != 0) {
        throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

/// Adds the new pixel to so much of the old.
SDL_BlendMode AddedOver(SDL_BlendFactor kept) {
    // With one minus source alpha kept, a premultiplied 0.3 at alpha 0.5 over 0.8 gives 0.3 + 0.8
    // * 0.5 = 0.7.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

void TextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

Texture MakeTexture(SDL_Renderer* renderer, glm::ivec2 size) {
    return Make(renderer, size, SDL_TEXTUREACCESS_STATIC, AddedOver(SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA));
}

Texture MakeLighteningTexture(SDL_Renderer* renderer, glm::ivec2 size) {
    // Light of 0.5 over 0.6 gives 0.5 + 0.6 * (1 - 0.5) = 0.8.
    return Make(renderer, size, SDL_TEXTUREACCESS_STATIC, AddedOver(SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR));
}

Texture MakeMultiplyingTarget(SDL_Renderer* renderer, glm::ivec2 size) {
    return Make(renderer, size, SDL_TEXTUREACCESS_TARGET, SDL_BLENDMODE_MOD);
}
