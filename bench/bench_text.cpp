// bench-links: winapi
// The text engine with warm caches: measuring (GetTextExtentPoint32A's work) and
// rendering (TextOutA's ink) of a 40-character text, per call.

#include "../winapi/src/text/Text_Font_internal.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using winapi::text::Text_Font;
using winapi::text::Text_Span;

std::unique_ptr<Text_Font> Font(const char* face, BYTE charset)
{
    LOGFONTA request{};
    request.lfHeight = -16;
    request.lfCharSet = charset;
    std::strncpy(request.lfFaceName, face, LF_FACESIZE - 1);
    return Text_Font::Create(request);
}

// 40 characters: Latin text in Liberation Sans, and Japanese (20 double-byte characters,
// 10 half-width katakana and 10 ASCII) in IPA Gothic.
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

void BM_Text_Width(benchmark::State& state)
{
    const Text_Case& c = cases[state.range(0)];
    const std::unique_ptr<Text_Font> font = Font(c.face, c.charset);
    benchmark::DoNotOptimize(font->Width(c.text->data(), c.text->size()));  // warms the caches
    for (auto _ : state)
        benchmark::DoNotOptimize(font->Width(c.text->data(), c.text->size()));
    state.SetLabel(c.face);
}
BENCHMARK(BM_Text_Width)->Arg(0)->Arg(1);

void BM_Text_Render(benchmark::State& state)
{
    const Text_Case& c = cases[state.range(0)];
    const std::unique_ptr<Text_Font> font = Font(c.face, c.charset);
    std::vector<Text_Span> spans;
    font->Render(c.text->data(), c.text->size(), 10, 20, spans);  // warms the caches
    for (auto _ : state) {
        spans.clear();
        font->Render(c.text->data(), c.text->size(), 10, 20, spans);
        benchmark::DoNotOptimize(spans.data());
    }
    state.counters["spans"] = static_cast<double>(spans.size());
    state.SetLabel(c.face);
}
BENCHMARK(BM_Text_Render)->Arg(0)->Arg(1);

}  // namespace
