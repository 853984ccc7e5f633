/*
 * Lays out a described form as a PDF of fillable text and check boxes and writes it with qpdf.
 * writeBlankForm builds one Maker, whose make() walks the blocks and rows downwards while y_
 * tracks the top of the free space. Drawing operators gather in content_ and widgets in annots_
 * until finishPage attaches both to the page; fields_ runs across all pages and becomes the
 * AcroForm at the end. Layout trouble goes into the shared problems list and the layout carries
 * on, but nothing is written unless that list is empty.
 */
#include "blank_pdf.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include "platform/pdf_text.h"

namespace blankforms {

namespace {

using tavro::pdftext::literal;
using tavro::pdftext::textWidth;

constexpr double kPageWidth = 612, kPageHeight = 792;
constexpr double kLeft = 36, kRight = kPageWidth - 36;
// Rows stop here, which keeps them clear of the notice whose baseline is at 22.
constexpr double kBottom = 44;
constexpr double kGap = 6;           // between the cells of a row
constexpr double kLabelSize = 6.5;   // captions above text boxes
constexpr double kMinLabelSize = 4.5;
constexpr double kCheckSize = 9;
constexpr double kCheckLabelSize = 7;
constexpr double kLineHeight = 10;   // one line of a text box

// Sets fill, stroke and line width for a box. Page text sets no colour of its own, so whatever
// changes the fill must end with "0 g", or the text after it takes that colour.
const char *kBoxStyle = "0.93 0.95 1 rg 0.55 G 0.5 w\n";

// Writes a coordinate with at most two decimals: 612.50 becomes 612.5 and 612.00 becomes 612. The
// point stops the zero stripping, so 0.00 ends as 0 and not as an empty string.
std::string num(double v)
{
    std::string s = tavro::pdftext::number(v, 2);
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

// The font is a resource name and must be a key of pageFonts_, F1 or F2; x and y give the start of
// the baseline.
std::string text(const std::string &font, double size, double x, double y, const std::string &s)
{
    return "BT /" + font + " " + num(size) + " Tf " + num(x) + " " + num(y) + " Td " + literal(s) +
           " Tj ET\n";
}

std::string rect(double x, double y, double w, double h)
{
    return num(x) + " " + num(y) + " " + num(w) + " " + num(h) + " re";
}

class Maker {
public:
    Maker(const Description &form, std::vector<std::string> &problems)
        : form_(form), problems_(problems)
    {
        // The document must exist before any indirect object is made in it.
        q_.emptyPDF();
        fields_ = QPDFObjectHandle::newArray();
        pageFonts_ = QPDFObjectHandle::parse(
            "<< /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"
            " /F2 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >> >>");
        // Widths holds one entry for each code from FirstChar to LastChar, so widthsArray() has to
        // give 224 numbers.
        QPDFObjectHandle helv = q_.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding"
            " /FirstChar 32 /LastChar 255 /Widths " + tavro::pdftext::widthsArray() + " >>"));
        QPDFObjectHandle zadb = q_.makeIndirectObject(
            QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type1 /BaseFont /ZapfDingbats >>"));
        formFonts_ = QPDFObjectHandle::newDictionary();
        formFonts_.replaceKey("/Helv", helv);
        formFonts_.replaceKey("/ZaDb", zadb);
        // Both check box appearances are made once and shared by every check box, which works
        // because all of them have the same size.
        checkOn_ = appearance("q 0 g 1.3 w 1 J 1 j 2 4.6 m 3.8 2 l 7.2 7.2 l S Q\n", kCheckSize,
                              kCheckSize);
        // An unticked box draws nothing; its stream still holds a save and restore,
        // since the writer compresses every stream and an empty one comes out as a
        // compressed stream of no bytes at all, which readers take for a damaged one.
        checkOff_ = appearance("q Q\n", kCheckSize, kCheckSize);
    }

    // Lays out the whole form before looking at the problems, so one run reports all of them. The
    // loop leaves the last page open, hence the finishPage() after it.
    bool make(const std::string &path)
    {
        startPage();
        for (const Block &block : form_.blocks) {
            // A Page block only breaks the page; its heading and rows are not looked at.
            if (block.type == Block::Page) {
                startPage();
                continue;
            }
            // A space's band stays with its first row.
            double first = block.rows.empty() ? 0 : rowHeight(block.rows.front());
            // The 16 is what band() uses up, 12 for the bar and 4 below it. With a first row of
            // 27, the block needs 43 free points or moves to a new page.
            ensure(16 + first);
            band(block.heading);
            for (const Row &row : block.rows) {
                ensure(rowHeight(row));
                layRow(row);
            }
        }
        finishPage();
        QPDFObjectHandle acroForm = QPDFObjectHandle::newDictionary();
        acroForm.replaceKey("/Fields", fields_);
        QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
        resources.replaceKey("/Font", formFonts_);
        acroForm.replaceKey("/DR", resources);
        acroForm.replaceKey("/DA", QPDFObjectHandle::newString("/Helv 0 Tf 0 g"));
        q_.getRoot().replaceKey("/AcroForm", q_.makeIndirectObject(acroForm));
        if (!problems_.empty())
            return false;

        // The file is written under a temporary name and renamed only once write() has returned,
        // so a failed write leaves an earlier file at path as it was.
        std::string partial = path + ".part";
        try {
            QPDFWriter writer(q_, partial.c_str());
            // The file ID is derived from the content instead of the time, so the same form gives
            // the same ID again.
            writer.setDeterministicID(true);
            writer.setObjectStreamMode(qpdf_o_generate);
            writer.write();
        } catch (std::exception &e) {
            problems_.push_back(path + ": " + e.what());
            std::remove(partial.c_str());
            return false;
        }
        if (std::rename(partial.c_str(), path.c_str()) != 0) {
            problems_.push_back(path + ": cannot be written");
            return false;
        }
        return true;
    }

private:
    // The stream is an indirect object owned by q_, so several widgets can refer to the same one.
    QPDFObjectHandle appearance(const std::string &content, double w, double h)
    {
        QPDFObjectHandle stream = QPDFObjectHandle::newStream(&q_, content);
        QPDFObjectHandle dict = stream.getDict();
        dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
        dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
        dict.replaceKey("/BBox", QPDFObjectHandle::parse("[0 0 " + num(w) + " " + num(h) + "]"));
        return stream;
    }

    // Closes the page in progress, if there is one, and opens the next with its notices, form name
    // and title. Resetting annots_ and content_ must come after finishPage(), which still needs
    // the old ones.
    void startPage()
    {
        if (page_.isInitialized())
            finishPage();
        // The page is indirect from the start because widgets point back to it through /P before
        // it joins the page tree. The MediaBox repeats kPageWidth and kPageHeight and must change
        // with them.
        page_ = q_.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 612 792] >>"));
        annots_ = QPDFObjectHandle::newArray();
        content_.clear();
        ++pageNumber_;

        // Every page says plainly what it is, at its head and at its foot.
        std::string notice = "Stand-in for the official " + form_.form +
                             ": not an official form. Place the official blank in the program's "
                             "\"official\" folder to print on it.";
        double size = fitSize(notice, 7.5, kRight - kLeft, 5);
        content_ += "0.6 0 0 rg\n";
        content_ += text("F2", size, kLeft, kPageHeight - 26, notice);
        content_ += text("F2", size, kLeft, 22, notice);
        content_ += "0 g\n";
        std::string name = form_.form + (pageNumber_ > 1 ? "  (page " + std::to_string(pageNumber_) + ")" : "");
        content_ += text("F2", 15, kLeft, kPageHeight - 50, name);
        if (!form_.title.empty())
            content_ += text("F1", fitSize(form_.title, 9, kRight - kLeft, 6), kLeft, kPageHeight - 63,
                             form_.title);
        content_ += "0.3 G 0.8 w " + num(kLeft) + " " + num(kPageHeight - 69) + " m " + num(kRight) + " " +
                    num(kPageHeight - 69) + " l S\n";
        // PDF coordinates grow upwards, so y_ starts at 716 and falls, leaving 672 points for rows
        // above kBottom.
        y_ = kPageHeight - 76;
    }

    void finishPage()
    {
        QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
        resources.replaceKey("/Font", pageFonts_);
        page_.replaceKey("/Resources", resources);
        page_.replaceKey("/Contents", QPDFObjectHandle::newStream(&q_, content_));
        page_.replaceKey("/Annots", annots_);
        QPDFPageDocumentHelper(q_).addPage(QPDFPageObjectHelper(page_), false);
    }

    // A row of 27 still fits at y_ 71, ending exactly on 44; at 70 it goes to a new page.
    void ensure(double height)
    {
        if (y_ - height < kBottom)
            startPage();
    }

    // Shrinks in quarter points until the text fits or the smallest size is reached. Text too wide
    // even then is reported, and the smallest size is returned so that layout can go on.
    double fitSize(const std::string &s, double size, double width, double smallest)
    {
        while (size > smallest && textWidth(s, size) > width)
            size -= 0.25;
        if (textWidth(s, size) > width)
            problems_.push_back(form_.form + ": the text \"" + s + "\" does not fit");
        return size;
    }

    void band(const std::string &heading)
    {
        double h = 12;
        content_ += "0.82 g " + rect(kLeft, y_ - h, kRight - kLeft, h) + " f 0 g\n";
        content_ += text("F2", fitSize(heading, 8, kRight - kLeft - 8, 5), kLeft + 4, y_ - h + 3, heading);
        y_ -= h + 4;
    }

    static double boxHeight(const Field &f) { return f.kind == Kind::MultiLine ? f.lines * kLineHeight + 5 : 15; }

    // Must equal what layRow() takes off y_, since ensure() relies on it. The 8 is room for the
    // caption: a row with a single-line box takes 8 + 15 + 4 = 27, one with only check boxes 16.
    static double rowHeight(const Row &row)
    {
        if (row.fields.empty())
            return 11;
        double h = 0;
        for (const Field &f : row.fields)
            h = std::max(h, f.kind == Kind::Check ? 12.0 : 8 + boxHeight(f));
        return h + 4;
    }

    // The trailing 10 is the space to the next cell, so check boxes get no kGap in layRow().
    static double checkWidth(const Field &f)
    {
        return kCheckSize + 3 + textWidth(f.label, kCheckLabelSize) + 10;
    }

    // A row without fields is a caption line. Otherwise check boxes take their own width first and
    // the text boxes share the rest equally.
    void layRow(const Row &row)
    {
        if (row.fields.empty()) {
            content_ += text("F2", fitSize(row.caption, 7, kRight - kLeft, 5), kLeft, y_ - 8, row.caption);
            y_ -= 11;
            return;
        }
        double height = rowHeight(row) - 4;
        double fixed = 0;
        int texts = 0;
        for (const Field &f : row.fields) {
            if (f.kind == Kind::Check)
                fixed += checkWidth(f);
            else
                ++texts;
        }
        // With two text boxes and a check box whose label is 40 wide, fixed is 62 and share is
        // (540 - 62 - 6) / 2 = 236, which fills the width exactly. Rows without text boxes skip
        // the division by zero.
        double share = texts ? (kRight - kLeft - fixed - kGap * (texts - 1)) / texts : 0;
        if (texts && share < 30)
            problems_.push_back(form_.form + ": the row of \"" + row.fields.front().name + "\" is too full");
        double x = kLeft;
        for (const Field &f : row.fields) {
            if (f.kind == Kind::Check) {
                // Check boxes sit level with the text boxes of their row.
                double boxTop = texts ? y_ - 8 - 3 : y_ - 1.5;
                double by = boxTop - kCheckSize;
                content_ += kBoxStyle + rect(x, by, kCheckSize, kCheckSize) + " B 0 g\n";
                content_ += text("F1", kCheckLabelSize, x + kCheckSize + 3, by + 1.5, f.label);
                addWidget(f, x, by, kCheckSize, kCheckSize);
                x += checkWidth(f);
            } else {
                double bh = boxHeight(f);
                content_ += text("F1", fitSize(f.label, kLabelSize, share, kMinLabelSize), x, y_ - 6, f.label);
                double by = y_ - 8 - bh;
                content_ += kBoxStyle + rect(x, by, share, bh) + " B 0 g\n";
                addWidget(f, x, by, share, bh);
                x += share + kGap;
            }
        }
        y_ -= height + 4;
    }

    // Makes one dictionary serve as both form field and page annotation, with the lower left
    // corner at x, y.
    void addWidget(const Field &f, double x, double y, double w, double h)
    {
        QPDFObjectHandle widget = QPDFObjectHandle::newDictionary();
        widget.replaceKey("/Type", QPDFObjectHandle::newName("/Annot"));
        widget.replaceKey("/Subtype", QPDFObjectHandle::newName("/Widget"));
        widget.replaceKey("/T", QPDFObjectHandle::newString(f.name));
        widget.replaceKey("/TU", QPDFObjectHandle::newString(f.label));
        widget.replaceKey("/Rect", QPDFObjectHandle::parse("[" + num(x) + " " + num(y) + " " + num(x + w) +
                                                           " " + num(y + h) + "]"));
        widget.replaceKey("/F", QPDFObjectHandle::newInteger(4)); // printed
        widget.replaceKey("/P", page_);
        if (f.kind == Kind::Check) {
            widget.replaceKey("/FT", QPDFObjectHandle::newName("/Btn"));
            widget.replaceKey("/V", QPDFObjectHandle::newName("/Off"));
            // /AS picks the stream under /N to show, so its value and /V must be names found in
            // the states dictionary.
            widget.replaceKey("/AS", QPDFObjectHandle::newName("/Off"));
            widget.replaceKey("/DA", QPDFObjectHandle::newString("/ZaDb 0 Tf 0 g"));
            widget.replaceKey("/MK", QPDFObjectHandle::parse("<< /CA (4) >>"));
            QPDFObjectHandle states = QPDFObjectHandle::newDictionary();
            states.replaceKey("/Yes", checkOn_);
            states.replaceKey("/Off", checkOff_);
            QPDFObjectHandle ap = QPDFObjectHandle::newDictionary();
            ap.replaceKey("/N", states);
            widget.replaceKey("/AP", ap);
        } else {
            widget.replaceKey("/FT", QPDFObjectHandle::newName("/Tx"));
            widget.replaceKey("/V", QPDFObjectHandle::newString(""));
            widget.replaceKey("/DA", QPDFObjectHandle::newString("/Helv 0 Tf 0 g"));
            // Bit 13 of the field flags, which marks a text field as multiline.
            if (f.kind == Kind::MultiLine)
                widget.replaceKey("/Ff", QPDFObjectHandle::newInteger(1 << 12));
            QPDFObjectHandle ap = QPDFObjectHandle::newDictionary();
            // An empty marked section, as the field has no value yet. Its box depends on the size
            // of the field, so each text field gets its own stream.
            ap.replaceKey("/N", appearance("/Tx BMC EMC\n", w, h));
            widget.replaceKey("/AP", ap);
        }
        // The widget goes into two arrays, so it must be indirect for both to refer to the same
        // object.
        widget = q_.makeIndirectObject(widget);
        annots_.appendItem(widget);
        fields_.appendItem(widget);
    }

    const Description &form_;
    std::vector<std::string> &problems_;
    // Declared before the handles so that it is destroyed after them.
    QPDF q_;
    QPDFObjectHandle fields_, pageFonts_, formFonts_, checkOn_, checkOff_;
    QPDFObjectHandle page_, annots_;
    std::string content_;
    int pageNumber_ = 0;
    double y_ = 0;
};

} // namespace

// Pass an empty problems list: any entry, even one from before the call, keeps the file from being
// written. True means the file stands at pdfPath and nothing was reported.
bool writeBlankForm(const Description &form, const std::string &pdfPath,
                    std::vector<std::string> &problems)
{
    size_t before = problems.size();
    Maker maker(form, problems);
    return maker.make(pdfPath) && problems.size() == before;
}

} // namespace blankforms
