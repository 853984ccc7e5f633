/*
 * Collects the year of completion and, for a published work, the date and nation of first
 * publication. The year and the tick box are given their record fields when they are created; the
 * date and nation boxes are filled by the refilling callback and written back by the store
 * callback. The tick box governs this second set throughout: it enables the boxes, decides what is
 * stored and switches the date check on. backTarget() finds the title page that the user came
 * through from the name kept in the record.
 */
#include "publication_page.h"

#include "core/forms.h"

namespace tavro {

using enum WorkType;

namespace {

const Help completedHelp{
    "Year Work Completed",
    "A work is \"created\" when it is fixed in a copy or phonorecord for the first time: written "
    "down, recorded, stored in a computer or otherwise set in a lasting form. Give the year in "
    "which the author completed the particular version for which registration is now being "
    "sought, even if other versions exist or further changes are planned. This year must not be "
    "later than the year of first publication.",
    "1978, 1999"};

const Help publishedHelp{
    "Has this work been Published",
    "If the work has been issued for public distribution or sale, tick this box and give the "
    "complete date (month, day and year) and the nation where publication first took place. If "
    "first publication took place at the same time in the United States and other countries, it "
    "is sufficient to state \"U.S.A.\"",
    "Yes"};

const Help nationHelp{
    "Nation Work Published in",
    "Give the nation where publication first took place. If first publication took place at the "
    "same time in the United States and other countries, it is sufficient to give 'U.S.A' as the "
    "nation.",
    "U.S.A."};

} // namespace

Form2::Form2(Wizard &wizard) : WizardPage(wizard, Page::Form2)
{
    // Read once, for the examples in the help of the three date boxes; the checks below ask for
    // the current year separately.
    LocalTime today = program.desktop.now();
    // The year is supplied by a function, so it is worked out when the function is called and not
    // frozen when the page is built.
    auto completed = numberBox("year_completed", work.year_completed, 4, nullptr,
                               [this] { return QString::number(currentYear()); })
                         .help(completedHelp);
    published_ = checkBox("Check1", work.published, "Has this Work Been Published?").help(publishedHelp);

    // No record field is passed for these boxes or for the nation, unlike year_completed above.
    // They would otherwise have two sources, the record and the tick box.
    date_.month = numberBox("published_month", 2)
                      .help({"Month of Publication",
                             "If the work has been issued for public distribution or sale, enter the "
                             "Month of publication.",
                             QString::number(today.month)});
    date_.day = numberBox("published_day", 2)
                    .help({"Day of Publication",
                           "If the work has been issued for public distribution or sale, enter the Day "
                           "of publication.",
                           QString::number(today.day)});
    date_.year = numberBox("published_year", 4)
                     .help({"Year of Publication",
                            "If the work has been issued for public distribution or sale, enter the Year "
                            "of publication.\r\n\r\n- Please enter a four digit Year.",
                            QString::number(today.year)});
    nation_ = textBox("published_nation", 38).help(nationHelp);

    // Form SE registers issues of a serial, so its caption speaks of an issue.
    QString dateCaption = work.work_type == SE ? "Date of First Publication of this Particular Issue"
                                               : "Date of First Publication of this Particular Work";
    lines({{"Year Work Completed", {completed}},
           {"", {published_}, "(Check for yes)"}},
          twips(2640, 600, 7095, 1300));
    // Date and nation share one group widget, so enableWhile() needs to switch only publication_
    // to reach all four boxes.
    publication_ = group("Frame1", {{dateCaption,
                                     {withHint(date_.month, "mm"), withHint(date_.day, "dd"),
                                      withHint(date_.year, "yyyy")}},
                                    {"Nation Work Published In", {nation_}}});
    publication_->setGeometry(twips(2640, 2100, 7095, 1800));

    // The group follows the box. Its boxes are not bound: ticking the box, by a click
    // or by loading a published work, fills them with the stored date (or today's)
    // and nation; an unticked box stores no date and no nation.
    enableWhile([this] { return published_->isChecked(); }, {publication_})
        .on(published_)
        .emptying({date_.month, date_.day, date_.year, nation_})
        .refilling([this] {
            // Runs when the box becomes ticked and reads from the record, not from what was typed
            // before. A date typed but not yet stored is lost when the box is unticked and ticked
            // again.
            showDateOrToday(date_, work.published_month, work.published_day, work.published_year);
            nation_->setValue(work.published_nation);
        });
    // An unticked box writes zeros and an empty nation over a date stored earlier, so a work
    // changed to unpublished keeps no trace of it. published itself is not set here, as its field
    // was handed to checkBox().
    onStore([this] {
        bool ticked = published_->isChecked();
        work.published_month = static_cast<std::int16_t>(ticked ? numberIn(date_.month) : 0);
        work.published_day = static_cast<std::int16_t>(ticked ? numberIn(date_.day) : 0);
        work.published_year = static_cast<std::int16_t>(ticked ? numberIn(date_.year) : 0);
        work.published_nation = ticked ? nation_->value() : std::string();
    });

    // The lambda outlives the constructor, so it captures the plain pointer to the box by value; a
    // reference to the local variable completed would dangle.
    check([box = completed.get()] { return !isBlank(box); }, completed, "You must enter the Year Completed.");
    checkNotAfterThisYear(completed, "Year Completed cannot be greater than the current year of ");
    // The date is checked as a whole, and only while the box is ticked, because an unticked box
    // leaves the month, day and year empty. currentYear() is called at each check, so a page left
    // open over New Year uses the new year.
    check([this] { return checkDate(date_, kPublishedDate, currentYear()); }).onlyWhen([this] {
        return published_->isChecked();
    });
}

// The stored name is compared with the five title pages in turn and the first match wins, whatever
// the form.
Page Form2::backTarget()
{
    for (Page title : {Page::Form1, Page::frmWorkPa, Page::frmTitleSr, Page::frmTitleVa, Page::frmTitleSe})
        if (work.title_page_name == pageName(title))
            return title;
    // A name no title page wrote: the title page of the form.
    switch (work.work_type) {
    case PA: return Page::frmWorkPa;
    case SR: return Page::frmTitleSr;
    case VA: return Page::frmTitleVa;
    case SE: return Page::frmTitleSe;
    default: return Page::Form1;
    }
}

} // namespace tavro
