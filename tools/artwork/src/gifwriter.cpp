/*
 * Turns a picture into a single-frame GIF by reducing its pixels to palette indices and handing
 * them to giflib row by row. quantise() counts the distinct colours and returns a palette with a
 * map from each colour to its index. When there are too many colours, medianCut() gives a first
 * palette and repeated calls to nearest() refine it. writeGif() then makes the giflib calls in the
 * order the format needs: open, screen description, image description, one line per row, close.
 */
#include "gifwriter.h"

#include <QImage>

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace {

// Indices are stored in a std::uint8_t, so a larger palette would make them wrap.
constexpr int kMaxColours = 256;

// One distinct colour; `count` is the number of pixels that have it and weights every mean and
// median below.
struct Colour {
    int r = 0, g = 0, b = 0;
    std::uint32_t count = 0;
};

int channel(const Colour &c, int axis)
{
    return axis == 0 ? c.r : axis == 1 ? c.g : c.b;
}

// Weighted distance: the eye is most sensitive to green, least to blue.
int distance(int r1, int g1, int b1, int r2, int g2, int b2)
{
    // No square root is needed because distances are only compared. The largest value, black
    // against white, is 9 * 255 * 255 = 585225, which fits an int.
    const int dr = r1 - r2, dg = g1 - g2, db = b1 - b2;
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// The range is half-open. The boxes together cover the colour list without overlapping, so sorting
// inside one box leaves the others valid.
struct Box {
    std::size_t begin = 0, end = 0; // range in the colour list
    int axis = 0;                   // channel along which to split
    double error = 0;               // weighted squared distance from the box's mean
};

// Gets each channel's squared error from running sums, without a second pass for the mean. For
// value 10 once and 20 three times: sum 70, sumSq 1300, n 4, so 1300 - 4900 / 4 = 75.
Box measure(const std::vector<Colour> &colours, std::size_t begin, std::size_t end)
{
    std::array<double, 3> sum{}, sumSq{};
    double n = 0;
    for (std::size_t i = begin; i < end; ++i) {
        for (int a = 0; a < 3; ++a) {
            const double v = channel(colours[i], a);
            sum[a] += v * colours[i].count;
            sumSq[a] += v * v * colours[i].count;
        }
        n += colours[i].count;
    }
    Box box{begin, end, 0, 0};
    double widest = -1;
    for (int a = 0; a < 3; ++a) {
        const double variance = sumSq[a] - sum[a] * sum[a] / n;
        box.error += variance;
        if (variance > widest) {
            widest = variance;
            box.axis = a;
        }
    }
    // Rounding could leave a tiny positive error here, and medianCut() would then try to split a
    // box that has no valid split point.
    if (end - begin < 2)
        box.error = 0; // a single colour cannot be split
    return box;
}

// Variance-based median cut: the box with the most colour error is split at
// its weighted median along its widest channel. Large smooth gradients get
// enough entries to avoid banding, and the k-means passes that follow pull
// entries towards the colours that text edges actually use.
std::vector<QRgb> medianCut(std::vector<Colour> colours)
{
    std::vector<Box> boxes{measure(colours, 0, colours.size())};
    while (boxes.size() < static_cast<std::size_t>(kMaxColours)) {
        auto worst = std::max_element(boxes.begin(), boxes.end(),
                                      [](const Box &a, const Box &b) { return a.error < b.error; });
        if (worst->error <= 0)
            break;
        // A copy, because *worst is overwritten with the left half before box.end is read for the
        // right half.
        const Box box = *worst;
        const auto first = colours.begin() + static_cast<std::ptrdiff_t>(box.begin);
        const auto last = colours.begin() + static_cast<std::ptrdiff_t>(box.end);
        std::sort(first, last, [axis = box.axis](const Colour &a, const Colour &b) {
            return channel(a, axis) < channel(b, axis);
        });
        std::uint64_t total = 0;
        for (auto it = first; it != last; ++it)
            total += it->count;
        // 64 bits, because twice the pixel count of a very large picture does not fit in 32.
        std::uint64_t running = 0;
        std::size_t split = box.begin;
        for (auto it = first; it != last; ++it, ++split) {
            running += it->count;
            if (running * 2 >= total)
                break;
        }
        // The colour that reaches half the weight goes to the left: counts 1, 5, 2 split after the
        // second. With counts 1, 1, 6 that would leave the right side empty, so the clamp moves
        // the split back to after the second.
        split = std::clamp(split + 1, box.begin + 1, box.end - 1);
        *worst = measure(colours, box.begin, split);
        // This may reallocate `boxes` and invalidate `worst`, so it has to follow the write
        // through `worst`.
        boxes.push_back(measure(colours, split, box.end));
    }

    std::vector<QRgb> palette;
    palette.reserve(boxes.size());
    for (const Box &box : boxes) {
        double r = 0, g = 0, b = 0, n = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            r += double(colours[i].r) * colours[i].count;
            g += double(colours[i].g) * colours[i].count;
            b += double(colours[i].b) * colours[i].count;
            n += colours[i].count;
        }
        palette.push_back(qRgb(int(r / n + 0.5), int(g / n + 0.5), int(b / n + 0.5)));
    }
    return palette;
}

// On a tie the lowest index wins, which keeps the result repeatable.
std::uint8_t nearest(const std::vector<QRgb> &palette, int r, int g, int b)
{
    int best = std::numeric_limits<int>::max();
    std::size_t bestIndex = 0;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int d = distance(r, g, b, qRed(palette[i]), qGreen(palette[i]), qBlue(palette[i]));
        if (d < best) {
            best = d;
            bestIndex = i;
        }
    }
    return static_cast<std::uint8_t>(bestIndex);
}

// `indexOf` has a key for every colour in the picture, with alpha set to 0xff; writeGif() relies
// on this when it looks up pixels.
struct Quantised {
    std::vector<QRgb> palette;
    std::unordered_map<QRgb, std::uint8_t> indexOf;
};

Quantised quantise(const QImage &image)
{
    std::unordered_map<QRgb, std::uint32_t> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x] | 0xff000000u];
    }

    Quantised q;
    if (counts.size() <= static_cast<std::size_t>(kMaxColours)) {
        // Sorted so that the same picture always gives the same file.
        for (const auto &entry : counts)
            q.palette.push_back(entry.first);
        std::sort(q.palette.begin(), q.palette.end());
        for (std::size_t i = 0; i < q.palette.size(); ++i)
            q.indexOf[q.palette[i]] = static_cast<std::uint8_t>(i);
        return q;
    }

    std::vector<Colour> colours;
    colours.reserve(counts.size());
    for (const auto &[rgb, n] : counts)
        colours.push_back({qRed(rgb), qGreen(rgb), qBlue(rgb), n});
    // Hash map order is unspecified, so the list gets a fixed order before the cut, whose sorting
    // and ties depend on it.
    std::sort(colours.begin(), colours.end(), [](const Colour &a, const Colour &b) {
        return std::tie(a.r, a.g, a.b) < std::tie(b.r, b.g, b.b);
    });
    q.palette = medianCut(colours);

    // A few weighted k-means passes move each entry to the centre of the
    // colours that actually map to it.
    std::vector<std::uint8_t> assignment(colours.size());
    for (int pass = 0; pass < 3; ++pass) {
        // Per entry: weighted red, green and blue sums, then the pixel count. The palette changes
        // only after all colours are assigned, so a pass compares against one fixed palette.
        std::vector<std::array<double, 4>> sums(q.palette.size(), {0, 0, 0, 0});
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const Colour &c = colours[i];
            assignment[i] = nearest(q.palette, c.r, c.g, c.b);
            auto &s = sums[assignment[i]];
            s[0] += double(c.r) * c.count;
            s[1] += double(c.g) * c.count;
            s[2] += double(c.b) * c.count;
            s[3] += c.count;
        }
        for (std::size_t k = 0; k < q.palette.size(); ++k) {
            // An entry that attracted no colour keeps its value; dividing by its zero count would
            // be meaningless.
            if (sums[k][3] > 0) {
                q.palette[k] =
                    qRgb(int(sums[k][0] / sums[k][3] + 0.5), int(sums[k][1] / sums[k][3] + 0.5),
                         int(sums[k][2] / sums[k][3] + 0.5));
            }
        }
    }
    // The last pass moved the entries after assigning, so `assignment` may be out of date and the
    // nearest entry is searched again.
    for (const Colour &c : colours)
        q.indexOf[qRgb(c.r, c.g, c.b)] = nearest(q.palette, c.r, c.g, c.b);
    return q;
}

// Closes the file on early returns. The close error is dropped because the earlier failure has
// already been reported.
struct GifCloser {
    void operator()(GifFileType *gif) const
    {
        int ignored = 0;
        EGifCloseFile(gif, &ignored);
    }
};

struct MapFreer {
    void operator()(ColorMapObject *map) const { GifFreeMapObject(map); }
};

} // namespace

bool writeGif(const QImage &source, const QString &path, QString *error)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    // GIF stores width and height in 16 bits. A null source stays null through the conversion and
    // is caught here too.
    if (image.isNull() || image.width() > 0xffff || image.height() > 0xffff) {
        *error = QStringLiteral("image is empty or too large for GIF");
        return false;
    }
    const Quantised q = quantise(image);

    // GIF colour tables come in powers of two; unused entries stay black.
    const int bits = std::max(1, GifBitSize(static_cast<int>(q.palette.size())));
    // Five colours need 3 bits and so a table of 8; 200 need 8 bits and a table of 256.
    std::unique_ptr<ColorMapObject, MapFreer> map(GifMakeMapObject(1 << bits, nullptr));
    if (!map) {
        *error = QStringLiteral("out of memory for the colour table");
        return false;
    }
    for (int i = 0; i < map->ColorCount; ++i) {
        const QRgb c =
            i < static_cast<int>(q.palette.size()) ? q.palette[std::size_t(i)] : qRgb(0, 0, 0);
        map->Colors[i] =
            GifColorType{static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                         static_cast<GifByteType>(qBlue(c))};
    }

    int code = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(
        EGifOpenFileName(path.toLocal8Bit().constData(), false, &code));
    if (!gif) {
        *error = QString::fromUtf8(GifErrorString(code));
        return false;
    }
    // Copies the message out while the handle is still open; the caller's return then closes it.
    const auto fail = [&](GifFileType *g) {
        *error = QString::fromUtf8(GifErrorString(g->Error));
        return false;
    };
    if (EGifPutScreenDesc(gif.get(), image.width(), image.height(), 8, 0, map.get()) == GIF_ERROR)
        return fail(gif.get());
    // The null map makes the image use the table given with the screen description, and `false`
    // means not interlaced, so rows go out from top to bottom.
    if (EGifPutImageDesc(gif.get(), 0, 0, image.width(), image.height(), false, nullptr) ==
        GIF_ERROR)
        return fail(gif.get());

    std::vector<GifPixelType> row(static_cast<std::size_t>(image.width()));
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[std::size_t(x)] = q.indexOf.at(line[x] | 0xff000000u);
        if (EGifPutLine(gif.get(), row.data(), image.width()) == GIF_ERROR)
            return fail(gif.get());
    }

    int closeCode = 0;
    // Closing writes the end of the file and can fail, so it is checked here; release() keeps
    // GifCloser from closing the handle a second time.
    if (EGifCloseFile(gif.release(), &closeCode) == GIF_ERROR) {
        *error = QString::fromUtf8(GifErrorString(closeCode));
        return false;
    }
    return true;
}
