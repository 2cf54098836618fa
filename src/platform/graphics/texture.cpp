#include "platform/graphics/texture.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace {

Texture Make(SDL_Renderer* renderer, glm::ivec2 size, SDL_TextureAccess access, SDL_BlendMode blend) {
    Texture texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, size.x, size.y));
    if (!texture || SDL_SetTextureBlendMode(texture.get(), blend) != 0) {
        throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

void TextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

Texture MakeTexture(SDL_Renderer* renderer, glm::ivec2 size) {
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return Make(renderer, size, SDL_TEXTUREACCESS_STATIC, premultiplied);
}

Texture MakeMultiplyingTarget(SDL_Renderer* renderer, glm::ivec2 size) {
    return Make(renderer, size, SDL_TEXTUREACCESS_TARGET, SDL_BLENDMODE_MOD);
}
