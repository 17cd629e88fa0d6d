// The game's own blending against SDL's software renderer doing the same: a picture with its own alpha,
// the same picture tinted or faded, and see-through fills, over a varied background, at every pixel.
#include "engine/render/PixelBlend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

// 67 leaves a remainder of 3 when divided by 4, 8 or 16, so a blend that takes pixels in groups of
// those sizes also has to get the end of each row right.
constexpr int kWidth = 67, kHeight = 9;

// The surface is declared before the renderer because members are initialised in that order and
// the renderer is made to draw into it. The destructor goes the other way, so the renderer is gone
// before the pixels it draws into.
struct Output {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~Output() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void Fill(const std::vector<uint32_t>& pixels) {
        // Copied row by row, since the surface's pitch may be larger than the 67 * 4 = 268 bytes
        // that a row of pixels takes.
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, &pixels[y * kWidth],
                        kWidth * 4);
    }
    uint8_t* Row(int y) const { return static_cast<uint8_t*>(surface->pixels) + y * surface->pitch; }
};

// Every channel of every pixel alike; the first difference otherwise.
::testing::AssertionResult SameOutputs(const Output& a, const Output& b) {
    // Byte 3 of each pixel is left out of the comparison. On a little-endian machine ARGB8888 lies
    // in memory as blue, green, red, alpha, so channels 0, 1 and 2 in the message are blue, green
    // and red.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth * 4; ++x)
            if (x % 4 != 3 && a.Row(y)[x] != b.Row(y)[x])
                return ::testing::AssertionFailure()
                       << "pixel " << x / 4 << "," << y << " channel " << x % 4 << ": " << int(a.Row(y)[x])
                       << " against SDL's " << int(b.Row(y)[x]);
    return ::testing::AssertionSuccess();
}

class PixelBlendTest : public ::testing::Test {
protected:
    PixelBlendTest() {
        // The fixed seed gives each test the same pixels, so a mismatch comes back at the same
        // place in the next run.
        std::mt19937 random(7);
        background.resize(kWidth * kHeight);
        picture.resize(kWidth * kHeight * 4);
        // The background is opaque. In the picture below, i / 4 is the pixel's index: pixels 0, 9,
        // 18 get alpha 0 and pixels 1, 10, 19 get 255. As 67 % 9 is 4, those two alphas fall in
        // other columns on the next row.
        for (uint32_t& p : background) p = 0xff000000u | (random() & 0xffffff);
        // Alphas from none to whole, the two ends among them.
        for (size_t i = 0; i < picture.size(); ++i)
            picture[i] = static_cast<uint8_t>(i % 4 != 3       ? random()
                                              : i / 4 % 9 == 0 ? 0
                                              : i / 4 % 9 == 1 ? 255
                                                               : random());
    }
    std::vector<uint32_t> background;
    std::vector<uint8_t> picture;  // RGBA
};

TEST_F(PixelBlendTest, PicturesBlendAsSdlBlendsThemPlainTintedAndFaded) {
    const uint8_t tints[][4] = {
        {255, 255, 255, 255}, {255, 255, 255, 153}, {255, 255, 255, 1},
        {200, 90, 30, 255},   {12, 250, 128, 77},
    };
    for (const auto& tint : tints) {
        SCOPED_TRACE(::testing::Message() << "tint " << int(tint[0]) << " " << int(tint[1]) << " "
                                          << int(tint[2]) << " " << int(tint[3]));
        Output sdl, ours;
        sdl.Fill(background);
        ours.Fill(background);
        // As the game uploads a picture for quick drawing: in the output's format.
        std::vector<uint32_t> argb(kWidth * kHeight);
        // RGBA32 means the bytes R, G, B, A in memory on either byte order, which is how the
        // picture is stored, while ARGB8888 is a packed 32-bit value.
        SDL_ConvertPixels(kWidth, kHeight, SDL_PIXELFORMAT_RGBA32, picture.data(), kWidth * 4,
                          SDL_PIXELFORMAT_ARGB8888, argb.data(), kWidth * 4);
        SDL_Texture* texture = SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
        SDL_UpdateTexture(texture, nullptr, argb.data(), kWidth * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, tint[0], tint[1], tint[2]);
        SDL_SetTextureAlphaMod(texture, tint[3]);
        SDL_RenderCopy(sdl.renderer, texture, nullptr, nullptr);
        // SDL may queue draw calls. The surface's memory is read directly afterwards, so the queue
        // has to be carried out first.
        SDL_RenderFlush(sdl.renderer);
        SDL_DestroyTexture(texture);

        const engine::PixelBlend blend =
            engine::PixelBlend::Of(picture.data(), kWidth, kHeight, kWidth * 4, tint);
        blend.Over(ours.Row(0), ours.surface->pitch, 0, 0, kWidth, kHeight);
        EXPECT_TRUE(SameOutputs(ours, sdl));
    }
}

TEST_F(PixelBlendTest, APartOfAPictureBlendsAtItsPlace) {
    const uint8_t none[4] = {255, 255, 255, 255};
    const engine::PixelBlend blend =
        engine::PixelBlend::Of(picture.data(), kWidth, kHeight, kWidth * 4, none);
    Output whole, part;
    whole.Fill(background);
    part.Fill(background);
    blend.Over(whole.Row(0), whole.surface->pitch, 0, 0, kWidth, kHeight);
    // The lower right part, from (5, 3).
    blend.Over(part.Row(3) + 5 * 4, part.surface->pitch, 5, 3, kWidth - 5, kHeight - 3);
    // The caller moves the target pointer to the part's first pixel, while 5, 3 tells Over where
    // to begin in the picture. Both blends must therefore agree from column 5, byte 20, onwards,
    // here with the alpha byte included.
    for (int y = 3; y < kHeight; ++y)
        for (int x = 5 * 4; x < kWidth * 4; ++x)
            ASSERT_EQ(part.Row(y)[x], whole.Row(y)[x]) << x / 4 << "," << y;
    EXPECT_EQ(std::memcmp(part.Row(0), background.data(), kWidth * 4), 0)
        << "a row above the part is untouched";
}

TEST_F(PixelBlendTest, SeeThroughFillsBlendAsSdlFillsThem) {
    const uint8_t colours[][4] = {{255, 255, 255, 38}, {0, 0, 0, 150}, {10, 200, 90, 1}, {250, 120, 7, 254}};
    for (const auto& colour : colours) {
        Output sdl, ours;
        sdl.Fill(background);
        ours.Fill(background);
        // A renderer's draw blend mode starts as none, which would replace the background with the
        // colour, so it is set before the fill.
        SDL_SetRenderDrawBlendMode(sdl.renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl.renderer, colour[0], colour[1], colour[2], colour[3]);
        SDL_RenderFillRect(sdl.renderer, nullptr);
        SDL_RenderFlush(sdl.renderer);
        engine::BlendFill(ours.Row(0), ours.surface->pitch, kWidth, kHeight, colour);
        EXPECT_TRUE(SameOutputs(ours, sdl)) << "alpha " << int(colour[3]);
    }
}

}  // namespace
