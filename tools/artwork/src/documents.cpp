/*
 * Writes a one-page Letter PDF for each entry of a fixed table, giving the document's title and
 * the place where the official copy belongs. writeStandInDocuments walks the table and calls
 * writeDocument, which lays the page out from top to bottom by passing a running y through
 * paragraph. Positions are fractions of an inch times kDpi, while font sizes are in points. A
 * failure is passed back as text and does not stop the rest of the table.
 */
#include "documents.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLinearGradient>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

namespace {

// Both strings go through fromUtf8, so they must be UTF-8. The file name is used twice: as the
// name of the PDF written and in the official/ path printed on the page.
struct Document {
    const char *file;
    const char *title;
};

constexpr Document kDocuments[] = {
    {"copyright-basics.pdf", "Copyright Basics"},
    {"circular-15.pdf", "Circular 15 - Renewal of Copyright"},
    {"circular-38b.pdf", "Circular 38b - Amendments Contained in the Uruguay Round Agreements Act"},
    {"circular-40.pdf", "Circular 40 - Visual Arts"},
    {"circular-40a.pdf", "Circular 40a - Visual Arts Deposit"},
    {"circular-41.pdf", "Circular 41 - Architectural Works"},
    {"circular-44.pdf", "Circular 44 - Cartoons and Comic Strips"},
    {"circular-45.pdf", "Circular 45 - Motion Pictures, including Video Tapes"},
    {"circular-50.pdf", "Circular 50 - Musical Compositions"},
    {"circular-55.pdf", "Circular 55 - Multimedia Works"},
    {"circular-56.pdf", "Circular 56 - Sound Recordings"},
    {"circular-56a.pdf", "Circular 56a - Musical Compositions and Sound Recordings"},
    {"circular-61.pdf", "Circular 61 - Computer Programs"},
    {"circular-62.pdf", "Circular 62 - Registration for Serials"},
    {"circular-62a.pdf", "Circular 62a - Group Newspapers and Newsletters"},
    {"circular-65.pdf", "Circular 65 - Databases"},
    {"circular-66.pdf", "Circular 66 - Online Works"},
    {"circular-100.pdf", "Circular 100 - Protection for Mask Works"},
};

// Device units per inch, so kDpi * 0.5 is half an inch, or 150 units.
constexpr int kDpi = 300;

const QColor kInk(30, 50, 80);
const QColor kAccent(46, 98, 158);
const QColor kMuted(84, 102, 128);

QFont pdfFont(qreal points, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Sets a wrapped paragraph and returns the y just below it.
qreal paragraph(QPainter &p, qreal x, qreal y, qreal width, const QFont &font, const QColor &c,
                const QString &text)
{
    p.setFont(font);
    p.setPen(c);
    QRectF used;
    // The rectangle the wrapped text really takes comes back in used and gives the next y. The
    // six-inch height is just room to wrap in, not space the caller loses.
    p.drawText(QRectF(x, y, width, kDpi * 6), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text,
               &used);
    return used.bottom();
}

bool writeDocument(const Document &doc, const QString &path, QString *error)
{
    const QString title = QString::fromUtf8(doc.title);
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // width() and height() are read in these units below: 2550 by 3300 for Letter with zero
    // margins, which leaves 1950 between the one-inch side margins.
    writer.setResolution(kDpi);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Tavrolune Copyright"));

    QPainter p;
    if (!p.begin(&writer)) {
        *error = QStringLiteral("cannot open for writing");
        return false;
    }
    p.setRenderHint(QPainter::Antialiasing);

    const qreal margin = kDpi * 1.0;
    const qreal width = writer.width() - 2 * margin;
    qreal y = kDpi * 0.8;

    // Header: a small mark and the program's name, then a rule.
    const qreal mark = kDpi * 0.28;
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(margin, y, mark, mark), mark * 0.22, mark * 0.22);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(margin + mark * 0.3, y + mark * 0.2, mark * 0.4, mark * 0.6));
    p.setFont(pdfFont(11, true));
    p.setPen(kAccent);
    p.drawText(QRectF(margin + mark * 1.4, y, width, mark), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Tavrolune Copyright"));
    y += mark + kDpi * 0.15;
    p.fillRect(QRectF(margin, y, width, kDpi * 0.012), QColor(190, 204, 222));
    // y starts at 240, passes the 84-unit mark and a 45-unit gap to put the rule at 369, and is
    // now 549 for the title.
    y += kDpi * 0.6;

    y = paragraph(p, margin, y, width, pdfFont(22, true), kInk, title);
    y += kDpi * 0.35;
    y = paragraph(
        p, margin, y, width, pdfFont(12, false), kInk,
        QStringLiteral(
            "This is a stand-in. The official document is not shipped with this program."));
    y += kDpi * 0.18;
    y = paragraph(
        p, margin, y, width, pdfFont(12, false), kInk,
        QStringLiteral(
            "To use the official document, place it at: official/%1 in the program folder "
            "(the folder that holds the tavrolune program). The program then opens it "
            "instead of this page.")
            .arg(QString::fromUtf8(doc.file)));
    y += kDpi * 0.45;

    // The path once more, on its own, so it can be read at a glance.
    const QRectF box(margin, y, width, kDpi * 0.5);
    p.setPen(QPen(QColor(190, 204, 222), kDpi * 0.008));
    p.setBrush(QColor(240, 245, 251));
    p.drawRoundedRect(box, kDpi * 0.06, kDpi * 0.06);
    p.setFont(pdfFont(12, true));
    p.setPen(kAccent);
    p.drawText(box.adjusted(kDpi * 0.2, 0, -kDpi * 0.2, 0), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("official/") + QString::fromUtf8(doc.file));

    p.setFont(pdfFont(9, false));
    p.setPen(kMuted);
    // Placed from the bottom edge, not from y: 3300 - 270 = 3030, so it stays put however many
    // lines the text above wraps to.
    p.drawText(QRectF(margin, writer.height() - kDpi * 0.9, width, kDpi * 0.3),
               Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Tavrolune Copyright - stand-in page"));

    // end() completes the PDF, so the size test below has to come after it.
    if (!p.end()) {
        *error = QStringLiteral("could not finish the page");
        return false;
    }
    if (QFileInfo(path).size() <= 0) {
        *error = QStringLiteral("file is empty");
        return false;
    }
    return true;
}

} // namespace

int writeStandInDocuments(const QString &dir, QStringList *failures)
{
    int written = 0;
    for (const Document &doc : kDocuments) {
        const QString path = QDir(dir).filePath(QString::fromUtf8(doc.file));
        QString error;
        // The loop goes on after a failure, so one bad file costs just its own entry.
        if (writeDocument(doc, path, &error))
            ++written;
        else
            failures->append(QStringLiteral("%1: %2").arg(path, error));
    }
    return written;
}
