// bench-links: winapi
// Text with warm glyph caches: GetTextExtentPoint32A and TextOutA (opaque, into a colour
// memory bitmap) of a 40-character text, per call.

#include <windows.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {

// 40 characters: Latin text in the sans-serif face, and Japanese (20 double-byte
// characters, 10 half-width katakana and 10 ASCII) in the fixed-pitch Gothic.
const std::string latin = "The quick brown fox jumps over a lazy do";
const std::string japanese =
    "\x83\x65\x83\x4C\x83\x58\x83\x67\x82\xCC\x95\x9D\x82\xF0\x91\xAA\x82\xE9\x81\x42"
    "\x93\xFA\x96\x7B\x8C\xEA\x82\xC6\x94\xBC\x8A\x70\x82\xCC\x8D\xAC\x8D\x87\x95\xB6"
    "\xB6\xC0\xB6\xC5\xA6\xCA\xDD\xB6\xB8\xC3"
    "abc 123 xy";

struct Text_Case {
    const char* face;
    BYTE charset;
    const std::string* text;
};
const Text_Case cases[] = {{"Arial", ANSI_CHARSET, &latin}, {"MS Gothic", SHIFTJIS_CHARSET, &japanese}};

// A memory context on a 640 x 32 colour bitmap with the case's 12-point font selected.
class Text_Canvas {
public:
    explicit Text_Canvas(const Text_Case& c)
    {
        HDC screen = GetDC(nullptr);
        dc_ = CreateCompatibleDC(screen);
        bitmap_ = CreateCompatibleBitmap(screen, 640, 32);
        ReleaseDC(nullptr, screen);
        SelectObject(dc_, bitmap_);
        LOGFONTA request{};
        request.lfHeight = -16;
        request.lfCharSet = c.charset;
        std::strncpy(request.lfFaceName, c.face, LF_FACESIZE - 1);
        font_ = CreateFontIndirectA(&request);
        SelectObject(dc_, font_);
    }
    ~Text_Canvas()
    {
        DeleteDC(dc_);
        DeleteObject(font_);
        DeleteObject(bitmap_);
    }
    HDC Dc() const { return dc_; }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HFONT font_;
};

void BM_GetTextExtentPoint32A(benchmark::State& state)
{
    const Text_Case& c = cases[state.range(0)];
    const Text_Canvas canvas(c);
    SIZE size{};
    GetTextExtentPoint32A(canvas.Dc(), c.text->data(), int(c.text->size()), &size);  // warms the caches
    for (auto _ : state) {
        GetTextExtentPoint32A(canvas.Dc(), c.text->data(), int(c.text->size()), &size);
        benchmark::DoNotOptimize(size);
    }
    state.SetLabel(c.face);
}
BENCHMARK(BM_GetTextExtentPoint32A)->Arg(0)->Arg(1);

void BM_TextOutA(benchmark::State& state)
{
    const Text_Case& c = cases[state.range(0)];
    const Text_Canvas canvas(c);
    TextOutA(canvas.Dc(), 4, 4, c.text->data(), int(c.text->size()));  // warms the caches
    for (auto _ : state)
        benchmark::DoNotOptimize(TextOutA(canvas.Dc(), 4, 4, c.text->data(), int(c.text->size())));
    state.SetLabel(c.face);
}
BENCHMARK(BM_TextOutA)->Arg(0)->Arg(1);

}  // namespace
