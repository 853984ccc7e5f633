// The group renewal of contributions to periodicals: the question and count, and
// the page that takes one contribution per visit.

#include "core/forms.h"
#include "core/renewal_lists.h"
#include "renewal_pages.h"

namespace tavro {

using enum WorkType;

namespace {

// The general text: frmReGroupQ::loaded() puts it in the instruction panel, and checkHelp takes
// its place once the user clicks a ClickLabel or changes the box.
const Help openingHelp{
    "Group Renewal",
    "Separate renewal registration is possible for a work published as a contribution to a periodical, serial, "
    "or other composite work.  However, the law allows an alternative, permitting groups of periodical "
    "contributions by the same author to be combined under a single renewal application and fee in certain "
    "cases. Please review the form information to determne if group renewal registration is applicable.",
    ""};
const Help checkHelp{"Group Renewal",
                     "Only Check the Group Renewal checkbox if:\r\n\r\n1. You are applying for a Group "
                     "Renewal.\r\n\r\n2. The Group Renewal Terms apply.",
                     ""};

// Each pair is a mark and its wording, laid out in this order by the loop in the frmReGroupQ
// constructor. That loop compares the mark with "4a." to indent it, so a changed mark loses the
// indent. Position also makes the label names: the six entries give Label4 to Label9 and Label20
// to Label25, and a thirteenth would reach Label16, the name of the count's label.
const std::pair<const char *, const char *> terms[] = {
    {"1.", "All the works were written by the same author, who is named in the Author(s) of Renewable Matters, "
           "and who is or was an individual (not an employer for hire)."},
    {"2.", "All the works were first published as contributions to periodicals (including newspapers) and were "
           "copyrighted on their first publication either through separate copyright notice and registrations "
           "or by virtue of a general copyright notice in the periodical issue as a whole."},
    {"3.", "The renewal claimant or claimants and the basis of claim or claims as stated in Claiming As, are the "
           "same for all the works."},
    {"4.", "The renewal application and fee are received not less than 27 years after the 31st day of December "
           "of the calender year in which all the works were first published."},
    {"4a.", "During the 28th year of the original term and during the extended 67-year renewal term, renewal "
            "registration may be made for a single work or group of works without having made an original "
            "registration.  This option requires the filing of a renewal application Form RE accompanied by a "
            "Form RE Addendum, a copy of the work as first published or appropriate identifying material in "
            "accordance with the requirements of 37 CFR 202.17, and a total $60 filing fee."},
    {"5.", "The renewal application identifies each work separately, including the periodical containing it and "
           "the date of the first publication."},
};

// The text for a year that is too late ends in a space with no full stop, leaving room for the
// year itself; keep that ending.
const DateMessages publicationDate{"You must enter the Date of Publication Month.",
                                   "Date of Publication Month must be between months 1 and 12.",
                                   "You must enter the Date of Publication Day.",
                                   "Date of Publication Day must be between days 1 and 31.",
                                   "You must enter the Date of Publication Year.",
                                   "Date of Publication Year must not be greater than the current year of ",
                                   "Date of Publication Year must not be less than the year 1800."};

// A label that fills the instruction panel when clicked.
class ClickLabel : public QLabel {
public:
    ClickLabel(QWidget *parent, const QString &text, std::function<void()> onClick)
        : QLabel(text, parent), onClick_(std::move(onClick))
    {
        // Wrapping lets a long text fill the fixed rectangle set by the caller, and plain text
        // stops QLabel from reading any of the wording as markup.
        setWordWrap(true);
        setTextFormat(Qt::PlainText);
    }

protected:
    // Acts on the release of whichever mouse button was pressed, and does not hand the event on to
    // QLabel.
    void mouseReleaseEvent(QMouseEvent *) override { onClick_(); }

private:
    // Called without a test, so it must not be empty: an empty std::function would throw on the
    // click.
    std::function<void()> onClick_;
};

} // namespace

// ---- The question ----

frmReGroupQ::frmReGroupQ(Wizard &wizard) : WizardPage(wizard, Page::frmReGroupQ)
{
    // Copied into both clickable labels. It captures the page, which has to outlive them; they are
    // children of its body.
    auto showCheckHelp = [this] { showHelp(checkHelp); };
    auto *intro = new ClickLabel(body(), "If you are applying for a Group Renewal AND you apply to ALL of the terms, "
                                         "check the box below.", showCheckHelp);
    name(intro, "Label3", intro->text());
    intro->setGeometry(twips(2640, 540, 7095, 420));

    // The count box is filled by the tick rule, over its binding.
    onLoad([this] {
        // Taken at load, before the user can edit, because recordForPrint() compares the record
        // with these two values to see whether the group renewal is new or has grown.
        groupAtOpening_ = work.group_renewal;
        countAtOpening_ = work.num_group_renewals;
    });
    group_ = checkBox("Check1", work.group_renewal, "Group Renewal").at(2640, 1000, 2000, 285).help(checkHelp);
    count_ = numberBox("num_group_renewals", work.num_group_renewals, 4).at(9000, 1000, 615, 285);
    QLabel *countLabel = label("Label16", "How many Group Renewals are there?", count_).at(5400, 1030, 3500, 255).bold();
    connect(group_, &CheckBox::changed, this, [this] { showHelp(checkHelp); });
    // The tick gives the count back as stored, or 1; a hidden count shows 0.
    showWhile([this] { return group_->isChecked(); }, {countLabel, count_})
        .on(group_)
        .emptying({count_}, "0")
        .refilling([this] {
            // The number comes from the record, not from the box, which was set to 0 while hidden.
            // A stored 3 comes back as "3"; a stored 0 becomes "1", the smallest count the checks
            // below accept.
            count_->setText(work.num_group_renewals != 0 ? QString::number(work.num_group_renewals) : "1");
        });
    // The record's tick decides here: with it the stored count is shown, without it the box is
    // left blank instead of showing a leftover number.
    onLoad([this] { count_->setText(work.group_renewal ? QString::number(work.num_group_renewals) : QString()); });
    // Without the tick no count may stay in the record, since the strips and reminders of other
    // pages read the number alone. Once this has run, ticking again finds 0 and offers 1 rather
    // than the earlier count.
    onStore([this] {
        if (!group_->isChecked())
            work.num_group_renewals = 0;
    });

    auto *termsLabel = new ClickLabel(body(), "Terms for Group Renewal:", showCheckHelp);
    name(termsLabel, "Label2", termsLabel->text());
    QFont bold = termsLabel->font();
    bold.setBold(true);
    termsLabel->setFont(bold);
    termsLabel->setGeometry(twips(2640, 1440, 7095, 255));

    // The running top is kept in twips, like the other positions on the page, while the measured
    // heights below are in pixels.
    int top = 1740;
    int index = 0;
    for (const auto &[mark, text] : terms) {
        // The mark is a C string, so it is made a std::string to compare the characters and not
        // the pointers.
        bool indented = std::string(mark) == "4a.";
        int left = indented ? 3120 : 2640;
        QLabel *number = label(qPrintable(QString("Label%1").arg(4 + index)), mark).at(left, top, 420, 200).small();
        QLabel *words = label(qPrintable(QString("Label%1").arg(20 + index)), text).small();
        // 9735 is the right edge of the page's column, 2640 + 7095, and 480 is the room for the
        // mark. An ordinary term gets 9735 - 2640 - 480 = 6615 twips, the indented one 6135, so
        // both end at the same edge.
        int width = 9735 - left - 480;
        // The height has to be measured with the label's own small font and its final pixel width,
        // or the wrapped text could be cut off; two pixels are added as slack.
        int height = wrappedHeight(words->font(), text, px(width)) + 2;
        words->setGeometry(px(left + 480), px(top), px(width), height);
        (void)number;
        // Turns pixels back into twips at 15 to the pixel, with a gap of four pixels. A term 30
        // pixels high moves the next one down by (30 + 4) * 15 = 510 twips.
        top += (height + 4) * 15;
        ++index;
    }

    // Blank and zero each have their own message. Both checks depend on the tick because an
    // unticked box leaves 0 in the hidden count, which would otherwise fail the second check and
    // hold the user on a field that is not visible.
    check([this] { return !isBlank(count_); }, count_, "If you check the Group Renewal checkbox, you must enter a value.")
        .onlyWhen([this] { return group_->isChecked(); });
    check([this] { return numberIn(count_) != 0; }, count_, "You must enter at least 1 Group Renewal.")
        .onlyWhen([this] { return group_->isChecked(); });
}

void frmReGroupQ::loaded()
{
    showHelp(openingHelp);
}

Strip frmReGroupQ::strip() const { return formReStrip("5", 5, work.re_orig_reg != 2); }

Page frmReGroupQ::nextTarget()
{
    // Without the tick the contribution list is skipped, and the page goes where
    // frmReGroupInfo::afterList() leads on Form RE.
    if (!work.group_renewal)
        return Page::frmTx11;
    // The list is entered from its front, so the position and the came-back flag of an earlier
    // visit are cleared first. frmReCon2::nextTarget() prepares the same pair when it opens the
    // list.
    work.cur_group_renewal_num = 0;
    work.group_renewal_back = false;
    return Page::frmReGroupInfo;
}

void frmReGroupQ::recordForPrint()
{
    // Printing from this page does not pass through nextTarget(), so the list position is reset
    // here as well.
    if (work.group_renewal) {
        work.cur_group_renewal_num = 0;
        work.group_renewal_back = false;
    }
    // True for a new tick or a higher count: going from 2 to 3 sets it, going from 3 to 2 does
    // not. It is assigned on each call, so an earlier true can be cleared.
    work.remind_group_renewal = (!groupAtOpening_ && work.group_renewal) || work.num_group_renewals > countAtOpening_;
}

// ---- One contribution ----

frmReGroupInfo::frmReGroupInfo(Wizard &wizard) : ListStepPage(wizard, Page::frmReGroupInfo, {}, groupRenewalCursor())
{
    const Help dateHelp{"Date of Publication",
                        "Give the date the work was first made available for public display or distribution.",
                        "11/10/1960"};
    // Created empty because the number depends on the contribution being visited; the load step
    // below fills it in.
    number_ = label("Label16", "").bold();
    auto title = textBox("re_contribution_title", work.re_contribution_title, 110)
                     .listText()
                     .help({"Title of Contribution",
                            "Give the full title of the work along with any descriptive wording or subtitles "
                            "included with the title in the original registration.",
                            "5 Tips for Investing: Cash on Hand"});
    auto periodical = textBox("re_periodical_title", work.re_periodical_title, 55)
                          .listText()
                          .help({"Title of Periodicals",
                                 "Give the title of the Periodical in which the contributory work appeared.",
                                 "Reader's Digest"});
    // The three date boxes are kept in a member, unlike the text boxes, because both the load step
    // and the date check use them after the constructor has ended.
    date_.month = numberBox("re_publication_date_mo", work.re_publication_date_mo, 2).help(dateHelp);
    date_.day = numberBox("re_publication_date_day", work.re_publication_date_day, 2).help(dateHelp);
    date_.year = numberBox("re_publication_date_year", work.re_publication_date_year, 4).help(dateHelp);
    auto volume = textBox("re_volume", work.re_volume, 8)
                      .listText()
                      .help({"Volume Number",
                             "Provide the volume number, if applicable, of issue in which the work appeared.", "XX"});
    auto number = textBox("re_number", work.re_number, 7)
                      .listText()
                      .help({"Issue Number",
                             "Provide the issue number, if applicable, of the periodical/serial in which the work "
                             "appeared.",
                             "3"});
    auto issue = textBox("re_issue_date", work.re_issue_date, 18)
                     .listText()
                     .help({"Issue Date",
                            "Provide the date as it appears on the issue in which the contributing work appeared.",
                            "11/15/1960"});
    auto registration = textBox("re_registration_number", work.re_registration_number, 20)
                            .listText()
                            .help({"Registration Number",
                                   "Give the full registration number from the original applaication, which appears "
                                   "in the upper right-hand corner of the certificate of registration.",
                                   "05-9871234"});
    lines({{"Contribution:", {number_}},
           {"Title of Contribution", {title}},
           {"Title of Periodical", {periodical}},
           {"Date of Publication",
            {withHint(date_.month, "mm"), withHint(date_.day, "dd"), withHint(date_.year, "yyyy")}},
           {"Volume", {volume}},
           {"Number", {number}},
           {"Issue Date", {issue}},
           {"Registration Number", {registration}}},
          twips(2640, 700, 7095, 5000));

    onLoad([this] {
        number_->setText(QString::number(current()));
        showDateOrToday(date_, work.re_publication_date_mo, work.re_publication_date_day,
                        work.re_publication_date_year);
    });
    storesRecord();

    // The current year is asked for when the check runs, not when the page is built, so the upper
    // limit stays right if the program is open over a change of year.
    check([this] { return checkDate(date_, publicationDate, currentYear()); });
}

Strip frmReGroupInfo::strip() const
{
    // The page serves both forms, and on the continuation sheet its box depends on the claimants.
    // With two claimants it is box 4 and boxes 1 to 6 show; with none it is box 3 and boxes 1 to 5
    // show, as the claimant step drops out.
    if (work.work_type == RECON) {
        Strip s{.space = "C", .current = work.num_renewal_claimants >= 1 ? 4 : 3, .boxes = 15};
        if (work.num_renewal_claimants < 1)
            s.hidden.push_back(6);
        for (int n = 7; n <= 15; ++n)
            s.hidden.push_back(n);
        return s;
    }
    return formReStrip("5", 5, work.re_orig_reg == 1);
}

// The flag is set before the base class picks the page, on a step back within the list as well as
// on leaving it.
Page frmReGroupInfo::backTarget()
{
    // Leaving the list by Back keeps the came-back flag: the page returns to contribution 1.
    work.group_renewal_back = true;
    return ListStepPage::backTarget();
}

// Form RE comes here from the question page. The continuation sheet has no such question: Back
// goes to the second claimant page, or straight to the counts when there are no claimants.
Page frmReGroupInfo::beforeList()
{
    if (work.work_type != RECON)
        return Page::frmReGroupQ;
    return work.num_renewal_claimants <= 0 ? Page::frmReCon2 : Page::frmReClaimantInfo2;
}

Page frmReGroupInfo::afterList() { return work.work_type == RECON ? Page::frmTx14 : Page::frmTx11; }

} // namespace tavro
