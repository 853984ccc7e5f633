// The frame "Publication As a Contribution" is one piece shared by four title pages;
// each page keeps its own limits, places, note and boxes.

#include "support/journey.h"
#include "toolkit/controls.h"
#include "toolkit/twips.h"

namespace tavro {

using enum WorkType;

namespace {

struct FramePage : test::Journey {
    void TestBody() override {}
};

int limitOf(QWidget *box)
{
    if (auto *line = qobject_cast<TextBox *>(box))
        return line->filter().limit();
    if (auto *area = qobject_cast<TextArea *>(box))
        return area->filter().limit();
    return -1;
}

struct Expected {
    Page page;
    WorkType workType;
    std::vector<int> limits; // collective title, volume, number, issue date, on pages (-1: none)
    const char *noteEnd;
    int frameTop, numberLeft; // in twips
};

TEST(ContributionFrame, EachPageKeepsItsOwnLimitsPlacesAndNote)
{
    const std::vector<Expected> pages = {
        {Page::Form1, TX, {170, 29, 16, 25, 17}, "information about the collective work in which the contribution appeared.", 2400, 1680},
        {Page::frmTitleVa, PA, {140, 29, 16, 25, 14}, "information about the collective work in which the contribution appeared.", 2400, 1680},
        {Page::frmTitleGVa, PA, {170, 29, 16, 25, 14}, "information abou the collective work in which the contribution appeared.", 2400, 1680},
        {Page::frmTitleRe, TX, {170, 23, 15, 25, -1}, "information abou the collective work in which the contribution appeared.", 1920, 2160},
    };
    for (const Expected &e : pages) {
        SCOPED_TRACE(pageName(e.page));
        FramePage r;
        r.work.work_type = e.workType;
        r.open(e.page);
        ASSERT_EQ(r.page(), e.page);
        std::vector<int> limits;
        for (const char *name : {"collective_title", "ser_volume", "ser_number", "ser_issue_date", "ser_on_pages"})
            limits.push_back(limitOf(r.control<QWidget>(name)));
        EXPECT_EQ(limits, e.limits);
        EXPECT_EQ(r.control<QLabel>("Label9") != nullptr, e.limits[4] > 0);
        EXPECT_TRUE(r.control<QLabel>("Label3")->text().endsWith(e.noteEnd));
        // Places, measured against the frame's own: a page twip is a fifteenth of a pixel at 100%.
        QWidget *frame = r.control<QWidget>("Frame1");
        QWidget *number = r.control<QWidget>("ser_number");
        EXPECT_EQ(frame->y(), px(e.frameTop));
        EXPECT_EQ(number->x(), px(e.numberLeft));
        EXPECT_EQ(number->parentWidget(), frame);
    }
}

} // namespace
} // namespace tavro
