#include "form_filling.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFAnnotationObjectHelper.hh>
#include <qpdf/QPDFFormFieldObjectHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDFWriter.hh>

#include "core/cp1252.h"
#include "core/file_system.h"
#include "pdf_text.h"
#include "platform.h"

namespace tavro::platform {

namespace {

namespace fs = std::filesystem;

constexpr double kPadding = 2;          // between a box's edge and its text
constexpr double kAutoSizeLimit = 10;   // largest type an auto-sized box gets
constexpr double kMultiLineAuto = 10;   // starting size of an auto-sized multi-line box
constexpr double kReadableSize = 7;     // below this, a one-line answer wraps if its box allows
constexpr double kLeading = 1.15;       // line distance, in type sizes
constexpr double kAscent = 0.9;         // top of accented capitals, in type sizes
constexpr double kDescent = 0.21;
constexpr int kMultiLineFlag = 1 << 12;
constexpr int kCombFlag = 1 << 24;

// One answer of the FDF file: the field's full name (UTF-8) and its value, either
// Windows-1252 text or the name of a button state.
struct Answer {
    std::string name;
    std::string text;
    bool isState = false;
};

// Line breaks as one LF each, whatever the FDF file held.
std::string plainBreaks(const std::string &s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r') {
            out += '\n';
            if (i + 1 < s.size() && s[i + 1] == '\n')
                ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

void collectAnswers(QPDFObjectHandle fields, const std::string &prefix, std::vector<Answer> &out)
{
    if (!fields.isArray())
        return;
    for (QPDFObjectHandle entry : fields.getArrayAsVector()) {
        if (!entry.isDictionary())
            continue;
        std::string name = prefix;
        QPDFObjectHandle t = entry.getKey("/T");
        if (t.isString())
            name += (name.empty() ? "" : ".") + cp1252::decode(t.getStringValue());
        collectAnswers(entry.getKey("/Kids"), name, out);
        QPDFObjectHandle v = entry.getKey("/V");
        if (v.isArray() && v.getArrayNItems() > 0)
            v = v.getArrayItem(0);
        if (v.isString())
            out.push_back({name, plainBreaks(v.getStringValue()), false});
        else if (v.isName())
            out.push_back({name, v.getName().substr(1), true});
    }
}

// What an FDF file holds: its answers and the blank it names.
struct FdfContents {
    std::vector<Answer> answers;
    std::string target;
};

// The file holds one object, the FDF dictionary, which the PDF parser reads; no
// cross-reference table is needed.
Result<FdfContents, std::string> readFdf(FileSystem &files, const std::string &fdfPath)
{
    auto read = files.readFile(fdfPath);
    if (!read)
        return Failure{"the FDF file " + fdfPath + " cannot be read: " + read.error().description};
    const std::string &bytes = read.value();
    if (bytes.empty())
        return Failure{"the FDF file " + fdfPath + " cannot be read"};
    size_t start = bytes.find(" obj");
    size_t end = bytes.rfind("endobj");
    if (bytes.compare(0, 5, "%FDF-") != 0 || start == std::string::npos || end == std::string::npos ||
        end < start)
        return Failure{fdfPath + " is not an FDF file"};
    start += 4;
    QPDFObjectHandle fdf;
    try {
        fdf = QPDFObjectHandle::parse(bytes.substr(start, end - start), fdfPath).getKey("/FDF");
    } catch (std::exception &e) {
        return Failure{fdfPath + " is damaged: " + e.what()};
    }
    if (!fdf.isDictionary())
        return Failure{fdfPath + " holds no form data"};
    QPDFObjectHandle file = fdf.getKey("/F");
    if (file.isDictionary())
        file = file.hasKey("/UF") ? file.getKey("/UF") : file.getKey("/F");
    if (!file.isString() || file.getStringValue().empty())
        return Failure{fdfPath + " names no blank form"};
    // The program writes its own paths in Windows-1252 as well.
    FdfContents contents;
    contents.target = cp1252::decode(file.getStringValue());
    collectAnswers(fdf.getKey("/Fields"), "", contents.answers);
    return contents;
}

// A number of a PDF content string, such as "9.5", "+3" or ".5", read with a point
// whatever the locale; the fallback for anything else.
double numberOr(const std::string &token, double fallback)
{
    const char *begin = token.data(), *end = token.data() + token.size();
    if (begin != end && *begin == '+')
        ++begin;
    double v = 0;
    auto [used, error] = std::from_chars(begin, end, v);
    return error == std::errc() && used == end && begin != end && std::isfinite(v) ? v : fallback;
}

// A number of the blank's objects. Not the PDF library's own reading, which takes
// reals through the C library and so stops at the point under a comma locale.
double numberOf(QPDFObjectHandle o)
{
    if (o.isInteger())
        return static_cast<double>(o.getIntValue());
    return o.isReal() ? numberOr(o.getRealValue(), 0) : 0;
}

// A widget's rectangle; all zero, as the PDF library gives it, when it has none.
QPDFObjectHandle::Rectangle rectangleOf(QPDFAnnotationObjectHelper &widget)
{
    QPDFObjectHandle rect = widget.getObjectHandle().getKey("/Rect");
    if (!rect.isArray() || rect.getArrayNItems() != 4)
        return {};
    for (int i = 0; i < 4; ++i)
        if (!rect.getArrayItem(i).isNumber())
            return {};
    return {numberOf(rect.getArrayItem(0)), numberOf(rect.getArrayItem(1)), numberOf(rect.getArrayItem(2)),
            numberOf(rect.getArrayItem(3))};
}

// The type size and the colour operator of a default-appearance string such as
// "/Helv 0 Tf 0 g".
void readAppearance(const std::string &da, double &size, std::string &colour)
{
    std::istringstream in(da);
    std::vector<std::string> tokens;
    for (std::string t; in >> t;)
        tokens.push_back(t);
    size = 0;
    colour = "0 g";
    for (size_t i = 0; i < tokens.size(); ++i) {
        const std::string &op = tokens[i];
        int operands = op == "Tf" ? 2 : op == "g" ? 1 : op == "rg" ? 3 : op == "k" ? 4 : 0;
        if (!operands || i < static_cast<size_t>(operands))
            continue;
        if (op == "Tf") {
            size = std::max(0.0, numberOr(tokens[i - 1], 0));
            continue;
        }
        std::string c;
        for (size_t k = i - operands; k < i; ++k)
            c += tokens[k] + " ";
        colour = c + op;
    }
}

std::string num(double v) { return pdftext::number(v, 3); }

// Breaks one paragraph into lines no wider than `width` at this size: at the last
// blank that fits, or inside a word too long for a line of its own.
void wrapParagraph(const std::string &text, double width, double size, std::vector<std::string> &lines)
{
    size_t start = 0;
    while (true) {
        if (pdftext::textWidth(text.substr(start), size) <= width) {
            lines.push_back(text.substr(start));
            return;
        }
        double used = 0;
        size_t end = start, lastBlank = std::string::npos;
        while (end < text.size()) {
            double w = pdftext::widthOf(static_cast<unsigned char>(text[end])) * size / 1000.0;
            if (used + w > width && end > start)
                break;
            if (text[end] == ' ')
                lastBlank = end;
            used += w;
            ++end;
        }
        if (lastBlank != std::string::npos && lastBlank > start && end < text.size()) {
            lines.push_back(text.substr(start, lastBlank - start));
            start = lastBlank + 1;
        } else {
            lines.push_back(text.substr(start, end - start));
            start = end;
        }
        if (start >= text.size())
            return;
    }
}

std::vector<std::string> wrap(const std::string &text, double width, double size)
{
    std::vector<std::string> lines;
    size_t from = 0;
    while (true) {
        size_t brk = text.find('\n', from);
        std::string paragraph = text.substr(from, brk == std::string::npos ? std::string::npos : brk - from);
        if (paragraph.empty())
            lines.push_back({});
        else
            wrapParagraph(paragraph, width, size, lines);
        if (brk == std::string::npos)
            return lines;
        from = brk + 1;
    }
}

double linesHeight(size_t count, double size)
{
    return (static_cast<double>(std::max<size_t>(count, 1)) - 1) * kLeading * size + (kAscent + kDescent) * size;
}

} // namespace

TextLayout layoutText(const std::string &bytes, double width, double height, double preferredSize,
                      bool multiLine)
{
    TextLayout layout;
    width = std::max(width, 1.0);
    height = std::max(height, 1.0);
    bool breaks = bytes.find('\n') != std::string::npos;
    if (!multiLine && !breaks) {
        // One line: as large as the box's height allows, then narrower type until it fits.
        double byHeight = height / (kAscent + kDescent);
        double size = preferredSize > 0 ? std::min(preferredSize, byHeight)
                                        : std::min(kAutoSizeLimit, byHeight);
        double w = pdftext::textWidth(bytes, size);
        if (w > width)
            size *= width / w;
        layout.size = size;
        layout.lines = {bytes};
        // A long answer in a one-line box would print too small to read; where the
        // box is tall enough for two lines, wrapped lines take larger type.
        if (size < kReadableSize && height >= linesHeight(2, size)) {
            TextLayout wrapped = layoutText(bytes, width, height, preferredSize, true);
            if (wrapped.size > size)
                return wrapped;
        }
        return layout;
    }
    double size = preferredSize > 0 ? preferredSize : kMultiLineAuto;
    size = std::min(size, height / (kAscent + kDescent));
    while (true) {
        layout.lines = wrap(bytes, width, size);
        double needed = linesHeight(layout.lines.size(), size);
        if (needed <= height || size < 0.5)
            break;
        size *= std::max(0.8, std::min(0.97, std::sqrt(height / needed)));
    }
    layout.size = size;
    return layout;
}

namespace {

class Filler {
public:
    explicit Filler(QPDF &pdf) : pdf_(pdf), forms_(pdf) {}

    // Fills every field the blank has; the names of answers it has no field for are
    // added to `unplaced`, so that no answer goes missing from a printed form unsaid.
    void fill(const std::vector<Answer> &answers, std::vector<std::string> &unplaced)
    {
        std::map<std::string, std::vector<QPDFFormFieldObjectHelper>> byName;
        for (QPDFFormFieldObjectHelper field : forms_.getFormFields())
            byName[field.getFullyQualifiedName()].push_back(field);
        for (const Answer &answer : answers) {
            auto found = byName.find(answer.name);
            if (found == byName.end()) {
                // "Off" is how the program's FDF leaves a box unticked.
                bool said = answer.text != "Off" && answer.text.find_first_not_of(" \n") != std::string::npos;
                if (said)
                    unplaced.push_back(answer.name);
                continue;
            }
            for (QPDFFormFieldObjectHelper &field : found->second)
                fillField(field, answer);
        }
        // The values are drawn now: viewers must show these appearances, not redraw
        // them, and a form's XML twin would show the blank values instead.
        QPDFObjectHandle acroForm = pdf_.getRoot().getKey("/AcroForm");
        if (acroForm.isDictionary()) {
            acroForm.removeKey("/NeedAppearances");
            acroForm.removeKey("/XFA");
        }
    }

private:
    void fillField(QPDFFormFieldObjectHelper &field, const Answer &answer)
    {
        std::string type = field.getFieldType();
        if (type == "/Btn") {
            if (field.isCheckbox() || field.isRadioButton())
                setButton(field, answer.text, field.isCheckbox());
            return;
        }
        if (type != "/Tx" && type != "/Ch")
            return;
        const std::string &bytes = answer.text;
        field.setV(cp1252::decode(bytes), false);
        for (QPDFAnnotationObjectHelper widget : forms_.getAnnotationsForField(field))
            drawText(field, widget, bytes, type == "/Tx" && (field.getFlags() & kMultiLineFlag));
    }

    // A check box is on for any answer but "Off" or none, and then shows the state
    // its own appearance calls on ("Yes" on ours, other names on other forms). A
    // radio button's answer names the state of the button to turn on.
    void setButton(QPDFFormFieldObjectHelper &field, const std::string &answer, bool checkBox)
    {
        bool off = answer.empty() || answer == "Off";
        std::string value = "/Off";
        for (QPDFAnnotationObjectHelper widget : forms_.getAnnotationsForField(field)) {
            QPDFObjectHandle states = widget.getObjectHandle().getKey("/AP").getKey("/N");
            std::string on;
            if (states.isDictionary()) {
                for (const std::string &key : states.getKeys())
                    if (key != "/Off" && (checkBox || key == "/" + answer) && on.empty())
                        on = key;
            }
            std::string state = off || on.empty() ? "/Off" : on;
            if (state != "/Off")
                value = state;
            widget.getObjectHandle().replaceKey("/AS", QPDFObjectHandle::newName(state));
        }
        if (!off && value == "/Off" && checkBox)
            value = "/Yes"; // a box with no appearances of its own still records the answer
        field.getObjectHandle().replaceKey("/V", QPDFObjectHandle::newName(value));
    }

    QPDFObjectHandle font()
    {
        if (!font_.isInitialized())
            font_ = pdf_.makeIndirectObject(QPDFObjectHandle::parse(
                "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding"
                " /FirstChar 32 /LastChar 255 /Widths " + pdftext::widthsArray() + " >>"));
        return font_;
    }

    void drawText(QPDFFormFieldObjectHelper &field, QPDFAnnotationObjectHelper &widget,
                  const std::string &bytes, bool multiLine)
    {
        QPDFObjectHandle::Rectangle r = rectangleOf(widget);
        double w = std::fabs(r.urx - r.llx), h = std::fabs(r.ury - r.lly);
        int rotation = 0;
        QPDFObjectHandle mk = widget.getObjectHandle().getKey("/MK");
        if (mk.isDictionary() && mk.getKey("/R").isInteger())
            rotation = ((mk.getKey("/R").getIntValueAsInt() % 360) + 360) % 360;
        bool turned = rotation == 90 || rotation == 270;
        double boxW = turned ? h : w, boxH = turned ? w : h;

        double preferred = 0;
        std::string colour;
        readAppearance(field.getDefaultAppearance(), preferred, colour);
        int quadding = field.getQuadding();
        QPDFObjectHandle maxLen = field.getInheritableFieldValue("/MaxLen");
        bool comb = (field.getFlags() & kCombFlag) && maxLen.isInteger() && maxLen.getIntValueAsInt() > 0 &&
                    !multiLine && bytes.find('\n') == std::string::npos;

        double innerW = std::max(1.0, boxW - 2 * kPadding), innerH = std::max(1.0, boxH - 2 * kPadding);
        std::string content = "/Tx BMC\nq\n" + num(1) + " " + num(1) + " " + num(std::max(0.0, boxW - 2)) + " " +
                              num(std::max(0.0, boxH - 2)) + " re W n\nBT\n" + colour + "\n";
        if (comb) {
            // A comb box: one character to each cell.
            int cells = maxLen.getIntValueAsInt();
            double cell = boxW / cells;
            double size = preferred > 0 ? preferred : kAutoSizeLimit;
            size = std::min(size, innerH / (kAscent + kDescent));
            for (char c : bytes)
                size = std::min(size, (cell - 1) * 1000.0 / pdftext::widthOf(static_cast<unsigned char>(c)));
            content += "/TvSans " + num(size) + " Tf\n";
            double base = boxH / 2 - (kAscent - kDescent) * size / 2;
            for (size_t i = 0; i < bytes.size(); ++i) {
                std::string one(1, bytes[i]);
                double x = cell * static_cast<double>(i) + (cell - pdftext::textWidth(one, size)) / 2;
                content += "1 0 0 1 " + num(x) + " " + num(base) + " Tm " + pdftext::literal(one) + " Tj\n";
            }
        } else {
            TextLayout layout = layoutText(bytes, innerW, innerH, preferred, multiLine);
            double size = layout.size;
            content += "/TvSans " + num(size) + " Tf\n";
            bool single = layout.lines.size() == 1 && !multiLine;
            double top = single ? boxH / 2 + (kAscent + kDescent) * size / 2 : boxH - kPadding;
            for (size_t i = 0; i < layout.lines.size(); ++i) {
                const std::string &line = layout.lines[i];
                double tw = pdftext::textWidth(line, size);
                double x = quadding == 1 ? (boxW - tw) / 2 : quadding == 2 ? boxW - kPadding - tw : kPadding;
                double y = top - kAscent * size - static_cast<double>(i) * kLeading * size;
                content += "1 0 0 1 " + num(x) + " " + num(y) + " Tm " + pdftext::literal(line) + " Tj\n";
            }
        }
        content += "ET\nQ\nEMC\n";

        QPDFObjectHandle stream = QPDFObjectHandle::newStream(&pdf_, content);
        QPDFObjectHandle dict = stream.getDict();
        dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
        dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
        dict.replaceKey("/BBox", QPDFObjectHandle::parse("[0 0 " + num(boxW) + " " + num(boxH) + "]"));
        if (rotation == 90)
            dict.replaceKey("/Matrix", QPDFObjectHandle::parse("[0 1 -1 0 0 0]"));
        else if (rotation == 180)
            dict.replaceKey("/Matrix", QPDFObjectHandle::parse("[-1 0 0 -1 0 0]"));
        else if (rotation == 270)
            dict.replaceKey("/Matrix", QPDFObjectHandle::parse("[0 -1 1 0 0 0]"));
        QPDFObjectHandle fonts = QPDFObjectHandle::newDictionary();
        fonts.replaceKey("/TvSans", font());
        QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
        resources.replaceKey("/Font", fonts);
        dict.replaceKey("/Resources", resources);
        QPDFObjectHandle ap = QPDFObjectHandle::newDictionary();
        ap.replaceKey("/N", stream);
        widget.getObjectHandle().replaceKey("/AP", ap);
        widget.getObjectHandle().removeKey("/AS");
    }

    QPDF &pdf_;
    QPDFAcroFormDocumentHelper forms_;
    QPDFObjectHandle font_;
};

std::string freshName(FileSystem &files, const fs::path &folder, const std::string &stem)
{
    for (int n = 1;; ++n) {
        std::string candidate = (folder / (stem + "-" + std::to_string(n) + ".pdf")).string();
        if (!files.exists(candidate))
            return candidate;
    }
}

} // namespace

Result<FilledForm, std::string> fillForm(FileSystem &files, const std::string &fdfPath)
{
    auto contents = readFdf(files, fdfPath);
    if (!contents)
        return Failure{contents.error()};
    const std::string &target = contents.value().target;

    std::error_code error;
    auto size = fs::file_size(target, error);
    if (error)
        return Failure{"the blank form " + target + " cannot be read"};
    if (size == 0)
        return Failure{"the blank form " + target + " is empty"};

    QPDF pdf;
    pdf.setSuppressWarnings(true);
    try {
        pdf.processFile(target.c_str());
    } catch (std::exception &e) {
        return Failure{"the blank form " + target + " is not a readable PDF: " + e.what()};
    }
    fs::path fdf(fdfPath);
    FilledForm filled;
    std::string bytes;
    try {
        if (!QPDFAcroFormDocumentHelper(pdf).hasAcroForm())
            return Failure{"the blank form " + target + " has no form fields"};
        Filler(pdf).fill(contents.value().answers, filled.unplaced);
        // Written in memory first, so that the file layer writes it whole or not at all.
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.write();
        auto buffer = writer.getBufferSharedPointer();
        bytes.assign(reinterpret_cast<const char *>(buffer->getBuffer()), buffer->getSize());
    } catch (std::exception &e) {
        return Failure{"the answers could not be put into the blank form " + target + ": " + e.what()};
    }
    filled.path = freshName(files, fdf.parent_path(), fdf.stem().string());
    if (FileResult written = replaceFile(files, filled.path, bytes); !written)
        return Failure{"the filled form " + filled.path + " cannot be written: " + written.error().description};
    return filled;
}

Result<FilledForm, std::string> fillForm(const std::string &fdfPath)
{
    return fillForm(*makeSystemFileSystem(), fdfPath);
}

std::string unplacedNotice(const std::vector<std::string> &names)
{
    const size_t shown = 8;
    std::string list;
    for (size_t i = 0; i < names.size() && i < shown; ++i)
        list += (i ? ", \"" : "\"") + names[i] + "\"";
    if (names.size() > shown)
        list += " and " + std::to_string(names.size() - shown) + " more";
    return "This blank form has no place for " +
           std::string(names.size() == 1 ? "one of your answers" : std::to_string(names.size()) + " of your answers") +
           " (" + list + "), so the filled form does not show " + (names.size() == 1 ? "it" : "them") +
           ". Write the missing answers on the printed form before you sign it, or place the matching "
           "edition of the blank form in the program's \"official\" folder.";
}

Result<FilledForm, std::string> showFilledForm(FileSystem &files, const std::string &fdfPath,
                                               const ViewerProblem &problem)
{
    auto filled = fillForm(files, fdfPath);
    if (filled)
        showInViewer(filled.value().path, problem);
    return filled;
}

} // namespace tavro::platform
