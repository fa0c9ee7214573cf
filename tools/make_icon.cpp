// Draws the program icon from packaging/kestrune.svg into PNG images and a
// Windows icon file, so no picture is kept in the repository but the SVG
// written by hand.
//
//   make_icon SVG OUT.png SIZE
//   make_icon SVG OUT.ico SIZE...
//
// Only the little SVG the icon is made of is understood: one <svg> with a
// viewBox, then <circle> (cx, cy, r) and <rect> (x, y, width, height)
// elements with fill, stroke and stroke-width given as #rrggbb, "none" or
// a number. Any other element or attribute is an error rather than drawn
// wrongly. Each pixel is the average of 8 x 8 samples, each sample the
// colour of the topmost shape covering it, so edges are smooth and shapes
// meet without seams. A .ico holds one PNG image per size (Windows Vista
// and later read those).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
};

// Only the fields belonging to kind are read. An absent fill or stroke means that part is not
// painted, so a shape with neither is invisible; strokeWidth has no effect without a stroke.
struct Shape {
    enum class Kind { Circle, Rect } kind = Kind::Rect;
    double x = 0, y = 0, width = 0, height = 0; // a rect
    double cx = 0, cy = 0, r = 0;               // a circle
    std::optional<Colour> fill;
    std::optional<Colour> stroke;
    double strokeWidth = 1;
};

// The origin of the view box is always 0, 0, so its size is enough. The zero defaults let ReadSvg
// detect a missing viewBox.
struct Picture {
    double viewWidth = 0, viewHeight = 0;
    std::vector<Shape> shapes; // in painting order
};

// Ends the process at once, so callers need no error path after it; main opens the output only
// after parsing and drawing have succeeded.
[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "make_icon: %s\n", why.c_str());
    std::exit(1);
}

double Number(const std::string& text, const std::string& what) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so requiring the end of the string
    // rejects values with units such as "12px". Infinities and NaN are refused because they would
    // spoil the geometry tests.
    if (text.empty() || *end != '\0' || !std::isfinite(value)) Fail(what + " is not a number: " + text);
    return value;
}

std::optional<Colour> Paint(const std::string& text) {
    if (text == "none") return std::nullopt;
    static const std::regex hex("#([0-9a-fA-F]{2})([0-9a-fA-F]{2})([0-9a-fA-F]{2})");
    std::smatch m;
    // The whole text must match, so short forms such as "#fff" and colour names end the run. It
    // also guarantees that the conversions below see two hex digits, at most 255.
    if (!std::regex_match(text, m, hex)) Fail("not a #rrggbb colour: " + text);
    auto part = [&](int i) { return static_cast<std::uint8_t>(std::stoi(m[i].str(), nullptr, 16)); };
    return Colour{part(1), part(2), part(3)};
}

Picture ReadSvg(const std::string& text) {
    Picture picture;
    // Closing tags do not match, since "/" cannot begin a name. The second group takes everything
    // up to ">", including the slash of a self-closing tag, which the attribute pattern then
    // passes over.
    static const std::regex element(R"(<([A-Za-z?!][^\s/>]*)([^>]*)>)");
    static const std::regex attribute(R"re(([A-Za-z:-]+)\s*=\s*"([^"]*)")re");
    bool sawSvg = false;
    for (auto e = std::sregex_iterator(text.begin(), text.end(), element); e != std::sregex_iterator(); ++e) {
        const std::string name = (*e)[1].str();
        if (name == "?xml" || name.starts_with("!")) continue;
        const std::string attributes = (*e)[2].str();
        Shape shape;
        bool isShape = true;
        if (name == "svg") {
            isShape = false;
            sawSvg = true;
        } else if (name == "circle") {
            shape.kind = Shape::Kind::Circle;
        } else if (name == "rect") {
            shape.kind = Shape::Kind::Rect;
        } else {
            Fail("element <" + name + "> is not drawn by this tool");
        }
        for (auto a = std::sregex_iterator(attributes.begin(), attributes.end(), attribute);
             a != std::sregex_iterator(); ++a) {
            const std::string key = (*a)[1].str(), value = (*a)[2].str();
            if (!isShape) {
                if (key == "viewBox") {
                    std::istringstream box(value);
                    double x0, y0;
                    // ColourAt and Render measure from 0, 0, so a shifted view box is refused
                    // instead of being drawn out of place.
                    if (!(box >> x0 >> y0 >> picture.viewWidth >> picture.viewHeight) || x0 != 0 || y0 != 0)
                        Fail("viewBox must be \"0 0 W H\": " + value);
                }
                continue; // xmlns, width, height: the size comes from the command line
            }
            if (key == "fill")
                shape.fill = Paint(value);
            else if (key == "stroke")
                shape.stroke = Paint(value);
            else if (key == "stroke-width")
                shape.strokeWidth = Number(value, key);
            else if (shape.kind == Shape::Kind::Circle && key == "cx")
                shape.cx = Number(value, key);
            else if (shape.kind == Shape::Kind::Circle && key == "cy")
                shape.cy = Number(value, key);
            else if (shape.kind == Shape::Kind::Circle && key == "r")
                shape.r = Number(value, key);
            else if (shape.kind == Shape::Kind::Rect && key == "x")
                shape.x = Number(value, key);
            else if (shape.kind == Shape::Kind::Rect && key == "y")
                shape.y = Number(value, key);
            else if (shape.kind == Shape::Kind::Rect && key == "width")
                shape.width = Number(value, key);
            else if (shape.kind == Shape::Kind::Rect && key == "height")
                shape.height = Number(value, key);
            else
                Fail("attribute " + key + " of <" + name + "> is not drawn by this tool");
        }
        // Document order is painting order, which ColourAt relies on to find the topmost shape.
        if (isShape) picture.shapes.push_back(shape);
    }
    if (!sawSvg || picture.viewWidth <= 0 || picture.viewHeight <= 0) Fail("no <svg> with a viewBox");
    return picture;
}

// The colour at a point of the view box, or nothing where it is transparent.
std::optional<Colour> ColourAt(const Picture& picture, double x, double y) {
    // Walks from the last painted shape to the first, so the first hit is the topmost colour and
    // nothing beneath it matters.
    for (auto s = picture.shapes.rbegin(); s != picture.shapes.rend(); ++s) {
        const double half = s->stroke ? s->strokeWidth / 2 : 0;
        if (s->kind == Shape::Kind::Circle) {
            const double d = std::hypot(x - s->cx, y - s->cy);
            // A stroke is centred on the outline and painted over the fill, so it is tested first.
            // With r = 10 and a stroke width of 4 it covers distances 8 to 12, leaving the fill
            // visible only below 8.
            if (s->stroke && std::abs(d - s->r) <= half) return s->stroke;
            if (s->fill && d <= s->r) return s->fill;
        } else {
            const bool inside = x >= s->x && x <= s->x + s->width && y >= s->y && y <= s->y + s->height;
            const bool inOuter =
                x >= s->x - half && x <= s->x + s->width + half && y >= s->y - half && y <= s->y + s->height + half;
            // Strict comparisons leave the inner edge to the stroke. For x = 10, width = 20 and
            // stroke width 4, the outer box spans 8 to 32 and the inner one lies strictly between
            // 12 and 28. A stroke wider than the rectangle leaves no inner box, so it covers
            // everything.
            const bool inInner =
                x > s->x + half && x < s->x + s->width - half && y > s->y + half && y < s->y + s->height - half;
            if (s->stroke && inOuter && !inInner) return s->stroke;
            if (s->fill && inside) return s->fill;
        }
    }
    return std::nullopt;
}

// Straight (not premultiplied) RGBA, row by row.
Bytes Render(const Picture& picture, int size) {
    constexpr int Samples = 8;
    // Starts as all zeros, so a pixel that no shape touches stays fully transparent.
    Bytes pixels(static_cast<std::size_t>(size) * size * 4);
    // Each axis has its own scale, so a view box that is not square is stretched to fill the
    // square image.
    const double scaleX = picture.viewWidth / size, scaleY = picture.viewHeight / size;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            double r = 0, g = 0, b = 0;
            int covered = 0;
            for (int sy = 0; sy < Samples; ++sy) {
                for (int sx = 0; sx < Samples; ++sx) {
                    // Samples sit at the centres of an 8 x 8 grid within the pixel. With a view
                    // box 64 wide and size 32 the scale is 2, and the first sample is at 0.0625 *
                    // 2 = 0.125.
                    const double x = (px + (sx + 0.5) / Samples) * scaleX;
                    const double y = (py + (sy + 0.5) / Samples) * scaleY;
                    if (const auto c = ColourAt(picture, x, y)) {
                        r += c->r;
                        g += c->g;
                        b += c->b;
                        ++covered;
                    }
                }
            }
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(py) * size + px) * 4];
            // The colour is averaged over covered samples only, with coverage carried by alpha
            // alone; averaging over all 64 would darken the edges. With 16 samples covered, alpha
            // is 255 * 16 / 64 = 63.75, rounded to 64. The test also prevents a division by zero.
            if (covered > 0) {
                p[0] = static_cast<std::uint8_t>(std::lround(r / covered));
                p[1] = static_cast<std::uint8_t>(std::lround(g / covered));
                p[2] = static_cast<std::uint8_t>(std::lround(b / covered));
                p[3] = static_cast<std::uint8_t>(std::lround(255.0 * covered / (Samples * Samples)));
            }
        }
    }
    return pixels;
}

// PNG lengths and checksums are big-endian, while the icon directory and the deflate block lengths
// use the little-endian writers below.
void PutBig32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}
void PutLittle16(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutLittle32(Bytes& out, std::uint32_t v) {
    PutLittle16(out, v & 0xFFFF);
    PutLittle16(out, v >> 16);
}

// The CRC-32 that PNG requires, taken a byte at a time through a table built on first use. The
// register starts inverted and is inverted again at the end; the text "123456789" gives
// 0xCBF43926.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// type must point to at least four characters. The length counts the data alone, whereas the
// checksum covers type and data, so start is taken after the length has been written.
void PutChunk(Bytes& out, const char* type, const Bytes& data) {
    PutBig32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBig32(out, Crc32(&out[start], out.size() - start));
}

// A zlib stream of stored (uncompressed) blocks: an icon is small, and
// this needs no compression library.
Bytes StoredZlib(const Bytes& raw) {
    // Deflate with a 32 KB window; the second byte makes the pair, read as 0x7801, a multiple of
    // 31, which zlib readers check.
    Bytes z{0x78, 0x01};
    std::size_t at = 0;
    // The body runs at least once, so empty input still yields the final block a deflate stream
    // must have.
    do {
        // A stored block has a 16-bit length. A 256-pixel image has 256 * 1025 = 262400 raw bytes,
        // which makes four full blocks and a last one of 260.
        const std::size_t n = std::min<std::size_t>(raw.size() - at, 65535);
        // Bit 0 marks the last block and the two zero bits above it mean stored. The rest of the
        // byte is padding, so the length starts on a byte boundary.
        z.push_back(at + n == raw.size() ? 1 : 0);
        PutLittle16(z, static_cast<std::uint32_t>(n));
        // The length is repeated with its bits inverted, so 5 is followed by 0xFFFA; decoders
        // reject a mismatch.
        PutLittle16(z, static_cast<std::uint32_t>(~n & 0xFFFF));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                 raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    } while (at < raw.size());
    // Adler-32 of the uncompressed bytes, which ends the zlib stream. The single byte 0x61 gives a
    // = 98 and b = 98, stored as 00 62 00 62.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBig32(z, (b << 16) | a);
    return z;
}

Bytes Png(const Bytes& pixels, int size) {
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutBig32(header, static_cast<std::uint32_t>(size));
    PutBig32(header, static_cast<std::uint32_t>(size));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, no filter, no interlace
    PutChunk(png, "IHDR", header);
    Bytes raw;
    raw.reserve(static_cast<std::size_t>(size) * (size * 4 + 1));
    for (int y = 0; y < size; ++y) {
        // Every row needs its own filter byte, hence the size * 4 + 1 bytes per row reserved
        // above.
        raw.push_back(0); // filter type None
        const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(y) * size * 4;
        raw.insert(raw.end(), row, row + size * 4);
    }
    PutChunk(png, "IDAT", StoredZlib(raw));
    PutChunk(png, "IEND", {});
    return png;
}

Bytes Ico(const std::vector<std::pair<int, Bytes>>& images) {
    Bytes ico;
    PutLittle16(ico, 0);
    PutLittle16(ico, 1); // an icon, not a cursor
    PutLittle16(ico, static_cast<std::uint32_t>(images.size()));
    // Image data starts after the 6-byte header and one 16-byte entry per image, so with two
    // images the first lies at 38.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (const auto& [size, png] : images) {
        ico.push_back(static_cast<std::uint8_t>(size == 256 ? 0 : size)); // 0 means 256
        ico.push_back(static_cast<std::uint8_t>(size == 256 ? 0 : size));
        ico.push_back(0); // no palette
        ico.push_back(0);
        PutLittle16(ico, 1);  // planes
        PutLittle16(ico, 32); // bits per pixel
        PutLittle32(ico, static_cast<std::uint32_t>(png.size()));
        PutLittle32(ico, offset);
        offset += static_cast<std::uint32_t>(png.size());
    }
    // Must follow the same order as the entries above, whose offsets were added up in that order.
    for (const auto& image : images) ico.insert(ico.end(), image.second.begin(), image.second.end());
    return ico;
}

int Size(const char* text) {
    const double value = Number(text, "size");
    // The upper limit comes from the icon directory, where a side is one byte and 0 stands for
    // 256; PNG output is held to it too. Fractions such as 16.5 are refused, not rounded.
    if (value != std::floor(value) || value < 1 || value > 256) Fail(std::string("size must be 1 to 256: ") + text);
    return static_cast<int>(value);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: make_icon SVG OUT.png SIZE\n       make_icon SVG OUT.ico SIZE...\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) Fail(std::string("cannot read ") + argv[1]);
    const std::string svg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const Picture picture = ReadSvg(svg);

    const std::string out = argv[2];
    Bytes file;
    if (out.ends_with(".png")) {
        if (argc != 4) Fail("a PNG has one size");
        const int size = Size(argv[3]);
        file = Png(Render(picture, size), size);
    } else if (out.ends_with(".ico")) {
        std::vector<std::pair<int, Bytes>> images;
        // Images keep the order of the command line, and a size given twice is stored twice.
        for (int i = 3; i < argc; ++i) {
            const int size = Size(argv[i]);
            images.emplace_back(size, Png(Render(picture, size), size));
        }
        file = Ico(images);
    } else {
        Fail("the output must end in .png or .ico: " + out);
    }

    // Opened only once the whole file is in memory, so a bad SVG or size leaves an existing output
    // untouched.
    std::FILE* f = std::fopen(out.c_str(), "wb");
    if (!f) Fail("cannot write " + out);
    const bool written = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    // Closing flushes buffered data and can fail even after a full fwrite, so both results count.
    // fclose comes first in the test so that the file is closed even after a short write, before
    // it is removed.
    if (std::fclose(f) != 0 || !written) {
        std::remove(out.c_str());
        Fail("cannot write " + out);
    }
    return 0;
}
