/*
 * Plays small drawing scripts through GDI so that the result can be compared with a reference
 * picture. A scene is split into lines of words, and the first word of each line picks a handler
 * from a table that must be filled before playing. The "size" operation makes a memory bitmap as
 * the canvas, and the other operations draw on it or change its context. The canvas outlives Play
 * so that its pixels can be read; the next Play, another "size" or the destructor frees it.
 */
#include "Gdi_Scene.h"

#include <fstream>
#include <sstream>

namespace gdi_test {

namespace {

// Text from a '#' to the end of the line is dropped. Lines left without words are skipped, so
// callers can use words[0] unchecked. A file that cannot be opened gives an empty list.
std::vector<Scene_Player::Words> Lines_Of(const std::filesystem::path& scene)
{
    std::ifstream in(scene);
    std::vector<Scene_Player::Words> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        Scene_Player::Words split;
        for (std::string word; words >> word;)
            split.push_back(word);
        if (!split.empty())
            lines.push_back(split);
    }
    return lines;
}

}  // namespace

Scene_Player::Scene_Player() = default;

Scene_Player::~Scene_Player()
{
    Free_Canvas();
}

// Adding a word a second time replaces its earlier handler.
void Scene_Player::Add_Operation(const std::string& word, Handler handler)
{
    handlers_[word] = std::move(handler);
}

// Looks only at the first word of each line; bad arguments show up in Play. A scene without any
// operations passes.
bool Scene_Player::Can_Play(const std::filesystem::path& scene) const
{
    for (const Words& words : Lines_Of(scene))
        if (!handlers_.count(words[0]))
            return false;
    return true;
}

bool Scene_Player::Play(const std::filesystem::path& scene, std::string& error)
{
    Free_Canvas();
    int number = 0;
    for (const Words& words : Lines_Of(scene)) {
        ++number;
        auto handler = handlers_.find(words[0]);
        if (handler == handlers_.end()) {
            error = "line " + std::to_string(number) + ": no handler for " + words[0];
            return false;
        }
        // Until a canvas exists only "size" gets through, so the other handlers can count on a
        // context.
        if ((!dc_ && words[0] != "size") || !handler->second(*this, words)) {
            error = "line " + std::to_string(number) + ": cannot draw " + words[0];
            return false;
        }
    }
    // Without a "size" line there is no context, so an empty scene counts as a failure, with error
    // left untouched.
    return dc_ != nullptr;
}

void Scene_Player::Make_Canvas(int width, int height)
{
    Free_Canvas();
    HDC screen = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen);
    // Made to match the screen, not dc_: a new memory context holds a 1 by 1 monochrome bitmap,
    // and a bitmap compatible with it would be monochrome too.
    bitmap_ = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    old_bitmap_ = SelectObject(dc_, bitmap_);
    // The initial pen and brush are remembered so that Free_Canvas can select them again before it
    // deletes the player's own.
    first_pen_ = GetCurrentObject(dc_, OBJ_PEN);
    first_brush_ = GetCurrentObject(dc_, OBJ_BRUSH);
    width_ = width;
    height_ = height;
}

// Takes ownership of a pen or brush and frees the one it replaces. Anything that is not a pen is
// treated as a brush.
void Scene_Player::Select_Own(HGDIOBJ object)
{
    HGDIOBJ& own = GetObjectType(object) == OBJ_PEN ? own_pen_ : own_brush_;
    SelectObject(dc_, object);
    // The old object is deleted only after the new one is selected, as GDI objects must not be
    // deleted while in use. The comparison covers a stock brush chosen twice, which comes back as
    // the same handle.
    if (own && own != object)
        DeleteObject(own);
    own = object;
}

void Scene_Player::Free_Canvas()
{
    if (!dc_)
        return;
    // Putting the first objects back releases the player's own from the context, so that they can
    // be deleted. With no context the function returns early, which makes repeated calls harmless.
    SelectObject(dc_, first_pen_);
    SelectObject(dc_, first_brush_);
    SelectObject(dc_, old_bitmap_);
    DeleteObject(own_pen_);
    DeleteObject(own_brush_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
    dc_ = nullptr;
    own_pen_ = own_brush_ = nullptr;
}

// Throws if the word does not start with a number, and Play does not catch it. The same goes for
// Hex, and for at() when a word is missing.
int Scene_Player::Number(const std::string& word)
{
    return std::stoi(word);
}

DWORD Scene_Player::Hex(const std::string& word)
{
    return DWORD(std::stoul(word, nullptr, 16));
}

// Takes three words from first on as red, green and blue: in "pen solid 1 255 0 0" the colour
// starts at 3 and is pure red.
COLORREF Scene_Player::Color(const Words& words, std::size_t first)
{
    return RGB(Number(words.at(first)), Number(words.at(first + 1)), Number(words.at(first + 2)));
}

// Demands exact equality and covers the area of the expected picture. Where that reaches beyond
// the canvas, GetPixel gives CLR_INVALID, which counts as a difference.
int Scene_Player::Differing_Pixels(const Rgba_Picture& expected) const
{
    int differing = 0;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x)
            if (GetPixel(dc_, x, y) != Color_At(expected, x, y))
                ++differing;
    return differing;
}

void Add_Raster_Operations(Scene_Player& player)
{
    using Words = Scene_Player::Words;
    player.Add_Operation("size", [](Scene_Player& p, const Words& w) {
        p.Make_Canvas(Scene_Player::Number(w.at(1)), Scene_Player::Number(w.at(2)));
        return true;
    });
    player.Add_Operation("fill", [](Scene_Player& p, const Words& w) {
        HBRUSH brush = CreateSolidBrush(Scene_Player::Color(w, 1));
        HGDIOBJ previous = SelectObject(p.Dc(), brush);
        BOOL done = PatBlt(p.Dc(), 0, 0, p.Width(), p.Height(), PATCOPY);
        // The brush is taken out of the context before it is deleted. The player's own brush is
        // selected again and stays in force for later lines.
        SelectObject(p.Dc(), previous);
        DeleteObject(brush);
        return done != FALSE;
    });
    player.Add_Operation("pen", [](Scene_Player& p, const Words& w) {
        static const std::map<std::string, int> styles = {{"solid", PS_SOLID},
                                                          {"dash", PS_DASH},
                                                          {"dot", PS_DOT},
                                                          {"insideframe", PS_INSIDEFRAME},
                                                          {"null", PS_NULL}};
        auto style = styles.find(w.at(1));
        if (style == styles.end())
            return false;
        HPEN pen = CreatePen(style->second, Scene_Player::Number(w.at(2)), Scene_Player::Color(w, 3));
        // The player now owns the pen and frees it when another replaces it or the canvas goes.
        p.Select_Own(pen);
        return pen != nullptr;
    });
    player.Add_Operation("brush", [](Scene_Player& p, const Words& w) {
        HGDIOBJ brush = nullptr;
        if (w.at(1) == "solid") {
            brush = CreateSolidBrush(Scene_Player::Color(w, 2));
        } else if (w.at(1) == "null") {
            brush = GetStockObject(NULL_BRUSH);
        } else if (w.at(1) == "pattern") {
            // CreateBitmap wants each row padded to 16 bits, so the 8 pixels take the low byte,
            // which comes first in memory: the word "0055" gives the row 0x55.
            WORD rows[8];
            for (std::size_t i = 0; i < 8; ++i)
                rows[i] = WORD(Scene_Player::Hex(w.at(2 + i)));  // the row's byte first
            HBITMAP bits = CreateBitmap(8, 8, 1, 1, rows);
            brush = CreatePatternBrush(bits);
            // The brush keeps its own copy of the pattern, so the bitmap can go at once.
            DeleteObject(bits);
        }
        // An unknown kind of brush also ends up here, and Play reports the line.
        if (!brush)
            return false;
        p.Select_Own(brush);
        return true;
    });
    player.Add_Operation("rop2", [](Scene_Player& p, const Words& w) {
        return SetROP2(p.Dc(), Scene_Player::Number(w.at(1))) != 0;
    });
    // Any word other than "winding" selects the alternate mode.
    player.Add_Operation("polyfill", [](Scene_Player& p, const Words& w) {
        return SetPolyFillMode(p.Dc(), w.at(1) == "winding" ? WINDING : ALTERNATE) != 0;
    });
    player.Add_Operation("textcolor", [](Scene_Player& p, const Words& w) {
        return SetTextColor(p.Dc(), Scene_Player::Color(w, 1)) != CLR_INVALID;
    });
    player.Add_Operation("bkcolor", [](Scene_Player& p, const Words& w) {
        return SetBkColor(p.Dc(), Scene_Player::Color(w, 1)) != CLR_INVALID;
    });
    player.Add_Operation("bkmode", [](Scene_Player& p, const Words& w) {
        return SetBkMode(p.Dc(), w.at(1) == "transparent" ? TRANSPARENT : OPAQUE) != 0;
    });
    player.Add_Operation("patblt", [](Scene_Player& p, const Words& w) {
        return PatBlt(p.Dc(), Scene_Player::Number(w.at(1)), Scene_Player::Number(w.at(2)),
                      Scene_Player::Number(w.at(3)), Scene_Player::Number(w.at(4)),
                      Scene_Player::Hex(w.at(5))) != FALSE;
    });
    // Takes left, top, right and bottom, not a width and height; the right and bottom edges lie
    // outside the region. "clip none" lifts the clipping.
    player.Add_Operation("clip", [](Scene_Player& p, const Words& w) {
        if (w.at(1) == "none")
            return SelectClipRgn(p.Dc(), nullptr) != ERROR;
        HRGN region = CreateRectRgn(Scene_Player::Number(w.at(1)), Scene_Player::Number(w.at(2)),
                                    Scene_Player::Number(w.at(3)), Scene_Player::Number(w.at(4)));
        int result = SelectClipRgn(p.Dc(), region);
        // SelectClipRgn works on a copy, so the region is no longer needed.
        DeleteObject(region);
        return result != ERROR;
    });
}

}  // namespace gdi_test
