/*
 * Builds two kinds of windows that show circulars kept as numbered PDF resources: a picker with
 * option buttons and a View button, and a smaller window for one form in which each circular is a
 * link. Both are laid out from constant tables, and both end in showPdfResource with a number
 * taken from a table row. The picker gets that number from the selected option's index through
 * resourceOf, while each link carries its own number in its action. Positions in the tables are in
 * twips and go through px() or twips() before they reach a widget.
 */
#include "circulars.h"

#include <QKeyEvent>
#include <QLayout>
#include <QLabel>

#include "core/forms.h"
#include "toolkit/look.h"
#include "toolkit/twips.h"

namespace tavro {

namespace {

// One option of the picker. The index is the option's number within the group, not its place on
// the screen, and the resource is the number handed to showPdfResource.
struct PickerOption {
    int index;
    const char *caption;
    int left, top, resource;
};

struct Heading {
    const char *name, *caption;
    int left, top;
};

const Heading headings[] = {
    {"Label1", "Computer", 240, 840},
    {"Label3", "Performing Arts (Lyrics, Music, Plays, Videos, etc.)", 240, 2520},
    {"Label2", "Written Works (Fiction, Non-Fiction, Poetry, etc.)", 240, 4200},
    {"Label4", "Visual Arts,  Drawings, Photographs, Sculpture, etc.", 5280, 840},
    {"Label5", "Miscellaneous", 6720, 2520},
};

// In tab order: down the left column, then down the right.
const PickerOption pickerOptions[] = {
    {7, "Circular 61 (Computer Programs)", 240, 1200, 276},
    {8, "Circular 65 (Copyright Registration for Automated Databases)", 240, 1560, 279},
    {9, "Circular 66 (Copyright Registration for Online Works)", 240, 1920, 280},
    {2, "Circular 50 (Musical Compositions)", 240, 2880, 272},
    {1, "Circular 45 (Motion Pictures including Video Tapes )", 240, 3240, 271},
    {3, "Circular 56a (Musical Compositions and Sound Recordings)", 240, 3600, 275},
    {0, "Circular 62 (Registration of Serials Periodicals, Newspapers, Annuals, etc.)", 240, 4440, 277},
    {4, "Circular 40 (Visual Arts)", 6360, 1200, 267},
    {5, "Circular 40a (Visual Arts Deposit)", 6360, 1560, 268},
    {6, "Circular 44 (Cartoons and Comic Strips)", 6360, 1920, 270},
    {10, "Circular 41 (Architectural Works)", 6360, 2760, 269},
    {11, "Circular 55 (Multimedia Works)", 6360, 3120, 273},
    {12, "Circular 56 (Sound Recordings)", 6360, 3480, 274},
};

// Finds the PDF for an option's index by searching the table, because the rows stand in tab order
// and a row's position is not its index: index 7 is in the first row and gives 276.
int resourceOf(int index)
{
    for (const PickerOption &o : pickerOptions)
        if (o.index == index)
            return o.resource;
    // Reached only for an index that no row has; the rows cover 0 to 12, once each.
    return 0;
}

// A link that opens a circular: underlined, in the highlight colour, and it can be
// reached and used from the keyboard as well.
class Link : public QLabel {
public:
    Link(QWidget *parent, const QString &text, std::function<void()> action)
        : QLabel(parent), action_(std::move(action))
    {
        // Plain text keeps Qt from reading anything in a caption as markup.
        setTextFormat(Qt::PlainText);
        setText(text);
        setWordWrap(true);
        QFont f = baseFont();
        f.setUnderline(true);
        setFont(f);
        QPalette p = palette();
        p.setColor(QPalette::WindowText, palette().color(QPalette::Highlight));
        setPalette(p);
        setCursor(Qt::PointingHandCursor);
        // A label takes no focus by default, so without this Tab would pass the link by and its
        // key handler would get nothing.
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Acts on release, and only if the left button comes up inside the label, so a press can
        // be called off by dragging away first.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            action_();
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        // Both Enter keys and Space follow the link; other keys go on to QLabel so that its usual
        // handling still applies.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
            action_();
        else
            QLabel::keyPressEvent(event);
    }

private:
    // Called without a check for an empty function, so a link must be given a real action.
    std::function<void()> action_;
};

struct CircularLink {
    const char *caption;
    int resource;
};

// One form's circulars window. Links run down the left column, then the right.
struct CircularsPage {
    Page page;
    const char *shortName; // "TX" as in "TX Circulars"
    const char *formNamed; // "Form TX" as the instruction line names it
    // Either list may be empty. Together they may hold at most five links, since the window has
    // five label names to give out; Form TX uses all five.
    std::vector<CircularLink> left, right;
};

// The constructor looks rows up by page, so their order is free except for the first, which also
// serves any page that has no row.
const CircularsPage circularPages[] = {
    {Page::frmCircTx, "TX", "Form TX",
     {{"Circular 55 - Multimedia Works", 273}, {"Circular 62 - Registration for Serials", 277},
      {"Circular 61 - Computer Programs", 276}},
     {{"Circular 65 - Databases", 279}, {"Circular 66 - Online Works", 280}}},
    {Page::frmCircPa, "PA", "Form PA",
     {{"Circular 45 - Motion Pictures (includes Video Tapes)", 271},
      {"Circular 50 - Musical Compositions", 272},
      {"Circular 56A - Musical Compositions and Sound Recordings", 275}},
     {{"Circular 55 - Multimedia Works", 273}, {"Circular 66 - Online Works", 280}}},
    {Page::frmCircSr, "SR", "Form SR",
     {{"Circular 55 - Multimedia Works", 273}, {"Circular 56 - Sound Recordings", 274},
      {"Circular 66 - Online Works", 280}},
     {}},
    {Page::frmCircVa, "VA", "Form VA",
     {{"Circular 40 - Visual Arts", 267}, {"Circular 40A - Visual Arts Deposit", 268},
      {"Circular 41 - Architectural Works", 269}},
     {{"Circular 44 - Cartoons and Comic Strips", 270}, {"Circular 66 - Online Works", 280}}},
    {Page::frmCircSe, "SE", "Form SE",
     {{"Circular 62 - Registration for Serials", 277}, {"Circular 66 - Online Works", 280}},
     {}},
    {Page::frmCircRe, "RE", "Form RE", {{"Circular 15 - Renewal of Copyright", 265}}, {}},
    {Page::frmCircGatt, "GATT", "Form GATT",
     {{"Circular 38b - Amendments Contained in the Uruguay Round Agreements Act", 266}}, {}},
    {Page::frmCircMw, "MW", "Form MW", {{"Circular 100 - Protection for Mask Works", 281}}, {}},
    {Page::frmCircSeg, "SE Group", "Form SE Group", {{"Circular 66 - Online Works", 280}}, {}},
    {Page::frmCircGdn, "GDN", "Form GDN", {{"Circular 62a - Group Newspapers and Newsletters", 278}}, {}},
    {Page::frmCircGrcp, "GRCP", "Form GRCP", {{"Circular 66 - Online Works", 280}}, {}},
};

// Makes a button on the window's body from a pair of pictures sharing a stem: "backbtn" loads
// backbtn_up.gif and backbtn_dwn.gif. The place is already in pixels, and the caller connects the
// click.
ImageButton *pictureButton(Window &window, const Pictures &pictures, const char *objectName,
                           const char *stem, const QString &words, QRect place)
{
    std::string s = stem;
    auto *b = new ImageButton(window.body(), pictures, s + "_up.gif", s + "_dwn.gif");
    name(b, objectName, words);
    b->setGeometry(place);
    return b;
}

} // namespace

// Lays out the picker. Back, Cancel and closing the window share one way out, backToOpeningScreen,
// while View leaves the picker open.
frmCirculars::frmCirculars(Wizard &wizard) : Window(wizard, Page::frmCirculars)
{
    setWindowTitle("Library of Congress Information Circulars - Tavrolune Copyright");
    setBodySize(9855, 6665);
    auto *band = new QWidget(body());
    band->setObjectName("strip");
    band->setGeometry(twips(0, 0, 9975, 375));
    paintBackground(band, kStripBlue);

    for (const Heading &h : headings) {
        QLabel *label = makeLabel(body(), h.caption);
        name(label, h.name, h.caption);
        label->setFont(boldFont());
        label->adjustSize();
        label->move(px(h.left), px(h.top));
    }

    // Buttons are created in table order, which gives the tab order, but collected by index. The
    // size must equal the number of options and the indexes must run from 0 without gaps, or a
    // slot would stay null or be overrun.
    std::vector<OptionButton *> byIndex(13);
    for (const PickerOption &o : pickerOptions) {
        auto *option = new OptionButton(body(), o.caption);
        name(option, QString("Option1(%1)").arg(o.index), o.caption);
        // An option reaches to the right edge of its column: 6300 - 240 = 6060 twips on the left,
        // 9800 - 6360 = 3440 on the right. Its height then follows from how the caption wraps at
        // that width.
        int width = (o.left < 5000 ? 6300 : 9800) - o.left;
        option->setGeometry(px(o.left), px(o.top), px(width), option->heightForWidth(px(width)));
        byIndex[o.index] = option;
    }
    // Adding in index order makes the group's selected() agree with the table, so view() can pass
    // it straight to resourceOf.
    for (OptionButton *option : byIndex)
        circulars_.add(option);

    connect(pictureButton(*this, wizard.pictures, "cmdBack", "backbtn", "Back", twips(360, 6120, 1185, 390)),
            &QAbstractButton::clicked, this, &frmCirculars::backToOpeningScreen);
    connect(pictureButton(*this, wizard.pictures, "cmdNext", "vucircbtn", "View Circular",
                          twips(1800, 6142, 1890, 375)),
            &QAbstractButton::clicked, this, &frmCirculars::view);
    connect(pictureButton(*this, wizard.pictures, "cmdCancel", "cancelbtn", "Cancel",
                          twips(8280, 6120, 1185, 390)),
            &QAbstractButton::clicked, this, &frmCirculars::backToOpeningScreen);
}

void frmCirculars::view()
{
    // With no circular chosen there is nothing to show.
    int index = circulars_.selected();
    // A negative index means that no option is selected.
    if (index >= 0)
        program.resources.showPdfResource(resourceOf(index));
}

void frmCirculars::backToOpeningScreen()
{
    // The picker goes away only once the opening screen has opened; otherwise it stays, so that a
    // window remains to work in.
    if (wizard.open(Page::frmTavroluneOpen, this))
        leave();
}

// Lays out the links from top to bottom with measured heights, then places the Close button and
// sets the body's height from where the longer column ended.
CircularsWindow::CircularsWindow(Wizard &wizard, Page page) : Window(wizard, page)
{
    const CircularsPage *info = &circularPages[0];
    for (const CircularsPage &p : circularPages)
        if (p.page == page)
            info = &p;
    QString shortName = info->shortName;
    setWindowTitle(shortName + " Circulars - Tavrolune Copyright");
    paintBackground(this, Qt::white);
    const int width = 5850;

    QLabel *heading = makeLabel(body(), shortName + " Circulars");
    name(heading, "Label1", heading->text());
    heading->setFont(boldFont(9.75));
    heading->setAlignment(Qt::AlignCenter);
    heading->setGeometry(twips((width - 3975) / 2, 120, 3975, 300));

    QLabel *instruction = makeLabel(body(),
                                    QString("Available Library of Congress circulars for %1 are listed "
                                            "below.  Click the circular name to view.")
                                        .arg(info->formNamed),
                                    true);
    name(instruction, "Label3", "Instructions");
    int instructionLeft = page == Page::frmCircTx ? 1080 : 960;
    instruction->setGeometry(px(instructionLeft), px(480), px(3975),
                             qMax(px(375), wrappedHeight(instruction->font(), instruction->text(), px(3975))));

    const char *linkNames[] = {"Label2", "Label4", "Label5", "Label6", "Label7"};
    int linkCount = 0, bottom = px(1080);
    bool twoColumns = !info->right.empty();
    // Lays out one column between two edges given in twips. Both calls start at the same top but
    // share linkCount and bottom, so names run on from left to right and bottom ends up at the
    // lower of the two columns.
    auto column = [&](const std::vector<CircularLink> &links, int left, int right) {
        int top = px(1080);
        for (const CircularLink &c : links) {
            // Copied so that the link's action holds its own number and not a reference into the
            // loop.
            int resource = c.resource;
            auto *link = new Link(body(), c.caption, [this, resource] {
                program.resources.showPdfResource(resource);
            });
            name(link, linkNames[linkCount], c.caption);
            int w = px(right - left);
            // A caption that wraps makes its link taller than the 255 twip minimum, and the next
            // link moves down with it.
            int h = qMax(px(255), wrappedHeight(link->font(), c.caption, w));
            link->setGeometry(px(left), top, w, h);
            auto *bullet = new Picture(body(), wizard.pictures, "blue_bull.gif");
            name(bullet, QString("Image%1").arg(linkCount + 1), "Bullet");
            // Centres the 120 twip bullet on the first line of text, not on the whole link, so it
            // stays beside the first line when a caption wraps.
            bullet->setGeometry(px(left - 200), top + (link->fontMetrics().height() - px(120)) / 2, px(120),
                                px(120));
            ++linkCount;
            top += h + px(150);
            bottom = qMax(bottom, top);
        }
    };
    // With two columns the left one is 3480 - 360 = 3120 twips wide; alone it takes 5850 - 720 =
    // 5130.
    column(info->left, 360, twoColumns ? 3480 : width - 360);
    column(info->right, 3720, width - 240);

    // Close sits at 2670 twips or, if the links reach further, 60 below the end of the longer
    // column, which already includes the 150 gap after its last link.
    int closeTop = qMax(px(2670), bottom + px(60));
    auto *close = pictureButton(*this, wizard.pictures, "Command1", "closebtn", "Close",
                                QRect(px((width - 1185) / 2), closeTop, px(1185), px(390)));
    connect(close, &QAbstractButton::clicked, this, &Window::leave);
    body()->setFixedSize(px(width), qMax(px(3165), closeTop + px(390) + px(120)));
    // Ties the window to the size its layout asks for, so it fits the body just measured and can't
    // be resized by hand.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace tavro
