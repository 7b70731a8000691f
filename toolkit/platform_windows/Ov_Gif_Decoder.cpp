#include "platform_windows/Ov_Gif_Decoder.h"

#include <istream>
#include <new>

namespace {

// The bytes of the data sub-blocks, one at a time.
class Sub_Block_Reader {
public:
    explicit Sub_Block_Reader(std::istream& stream) : stream(stream) {}

    // The next byte; -1 at the end of the data (a sub-block of size 0) or when the stream
    // fails (then Failed()).
    int Next()
    {
        while (position == length) {
            if (ended || failed)
                return -1;
            int size = stream.get();
            if (size == std::char_traits<char>::eof()) {
                failed = true;
                return -1;
            }
            if (size == 0) {
                ended = true;
                return -1;
            }
            stream.read(reinterpret_cast<char*>(block), size);
            if (stream.gcount() != size) {
                failed = true;
                return -1;
            }
            position = 0;
            length = size;
        }
        return block[position++];
    }

    bool Failed() const { return failed; }

private:
    std::istream& stream;
    BYTE block[255];
    int position = 0;
    int length = 0;
    bool ended = false;
    bool failed = false;
};

// Codes of a growing bit width, least significant bit first.
class Code_Reader {
public:
    explicit Code_Reader(Sub_Block_Reader& bytes) : bytes(bytes) {}

    // The next code of `size` bits; -1 when the data ends first.
    int Next(int size)
    {
        while (count < size) {
            int byte = bytes.Next();
            if (byte < 0)
                return -1;
            bits |= std::uint32_t(byte) << count;
            count += 8;
        }
        int code = int(bits & ((1u << size) - 1));
        bits >>= size;
        count -= size;
        return code;
    }

private:
    Sub_Block_Reader& bytes;
    std::uint32_t bits = 0;
    int count = 0;
};

// Where each decoded index goes: row by row, or by the four passes of interlacing.
class Pixel_Writer {
public:
    Pixel_Writer(BYTE* pixels, int width, int height, bool interlaced)
        : pixels(pixels), width(width), height(height), interlaced(interlaced), row_start(pixels)
    {
    }

    void Put(BYTE index)
    {
        if (done)
            return;
        row_start[x] = index;
        if (++x == width) {
            x = 0;
            Next_Row();
        }
    }

private:
    void Next_Row()
    {
        static constexpr int Pass_Start[] = {0, 4, 2, 1};
        static constexpr int Pass_Step[] = {8, 8, 4, 2};
        if (!interlaced) {
            ++y;
        } else {
            y += Pass_Step[pass];
            // A short image has passes without rows.
            while (y >= height && ++pass < 4)
                y = Pass_Start[pass];
        }
        if (y >= height || pass >= 4)
            done = true;
        else
            row_start = pixels + std::size_t(y) * std::size_t(width);
    }

    BYTE* pixels;
    int width, height;
    bool interlaced;
    BYTE* row_start;
    int x = 0, y = 0, pass = 0;
    bool done = false;
};

}  // namespace

Ov_Gif_Decoder::Ov_Gif_Decoder()
    : prefix(new (std::nothrow) std::uint16_t[Table_Size]()),
      suffix(new (std::nothrow) BYTE[Table_Size]()),
      stack(new (std::nothrow) BYTE[Table_Size + 1]())
{
}

bool Ov_Gif_Decoder::Decode(std::istream& stream, int minimum_code_size, BYTE* pixels, int width, int height,
                            bool interlaced)
{
    if (!Is_Ready() || minimum_code_size < 2 || minimum_code_size > 8)
        return false;
    Sub_Block_Reader bytes(stream);
    Code_Reader codes(bytes);
    Pixel_Writer writer(pixels, width, height, interlaced);

    const int clear = 1 << minimum_code_size;
    const int end = clear + 1;
    int next = clear + 2;
    int size = minimum_code_size + 1;
    int previous = -1;  // none right after a clear
    BYTE first = 0;     // the first index of the previous code's string

    for (;;) {
        int code = codes.Next(size);
        if (code < 0)
            return !bytes.Failed();
        if (code == clear) {
            next = clear + 2;
            size = minimum_code_size + 1;
            previous = -1;
            continue;
        }
        if (code == end)
            return true;
        if (previous < 0) {
            if (code > clear)
                return false;
            first = BYTE(code);
            writer.Put(first);
            previous = code;
            continue;
        }
        // A code may name the entry about to be made (its string is the previous string and
        // that string's first index), never one beyond it.
        if (code > next)
            return false;
        int depth = 0;
        int walk = code;
        if (code == next) {
            stack[depth++] = first;
            walk = previous;
        }
        while (walk > end) {
            if (walk >= Table_Size || depth > Table_Size - 3)
                return false;
            stack[depth++] = suffix[walk];
            walk = prefix[walk];
        }
        first = BYTE(walk);
        stack[depth++] = first;
        while (depth > 0)
            writer.Put(stack[--depth]);
        if (next < Table_Size) {
            prefix[next] = std::uint16_t(previous);
            suffix[next] = first;
            ++next;
            if (next == (1 << size) && size < 12)
                ++size;
        }
        previous = code;
    }
}
