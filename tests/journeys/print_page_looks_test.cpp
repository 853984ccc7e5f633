// What the print page shows: its header without a printer icon, its instructions
// opened at their set place, the sentence about circulars on one line with its
// link, and print buttons whose pictures name their forms in one type.

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <map>

#include "answers.h"
#include "catalogue.h"
#include "core/forms.h"
#include "output/plan.h"
#include "support/journey.h"
#include "support/picture_compare.h"
#include "toolkit/controls.h"
#include "toolkit/twips.h"

namespace tavro {

using enum WorkType;

namespace {

// The name each sheet's print button shows, by the sheet's blank form.
const std::map<std::string, QString> shownNames = {
    {"formtx.pdf", "Form TX"},
    {"formpa.pdf", "Form PA"},
    {"formsr.pdf", "Form SR"},
    {"formva.pdf", "Form VA"},
    {"formgr_pph_con.pdf", "Form GR/PPH/CON"},
    {"formse.pdf", "Form SE"},
    {"formre.pdf", "Form RE"},
    {"formgatt.pdf", "Form GATT"},
    {"formmw.pdf", "Form MW"},
    {"formcon.pdf", "Form CON"},
    {"formrea.pdf", "Form REA"},
    {"formca.pdf", "Form CA"},
    {"formseg.pdf", "Form SE/GROUP"},
    {"formgdn.pdf", "Form GDN"},
    {"formrec.pdf", "Form RE/CON"},
    {"formgatg.pdf", "Form GATT/GRP"},
    {"formgatc.pdf", "Form GATT/CON"},
    {"formmwc.pdf", "Form MW/CON"},
    {"formgrcp.pdf", "Form GR/CP"},
};

// A slot text names its blank form first; some carry a tail after "|".
std::string blankOf(const std::string &slot)
{
    return slot.substr(0, slot.find('|'));
}

// The words drawn on a picture, as the picture maker was told to draw them.
QString labelDrawnOn(const std::string &pictureFile)
{
    const QString name = QString::fromStdString(pictureFile).chopped(4); // without ".gif"
    for (const auto &picture : ::catalogue())
        if (picture.name == name)
            return picture.label;
    return "<no picture " + name + ">";
}

struct PrintPage : test::Journey {
    // Opens the print page on the complete answers of a form.
    void printForm(WorkType type, const std::function<void(WorkRecord &)> &alter = {})
    {
        for (Window *w : wizard.windows())
            delete w;
        settle();
        program.clearWorkRecord();
        monkey::fillAnswers(work, type);
        if (alter)
            alter(work);
        desktop.messages.clear();
        open(Page::frmPrint);
    }
};

TEST_F(PrintPage, HasNoPrinterIconAndOpensItsInstructionsAtTheirSetPlace)
{
    printForm(TX);
    ASSERT_EQ(page(), Page::frmPrint);
    ASSERT_TRUE(work.print_reached);
    auto *printer = control<QWidget>("printimg");
    EXPECT_FALSE(printer && printer->isVisible()) << "the print page shows a printer icon";

    // 400 characters in, counted as the text is written, with each line break as
    // two characters; the box has scrolled to show the place.
    auto *box = control<QPlainTextEdit>("txtInstruct");
    ASSERT_TRUE(box->toPlainText().startsWith("Library of Congress Printing Instructions:"));
    const QString before = box->toPlainText().left(box->textCursor().position());
    EXPECT_EQ(QString(before).replace("\n", "\r\n").size(), 400) << before.right(40).toStdString();
    EXPECT_GT(box->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(box->viewport()->rect().contains(box->cursorRect())) << "the place is out of sight";
    screenshot("print-tx");
}

TEST_F(PrintPage, TheSentenceAboutCircularsRunsOnOneLineIntoItsLink)
{
    for (WorkType type : kForms) {
        SCOPED_TRACE(workTypeName(type));
        printForm(type);
        ASSERT_EQ(page(), Page::frmPrint);
        auto *sentence = control<QLabel>("lblCircs");
        auto *link = control<QLabel>("lblCircsLink");
        if (!hasCirculars(type)) {
            EXPECT_EQ(sentence->text(), "");
            EXPECT_EQ(link->text(), "");
            continue;
        }
        EXPECT_EQ(sentence->text(),
                  "To check deposit requirements,view appropriate Copyright Office cirulars by ");
        EXPECT_FALSE(sentence->font().bold());
        EXPECT_EQ(sentence->font().pointSizeF(), QApplication::font().pointSizeF())
            << "set smaller than the page";
        EXPECT_EQ(link->font(), sentence->font());

        // The whole text stands on one line inside the label, and the link follows
        // on that line: at its designed place or, when the text needs more room,
        // right after it.
        const QFontMetrics metrics(sentence->font());
        const int textEnd = sentence->x() + metrics.horizontalAdvance(sentence->text());
        EXPECT_LE(textEnd, sentence->geometry().right() + 1) << "the sentence is clipped";
        EXPECT_LE(metrics.height(), sentence->height());
        if (sentence->wordWrap()) {
            EXPECT_LE(sentence->heightForWidth(sentence->width()), metrics.lineSpacing() + 1)
                << "the sentence wraps";
        }
        EXPECT_EQ(link->y(), sentence->y());
        EXPECT_GE(link->x(), textEnd);
        EXPECT_LE(link->x(), std::max(px(8400), textEnd + 1)) << "a gap before the link";
        EXPECT_LE(link->sizeHint().width(), link->width()) << "the link is clipped";
        EXPECT_LE(link->geometry().right(), shown()->body()->width())
            << "the link leaves the window";
        if (type == TX || type == RE)
            screenshot(std::string("print-circulars-") + workTypeName(type));
    }
    // The link still opens the form's circulars.
    printForm(TX);
    auto *link = control<QLabel>("lblCircsLink");
    QTest::mouseClick(link, Qt::LeftButton, {},
                      QPoint(link->sizeHint().width() / 2, link->height() / 2));
    settle();
    EXPECT_EQ(page(), *circularsWindow(TX));
}

// Every form's sheets, a few with continuation sheets and the Addendum: each
// print button shows its sheet's form by name, and tells a screen reader the same.
TEST_F(PrintPage, EachPrintButtonNamesItsSheetsForm)
{
    std::vector<std::pair<WorkType, std::function<void(WorkRecord &)>>> applications;
    for (WorkType type : kForms)
        applications.push_back({type, {}});
    applications.push_back({RE, [](WorkRecord &w) { w.re_orig_reg = 1; }});
    applications.push_back({VA, [](WorkRecord &w) { w.va_group_photo = true; }});
    applications.push_back({TX, [](WorkRecord &w) {
                                w.title_con = w.claimant_con = w.derivative_con = true;
                                w.num_authors = 6;
                            }});
    std::set<std::string> seen;
    for (const auto &[type, alter] : applications) {
        SCOPED_TRACE(workTypeName(type));
        printForm(type, alter);
        ASSERT_EQ(page(), Page::frmPrint);
        const output::Plan plan = output::planSheets(work);
        for (int k = 1; k <= output::kSlots; ++k) {
            const std::string blank = blankOf(plan.sheets[k - 1]);
            if (blank.empty())
                continue;
            SCOPED_TRACE(blank);
            auto *button = control<ImageButton>(QString("Image%1").arg(2 * k));
            ASSERT_TRUE(button && button->isVisible());
            EXPECT_EQ(labelDrawnOn(button->pictureShown()), shownNames.at(blank));
            EXPECT_EQ(button->accessibleName(), shownNames.at(blank));
            seen.insert(blank);
        }
        if (type == RE || type == SEG || type == GRPPHCON || type == GATTCON)
            screenshot(std::string("print-") + std::to_string(workTypeNumber(type)) + "-" +
                       std::to_string(seen.size()));
    }
    EXPECT_EQ(seen.size(), shownNames.size()) << "a form's sheet was never planned";
}

// The name pictures are one set: every name begins "Form", and that word is drawn
// alike, pixel for pixel, on all of them, at both sizes. A name set smaller or
// narrower to make it fit would show here.
TEST(PrintPictures, EveryFormsNameIsSetInOneType)
{
    const std::string folder = std::string(TAVROLUNE_RESOURCES) + "/pictures/";
    std::set<std::string> pictures;
    for (const auto &picture : ::catalogue())
        if (picture.kind == ::Kind::PrintBar)
            pictures.insert(picture.name.toStdString());
    ASSERT_EQ(pictures.size(), shownNames.size());
    for (const char *scale : {"", "@2x"}) {
        const QImage model(QString::fromStdString(folder + "print_tx" + scale + ".gif"));
        ASSERT_FALSE(model.isNull());
        // The word "Form" and the padding before it: the left part of the bar.
        const QRect word(0, 0, model.width() * 3 / 10, model.height());
        for (const std::string &name : pictures) {
            SCOPED_TRACE(name + scale);
            const QImage image(QString::fromStdString(folder + name + scale + ".gif"));
            ASSERT_EQ(image.size(), model.size());
            // (each picture has a palette of its own, which may round a colour by a step or two)
            EXPECT_LE(test::largestDifference(image, model, word), 8);
        }
    }
}

} // namespace
} // namespace tavro
