/*
 * Bakes each SVG sheet into one file of compressed pictures. LayOut places the sheet's symbols on
 * a page, and BakeSheet stops there if the existing output carries the page's fingerprint.
 * Otherwise the page is rendered once, and CutOut takes each cell out of the bitmap. Cells and
 * symbols are matched by index, so both lists must keep the same order. The output holds a header
 * line, the index, and then the compressed pixels in index order.
 */
#include "pictures.h"

#include <fmt/format.h>
#include <zstd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

#include "bitmap.h"
#include "platform/graphics/baked_sheet.h"
#include "process.h"
#include "sheet.h"

namespace fs = std::filesystem;

namespace {

/// Raise it when the same sheet would bake to other bytes.
constexpr int kFormatVersion = 1;
// Rows wrap at this width. A wider symbol still gets a row of its own and widens the page.
constexpr int kPageWidth = 2048;
constexpr int kCompressionLevel = 6;

/// A sheet's symbols laid out side by side in one SVG document, so that one run of the renderer draws them all.
struct Page {
    std::string m_document;
    std::vector<PixelArea> m_cells;
};

/// Adds the bodies of the sheets that `sheet` borrows from, and of those that they borrow from.
void Borrow(const Sheet& sheet, const fs::path& art, std::vector<fs::path>& seen, std::string& definitions) {
    for (const std::string& name : sheet.Uses()) {
        const fs::path file = art / (name + ".svg");
        if (std::ranges::count(seen, file) > 0) continue;
        if (!fs::exists(file)) sheet.FailAtRoot(fmt::format("there is no sheet \"{}\"", name));
        // Marking the file before following its own borrowings ends the recursion when two sheets
        // borrow from each other.
        seen.push_back(file);
        const Sheet lender(file);
        definitions += lender.Body();
        Borrow(lender, art, seen, definitions);
    }
}

/// Everything that a sheet may refer to. Its own body comes first, because the first of two equal ids wins, and so
/// that the renderer's line numbers are the file's.
std::string Definitions(const Sheet& sheet, const fs::path& art) {
    const fs::path common = art / "common.svg";
    std::string definitions = sheet.Body();
    // The common sheet counts as seen from the start, so borrowing it by name adds nothing. It is
    // appended last instead, where its ids give way to those of the sheet and its lenders.
    std::vector<fs::path> seen{sheet.File(), common};
    Borrow(sheet, art, seen, definitions);
    if (sheet.File() != common && fs::exists(common)) definitions += Sheet(common).Body();
    return definitions;
}

Page LayOut(const Sheet& sheet, const fs::path& art) {
    Page page;
    std::string views;
    // `height` is the bottom of the tallest cell so far, and so the top of the next row. Starting
    // at 1 keeps the page from being empty when the sheet has no symbols.
    int x = 0, y = 0, width = 1, height = 1;
    for (const Sheet::Symbol& symbol : sheet.Symbols()) {
        // Rounds to whole pixels but never to none: 10.4 units at a scale of 1.2 make 12.48, so 12
        // pixels.
        const auto pixels = [&](float units) {
            return std::max(1, static_cast<int>(std::lround(units * symbol.m_scale)));
        };
        if (x + pixels(symbol.m_box[2]) > kPageWidth) {
            x = 0;
            y = height;
        }
        const PixelArea cell{x, y, pixels(symbol.m_box[2]), pixels(symbol.m_box[3])};
        page.m_cells.push_back(cell);
        // Each symbol gets a nested view that maps its box onto its cell. Rounding can change the
        // proportions slightly, and preserveAspectRatio="none" makes the box fill the cell all the
        // same.
        views += fmt::format(
            R"(<svg x="{}" y="{}" width="{}" height="{}" viewBox="{}" preserveAspectRatio="none"><use href="#{}"/></svg>)",
            cell.m_x, cell.m_y, cell.m_width, cell.m_height, fmt::join(symbol.m_box, " "), symbol.m_id);
        x += cell.m_width;
        width = std::max(width, x);
        height = std::max(height, y + cell.m_height);
    }
    page.m_document =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                    R"(width="{}" height="{}"><defs>{}</defs>{}</svg>)",
                    width, height, Definitions(sheet, art), views);
    return page;
}

// The hash covers the whole document, so a change to borrowed or common definitions bakes the
// sheet again too.
std::string Fingerprint(const Page& page) {
    return fmt::format("{}-{:x}", kFormatVersion, std::hash<std::string>{}(page.m_document));
}

// A missing output leaves the fingerprint empty, which never matches. Reading stops at white
// space, so the header needs the space after its fingerprint.
bool IsUpToDate(const fs::path& output, const Page& page) {
    std::string fingerprint;
    std::ifstream(output) >> fingerprint;
    return fingerprint == Fingerprint(page);
}

Bitmap Render(const Sheet& sheet, const Page& page, const fs::path& output) {
    // Both names derive from the output, which differs for each sheet, so jobs running at once do
    // not collide. Whatever a failed run leaves here is removed by the next JobsForFolder, since
    // it is not an output.
    const std::string svg = output.string() + ".svg";
    const std::string png = output.string() + ".png";
    // The temporary stream closes at the end of this statement, so the file is written out before
    // the renderer opens it.
    std::ofstream(svg) << page.m_document;
    try {
        RunProcess({"rsvg-convert", "--output", png, svg});
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", sheet.File().string(), error.what()));
    }
    Bitmap bitmap(png);
    fs::remove(svg);
    fs::remove(png);
    return bitmap;
}

std::string Compress(const std::vector<Bitmap::Pixel>& pixels) {
    const std::size_t size = pixels.size() * sizeof(Bitmap::Pixel);
    std::string compressed(ZSTD_compressBound(size), '\0');
    // The buffer starts at the largest size that the result can need and is then cut to what was
    // written.
    compressed.resize(ZSTD_compress(compressed.data(), compressed.size(), pixels.data(), size, kCompressionLevel));
    return compressed;
}

/// Cuts one symbol out of the rendered page, appends its pixels to `stored` and returns its line of the index.
BakedPicture CutOut(const Sheet::Symbol& symbol, PixelArea cell, const Bitmap& bitmap, std::string& stored) {
    const PixelArea area = symbol.m_keeps_margins ? cell : bitmap.Trim(cell);
    const std::string compressed = Compress(bitmap.Cut(area, kPictureBorder));
    stored += compressed;

    // These turn page pixels back into the symbol's units, using the rounded cell size. With a box
    // 100 units wide in a cell of 120 pixels, an area that starts 12 pixels in lies 10 units from
    // the box's left edge.
    const auto across = [&](int pixels) {
        return static_cast<float>(pixels) * symbol.m_box[2] / static_cast<float>(cell.m_width);
    };
    const auto down = [&](int pixels) {
        return static_cast<float>(pixels) * symbol.m_box[3] / static_cast<float>(cell.m_height);
    };
    // The inked rectangle leaves out the border, while the width and height count it on both
    // sides, as the stored pixels do.
    return {.m_id = symbol.m_id,
            .m_box = symbol.m_box,
            .m_inked = {symbol.m_box[0] + across(area.m_x - cell.m_x), symbol.m_box[1] + down(area.m_y - cell.m_y),
                        across(area.m_width), down(area.m_height)},
            .m_slice = symbol.m_slice,
            .m_width = area.m_width + 2 * kPictureBorder,
            .m_height = area.m_height + 2 * kPictureBorder,
            .m_compressed_size = compressed.size()};
}

void BakeSheet(const fs::path& source, const fs::path& art, const fs::path& output) {
    const Sheet sheet(source);
    const Page page = LayOut(sheet, art);
    if (IsUpToDate(output, page)) return;
    sheet.CheckReferences(page.m_document);
    const Bitmap bitmap = Render(sheet, page, output);

    // Written beside its place and then renamed, so that an interrupted bake never looks finished.
    const std::string unfinished = output.string() + ".part";
    std::ofstream out(unfinished, std::ios::binary);
    out << Fingerprint(page) << ' ' << page.m_cells.size() << '\n';
    // The pixels are held back because the index, which comes first in the file, needs their
    // compressed sizes.
    std::string stored;
    for (std::size_t index = 0; index < page.m_cells.size(); ++index) {
        out << CutOut(sheet.Symbols()[index], page.m_cells[index], bitmap, stored) << '\n';
    }
    out << stored;
    // Closing flushes the stream, so the check below also catches a write that fails only at the
    // end, before the rename replaces the old output.
    out.close();
    if (!out) throw std::runtime_error(unfinished + ": cannot be written");
    fs::rename(unfinished, output);
}

}  // namespace

std::vector<Job> PictureJobs(const fs::path& art, const fs::path& baked) {
    // The folder is captured because a job is handed only its source and output, while borrowed
    // sheets are looked up under `art`.
    return JobsForFolder(art, ".svg", baked, kBakedSheetExtension,
                         [art](const fs::path& source, const fs::path& output) { BakeSheet(source, art, output); });
}
