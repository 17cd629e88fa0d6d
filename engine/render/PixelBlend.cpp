/*
 * Splits blending into work done once per picture and work done at every draw. Of stores what each
 * pixel adds and, for the quick rule, how much of the pixel under it stays; Over then multiplies
 * and adds row by row. ExactRow and QuickRow take four pixels at a time where SSE2 is there and
 * finish the row with a plain loop that gives the same bytes. BlendFill sends one repeated colour
 * through ExactRow.
 */
#include "engine/render/PixelBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {
// x/255 cut down, for x up to 255·255.
inline uint8_t Div255(unsigned x) {
    // Exact without a division: 254 gives 255 >> 8 = 0, 255 gives 256 >> 8 = 1, and 65025 gives
    // 65280 >> 8 = 255.
    return static_cast<uint8_t>((x + 1 + (x >> 8)) >> 8);
}

#if defined(__SSE2__)
// The same on eight 16-bit lanes.
inline __m128i Div255(__m128i x) {
    // The largest sum, 65280, still fits an unsigned 16-bit lane, so nothing wraps.
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}
// Each pixel's alpha (lanes 3 and 7) in all four of its lanes.
inline __m128i SpreadAlpha(__m128i x) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// Blends four pixels at a time, two by two in 16-bit lanes by `two`, told the first pixel of the two;
// answers how many pixels are left.
template <class Two>
int FourAtATime(uint8_t* __restrict d, const uint8_t* __restrict a, int count, Two two) {
    const __m128i zero = _mm_setzero_si128();
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i add = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 4 * i));
        const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + 4 * i));
        const __m128i low = two(_mm_unpacklo_epi8(add, zero), _mm_unpacklo_epi8(under, zero), i);
        const __m128i high = two(_mm_unpackhi_epi8(add, zero), _mm_unpackhi_epi8(under, zero), i + 2);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 4 * i), _mm_packus_epi16(low, high));
    }
    // The index of the first pixel not yet blended: for a count of 10 this is 8, and the caller's
    // plain loop does pixels 8 and 9.
    return i;
}
#endif

// Blends `count` pixels by the exact rule.
void ExactRow(uint8_t* __restrict d, const uint8_t* __restrict a, int count) {
    int i = 0;
#if defined(__SSE2__)
    i = FourAtATime(d, a, count, [](__m128i add, __m128i under, int) {
        // The added part is at most alpha and the kept part at most 255 - alpha, so their sum
        // never passes 255.
        const __m128i kept = _mm_sub_epi16(_mm_set1_epi16(255), SpreadAlpha(add));
        return _mm_add_epi16(add, Div255(_mm_mullo_epi16(under, kept)));
    });
#endif
    for (; i < count; ++i) {
        const unsigned kept = 255u - a[4 * i + 3];
        for (int c = 0; c < 4; ++c)
            d[4 * i + c] = static_cast<uint8_t>(a[4 * i + c] + Div255(d[4 * i + c] * kept));
    }
}

// Blends `count` pixels by the quick rule.
void QuickRow(uint8_t* __restrict d, const uint8_t* __restrict a, const uint16_t* __restrict k, int count) {
    int i = 0;
#if defined(__SSE2__)
    i = FourAtATime(d, a, count, [k](__m128i add, __m128i under, int at) {
        const short first = static_cast<short>(k[at]), second = static_cast<short>(k[at + 1]);
        // A share of 256 is the largest, and 255 * 256 = 65280 still fits a lane.
        const __m128i keep = _mm_set_epi16(second, second, second, second, first, first, first, first);
        return _mm_add_epi16(add, _mm_srli_epi16(_mm_mullo_epi16(under, keep), 8));
    });
#endif
    for (; i < count; ++i)
        for (int c = 0; c < 4; ++c)
            d[4 * i + c] = static_cast<uint8_t>(a[4 * i + c] + (d[4 * i + c] * k[i] >> 8));
}
}  // namespace

PixelBlend PixelBlend::Of(const uint8_t* rgba, int width, int height, int pitch, const uint8_t tint[4]) {
    PixelBlend blend;
    const bool tinted = tint[0] != 255 || tint[1] != 255 || tint[2] != 255 || tint[3] != 255;
    blend.rule = tinted ? Rule::Exact : Rule::Quick;
    blend.width = width;
    blend.height = height;
    const size_t count = static_cast<size_t>(width) * height;
    blend.add.resize(count * 4);
    if (!tinted) blend.keep.resize(count);
    for (int y = 0; y < height; ++y) {
        const uint8_t* p = rgba + static_cast<size_t>(y) * pitch;
        for (int x = 0; x < width; ++x, p += 4) {
            const size_t at = static_cast<size_t>(y) * width + x;
            uint8_t* add = &blend.add[at * 4];
            // Output order: blue, green, red.
            const uint8_t colour[3] = {p[2], p[1], p[0]};
            if (tinted) {
                // Each division cuts down, so the order of the steps decides the bytes; joining
                // them into one division could change a result by one.
                const unsigned alpha = p[3] * tint[3] / 255u;
                const uint8_t by[3] = {tint[2], tint[1], tint[0]};
                for (int c = 0; c < 3; ++c)
                    add[c] = static_cast<uint8_t>(colour[c] * by[c] / 255u * alpha / 255u);
                add[3] = static_cast<uint8_t>(alpha);
                continue;
            }
            const unsigned alpha = p[3];
            // The general sum would spoil both ends: 255 * 255 >> 8 makes an opaque 255 into 254,
            // and a share of 255 under a clear pixel turns 200 into 199. Shares of 0 and 256
            // replace or keep the pixel exactly.
            if (alpha == 255 || alpha == 0) {
                for (int c = 0; c < 3; ++c) add[c] = alpha ? colour[c] : 0;
                add[3] = static_cast<uint8_t>(alpha);
                blend.keep[at] = alpha ? 0 : 256;
                continue;
            }
            // Colour 200 at alpha 128 adds 100 and keeps 127/256; over 200 that gives 100 + 99 =
            // 199.
            for (int c = 0; c < 3; ++c) add[c] = static_cast<uint8_t>(colour[c] * alpha >> 8);
            add[3] = static_cast<uint8_t>(alpha * 255 >> 8);
            blend.keep[at] = static_cast<uint16_t>(255 - alpha);
        }
    }
    return blend;
}

void PixelBlend::Over(uint8_t* out, int pitch, int x, int y, int w, int h) const {
    for (int row = 0; row < h; ++row) {
        uint8_t* d = out + static_cast<size_t>(row) * pitch;
        // x and y count in the picture, while out is already the first output pixel. Nothing is
        // clamped, so the rectangle must lie inside the picture.
        const size_t first = static_cast<size_t>(y + row) * width + x;
        if (rule == Rule::Exact)
            ExactRow(d, &add[first * 4], w);
        else
            QuickRow(d, &add[first * 4], &keep[first], w);
    }
}

void BlendFill(uint8_t* out, int pitch, int width, int height, const uint8_t rgba[4]) {
    const unsigned alpha = rgba[3];
    const uint8_t one[4] = {Div255(rgba[2] * alpha), Div255(rgba[1] * alpha), Div255(rgba[0] * alpha),
                            static_cast<uint8_t>(alpha)};
    // A row of the colour's added part, blended as a picture's.
    std::vector<uint8_t> add(static_cast<size_t>(width) * 4);
    // i & 3 picks the channel, as the row repeats every four bytes.
    for (size_t i = 0; i < add.size(); ++i) add[i] = one[i & 3];
    for (int row = 0; row < height; ++row)
        ExactRow(out + static_cast<size_t>(row) * pitch, add.data(), width);
}

}  // namespace engine
